#include "database/transaction_helper.h"

#include <utility>

#include "com/result.h"

namespace vantrel {

HRESULT CDatabaseTransactionHelper::Begin(CDatabaseBase& database) noexcept {
    if (database_) return S_OK;
    RETURN_IF_FAILED(database.BeginTrans());
    database_ = &database;
    return S_OK;
}

HRESULT CDatabaseTransactionHelper::Commit() noexcept {
    if (!database_) return S_OK;
    const HRESULT result = CheckResult(database_->CommitTrans());
    database_ = nullptr;
    return result;
}

void CDatabaseTransactionHelper::Rollback() noexcept {
    // Should even this fail, the changes are dropped with the connection.
    if (database_) std::exchange(database_, nullptr)->RollbackTrans();
}

HRESULT CDatabaseTransactionHelper::CheckResult(HRESULT result) noexcept {
    if (FAILED(result)) Rollback();
    return result;
}

}  // namespace vantrel
