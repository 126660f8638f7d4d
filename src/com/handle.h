// Owners for the handles and the memory that Windows gives out.
#pragma once

#include <windows.h>

#include <utility>

namespace com {

// Owns one T and gives it up with `Close`. Empty is null: INVALID_HANDLE_VALUE is turned into that.
template <class T, auto Close>
class Unique {
public:
    Unique() noexcept = default;
    explicit Unique(T value) noexcept : value_(value == INVALID_HANDLE_VALUE ? nullptr : value) {}
    Unique(Unique&& other) noexcept : value_(other.Detach()) {}
    ~Unique() { Reset(); }

    Unique& operator=(Unique&& other) noexcept {
        Reset(other.Detach());
        return *this;
    }

    explicit operator bool() const noexcept { return value_ != nullptr; }
    T Get() const noexcept { return value_; }

    // For an out parameter; gives up what was held.
    T* Put() noexcept {
        Reset();
        return &value_;
    }

    // Passes the ownership on to the caller.
    T Detach() noexcept { return std::exchange(value_, nullptr); }

    void Reset(T value = nullptr) noexcept {
        if (T old = std::exchange(value_, value == INVALID_HANDLE_VALUE ? nullptr : value)) Close(old);
    }

private:
    T value_ = nullptr;
};

using Handle = Unique<HANDLE, CloseHandle>;
using FindHandle = Unique<HANDLE, FindClose>;
using ServiceHandle = Unique<SC_HANDLE, CloseServiceHandle>;
using Library = Unique<HMODULE, FreeLibrary>;
using MemoryDc = Unique<HDC, DeleteDC>;
using GlobalMemory = Unique<HGLOBAL, GlobalFree>;

template <class T>  // HFONT, HBRUSH, HPEN, HBITMAP, HRGN
using GdiObject = Unique<T, DeleteObject>;

template <class Pointer>
using LocalMemory = Unique<Pointer, LocalFree>;

template <class Pointer>
using TaskMemory = Unique<Pointer, CoTaskMemFree>;

}  // namespace com
