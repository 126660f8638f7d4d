#include "storage/storage_enum_helper.h"

#include "com/handle.h"

namespace vantrel {

void CStorageEnumHelper::Attach(IStorage* storage) noexcept {
    elements_ = nullptr;
    storage_ = storage;
    if (storage && SUCCEEDED(storage->EnumElements(0, nullptr, 0, &elements_))) elements_->Reset();
}

bool CStorageEnumHelper::Next(std::wstring& name, DWORD& type) {
    STATSTG element{};
    if (!elements_ || elements_->Next(1, &element, nullptr) != S_OK) return false;
    const com::TaskMemory<wchar_t*> elementName(element.pwcsName);
    name = elementName ? elementName.Get() : L"";
    type = element.type;
    return true;
}

}  // namespace vantrel
