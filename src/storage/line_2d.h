// Persistent geometry of the plane.
#pragma once

#include "storage/persist_obj.h"

namespace vantrel {

struct CVec2D {
    double x = 0;
    double y = 0;

    // Compares exactly, without a tolerance; a vector that holds a NaN differs even from itself.
    bool operator==(const CVec2D&) const = default;
    void Serialize(CArchiveBase& archive);
};

class CLine2D final : public CPersistObj {
public:
    static const PersistentClassRecord kClass;

    const PersistentClassRecord& GetRuntimeClass() const noexcept override { return kClass; }
    void Serialize(CArchiveBase& archive) override;

    // Serialize stores no count, so another array size would change the stored layout.
    std::array<CVec2D, 3> vectors{{{0, 0}, {1, 0}, {1, 0}}};
};

}  // namespace vantrel
