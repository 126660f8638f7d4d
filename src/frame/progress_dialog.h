#pragma once

#include <windows.h>

#include <shlobj.h>

#include <string>

#include "com/ptr.h"

namespace vantrel {

// Holds the shell's progress dialog while one is shown. Without one, nothing here does anything, so a caller
// whose dialog did not start can simply work on.
class ProgressDialog {
public:
    ProgressDialog() = default;
    ProgressDialog(const ProgressDialog&) = delete;
    ProgressDialog& operator=(const ProgressDialog&) = delete;
    ~ProgressDialog() { StopProgressDialog(); }

    bool IsShown() const noexcept { return dialog_; }

    // An empty title or first line is not set.
    HRESULT StartProgressDialog(const std::wstring& title, HWND parent, const std::wstring& firstLine,
                                HINSTANCE animationModule, UINT animationId) noexcept;

    void SetProgressLine(const std::wstring& text) noexcept;

    // False when the user has cancelled, which ends the dialog, and also when none is shown.
    bool UpdateProgress(DWORD completed, DWORD total) noexcept;

    void StopProgressDialog() noexcept;

private:
    ComPtr<IProgressDialog> dialog_;
};

}  // namespace vantrel
