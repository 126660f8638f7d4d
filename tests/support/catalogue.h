// A catalogue file for a test. It is filled and looked into past ADO, so none of this counts as an ADO call.
// SQL is Jet's, as in standins/catalogue/*.sql; without ORDER BY, rows come in no order to count on.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "com/ptr.h"
#include "frame/deployment.h"
#include "idl/ado.h"
#include "standins/ado/jet/value.h"
#include "standins/catalogue/catalogue.h"
#include "support/files.h"

namespace vantrel::test {

class Catalogue {
public:
    using Kind = catalogue::Kind;

    // A new, empty one in a scratch folder of its own.
    explicit Catalogue(Kind kind);
    // A new, empty one at the given path, where it stays.
    Catalogue(Kind kind, std::wstring path, std::wstring_view password = deployment::kCataloguePassword);

    const std::wstring& Path() const noexcept { return path_; }

    // Any number of statements, separated by semicolons.
    void Execute(std::wstring_view script) const;

    // Insert(L"Family", {{1, 2057, L"Downlights"}}), in one transaction. Values go to the table's first
    // columns, or to those that are named, as in L"Lamp (LampID, Flux)". NULL is `{}`.
    void Insert(std::wstring_view table, const std::vector<jet::Row>& rows) const;

    // The rows of a query, which may have a `?` for each argument.
    std::vector<jet::Row> Values(std::wstring_view sql, const jet::Row& arguments = {}) const;
    // The same as texts such as L"7|Downlights|2.5|NULL|0x01ff".
    std::vector<std::wstring> Rows(std::wstring_view sql, const jet::Row& arguments = {}) const;
    // The rows of every table that has any, as such texts and sorted, by the table's name.
    std::map<std::wstring, std::vector<std::wstring>> Dump() const;

    // Drops the versions of a stored query that are newer than `version`; the plain name is version 1.
    void DropVersionsAbove(std::wstring_view query, int version) const;
    // Makes a relational catalogue one whose tables have no column LDCData.
    void DropLdcData() const;
    // Declares a column anew, as in Redeclare(L"Product", L"Manufacturer", L"TEXT(50)"), in its place. The
    // table is made again, empty and without keys or indexes.
    void Redeclare(std::wstring_view table, std::wstring_view column, std::wstring_view type) const;
    void SetReadOnly(bool readOnly) const;

    // An open ADO connection to it.
    ComPtr<ado::Connection> Connect() const;

private:
    std::optional<ScratchFolder> folder_;
    std::wstring path_;
    std::wstring password_;
};

}  // namespace vantrel::test
