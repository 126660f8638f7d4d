#pragma once

#include <string>

#include "com/ptr.h"

namespace vantrel {

// A compound file named "sld....tmp", which is deleted with its owner. Failures are STG_E_ codes.
class TemporaryStorage {
public:
    TemporaryStorage() noexcept = default;
    TemporaryStorage(const TemporaryStorage&) = delete;
    TemporaryStorage& operator=(const TemporaryStorage&) = delete;
    ~TemporaryStorage() { Delete(); }

    // A new, empty file in place of the one that was held.
    HRESULT CreateInTempFolder();
    HRESULT CreateBeside(const std::wstring& path);

    // Null when there is no file.
    IStorage* Get() const noexcept { return storage_.Get(); }

    // Closes the file and lets it take the place of `path` in one step. It then is no longer temporary.
    HRESULT MoveTo(const std::wstring& path) noexcept;

    void Swap(TemporaryStorage& other) noexcept;

private:
    HRESULT CreateIn(const wchar_t* folder);
    void Delete() noexcept;

    ComPtr<IStorage> storage_;
    std::wstring path_;
};

}  // namespace vantrel
