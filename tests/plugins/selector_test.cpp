#include "plugins/selector_test.h"

#include <deque>
#include <iterator>

#include "com/scope_exit.h"
#include "support/waiting.h"

namespace vantrel::test {
namespace {

enum Member : DISPID { kLampUpdateFlags = 1, kSetNewLampsForContext };

std::deque<std::function<void()>> pendingSteps;

// A timer's message comes only when there is no other.
void CALLBACK RunNextStep(HWND, UINT, UINT_PTR, DWORD) {
    static bool inStep = false;
    if (inStep) return;
    if (pendingSteps.empty()) {
        ADD_FAILURE() << "The message loop goes on after the last step.";
        return PostQuitMessage(1);
    }
    inStep = true;
    EXPECT_NO_THROW(pendingSteps.front()());
    pendingSteps.pop_front();
    inStep = false;
}

}  // namespace

STDMETHODIMP HostObject::GetIDsOfNames(REFIID, LPOLESTR* names, UINT, LCID, DISPID* id) {
    const std::wstring_view name = names[0];
    if (name == L"LampUpdateFlags") return com::Return(kLampUpdateFlags, id);
    if (name == L"SetNewLampsForContext") return com::Return(kSetNewLampsForContext, id);
    return DISP_E_UNKNOWNNAME;
}

STDMETHODIMP HostObject::Invoke(DISPID id, REFIID, LCID, WORD kind, DISPPARAMS* arguments, VARIANT* result,
                                EXCEPINFO*, UINT*) {
    if (id == kLampUpdateFlags && kind == DISPATCH_PROPERTYGET) {
        *result = com::Variant(updateFlags).Detach();
        return S_OK;
    }
    if (id != kSetNewLampsForContext || kind != DISPATCH_METHOD) return DISP_E_MEMBERNOTFOUND;
    if (arguments->cArgs != 2) return DISP_E_BADPARAMCOUNT;
    const VARIANT& lamps = arguments->rgvarg[1];
    const VARIANT& context = arguments->rgvarg[0];
    if (lamps.vt != VT_DISPATCH || context.vt != VT_I4 || context.lVal != 0) return DISP_E_TYPEMISMATCH;
    offers.push_back(com::TryAs<IStaticCollection>(lamps.pdispVal));
    return S_OK;
}

void SelectorTest::TearDown() {
    events_->onEvent = {};
    plugIn_.onCall = {};
    if (selector_) selector_->CloseWindow();
    selector_.Reset();
    PumpMessages();
    EXPECT_OK(CanVantrelUnload());
}

HRESULT SelectorTest::SetTarget(IDispatch* target, long flags, const LampSelectionData& criteria) {
    com::Variant updateFlags(flags);
    com::Variant data;
    Require(criteria.ToVariant(data.Put()));
    return selector_->SetTarget(target, &updateFlags, &data);
}

HRESULT SelectorTest::DuringLoop(const std::function<HRESULT()>& show, std::vector<Step> steps) {
    pendingSteps.assign(steps.begin(), steps.end());
    const UINT_PTR timer = SetTimer(nullptr, 0, USER_TIMER_MINIMUM, RunNextStep);
    const com::ScopeExit stop([&] { KillTimer(nullptr, timer); });
    const HRESULT result = show();
    EXPECT_EQ(pendingSteps.size(), 0u) << "The message loop has ended early.";
    return result;
}

void LoadMshtmlStandIn() {
    Require(LoadLibraryW(BinaryPath(L"mshtml\\mshtml.dll").c_str()) ? S_OK : com::LastError());
}

std::wstring TextOf(HWND window) {
    wchar_t text[1024] = L"";
    GetWindowTextW(window, text, std::size(text));
    return text;
}

RECT AreaOf(HWND window) {
    RECT area{};
    GetWindowRect(window, &area);
    return area;
}

}  // namespace vantrel::test
