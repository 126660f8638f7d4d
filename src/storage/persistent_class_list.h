#pragma once

#include <string_view>

#include "storage/persist_obj.h"

namespace vantrel {

// The class of exactly this name, or null.
const PersistentClassRecord* FindPersistentClass(std::wstring_view name) noexcept;

}  // namespace vantrel
