#include "storage/persistent_class_list.h"

#include "storage/line_2d.h"

namespace vantrel {
namespace {

// A table, because the linker would drop a class that only registered itself.
constexpr const PersistentClassRecord* kPersistentClassList[] = {&CLine2D::kClass, &CPersistObj::kClass};

}  // namespace

const PersistentClassRecord* FindPersistentClass(std::wstring_view name) noexcept {
    for (const PersistentClassRecord* record : kPersistentClassList) {
        if (record->name == name) return record;
    }
    return nullptr;
}

}  // namespace vantrel
