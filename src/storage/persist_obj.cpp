#include "storage/persist_obj.h"

#include "storage/archive.h"

namespace vantrel {

constinit const PersistentClassRecord CPersistObj::kClass{L"CPersistObj", {4, 1102}, nullptr};

void CPersistObj::Serialize(CArchiveBase& archive) {
    if (archive.IsLoading()) {
        for (WORD& number : schema_) archive.Load(number);
    } else {
        for (const WORD number : GetRuntimeClass().schema) archive.Store(number);
    }
}

}  // namespace vantrel
