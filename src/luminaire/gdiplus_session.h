#pragma once

#include <windows.h>

namespace vantrel {

// Keeps GDI+ started, so it must outlive every GDI+ object. GDI+ starts a thread: never make one a static,
// which would be destroyed under the loader's lock.
class GdiplusSession {
public:
    GdiplusSession() noexcept;
    GdiplusSession(const GdiplusSession&) = delete;
    GdiplusSession& operator=(const GdiplusSession&) = delete;
    ~GdiplusSession();

private:
    ULONG_PTR token_ = 0;
    bool started_;  // if not, only drawing and decoding fail
};

}  // namespace vantrel
