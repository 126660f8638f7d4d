#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "com/ptr.h"
#include "standins/ado/probe.h"

namespace vantrel::test {

// Records the calls that this process makes to the ADO stand-in for as long as it lives, and makes one fail.
// There is one at a time, for calls of the thread that made it.
//
// A call is recorded as its member, then a blank and the SQL, name or connection string that it is about, if
// any: L"Recordset.MoveNext", L"Command.Execute Get_ULD", L"Recordset.Open SELECT * FROM Product". Reading a
// field is L"Field.Value", writing it L"Field.PutValue". A `prefix` selects the calls that begin with it.
class AdoCalls final : ado_standin::Observer {
public:
    AdoCalls();
    AdoCalls(const AdoCalls&) = delete;
    AdoCalls& operator=(const AdoCalls&) = delete;
    ~AdoCalls();

    // The `nth` call from now on, counted from 1, does nothing and gives `result`. Later calls work again.
    void FailNth(int nth, HRESULT result = E_FAIL) { Fail(L"", nth, result); }
    void Fail(std::wstring_view prefix, int nth = 1, HRESULT result = E_FAIL);
    // The call that was made to fail; empty until it has come.
    const std::wstring& FailedCall() const noexcept { return failedCall_; }

    std::vector<std::wstring> Made(std::wstring_view prefix = L"") const;

    // The instructions that the engine has run for these calls: their cost, in a measure that no clock
    // disturbs.
    std::uint64_t Steps() const noexcept { return probe_->Steps() - stepsBefore_; }

private:
    HRESULT OnCall(std::wstring_view member, std::wstring_view subject) noexcept override;

    ComPtr<ado_standin::IProbe> probe_;
    std::uint64_t stepsBefore_;
    std::vector<std::wstring> calls_;

    std::wstring prefixToFail_;
    int callsUntilFailure_ = 0;
    HRESULT failure_ = S_OK;
    std::wstring failedCall_;
};

}  // namespace vantrel::test
