// A server's table of creatable classes, and what the four exports do with it.
#pragma once

#include <span>

#include "com/object.h"

namespace com {

// What registering a class takes.
struct Registration {
    // The id of its REGISTRY resource, in which %MODULE%, %CLSID%, %LIBID% and %OLEMISC% are filled in.
    UINT script = 0;
    // Whether it is in the categories "safe for scripting" and "safe for initialising".
    bool safe = false;
    DWORD miscStatus = 0;
};

// One row of the table, which is its class's factory as well. Rows live as long as the module, so a
// reference to a factory is a lock on the module.
class ServerClass final : public IClassFactory {
public:
    template <class T>
    static constexpr ServerClass Of(REFCLSID id, Registration registration) noexcept {
        return {id, [](REFIID iid, void** object) { return Make<T>().CopyTo(iid, object); }, registration};
    }

    REFCLSID Id() const noexcept { return id_; }
    HRESULT Register() const;
    HRESULT Unregister() const;

    STDMETHODIMP QueryInterface(REFIID iid, void** object) override;
    STDMETHODIMP_(ULONG) AddRef() override;
    STDMETHODIMP_(ULONG) Release() override;
    STDMETHODIMP CreateInstance(IUnknown* outer, REFIID iid, void** object) override;
    STDMETHODIMP LockServer(BOOL lock) override;

private:
    using Create = HRESULT (*)(REFIID iid, void** object);

    constexpr ServerClass(REFCLSID id, Create create, Registration registration) noexcept
        : id_(id), create_(create), registration_(registration) {}

    const CLSID& id_;
    Create create_;
    Registration registration_;
};

HRESULT GetClassObject(std::span<ServerClass> classes, REFCLSID id, REFIID iid, void** factory) noexcept;

// The classes in their order, then the module's type library if it has one. The first failure ends the call,
// and what was done before it stays done.
HRESULT RegisterServer(std::span<const ServerClass> classes) noexcept;
HRESULT UnregisterServer(std::span<const ServerClass> classes) noexcept;

}  // namespace com
