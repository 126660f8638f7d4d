/*
 * Plays the host's plug-in connector, a COM object that passes luminaires to the inbox and answers
 * with a status fixed at its creation. RunningConnector enters it in the running object table
 * under a class id, where clients look for it. ConnectorProgId adds the registry entry that leads
 * from the ProgID to kClass, so a client that knows only the ProgID needs both objects alive.
 */
#include "standins/host/connector.h"

#include <utility>

#include "com/dual.h"
#include "com/registry_key.h"
#include "com/text.h"
#include "frame/running_object.h"
#include "idl/vantrel.h"
#include "standins/host/inbox.h"

namespace vantrel::host {
namespace {

class Connector final
    : public com::Object<Connector, com::Dual<IPlugInConnector3, IPlugInConnector2, IPlugInConnector>> {
public:
    Connector(std::wstring name, std::optional<long> status) : name_(std::move(name)), status_(status) {}

    STDMETHODIMP AddLuminaireToProject(IDispatch* pLum, long* pStatus) override {
        return Answer(pStatus, [&] { return TakeProduct(L"Project", name_, pLum); });
    }
    STDMETHODIMP AddLuminaireToUserDatabase(IDispatch* pLum, long* pStatus) override {
        return Answer(pStatus, [&] { return TakeProduct(L"UserDatabase", name_, pLum); });
    }
    STDMETHODIMP AddLuminaireToProject2(VARIANT* pLumData, long* pStatus) override {
        return Answer(pStatus, [&] { return TakeData(L"Project", name_, pLumData); });
    }
    STDMETHODIMP AddLuminaireToUserDatabase2(VARIANT* pLumData, long* pStatus) override {
        return Answer(pStatus, [&] { return TakeData(L"UserDatabase", name_, pLumData); });
    }

    // These serve the host's plug-in windows, of which this host has none.
    STDMETHODIMP CloseWindow() override { return E_NOTIMPL; }
    STDMETHODIMP DBServerDown() override { return E_NOTIMPL; }
    STDMETHODIMP GetValidManufs(BSTR*) override { return E_NOTIMPL; }
    STDMETHODIMP ShellOpen(BSTR) override { return E_NOTIMPL; }
    STDMETHODIMP ShowHTMLDialog(BSTR, BSTR, long, IDispatch*) override { return E_NOTIMPL; }

private:
    HRESULT Answer(long* status, auto take) {
        return com::Guard([&] {
            // Without a status the call fails before the product is looked at, so the inbox prints
            // no line for it.
            if (!status_) return E_FAIL;
            // The status is given only for a product that was taken; otherwise the caller gets the
            // inbox's error.
            RETURN_IF_FAILED(take());
            return com::Return(*status_, status);
        });
    }

    std::wstring name_;
    std::optional<long> status_;
};

}  // namespace

RunningConnector::RunningConnector(REFCLSID classId, std::wstring name, std::optional<long> status) {
    const auto connector = com::Make<Connector>(std::move(name), status);
    ComPtr<IMoniker> moniker;
    com::ThrowIfFailed(GetRunningObjectTable(0, &table_));
    com::ThrowIfFailed(CreateClassMoniker(classId, &moniker));
    // The flag makes the table hold a strong reference. Without it the connector would go away
    // with the local pointer when this constructor returns. Revoke in the destructor gives that
    // reference up.
    com::ThrowIfFailed(
        table_->Register(ROTFLAGS_REGISTRATIONKEEPSALIVE, connector->Identity(), moniker.Get(), &cookie_));
}

const CLSID ConnectorProgId::kClass = {
    0x3E5C7A41, 0x92D6, 0x4B0F, {0xA8, 0x17, 0x6C, 0xD2, 0x4F, 0x90, 0xB3, 0x5E}};

ConnectorProgId::ConnectorProgId() {
    com::RegistryKey key;
    com::ThrowIfFailed(key.Create(HKEY_CLASSES_ROOT, kHostConnectorProgId + std::wstring(L"\\CLSID")));
    // A null value name writes the key's default value, which is where COM looks for the class id
    // of a ProgID.
    com::ThrowIfFailed(key.WriteString(nullptr, com::GuidText(kClass)));
}

ConnectorProgId::~ConnectorProgId() {
    RegDeleteTreeW(HKEY_CLASSES_ROOT, kHostConnectorProgId);
}

}  // namespace vantrel::host
