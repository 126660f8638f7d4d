/*
 * Loads or stores a line as its base part and then three vectors, x before y; this order is the
 * stored layout.
 */
#include "storage/line_2d.h"

#include "storage/archive.h"

namespace vantrel {

constinit const PersistentClassRecord CLine2D::kClass{
    L"CLine2D", {4, 1102}, []() -> std::unique_ptr<CPersistObj> { return std::make_unique<CLine2D>(); }};

void CVec2D::Serialize(CArchiveBase& archive) {
    archive.Exchange(x);
    archive.Exchange(y);
}

void CLine2D::Serialize(CArchiveBase& archive) {
    CPersistObj::Serialize(archive);
    for (CVec2D& vector : vectors) vector.Serialize(archive);
}

}  // namespace vantrel
