/*
 * Hears of each call through the probe, logs it and then decides its result, so a call that is
 * made to fail is in the log as well. The probe gets the observer once all members exist and loses
 * it before they go.
 */
#include "support/ado_calls.h"

#include <algorithm>
#include <iterator>

#include "idl/ado.h"
#include "support/objects.h"

namespace vantrel::test {

AdoCalls::AdoCalls()
    : probe_(Create<ado_standin::IProbe>(ado::kConnectionClass)), stepsBefore_(probe_->Steps()) {
    probe_->SetObserver(this);
}

AdoCalls::~AdoCalls() {
    probe_->SetObserver(nullptr);
}

void AdoCalls::Fail(std::wstring_view prefix, int nth, HRESULT result) {
    prefixToFail_ = prefix;
    callsUntilFailure_ = nth;
    failure_ = result;
    failedCall_.clear();
}

std::vector<std::wstring> AdoCalls::Made(std::wstring_view prefix) const {
    std::vector<std::wstring> calls;
    std::ranges::copy_if(calls_, std::back_inserter(calls),
                         [&](const std::wstring& call) { return call.starts_with(prefix); });
    return calls;
}

HRESULT AdoCalls::OnCall(std::wstring_view member, std::wstring_view subject) noexcept {
    std::wstring& call = calls_.emplace_back(member);
    if (!subject.empty()) call.append(L" ").append(subject);
    // Zero means that no failure is due. Only matching calls are counted down: with `nth` 2 the
    // first takes it to 1 and passes, the second takes it to 0 and fails.
    if (callsUntilFailure_ == 0 || !call.starts_with(prefixToFail_) || --callsUntilFailure_ > 0) return S_OK;
    failedCall_ = call;
    return failure_;
}

}  // namespace vantrel::test
