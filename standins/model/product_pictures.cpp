#include <olectl.h>

#include "standins/model/product.h"

namespace model_standin {
namespace {

// A picture exists while it has a kind; its name may be empty and its file missing.
constexpr wchar_t kPictureKind[] = L"PictureKind";
constexpr wchar_t kPictureName[] = L"PictureName";
constexpr wchar_t kPictureFile[] = L"PictureFile";
constexpr wchar_t kUserPictureFile[] = L"UserPictureFile";

com::Bytes ReadIfPresent(const wchar_t* path) {
    try {
        return ReadWholeFile(path);
    } catch (const com::Error&) {
        return {};
    }
}

HRESULT Decode(const com::Bytes& file, IPicture** picture) {
    if (file.empty()) return kNotFound;
    return OleLoadPicture(MemoryStream(file).Get(), file.size(), FALSE, IID_PPV_ARGS(picture));
}

}  // namespace

HRESULT Product::CheckIndex(const wchar_t* marker, long index) const noexcept {
    return com::Guard([&] { return Has({marker, index}) ? S_OK : kInvalidIndex; });
}

STDMETHODIMP Product::AddPicture(BSTR path, long kind) {
    return com::Guard([&] {
        const long index = Keys(kPictureKind).size();
        Write({kPictureFile, index}, ReadIfPresent(path));
        RETURN_IF_FAILED(PutValue(*this, kPictureName, index, path));
        return PutValue(*this, kPictureKind, index, kind);
    });
}

STDMETHODIMP Product::get_PictureCount(long* count) {
    return com::Guard([&] { return com::Return(Keys(kPictureKind).size(), count); });
}

STDMETHODIMP Product::get_PictureName(long index, BSTR* name) {
    RETURN_IF_FAILED(CheckIndex(kPictureKind, index));
    return GetValue(*this, kPictureName, index, name);
}

STDMETHODIMP Product::put_PictureName(long index, BSTR name) {
    RETURN_IF_FAILED(CheckIndex(kPictureKind, index));
    return PutValue(*this, kPictureName, index, name);
}

STDMETHODIMP Product::get_PictureKind(long index, long* kind) {
    RETURN_IF_FAILED(CheckIndex(kPictureKind, index));
    return GetValue(*this, kPictureKind, index, kind);
}

STDMETHODIMP Product::put_PictureKind(long index, long kind) {
    RETURN_IF_FAILED(CheckIndex(kPictureKind, index));
    return PutValue(*this, kPictureKind, index, kind);
}

STDMETHODIMP Product::GetPicture(long index, IPicture** picture) {
    return com::Guard([&] {
        RETURN_IF_FAILED(com::Return(ComPtr<IPicture>(), picture));
        RETURN_IF_FAILED(CheckIndex(kPictureKind, index));
        return SUCCEEDED(Decode(Read<com::Bytes>({kPictureFile, index}), picture)) ? S_OK : S_FALSE;
    });
}

STDMETHODIMP Product::GetPhoto(long width, IPicture** picture) {
    return com::Guard([&] {
        RETURN_IF_FAILED(com::Return(ComPtr<IPicture>(), picture));
        if (width < 0) return E_INVALIDARG;
        // The viewer scales what it gets, so the first photo suits every width.
        for (const Key& key : Keys(kPictureKind)) {
            if (Read<long>(key) == PICTUREKIND_PHOTO && GetPicture(key.index, picture) == S_OK) return S_OK;
        }
        return S_FALSE;
    });
}

STDMETHODIMP Product::SavePicture(long index, BSTR path) {
    RETURN_IF_FAILED(CheckIndex(kPictureKind, index));
    return SaveBytes(kPictureFile, index, path);
}

STDMETHODIMP Product::AddUserPicture(BSTR path, long index) {
    return com::Guard([&] {
        Write({kUserPictureFile, index}, ReadIfPresent(path));
        RETURN_IF_FAILED(PutValue(*this, kUserPictureSource, index, path));
        return PutValue(*this, kUserPictureIndex, index, index);
    });
}

STDMETHODIMP Product::get_UserPictureCount(long* count) {
    return com::Guard([&] { return com::Return(Keys(kUserPictureIndex).size(), count); });
}

STDMETHODIMP Product::get_UserPictureSource(long index, BSTR* source) {
    RETURN_IF_FAILED(CheckIndex(kUserPictureIndex, index));
    return GetValue(*this, kUserPictureSource, index, source);
}

STDMETHODIMP Product::put_UserPictureSource(long index, BSTR source) {
    RETURN_IF_FAILED(CheckIndex(kUserPictureIndex, index));
    return PutValue(*this, kUserPictureSource, index, source);
}

STDMETHODIMP Product::GetUserPicture(long index, IPicture** picture) {
    return com::Guard([&] {
        RETURN_IF_FAILED(com::Return(ComPtr<IPicture>(), picture));
        RETURN_IF_FAILED(CheckIndex(kUserPictureIndex, index));
        return Decode(Read<com::Bytes>({kUserPictureFile, index}), picture);
    });
}

}  // namespace model_standin
