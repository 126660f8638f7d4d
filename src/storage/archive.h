// Archives write typed values to a transport of bytes, or read them back. docs/file_formats.md has the bytes.
#pragma once

#include <windows.h>

#include <array>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "com/handle.h"
#include "com/result.h"
#include "storage/object_storage.h"

namespace vantrel {

class CPersistObj;

enum ArchiveMode { ArchiveStore = 1, ArchiveLoad = 2 };

// How every archive fails. The code is an HRESULT, or a plain Win32 code where it comes from a file archive
// or stands for an unknown persistent class. com::Guard makes an HRESULT of either.
class CArchiveBaseException : public com::Error {
public:
    using Error::Error;
};

// Runs a step that allocates, and reports whatever it throws as archives do.
template <class Step>
void AsArchiveFailure(Step step) {
    try {
        step();
    } catch (const CArchiveBaseException&) {
        throw;
    } catch (...) {
        throw CArchiveBaseException(com::ResultOfCurrentException());
    }
}

// A value that is archived as it lies in memory. Not bool: a damaged byte would make an invalid one.
template <class T>
concept RawValue = (std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) || std::is_same_v<T, GUID> ||
                   std::is_same_v<T, std::array<BYTE, 56>>;

// An archive works in one direction. It remembers the objects that passed through it but does not own them:
// keep them alive for as long as it is used.
class CArchiveBase {
public:
    CArchiveBase& operator=(const CArchiveBase&) = delete;
    virtual ~CArchiveBase() = default;

    ArchiveMode Mode() const noexcept { return mode_; }
    bool IsLoading() const noexcept { return mode_ == ArchiveLoad; }

    // Stores or loads, for routines that serve both directions.
    template <class T>
    void Exchange(T& value) {
        IsLoading() ? Load(value) : Store(value);
    }

    template <RawValue T>
    void Store(const T& value) {
        WriteBytes(&value, sizeof value);
    }
    template <RawValue T>
    void Load(T& value) {
        ReadBytes(&value, sizeof value);
    }
    template <RawValue T>
    T Load() {
        T value;
        Load(value);
        return value;
    }

    void Store(std::wstring_view text);
    void Load(std::wstring& text);
    void Load(std::span<wchar_t> buffer);  // adds a terminator; a text that does not fit is invalid data

    // An empty block is E_OUTOFMEMORY in either direction.
    void Store(const com::GlobalMemory& block);
    void Load(com::GlobalMemory& block);

    // The object may be null. One that is stored twice is loaded as one.
    void Store(CPersistObj* object);
    void Load(std::shared_ptr<CPersistObj>& object);

    // A COM object by reference: its image the first time, and only its index after that.
    void Store(IUnknown* object);
    void Load(const ClassFilter& accepts, REFIID iid, void** object);

    // A COM object as the compound file that it saves itself into.
    void StoreObjectImage(IUnknown* object);
    ComPtr<IUnknown> LoadObjectImage(const ClassFilter& accepts);

    // Fails as reading `size` bytes would. Call it before allocating for a length that the input claims.
    void RequireInput(ULONGLONG size);

    virtual DWORD GetPosition() = 0;
    virtual DWORD Seek(DWORD position) = 0;
    virtual DWORD GetLength() = 0;
    virtual HRESULT SetLength(DWORD length) = 0;

    // Shares the transport and its position, and goes on numbering objects by itself.
    virtual std::unique_ptr<CArchiveBase> Clone() const = 0;

    virtual void WriteBytes(const void* bytes, DWORD size) = 0;
    virtual void ReadBytes(void* bytes, DWORD size) = 0;

protected:
    explicit CArchiveBase(ArchiveMode mode) noexcept : mode_(mode) {}
    CArchiveBase(const CArchiveBase&) = default;

    static void Check(HRESULT result);

private:
    struct ArchiveState {
        std::map<const CPersistObj*, DWORD> storedObjects;
        std::vector<std::weak_ptr<CPersistObj>> loadedObjects;
        std::map<const IUnknown*, DWORD> storedComObjects;
        std::vector<IUnknown*> loadedComObjects;
    };

    // The code of a read that passes the end of the transport.
    virtual HRESULT EndOfInputCode() const noexcept = 0;

    void StoreBlock(HGLOBAL block);
    std::shared_ptr<CPersistObj> LoadNewObject();
    std::shared_ptr<CPersistObj> LoadKnownObject();

    ArchiveMode mode_;
    ArchiveState state_;
};

}  // namespace vantrel
