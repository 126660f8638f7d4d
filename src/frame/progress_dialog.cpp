/*
 * Wraps the shell's progress dialog, with dialog_ as the only state: a held pointer means shown,
 * and each way of ending the dialog goes through StopProgressDialog, which clears it.
 */
#include "frame/progress_dialog.h"

#include "com/result.h"

namespace vantrel {

HRESULT ProgressDialog::StartProgressDialog(const std::wstring& title, HWND parent,
                                            const std::wstring& firstLine, HINSTANCE animationModule,
                                            UINT animationId) noexcept {
    // A second start closes the earlier dialog first, even if creating the new one then fails.
    StopProgressDialog();
    RETURN_IF_FAILED(
        CoCreateInstance(CLSID_ProgressDialog, nullptr, CLSCTX_ALL, IID_IProgressDialog, &dialog_));

    // The dialog does its job without any of these.
    if (!title.empty()) dialog_->SetTitle(title.c_str());
    dialog_->SetAnimation(animationModule, animationId);
    SetProgressLine(firstLine);
    return dialog_->StartProgressDialog(parent, nullptr, PROGDLG_AUTOTIME, nullptr);
}

void ProgressDialog::SetProgressLine(const std::wstring& text) noexcept {
    // TRUE lets the shell shorten a long path to fit the line.
    if (dialog_ && !text.empty()) dialog_->SetLine(1, text.c_str(), TRUE, nullptr);
}

bool ProgressDialog::UpdateProgress(DWORD completed, DWORD total) noexcept {
    if (!dialog_) return false;
    dialog_->SetProgress(completed, total);
    // Stopping clears dialog_, so the IsShown below turns a cancel into false.
    if (dialog_->HasUserCancelled()) StopProgressDialog();
    return IsShown();
}

void ProgressDialog::StopProgressDialog() noexcept {
    if (dialog_) dialog_->StopProgressDialog();
    dialog_.Reset();
}

}  // namespace vantrel
