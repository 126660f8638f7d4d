#include "storage/encrypted_lock_bytes.h"

#include <shlwapi.h>

#include <filesystem>

#include "com/global_memory.h"
#include "com/scope_exit.h"
#include "storage/idea_processor.h"
#include "storage/lock_bytes_impl.h"
#include "storage/storage_modes.h"

namespace vantrel {
namespace {

ComPtr<IStream> StreamOnFile(const wchar_t* path, DWORD mode) {
    ComPtr<IStream> stream;
    com::ThrowIfFailed(SHCreateStreamOnFileW(path, mode, &stream));
    return stream;
}

ComPtr<IStream> StreamOnBlock(HGLOBAL block) {
    ComPtr<IStream> stream;
    com::ThrowIfFailed(CreateStreamOnHGlobal(block, FALSE, &stream));
    return stream;
}

class CLockBytesImpl final : public com::Object<CLockBytesImpl, ILockBytesImpl> {
public:
    // Starts with the contents of `file`, or empty where that is null.
    CLockBytesImpl(std::wstring_view passPhrase, IStream* file) : cipher_(passPhrase) {
        auto block = std::make_shared<com::GlobalMemory>(com::AllocateGlobal(0));
        if (file) cipher_.Decrypt(file, StreamOnBlock(block->Get()).Get());
        Attach(std::move(block));
    }

    ~CLockBytesImpl() {
        // A release cannot report a failure; the file then stays as it was.
        if (!path_.empty()) com::Guard([&] { return WriteBack(); });
    }

    // Call it only once the bytes have proved to be a compound file: noise must not replace the package.
    void WriteBackOnRelease(const std::wstring& path) { path_ = std::filesystem::absolute(path); }

private:
    HRESULT WriteTo(IStream* file) const {
        cipher_.Encrypt(StreamOnBlock(Block()).Get(), file);
        return file->Commit(STGC_DEFAULT);
    }

    HRESULT WriteBack() const {
        // In the package's own folder, so that the replacement is one rename.
        wchar_t draft[MAX_PATH];
        if (!GetTempFileNameW(path_.parent_path().c_str(), L"opk", 0, draft)) return com::LastError();
        com::ScopeExit removeDraft([&] { DeleteFileW(draft); });

        RETURN_IF_FAILED(WriteTo(StreamOnFile(draft, kCreateMode).Get()));
        if (!MoveFileExW(draft, path_.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
            return com::LastError();
        }
        removeDraft.Dismiss();
        return S_OK;
    }

    CIDEAProcessor cipher_;
    std::filesystem::path path_;
};

}  // namespace

HRESULT OpenEncryptedStorage(const std::wstring& path, std::wstring_view passPhrase, ComPtr<IStorage>& root,
                             bool readOnly) noexcept {
    return com::Guard([&] {
        const DWORD mode = ExclusiveMode(readOnly);
        const auto bytes = com::Make<CLockBytesImpl>(passPhrase, StreamOnFile(path.c_str(), mode).Get());
        ComPtr<IStorage> opened;
        RETURN_IF_FAILED(StgOpenStorageOnILockBytes(bytes.Get(), nullptr, mode, nullptr, 0, &opened));
        if (!readOnly) bytes->WriteBackOnRelease(path);
        root = opened;
        return S_OK;
    });
}

HRESULT CreateEncryptedStorage(const std::wstring& path, std::wstring_view passPhrase,
                               ComPtr<IStorage>& root) noexcept {
    return com::Guard([&] {
        // Made now, as a plain package is, so that a path that cannot be written fails here with the error of
        // a plain package, and not in the release, which has no way to tell. The encrypted image replaces it.
        ComPtr<IStorage> placeholder;
        RETURN_IF_FAILED(StgCreateDocfile(path.c_str(), kCreateMode, 0, &placeholder));
        placeholder = nullptr;

        const auto bytes = com::Make<CLockBytesImpl>(passPhrase, nullptr);
        ComPtr<IStorage> created;
        RETURN_IF_FAILED(StgCreateDocfileOnILockBytes(bytes.Get(), kCreateMode, 0, &created));
        bytes->WriteBackOnRelease(path);
        root = created;
        return S_OK;
    });
}

}  // namespace vantrel
