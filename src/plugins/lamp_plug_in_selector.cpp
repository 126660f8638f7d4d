/*
 * Holds the lamp criteria, shows a manufacturer's page with the selector as its object, and
 * collects the lamps that the page hands back. ShowLampPlugIn creates the page, puts it in the
 * dialog and, unless the page has a message queue of its own, pumps messages until the dialog
 * closes. The lamps gather in one vector, on which the SelectedLamps collection is built;
 * NotifyLampsSelected offers that collection to the target. The list of plug-ins takes the
 * language of its first use, so Init has to come before anything else that needs the list.
 */
#include "plugins/lamp_plug_in_selector.h"

#include <utility>

#include "plugins/lamp_plug_in_start.h"

namespace vantrel {
namespace {

// The dispatch ids of the type library.
enum Property : DISPID { kLampType = 1, kDesignationType, kSocketType, kControlGearType, kPower, kVoltage };
enum Event : DISPID { kLampsChanged = 1, kWindowClosed, kLampsSelected };

// A target is any object of the host that has these two names. One that lacks them, or fails, goes without.
void OfferLamps(IDispatch* target, IDispatch* lamps) noexcept {
    com::Variant flags;
    long updateFlags = 0;
    if (SUCCEEDED(com::GetProperty(target, L"LampUpdateFlags", flags))) com::Convert(flags, updateFlags);
    // A target whose flags are missing or 0 is not called; any other value, say 4, gets it the
    // lamps.
    if (updateFlags != 0)
        com::CallMethod(target, L"SetNewLampsForContext", {com::Variant(lamps), com::Variant(0)});
}

}  // namespace

// The dialog stores this pointer uncounted: a counted one, held by a member, would keep the
// selector from ever being released.
CLampPlugInSelector::CLampPlugInSelector() : dialog_(Identity(), [this] { Fire(kWindowClosed); }) {}

void CLampPlugInSelector::BeforeDestruction() noexcept {
    plugIns_.reset();  // first, or a sink of WindowClosed could show the next plug-in through an entry
    dialog_.Close();
    Object::BeforeDestruction();
}

const com::ControlClass& CLampPlugInSelector::Class() const noexcept {
    static constexpr com::ControlClass kClass{.id = CLSID_LampPlugInSelector,
                                              .events = &DIID__ILampPlugInSelectorEvents,
                                              .miscStatus = kMiscStatus};
    return kClass;
}

// The criteria are not persisted, so a change is neither asked for nor makes the control dirty.
template <class Field, class Value>
HRESULT CLampPlugInSelector::PutCriterion(DISPID id, Field& field, Value value) noexcept {
    return com::Guard([&] {
        // Set before the notification, so that a sink reading the property back gets the new
        // value. Old and new are not compared: putting 50 over 50 notifies again.
        field = value;
        FireOnChanged(id);
        return S_OK;
    });
}

STDMETHODIMP CLampPlugInSelector::put_LampType(BSTR newVal) {
    return PutCriterion(kLampType, selection_.lampType, com::View(newVal));
}

STDMETHODIMP CLampPlugInSelector::put_DesignationType(long newVal) {
    return PutCriterion(kDesignationType, selection_.designationType, newVal);
}

STDMETHODIMP CLampPlugInSelector::put_SocketType(BSTR newVal) {
    return PutCriterion(kSocketType, selection_.socketType, com::View(newVal));
}

STDMETHODIMP CLampPlugInSelector::put_ControlGearType(BSTR newVal) {
    return PutCriterion(kControlGearType, selection_.controlGearType, com::View(newVal));
}

STDMETHODIMP CLampPlugInSelector::put_Power(double newVal) {
    return PutCriterion(kPower, selection_.power, newVal);
}

STDMETHODIMP CLampPlugInSelector::put_Voltage(double newVal) {
    return PutCriterion(kVoltage, selection_.voltage, newVal);
}

STDMETHODIMP CLampPlugInSelector::put_NoLamps(long newVal) {
    // Unlike the criteria, this value changes without a notification.
    noLamps_ = newVal;
    return S_OK;
}

STDMETHODIMP CLampPlugInSelector::Init(IDispatch* pGuiContext, long lLanguage) {
    return com::Guard([&] {
        // Stored first, because PlugIns makes the list in this language. A later Init changes the
        // language of pages and captions, but not of a list that exists.
        language_ = lLanguage;
        PlugIns();
        if (!pGuiContext) return E_INVALIDARG;
        ComPtr<IGuiContext> context;
        RETURN_IF_FAILED(pGuiContext->QueryInterface(IID_PPV_ARGS(&context)));
        // Reached only with a valid context, so a failed Init leaves the earlier one in place.
        guiContext_.Swap(context);
        return S_OK;
    });
}

const LampPlugInList& CLampPlugInSelector::PlugIns() {
    if (!plugIns_) plugIns_.emplace(*this, LOWORD(language_));
    return *plugIns_;
}

STDMETHODIMP CLampPlugInSelector::get_LampPlugIns(IDispatch** pVal) {
    if (!pVal) return E_POINTER;
    return com::Guard([&] { return com::Return(PlugIns().Collection(), pVal); });
}

STDMETHODIMP CLampPlugInSelector::get_ImageList(hyper* pVal) {
    // This getter does not make the list, so it answers 0 until something else has. The handle
    // remains the list's own, and callers must not destroy it.
    return com::Return(reinterpret_cast<INT_PTR>(plugIns_ ? plugIns_->Logos() : nullptr), pVal);
}

HRESULT CLampPlugInSelector::CreatePage(BSTR manufacturer, ComPtr<IPropertyPage>& page) {
    if (com::View(manufacturer).empty()) return E_INVALIDARG;
    RETURN_IF_FAILED(StartLampPlugIn(manufacturer, PlugIns(), language_, page));
    // A page needs its object before it is sited or activated: CHTMLPropertyPage makes its inner
    // page in SetObjects, and calls passed on before that answer E_FAIL.
    IUnknown* self = Identity();
    return page ? page->SetObjects(1, &self) : S_OK;
}

STDMETHODIMP CLampPlugInSelector::CreateLampPlugIn(BSTR bstrManuf, IUnknown** page) {
    if (!page) return com::View(bstrManuf).empty() ? E_INVALIDARG : E_POINTER;
    *page = nullptr;
    const auto alive = KeepAlive();
    return com::Guard([&] {
        // A plug-in that is a program gives S_OK and a null page, so callers must test the pointer
        // as well as the result.
        ComPtr<IPropertyPage> created;
        RETURN_IF_FAILED(CreatePage(bstrManuf, created));
        *page = created.Detach();
        return S_OK;
    });
}

STDMETHODIMP CLampPlugInSelector::ShowLampPlugIn(BSTR bstrManuf, hyper hwndParent, long bLampPlugInTree) {
    // Set before the page exists, so that its script can already read the right value while
    // SetObjects runs.
    startedFromTree_ = bLampPlugInTree != 0;
    const auto alive = KeepAlive();
    return com::Guard([&] {
        ComPtr<IPropertyPage> page;
        RETURN_IF_FAILED(CreatePage(bstrManuf, page));
        if (!page) return S_OK;

        dialog_.CloseOthers();
        // Tested only now, since creating the page or closing other dialogs can run foreign code
        // that shows a page here meanwhile. The page already shown stays, and the new one is
        // dropped.
        if (dialog_.HasPage()) return com::FromWin32(ERROR_ALREADY_INITIALIZED);
        // Window handles have 32 significant bits and are sign-extended: in a 64-bit process
        // 0x80010234 becomes 0xFFFFFFFF80010234. Without a parent, the thread's active window
        // becomes the owner.
        const HWND owner =
            hwndParent ? reinterpret_cast<HWND>(static_cast<LONG>(hwndParent)) : GetActiveWindow();
        RETURN_IF_FAILED(dialog_.Open(owner));
        // The site has to be in place before ShowPage activates the page.
        RETURN_IF_FAILED(page->SetPageSite(this));
        RETURN_IF_FAILED(dialog_.ShowPage(page, bstrManuf, LOWORD(language_)));

        page.Reset();  // the dialog's reference is the last, so that the page goes when it closes
        // If the page has closed the dialog already, there is no page to ask and no window to wait
        // for, so the loop ends at once.
        if (!dialog_.PageHasOwnMessageQueue()) dialog_.RunMessageLoop();
        return S_OK;
    });
}

STDMETHODIMP CLampPlugInSelector::CloseWindow() {
    dialog_.Close();
    return S_OK;
}

STDMETHODIMP CLampPlugInSelector::get_SelectedLamps(IDispatch** pVal) {
    if (!pVal) return E_POINTER;
    return com::Guard([&] {
        PlugIns();  // asking for either collection makes the list
        return com::Return(selectedLamps_, pVal);
    });
}

// The change has been made, whatever the sinks answer.
HRESULT CLampPlugInSelector::FireLampsChanged() noexcept {
    Fire(kLampsChanged);
    return S_OK;
}

STDMETHODIMP CLampPlugInSelector::AddLampData(IDispatch* newVal) {
    if (!newVal) return E_INVALIDARG;
    const auto alive = KeepAlive();
    return com::Guard([&] {
        ComPtr<ILampDataModelDb> lamp;
        RETURN_IF_FAILED(newVal->QueryInterface(IID_PPV_ARGS(&lamp)));
        // Marked before it joins the list, so that sinks of LampsChanged find the origin set.
        lamp->put_LampDataNumber2(LAMPORIGIN_PLUGIN);  // a lamp that takes no mark is selected all the same
        lamps_->emplace_back(newVal);
        return FireLampsChanged();
    });
}

STDMETHODIMP CLampPlugInSelector::RemoveLampData(long Index) {
    // With three lamps, 0 to 2 pass, while -1 and 3 are refused. Removing 0 moves the former 1
    // down to 0, so a caller that removes several should start from the end.
    if (Index < 0 || Index >= std::ssize(*lamps_)) return com::FromWin32(ERROR_INVALID_INDEX);
    const auto alive = KeepAlive();
    lamps_->erase(lamps_->begin() + Index);
    return FireLampsChanged();
}

STDMETHODIMP CLampPlugInSelector::ClearLampData() {
    const auto alive = KeepAlive();
    // Emptied rather than replaced, because the collection was built on this very vector. The
    // event follows even when there was nothing to clear.
    lamps_->clear();
    return FireLampsChanged();
}

STDMETHODIMP CLampPlugInSelector::UpdateLightEmittingObj(IDispatch* pLightEmittingObj,
                                                         long bReplaceLampData) {
    const auto light = com::TryAs<ILightEmittingObjLampData>(pLightEmittingObj);
    if (!light) return E_INVALIDARG;
    return com::Guard([&] { return UpdateLamps(light.Get(), *lamps_, bReplaceLampData != 0); });
}

STDMETHODIMP CLampPlugInSelector::SetTarget(IDispatch* pTarget, VARIANT* varUpdateFlags,
                                            VARIANT* LampSelectionData) {
    const auto alive = KeepAlive();
    // Stored before the page is told, so that a page asking for TargetAvailable in reply gets the
    // new state. Clearing a target that was never set tells the page nothing.
    const bool hadTarget = std::exchange(target_, pTarget) != nullptr;
    if (pTarget) {
        // Anything but S_OK, S_FALSE included, resets the criteria, so that those of the previous
        // target do not linger.
        if (selection_.FromVariant(LampSelectionData) != S_OK) selection_.Reset();
        long updateFlags = 0;
        if (varUpdateFlags) com::Convert(*varUpdateFlags, updateFlags);  // what is no number counts as 0
        dialog_.TargetChanged(true, updateFlags);
    } else if (hadTarget) {
        dialog_.TargetChanged(false, 0);
    }
    return S_OK;
}

STDMETHODIMP CLampPlugInSelector::NotifyLampsSelected() {
    const auto alive = KeepAlive();
    // The local reference keeps the target alive if it calls SetTarget during the offer. The event
    // comes afterwards, when the target has had its turn.
    if (const ComPtr<IDispatch> target = target_) OfferLamps(target.Get(), selectedLamps_.Get());
    return Fire(kLampsSelected);
}

}  // namespace vantrel
