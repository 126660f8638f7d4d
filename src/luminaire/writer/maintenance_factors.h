// A set of maintenance factors, as the tables LightEmittingObjMF and LampMF keep it: a row for each value of
// the axis, with the set's id, that value, and one factor of each series.
#pragma once

#include <vector>

#include "database/write_query_helper.h"

namespace vantrel {

class MaintenanceFactors {
public:
    using Numbers = std::vector<double>;

    MaintenanceFactors() = default;
    // The axis, then the series. A series that is shorter than the axis is filled up with zeros.
    explicit MaintenanceFactors(std::vector<Numbers> columns);

    bool IsEmpty() const noexcept { return columns_.empty() || columns_.front().empty(); }

    // The CRC-32 of all its numbers, column after column.
    long Checksum() const noexcept;

    // Whether the table's rows with that id are this set, in any order.
    bool IsStoredAs(CWriteQueryHelperBase& table, long id) const;
    void StoreAs(const CWriteQueryHelperBase& table, long id) const;

private:
    std::vector<Numbers> Rows() const;

    std::vector<Numbers> columns_;
};

}  // namespace vantrel
