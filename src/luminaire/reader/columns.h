// From the columns of a query's current row into the properties of an object:
//
//     PutColumns(row, dataItem, &I::put_DataItemNumber1, &I::put_DataItemVector1);
//
// Each property takes the next column, read as the property's type; a vector takes the next three. What the
// object answers is not looked at: a value that it refuses does not cost the luminaire.
#pragma once

#include <algorithm>
#include <array>
#include <vector>

#include "com/bstr.h"
#include "database/query_helper.h"
#include "idl/luminaire_model.h"

namespace vantrel {

inline Vector3 ReadVector(CQueryHelperBase& row) {
    return {row.ReadDouble(), row.ReadDouble(), row.ReadDouble()};
}

template <class Object, class I, class Value>
void PutColumn(CQueryHelperBase& row, Object& object, HRESULT (STDMETHODCALLTYPE I::*put)(Value)) {
    if constexpr (std::is_same_v<Value, long>) {
        (object.*put)(row.ReadLong());
    } else if constexpr (std::is_same_v<Value, double>) {
        (object.*put)(row.ReadDouble());
    } else if constexpr (std::is_same_v<Value, Vector3>) {
        (object.*put)(ReadVector(row));
    } else {
        (object.*put)(com::Bstr(row.ReadString()).Get());
    }
}

template <class Object, class... Put>
void PutColumns(CQueryHelperBase& row, Object& object, Put... put) {
    (PutColumn(row, object, put), ...);
}

// The same for texts in one language.
template <class Object, class... Put>
void PutTextColumns(CQueryHelperBase& row, Object& object, long language, Put... put) {
    ((object.*put)(language, com::Bstr(row.ReadString()).Get()), ...);
}

// The first N columns of all rows as one series of numbers each, ordered by the first.
template <size_t N>
std::array<std::vector<double>, N> ReadSortedSeries(CQueryHelperBase& rows) {
    std::vector<std::array<double, N>> table;
    while (rows.NextRow()) std::ranges::generate(table.emplace_back(), [&] { return rows.ReadDouble(); });
    std::ranges::stable_sort(table, {}, [](const auto& row) { return row[0]; });

    std::array<std::vector<double>, N> series;
    for (const auto& row : table) {
        for (size_t column = 0; column < N; ++column) series[column].push_back(row[column]);
    }
    return series;
}

}  // namespace vantrel
