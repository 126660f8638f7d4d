#include "luminaire/update/update_description.h"

#include "idl/vantrel.h"
#include "storage/storage_modes.h"
#include "storage/stream_archive.h"

namespace vantrel {
namespace {

// The one that is written, then the older one.
constexpr const wchar_t* kStreamNames[] = {L"CONTENTS_46", L"CONTENTS"};

// Nothing is allocated for a count: a damaged one runs into the end of the stream.
UpdateDescription Read(IStream* stream) {
    CStreamArchive archive(ArchiveLoad, stream);
    UpdateDescription description;
    archive.Load<CLSID>();  // the writer's, which does not matter
    for (WORD& word : description.version) archive.Load(word);
    for (auto pairs = archive.Load<DWORD>(); pairs > 0; --pairs) {
        std::wstring key;
        archive.Load(key);
        archive.Load(description.properties[key]);
    }
    for (auto operations = archive.Load<long>(); operations > 0; --operations) {
        description.operations.push_back({archive.Load<long>(), archive.Load<long>()});
    }
    return description;
}

}  // namespace

std::optional<UpdateDescription> ReadDescription(IStorage& file) {
    for (const wchar_t* name : kStreamNames) {
        ComPtr<IStream> stream;
        const HRESULT result = file.OpenStream(name, nullptr, ExclusiveMode(true), 0, &stream);
        if (result == STG_E_FILENOTFOUND) continue;
        com::ThrowIfFailed(result);
        return Read(stream.Get());
    }
    return std::nullopt;
}

void WriteDescription(IStorage& file, const UpdateDescription& description) {
    ComPtr<IStream> stream;
    com::ThrowIfFailed(file.CreateStream(kStreamNames[0], kCreateMode, 0, 0, &stream));

    CStreamArchive archive(ArchiveStore, stream.Get());
    archive.Store(CLSID_SLDHelper);
    for (const WORD word : description.version) archive.Store(word);
    archive.Store<DWORD>(description.properties.size());
    for (const auto& [key, value] : description.properties) {
        archive.Store(key);
        archive.Store(value);
    }
    archive.Store<long>(description.operations.size());
    for (const auto& [articleId, type] : description.operations) {
        archive.Store(articleId);
        archive.Store(type);
    }
}

void RemoveDescription(IStorage& file) noexcept {
    for (const wchar_t* name : kStreamNames) file.DestroyElement(name);
}

}  // namespace vantrel
