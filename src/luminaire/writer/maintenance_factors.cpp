/*
 * Checks and stores a set of maintenance factors for callers that look it up by its checksum. The
 * columns that the constructor fills up feed the checksum, and Rows turns them into table rows,
 * both for comparing and for storing.
 */
#include "luminaire/writer/maintenance_factors.h"

#include <algorithm>

#include "storage/checksums.h"

namespace vantrel {

MaintenanceFactors::MaintenanceFactors(std::vector<Numbers> columns) : columns_(std::move(columns)) {
    // Taking the larger size keeps the end of a series that is longer than the axis: Checksum
    // counts those numbers, while Rows leaves them out.
    for (Numbers& column : columns_) column.resize(std::max(column.size(), columns_.front().size()));
}

long MaintenanceFactors::Checksum() const noexcept {
    DWORD crc = 0;
    for (const Numbers& column : columns_)
        crc = CalcCrc32(column.data(), column.size() * sizeof(double), crc);
    return static_cast<long>(crc);
}

std::vector<MaintenanceFactors::Numbers> MaintenanceFactors::Rows() const {
    std::vector<Numbers> rows(IsEmpty() ? 0 : columns_.front().size());
    for (size_t i = 0; i < rows.size(); ++i) {
        for (const Numbers& column : columns_) rows[i].push_back(column[i]);
    }
    return rows;
}

bool MaintenanceFactors::IsStoredAs(CWriteQueryHelperBase& table, long id) const {
    std::vector<Numbers> stored;
    table.Open(Where(table.GetFieldName(0), id));
    while (table.NextRow()) {
        table.Skip();
        std::ranges::generate(stored.emplace_back(columns_.size()), [&] { return table.ReadDouble(); });
    }
    // Numbers must match exactly, and repeated rows as often as they occur, so a set that is
    // stored only in part does not match.
    return std::ranges::is_permutation(stored, Rows());
}

void MaintenanceFactors::StoreAs(const CWriteQueryHelperBase& table, long id) const {
    for (const Numbers& numbers : Rows()) {
        table.Add([&](Row& row) {
            row.Set(id);
            for (const double number : numbers) row.Set(number);
        });
    }
}

}  // namespace vantrel
