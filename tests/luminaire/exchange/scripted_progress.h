#pragma once

#include <windows.h>

#include <shlobj.h>

#include <optional>
#include <string>
#include <vector>

#include <fmt/xchar.h>

#include "com/object.h"
#include "com/result.h"

// The toolchain does not attach the id.
__CRT_UUID_DECL(IProgressDialog, 0xEBBC7C04, 0x315E, 0x11D2, 0xB6, 0x2F, 0x00, 0x60, 0x97, 0xDF, 0x5B, 0xD4)

namespace vantrel::test {

// Takes the place of the shell's progress dialog in this process. The real one runs on a thread of its own,
// so that no test could press its button at a given step.
class ScriptedProgress {
public:
    explicit ScriptedProgress(std::optional<DWORD> cancelAtStep = {}) {
        dialog_->cancelAtStep = cancelAtStep;
        com::ThrowIfFailed(CoRegisterClassObject(CLSID_ProgressDialog, dialog_->Identity(),
                                                 CLSCTX_INPROC_SERVER, REGCLS_MULTIPLEUSE, &cookie_));
    }
    ScriptedProgress(const ScriptedProgress&) = delete;
    ScriptedProgress& operator=(const ScriptedProgress&) = delete;
    ~ScriptedProgress() { CoRevokeClassObject(cookie_); }

    // Titles, lines, steps such as "1/3", "start" and "stop", as they came.
    const std::vector<std::wstring>& Shown() const noexcept { return dialog_->shown; }

private:
    class Dialog final : public com::Object<Dialog, IClassFactory, IProgressDialog> {
    public:
        STDMETHODIMP CreateInstance(IUnknown*, REFIID iid, void** out) override {
            return QueryInterface(iid, out);
        }
        STDMETHODIMP LockServer(BOOL) override { return S_OK; }

        STDMETHODIMP StartProgressDialog(HWND, IUnknown*, DWORD, LPCVOID) override { return Show(L"start"); }
        STDMETHODIMP StopProgressDialog() override { return Show(L"stop"); }
        STDMETHODIMP SetTitle(PCWSTR title) override { return Show(title); }
        STDMETHODIMP SetLine(DWORD, PCWSTR line, BOOL, LPCVOID) override { return Show(line); }
        STDMETHODIMP SetProgress(DWORD completed, DWORD total) override {
            cancelled_ = completed == cancelAtStep;
            return Show(fmt::format(L"{}/{}", completed, total));
        }
        STDMETHODIMP_(BOOL) HasUserCancelled() override { return cancelled_; }

        STDMETHODIMP SetAnimation(HINSTANCE, UINT) override { return S_OK; }
        STDMETHODIMP SetProgress64(ULONGLONG, ULONGLONG) override { return E_NOTIMPL; }
        STDMETHODIMP SetCancelMsg(PCWSTR, LPCVOID) override { return E_NOTIMPL; }
        STDMETHODIMP Timer(DWORD, LPCVOID) override { return E_NOTIMPL; }

        std::optional<DWORD> cancelAtStep;
        std::vector<std::wstring> shown;

    private:
        HRESULT Show(std::wstring text) {
            shown.push_back(std::move(text));
            return S_OK;
        }

        bool cancelled_ = false;
    };

    const ComPtr<Dialog> dialog_ = com::Make<Dialog>();
    DWORD cookie_ = 0;
};

}  // namespace vantrel::test
