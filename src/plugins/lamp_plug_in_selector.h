#pragma once

#include <memory>
#include <optional>

#include "com/collection.h"
#include "com/control/control.h"
#include "frame/lamp_selection_data.h"
#include "frame/language_table.h"
#include "plugins/lamp_plug_in_dialog.h"
#include "plugins/lamp_plug_in_list.h"
#include "plugins/lamp_update.h"

namespace vantrel {

// All that a hosted page gets from its site is a locale. A part of its own, because a control has another
// TranslateAccelerator with the same signature.
class PassivePageSite : public com::Implements<IPropertyPageSite> {
public:
    STDMETHODIMP OnStatusChange(DWORD) override { return S_OK; }
    STDMETHODIMP TranslateAccelerator(MSG*) override { return E_NOTIMPL; }

    STDMETHODIMP GetPageContainer(IUnknown** container) override {
        if (container) *container = nullptr;
        return E_NOTIMPL;
    }
};

// The selector has no properties to persist, and does not offer to read them from a page's markup.
class ControlWithoutPropertyBag : public com::Control {
public:
    void* FindInterface(REFIID iid) noexcept {
        return iid == IID_IPersistPropertyBag ? nullptr : Control::FindInterface(iid);
    }
};

// The invisible control through which the host shows manufacturers' lamp plug-ins. A plug-in's page gets the
// selector as its object, reads the selection criteria from it, and hands the chosen lamps back to it.
//
// Pages, sinks and targets may release the selector while it calls them, so every method that goes on after
// such a call holds KeepAlive().
class CLampPlugInSelector final
    : public com::Object<CLampPlugInSelector, com::Dual<ILampPlugInSelector>,
                         com::WithEvents<ControlWithoutPropertyBag, _ILampPlugInSelectorEvents>,
                         PassivePageSite> {
public:
    static constexpr DWORD kMiscStatus = com::kVisibleControl | OLEMISC_INVISIBLEATRUNTIME;

    CLampPlugInSelector();
    void BeforeDestruction() noexcept;

    // The selection criteria.
    STDMETHODIMP get_LampType(BSTR* pVal) override { return com::Return(selection_.lampType, pVal); }
    STDMETHODIMP put_LampType(BSTR newVal) override;
    STDMETHODIMP get_DesignationType(long* pVal) override {
        return com::Return(selection_.designationType, pVal);
    }
    STDMETHODIMP put_DesignationType(long newVal) override;
    STDMETHODIMP get_SocketType(BSTR* pVal) override { return com::Return(selection_.socketType, pVal); }
    STDMETHODIMP put_SocketType(BSTR newVal) override;
    STDMETHODIMP get_ControlGearType(BSTR* pVal) override {
        return com::Return(selection_.controlGearType, pVal);
    }
    STDMETHODIMP put_ControlGearType(BSTR newVal) override;
    STDMETHODIMP get_Power(double* pVal) override { return com::Return(selection_.power, pVal); }
    STDMETHODIMP put_Power(double newVal) override;
    STDMETHODIMP get_Voltage(double* pVal) override { return com::Return(selection_.voltage, pVal); }
    STDMETHODIMP put_Voltage(double newVal) override;
    STDMETHODIMP get_LampSelectionData(VARIANT* pVal) override { return selection_.ToVariant(pVal); }
    STDMETHODIMP put_LampSelectionData(VARIANT* newVal) override { return selection_.FromVariant(newVal); }
    STDMETHODIMP get_NoLamps(long* pVal) override { return com::Return(noLamps_, pVal); }
    STDMETHODIMP put_NoLamps(long newVal) override;

    // The plug-ins.
    STDMETHODIMP Init(IDispatch* pGuiContext, long lLanguage) override;
    STDMETHODIMP get_Language(long* pVal) override { return com::Return(language_, pVal); }
    STDMETHODIMP get_LampPlugIns(IDispatch** pVal) override;
    STDMETHODIMP get_ImageList(hyper* pVal) override;
    STDMETHODIMP CreateLampPlugIn(BSTR bstrManuf, IUnknown** page) override;
    STDMETHODIMP ShowLampPlugIn(BSTR bstrManuf, hyper hwndParent, long bLampPlugInTree) override;
    STDMETHODIMP get_StartedFromLampPlugInTree(long* pVal) override {
        return com::Return(startedFromTree_, pVal);
    }
    STDMETHODIMP CloseWindow() override;

    // The selected lamps, and where they go.
    STDMETHODIMP get_SelectedLamps(IDispatch** pVal) override;
    STDMETHODIMP AddLampData(IDispatch* newVal) override;
    STDMETHODIMP RemoveLampData(long Index) override;
    STDMETHODIMP ClearLampData() override;
    STDMETHODIMP UpdateLightEmittingObj(IDispatch* pLightEmittingObj, long bReplaceLampData) override;
    STDMETHODIMP SetTarget(IDispatch* pTarget, VARIANT* varUpdateFlags, VARIANT* LampSelectionData) override;
    STDMETHODIMP get_TargetAvailable(long* pVal) override { return com::Return(target_ != nullptr, pVal); }
    STDMETHODIMP NotifyLampsSelected() override;

    // IPropertyPageSite
    STDMETHODIMP GetLocaleID(LCID* locale) override { return com::Return(LOWORD(language_), locale); }

private:
    const com::ControlClass& Class() const noexcept override;

    // Made on first need, in the language of that moment, and never again.
    const LampPlugInList& PlugIns();

    // Gives no page for a plug-in that is a program.
    HRESULT CreatePage(BSTR manufacturer, ComPtr<IPropertyPage>& page);

    template <class Field, class Value>
    HRESULT PutCriterion(DISPID id, Field& field, Value value) noexcept;

    HRESULT FireLampsChanged() noexcept;

    LampSelectionData selection_;
    long noLamps_ = 0;
    long language_ = kBritishEnglish;
    bool startedFromTree_ = false;
    ComPtr<IGuiContext> guiContext_;  // only kept alive
    ComPtr<IDispatch> target_;
    CLampPlugInDialog dialog_;
    std::optional<LampPlugInList> plugIns_;
    std::shared_ptr<Lamps> lamps_ = std::make_shared<Lamps>();
    ComPtr<IStaticCollection> selectedLamps_ = com::MakeCollection(lamps_);
};

}  // namespace vantrel
