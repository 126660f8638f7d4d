/*
 * Reads images with GDI+ and draws them scaled into a rectangle. File bytes and OLE pictures are
 * first written to a memory stream, from which GDI+ decodes them, while a path is opened directly.
 * The private constructor keeps an image only if its status is Ok, so an unreadable one gives an
 * empty Picture, which DrawFitted passes over.
 */
#include "luminaire/viewer/picture.h"

#include <gdiplus.h>

#include <algorithm>
#include <cmath>

#include "com/control/window.h"
#include "com/ptr.h"

namespace vantrel {
namespace {

// The smaller ratio wins, so neither side overflows: 400 x 200 in a room of 100 x 100 gives a
// scale of 0.25 and a size of 100 x 50. Neither side of the picture may be 0.
SIZE Fit(SIZE picture, SIZE room) noexcept {
    const double scale =
        std::min(static_cast<double>(room.cx) / picture.cx, static_cast<double>(room.cy) / picture.cy);
    return {std::lround(picture.cx * scale), std::lround(picture.cy * scale)};
}

}  // namespace

Picture::Picture(std::shared_ptr<Gdiplus::Image> image) noexcept {
    if (image->GetLastStatus() == Gdiplus::Ok) image_ = std::move(image);
}

Picture Picture::FromWritten(const auto& write) {
    ComPtr<IStream> stream;  // the image takes a reference of its own
    // TRUE frees the memory together with the stream's last reference. Writing leaves the position
    // behind the data, so without the seek the image would be read from the end.
    if (FAILED(CreateStreamOnHGlobal(nullptr, TRUE, &stream)) || FAILED(write(stream.Get())) ||
        FAILED(stream->Seek({}, STREAM_SEEK_SET, nullptr))) {
        return {};
    }
    return Picture(std::make_shared<Gdiplus::Image>(stream.Get()));
}

Picture Picture::FromFile(const wchar_t* path) {
    return Picture(std::make_shared<Gdiplus::Image>(path));
}

Picture Picture::FromFileBytes(std::span<const BYTE> bytes) {
    return FromWritten([&](IStream* stream) { return stream->Write(bytes.data(), bytes.size(), nullptr); });
}

Picture Picture::FromOlePicture(IPicture* picture) {
    if (!picture) return {};
    return FromWritten([&](IStream* stream) {
        LONG size = 0;
        return picture->SaveAsFile(stream, TRUE, &size);
    });
}

void Picture::DrawFitted(HDC dc, const RECT& area) const {
    // Without room there is no scale, and the picture at its own size would cover the control's neighbours.
    if (!image_ || IsRectEmpty(&area)) return;
    const SIZE natural{static_cast<LONG>(image_->GetWidth()), static_cast<LONG>(image_->GetHeight())};
    if (natural.cx == 0 || natural.cy == 0) return;
    const SIZE room = com::SizeOf(area);
    const SIZE size = Fit(natural, room);

    Gdiplus::Graphics graphics(dc);
    graphics.SetInterpolationMode(Gdiplus::InterpolationModeHighQualityBicubic);
    graphics.SetSmoothingMode(Gdiplus::SmoothingModeHighQuality);
    graphics.SetCompositingQuality(Gdiplus::CompositingQualityGammaCorrected);
    graphics.DrawImage(image_.get(), Gdiplus::Rect(area.left + (room.cx - size.cx) / 2,
                                                   area.top + (room.cy - size.cy) / 2, size.cx, size.cy));
}

}  // namespace vantrel
