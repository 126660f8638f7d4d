// A COM class that keeps one text in a storage.
#pragma once

#include <string>

#include "com/object.h"
#include "storage/package.h"
#include "storage/storage_modes.h"
#include "storage/stream_archive.h"
#include "support/objects.h"

namespace vantrel::test {

class Note final : public com::Object<Note, com::Implements<IPersistStorage, IPersist>> {
public:
    static constexpr CLSID kClassId = {
        0x5b0c7a11, 0x93d2, 0x4e60, {0xa1, 0x7f, 2, 0x44, 0xc9, 0x18, 0x6e, 3}};
    static bool IsClass(REFCLSID classId) { return classId == kClassId; }
    // The cast is unchecked, so the object must be a Note of this process and not a proxy or
    // another class.
    static Note& Of(const ComPtr<IUnknown>& object) {
        return static_cast<Note&>(*As<IPersist>(object).Get());
    }

    explicit Note(std::wstring initialText = {}) : text(std::move(initialText)) {}

    STDMETHODIMP GetClassID(CLSID* classId) override {
        *classId = kClassId;
        return S_OK;
    }
    // Creates the stream "Text" directly in the given storage, which leaves room for other
    // elements beside it. Load opens the same name.
    STDMETHODIMP Save(IStorage* storage, BOOL) override {
        ComPtr<IStream> stream;
        RETURN_IF_FAILED(storage->CreateStream(L"Text", kCreateMode, 0, 0, &stream));
        CStreamArchive(ArchiveStore, stream.Get()).Store(text);
        return S_OK;
    }
    STDMETHODIMP Load(IStorage* storage) override {
        ComPtr<IStream> stream;
        RETURN_IF_FAILED(OpenStorageStream(L"Text", storage, stream, true));
        CStreamArchive(ArchiveLoad, stream.Get()).Load(text);
        // Set last, so a stream that fails to open leaves the earlier source in place. The
        // reference keeps the storage alive as long as the note.
        source = storage;
        return S_OK;
    }
    // S_OK means changed here, S_FALSE would mean unchanged, so a note always asks to be saved.
    STDMETHODIMP IsDirty() override { return S_OK; }
    STDMETHODIMP InitNew(IStorage*) override { return S_OK; }
    STDMETHODIMP SaveCompleted(IStorage*) override { return S_OK; }
    STDMETHODIMP HandsOffStorage() override { return S_OK; }

    std::wstring text;
    ComPtr<IStorage> source;  // an object is entitled to keep it
};

// Lets this process create notes by their class id for as long as it exists, and counts them.
class NoteServer {
public:
    // Throws if the class cannot be registered. REGCLS_MULTIPLEUSE lets the one registration serve
    // any number of creations.
    NoteServer() {
        Require(CoRegisterClassObject(Note::kClassId, factory_->Identity(), CLSCTX_INPROC_SERVER,
                                      REGCLS_MULTIPLEUSE, &cookie_));
    }
    // Runs before the members are destroyed, so the factory is still there while COM lets go of
    // it.
    ~NoteServer() { CoRevokeClassObject(cookie_); }

    int Created() const { return factory_->created; }

private:
    struct Factory final : com::Object<Factory, IClassFactory> {
        STDMETHODIMP CreateInstance(IUnknown*, REFIID iid, void** object) override {
            // Counted before the interface is asked for, so a creation that fails for want of the
            // interface counts too.
            ++created;
            return com::Make<Note>()->QueryInterface(iid, object);
        }
        STDMETHODIMP LockServer(BOOL) override { return S_OK; }

        int created = 0;
    };

    // Has to be made before the constructor body runs, because the registration there passes it
    // on.
    ComPtr<Factory> factory_ = com::Make<Factory>();
    DWORD cookie_ = 0;
};

}  // namespace vantrel::test
