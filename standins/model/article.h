// What a product and a data item have in common.
#pragma once

#include "standins/model/files.h"
#include "standins/model/properties.h"
#include "standins/model/xml.h"

namespace model_standin {

inline constexpr wchar_t kModel[] = L"Model";

// The texts and the 3-D model of `Interface`, a part for com::Object.
template <class Interface, class... Predecessors>
class Article : public com::Parts<com::Dual<Interface, Predecessors...>, Node> {
public:
    LANGUAGE_TEXT(ArticleNo)
    LANGUAGE_TEXT(ArticleName)
    LANGUAGE_TEXT(OrderNo)
    LANGUAGE_TEXT(Description)
    LANGUAGE_TEXT(AdvertisementText)

    STDMETHODIMP get_HasModel(long* value) override {
        return com::Guard([&] { return com::Return(this->Has({kModel}), value); });
    }

    STDMETHODIMP LoadModel(BSTR path) override {
        return com::Guard([&] { return PutValue(*this, kModel, 0, ReadWholeFile(path)); });
    }

    STDMETHODIMP SaveModel(BSTR path) override { return SaveBytes(kModel, 0, path); }

protected:
    HRESULT SaveBytes(const wchar_t* name, long index, BSTR path) const noexcept {
        return com::Guard([&] {
            if (!this->Has({name, index})) return kNotFound;
            WriteWholeFile(path, this->template Read<com::Bytes>({name, index}));
            return S_OK;
        });
    }
};

}  // namespace model_standin
