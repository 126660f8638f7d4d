// Reading a query row by row, and each row column by column:
//
//     CReadQueryHelperBase pictures(database, L"Get_Product_UserPictures", {articleId});
//     while (pictures.NextRow()) {
//         const std::wstring file = pictures.ReadString();
//         const long index = pictures.ReadLong();
//     }
//
// Failures are thrown as com::Error. Every read moves on by one column, so two of them must not be arguments
// of the same call, whose order is open; inside braces the order is as written.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "database/query_base.h"

namespace vantrel {

// The database must outlive the helper.
class CQueryHelperBase {
public:
    // The first call stays on the first row, each later one moves on; false at the end.
    bool NextRow();
    bool IsEOF() const;

    // A NULL or a value of another type gives 0 or nothing. So does a column that a read query lacks or
    // cannot deliver, whereas on a table that is opened for writing that is a failure.
    long ReadLong();      // Long
    double ReadDouble();  // Double
    std::wstring ReadString();
    com::Bytes ReadBytes();

    // For columns that must not pass for empty when they cannot be read: these two always throw then.
    long ReadId();             // as ReadLong
    com::Variant ReadValue();  // VT_EMPTY for a NULL

    // Whether the row has a column for the next read.
    bool HasNextField() const;

    void Skip(long columns = 1) noexcept { fieldIndex_ += columns; }

protected:
    explicit CQueryHelperBase(const CDatabaseBase& database) noexcept : database_(database) {}
    ~CQueryHelperBase() = default;

    // Stands before the first column of the first row.
    void Rewind() noexcept;

    const CDatabaseBase& database_;
    CQueryBase query_;

private:
    com::Variant ReadOrEmpty();

    long fieldIndex_ = 0;
    bool firstRow_ = true;
};

class CReadQueryHelperBase : public CQueryHelperBase {
public:
    // Texts are patterns, as ToParameter describes: L"*" stands for any value.
    using Parameters = std::initializer_list<com::Variant>;

    explicit CReadQueryHelperBase(const CDatabaseBase& database) noexcept : CQueryHelperBase(database) {}

    // Opens the stored query and runs it.
    CReadQueryHelperBase(const CDatabaseBase& database, std::wstring_view name, Parameters parameters);

    // A helper may be opened again and again; Execute follows each time.
    void OpenStoredQuery(std::wstring_view name);
    void CreateSQLQuery(std::wstring_view sql);

    // As OpenStoredQuery, but false where the database has no query of that name.
    bool OpenStoredQueryIfAny(std::wstring_view name);

    // Opens the first of "Name3", "Name2" and "Name" that can be opened, and tells its version: 3, 2 or 1.
    int OpenNewestVersion(std::wstring_view name, int highestVersion);

    void Execute(Parameters parameters = {});
};

}  // namespace vantrel
