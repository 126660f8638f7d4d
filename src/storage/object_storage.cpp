/*
 * Saving goes through OleSave, which records the object's class in the storage beside its data.
 * CreateObjectFromStorage reads that class back to choose what to create, while
 * LoadObjectFromStorage fills an object that the caller already has and does not compare classes.
 */
#include "storage/object_storage.h"

#include "com/result.h"
#include "storage/storage_modes.h"

namespace vantrel {

HRESULT SaveObjectToStorage(IUnknown* object, IStorage* storage) noexcept {
    if (!object || !storage) return E_INVALIDARG;
    ComPtr<IPersistStorage> persist;
    RETURN_IF_FAILED(object->QueryInterface(IID_PPV_ARGS(&persist)));
    // FALSE says that this is not the storage the object was loaded from, so the object must write
    // itself in full.
    return OleSave(persist.Get(), storage, FALSE);
}

HRESULT SaveObjectToNewSubStorage(IUnknown* object, IStorage* parent, const std::wstring& name) noexcept {
    if (!object || !parent) return E_INVALIDARG;
    ComPtr<IStorage> storage;
    RETURN_IF_FAILED(parent->CreateStorage(name.c_str(), kCreateMode, 0, 0, &storage));
    return SaveObjectToStorage(object, storage.Get());
}

HRESULT LoadObjectFromStorage(IStorage* storage, IUnknown* object) noexcept {
    if (!object || !storage) return E_INVALIDARG;
    ComPtr<IPersistStorage> persist;
    RETURN_IF_FAILED(object->QueryInterface(IID_PPV_ARGS(&persist)));
    return persist->Load(storage);
}

HRESULT CreateObjectFromStorage(IStorage* storage, const ClassFilter& accepts,
                                ComPtr<IUnknown>& object) noexcept {
    return com::Guard([&] {
        object = nullptr;
        if (!storage) return E_INVALIDARG;
        CLSID classId;
        // A storage without a recorded class reads as CLSID_NULL, which the filter gets to judge
        // like any other.
        RETURN_IF_FAILED(ReadClassStg(storage, &classId));
        if (!accepts(classId)) return E_NOINTERFACE;

        ComPtr<IPersistStorage> persist;
        RETURN_IF_FAILED(com::CreateInstance(classId, persist));
        RETURN_IF_FAILED(persist->Load(storage));
        // Reached only after a successful load, so a half-loaded object is never handed out.
        return persist->QueryInterface(IID_PPV_ARGS(&object));
    });
}

}  // namespace vantrel
