#pragma once

#include <windows.h>

#include <ocidl.h>

#include <memory>
#include <span>

namespace Gdiplus {
class Image;
}

namespace vantrel {

// An image that GDI+ has read, or none if it could not. It must not outlive its owner's GdiplusSession.
class Picture {
public:
    Picture() noexcept = default;

    // The file stays open for as long as the picture lives.
    static Picture FromFile(const wchar_t* path);
    static Picture FromFileBytes(std::span<const BYTE> bytes);
    static Picture FromOlePicture(IPicture* picture);

    explicit operator bool() const noexcept { return image_ != nullptr; }

    // As large as fits with its proportions kept, in the middle of the area.
    void DrawFitted(HDC dc, const RECT& area) const;

private:
    explicit Picture(std::shared_ptr<Gdiplus::Image> image) noexcept;

    // Lets `write` put an image file into an empty stream, and reads that.
    static Picture FromWritten(const auto& write);

    std::shared_ptr<Gdiplus::Image> image_;
};

}  // namespace vantrel
