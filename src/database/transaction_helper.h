#pragma once

#include "database/database_base.h"

namespace vantrel {

// One transaction, which may lie inside another. Only Commit makes its changes last: a scope that is left in
// any other way rolls them back. The database must outlive it.
class CDatabaseTransactionHelper {
public:
    CDatabaseTransactionHelper() noexcept = default;
    CDatabaseTransactionHelper(const CDatabaseTransactionHelper&) = delete;
    CDatabaseTransactionHelper& operator=(const CDatabaseTransactionHelper&) = delete;
    ~CDatabaseTransactionHelper() { Rollback(); }

    // Does nothing while the transaction is open.
    [[nodiscard]] HRESULT Begin(CDatabaseBase& database) noexcept;

    // These do nothing unless it is open. A commit that fails rolls back.
    [[nodiscard]] HRESULT Commit() noexcept;
    void Rollback() noexcept;

    // Passes a step's result on, after rolling back if it is a failure.
    HRESULT CheckResult(HRESULT result) noexcept;

private:
    CDatabaseBase* database_ = nullptr;  // while the transaction is open
};

}  // namespace vantrel
