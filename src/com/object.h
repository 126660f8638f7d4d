// The base of every COM object. A class lists its parts once, and IUnknown follows from that list:
//
//     class CQuery final : public com::Object<CQuery, com::Dual<IQuery>, com::SafeForScripting,
//     IQueryInternal>
//
// A part is either an interface, which the class implements, or a class that brings interfaces along and
// names them in FindInterface: Implements, Dual, SafeForScripting, EventSource, or one built on these.
#pragma once

#include <atomic>
#include <climits>
#include <type_traits>
#include <utility>

#include "com/module.h"
#include "com/ptr.h"

namespace com {

// An interface together with those of its bases that QueryInterface is to answer as well.
template <class Interface, class... Bases>
class Implements : public Interface {
public:
    // The interface without a new reference, or null.
    void* FindInterface(REFIID iid) noexcept {
        const bool found = ((iid == __uuidof(Interface)) || ... || (iid == __uuidof(Bases)));
        return found ? static_cast<Interface*>(this) : nullptr;
    }

    IUnknown* Identity() noexcept { return static_cast<Interface*>(this); }
};

template <class Part>
using AsPart = std::conditional_t < requires(Part& part) {
    part.FindInterface(IID_IUnknown);
}
, Part, Implements < Part >> ;

// Several parts as one. Where two of them have an interface, the first answers.
template <class First, class... Rest>
class Parts : public AsPart<First>, public AsPart<Rest>... {
public:
    void* FindInterface(REFIID iid) noexcept {
        void* found = AsPart<First>::FindInterface(iid);
        ((found = found ? found : AsPart<Rest>::FindInterface(iid)), ...);
        return found;
    }

    // The IUnknown by which COM tells objects apart, without a new reference.
    IUnknown* Identity() noexcept { return AsPart<First>::Identity(); }
};

// Keeps the module loaded for as long as it exists.
class ModuleLock {
public:
    ModuleLock() noexcept { LockModule(); }
    ModuleLock(const ModuleLock&) = delete;
    ModuleLock& operator=(const ModuleLock&) = delete;
    ~ModuleLock() { UnlockModule(); }
};

// Objects are made by Make and cannot be aggregated. A part that has work to do while the object is still
// whole, which it no longer is in the part's destructor, does it in a public BeforeDestruction().
template <class Derived, class... Part>
class Object : private ModuleLock, public Parts<Part...> {
public:
    STDMETHODIMP QueryInterface(REFIID iid, void** object) final {
        if (!object) return E_POINTER;
        *object = iid == IID_IUnknown ? this->Identity() : this->FindInterface(iid);
        if (!*object) return E_NOINTERFACE;
        AddRef();
        return S_OK;
    }

    STDMETHODIMP_(ULONG) AddRef() final { return ++references_; }

    STDMETHODIMP_(ULONG) Release() final {
        static_assert(std::is_final_v<Derived>, "the object is deleted as a Derived");
        const ULONG left = --references_;
        if (left == 0) {
            references_ = LONG_MAX / 2;  // the destructor may still hand the object to others
            auto* object = static_cast<Derived*>(this);
            if constexpr (requires { object->BeforeDestruction(); }) object->BeforeDestruction();
            delete object;
        }
        return left;
    }

private:
    std::atomic<ULONG> references_ = 1;
};

// A new object, and the only reference to it.
template <class T, class... Arguments>
ComPtr<T> Make(Arguments&&... arguments) {
    ComPtr<T> object;
    *object.GetAddressOf() = new T(std::forward<Arguments>(arguments)...);
    return object;
}

}  // namespace com
