// Objects that an archive stores under the name of their class, and creates again by that name.
#pragma once

#include <windows.h>

#include <array>
#include <memory>
#include <string_view>

namespace vantrel {

class CArchiveBase;
class CPersistObj;

using SchemaNumbers = std::array<WORD, 2>;

// Each class has one, and lists it in persistent_class_list.cpp.
struct PersistentClassRecord {
    std::wstring_view name;
    SchemaNumbers schema;
    std::unique_ptr<CPersistObj> (*create)();  // null for an abstract class
};

class CPersistObj {
public:
    static const PersistentClassRecord kClass;

    virtual ~CPersistObj() = default;

    virtual const PersistentClassRecord& GetRuntimeClass() const noexcept = 0;

    // An override calls this first.
    virtual void Serialize(CArchiveBase& archive);

    // The numbers that the object was stored with; zeros until it has been loaded.
    const SchemaNumbers& Schema() const noexcept { return schema_; }

private:
    SchemaNumbers schema_{};
};

}  // namespace vantrel
