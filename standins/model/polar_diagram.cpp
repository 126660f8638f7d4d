/*
 * Draws two curves of a light distribution with GDI+ and writes them to a stream as a PNG.
 * WritePolarDiagram starts GDI+, has a Diagram draw on a bitmap whose pixels lie in a vector,
 * averages that vector down to half the size and encodes the result. Diagram's constructor turns
 * intensities into canvas points and settles the scale, origin and ring distance, on which Draw
 * and its helpers then depend.
 */
#include "standins/model/polar_diagram.h"

#include <gdiplus.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <ranges>

#include <fmt/xchar.h>

namespace model_standin {
namespace {

using Gdiplus::Color;
using Gdiplus::PointF;

constexpr int kSize = 512;

// Drawn at twice the size and then reduced, since not every GDI+ smooths lines or reduces well.
constexpr int kCanvas = 2 * kSize;
// Bytes per pixel in PixelFormat32bppARGB. The strides of both bitmaps and the offsets in Halve
// are built on it.
constexpr int kPixelSize = 4;
// In canvas pixels, like the other measures here, so 70 become 35 in the finished picture.
constexpr float kMargin = 70;
constexpr float kLegendTop = kCanvas - kMargin;
constexpr float kLineHeight = 40;

constexpr CLSID kPngEncoder = {0x557CF406, 0x1A04, 0x11D3, {0x9A, 0x73, 0x00, 0x00, 0xF8, 0x1E, 0xF3, 0x2E}};

constexpr Gdiplus::ARGB kGridColour = 0xFFC4C9CF;
constexpr Gdiplus::ARGB kTextColour = 0xFF40464D;
constexpr Gdiplus::ARGB kFillColour = 0xFFFFF3C4;

struct Curve {
    double c;  // the half plane on the right
    Gdiplus::ARGB colour;
    const wchar_t* legend;
};

// Drawn in this order, so the red curve lies on top where the two coincide. The legend goes
// through them in reverse.
constexpr Curve kCurves[] = {{90, 0xFF1F5FD0, L"C90 - C270"}, {0, 0xFFD82020, L"C0 - C180"}};

class GdiplusSession {
public:
    GdiplusSession() { Gdiplus::GdiplusStartup(&token_, &input_, nullptr); }
    GdiplusSession(const GdiplusSession&) = delete;
    ~GdiplusSession() { Gdiplus::GdiplusShutdown(token_); }

private:
    Gdiplus::GdiplusStartupInput input_;
    ULONG_PTR token_ = 0;
};

// Intensities as offsets from the luminaire, with y pointing down.
PointF Polar(double gamma, double intensity) {
    const double angle = gamma * std::numbers::pi / 180;
    return PointF(intensity * std::sin(angle), intensity * std::cos(angle));
}

std::vector<PointF> Outline(const Photometry& photometry, const Curve& curve) {
    std::vector<PointF> points;
    for (int gamma = -180; gamma <= 180; ++gamma) {
        // Negative angles form the left half, taken from the opposite plane: -30 on the C90 curve
        // reads plane 270 at gamma 30, and its negative sine puts the point on the left.
        const double c = gamma < 0 ? curve.c + 180 : curve.c;
        // Negative intensities count as 0, and the upper bound keeps an absurd value from ruining
        // the scale.
        points.push_back(Polar(gamma, std::clamp(photometry.Intensity(c, std::abs(gamma)), 0.0, 1e6)));
    }
    return points;
}

// A round distance between the rings, such that about four of them reach `extent`.
double RingStep(double extent) {
    const double decade = std::pow(10, std::floor(std::log10(extent / 4)));
    for (const double factor : {1.0, 2.0, 2.5, 5.0}) {
        // For an extent of 330 the decade is 10. The factors reach 50, 100, 125 and 250, all too
        // short, so the step becomes 100, with rings at 100, 200 and 300.
        if (extent <= 5 * factor * decade) return factor * decade;
    }
    return 10 * decade;
}

// GDI+ substitutes no font for one that is missing.
const wchar_t* FontName() {
    return Gdiplus::FontFamily(L"Arial").IsAvailable() ? L"Arial" : L"Liberation Sans";
}

class Diagram {
public:
    // Places the luminaire so that both curves fill the canvas.
    Diagram(const Photometry& photometry, Gdiplus::Image& canvas) : graphics_(&canvas) {
        // Starting down at 10 keeps the divisor below, and the logarithm in RingStep, above zero
        // for a light that emits nothing.
        float up = 0, down = 10, side = 0;
        for (const Curve& curve : kCurves) {
            for (const PointF& point : outlines_.emplace_back(Outline(photometry, curve))) {
                up = std::max(up, -point.Y);
                down = std::max(down, point.Y);
                side = std::max(side, std::abs(point.X));
            }
        }
        // The origin is centred across the canvas, so the wider side counts twice. The larger of
        // height and width is fitted to 814 pixels.
        scale_ = (kCanvas - 3 * kMargin) / std::max(up + down, 2 * side);
        // Puts the middle of the curves' height at 494.5. With up 0, down 300 and side 150 the
        // origin lies at 87.5 and the lowest point at 901.5, clear of the legend at 954.
        origin_ = PointF(kCanvas / 2, (kCanvas - kMargin / 2 + (up - down) * scale_) / 2);
        ringStep_ = RingStep(std::max({up, down, side}));
        // A second pass, because scale and origin are known only after both outlines have been
        // measured.
        for (auto& outline : outlines_) {
            for (PointF& point : outline) point = OnCanvas(point);
        }
    }

    void Draw() {
        graphics_.Clear(Color::White);
        const Gdiplus::SolidBrush fill(kFillColour);
        // Both areas are filled before the grid and the curves, which they would otherwise cover.
        for (const auto& outline : outlines_) graphics_.FillPolygon(&fill, outline.data(), outline.size());
        DrawGrid();
        for (size_t i = 0; i < outlines_.size(); ++i) {
            Gdiplus::Pen pen(kCurves[i].colour, 6);
            pen.SetLineJoin(Gdiplus::LineJoinRound);
            graphics_.DrawLines(&pen, outlines_[i].data(), outlines_[i].size());
        }
        DrawLegend();
    }

private:
    PointF OnCanvas(PointF offset) const { return origin_ + PointF(offset.X * scale_, offset.Y * scale_); }

    void DrawGrid() {
        const Gdiplus::Pen pen(kGridColour, 2);
        // One and a half canvas widths, as an intensity. That is more than the canvas diagonal, so
        // the rays run past the edges wherever the origin lies.
        const double reach = 1.5 * kCanvas / scale_;
        for (int gamma = 0; gamma < 360; gamma += 15) {
            graphics_.DrawLine(&pen, origin_, OnCanvas(Polar(gamma, reach)));
        }
        for (double ring = ringStep_; ring < reach; ring += ringStep_) {
            const float radius = ring * scale_;
            graphics_.DrawEllipse(&pen, origin_.X - radius, origin_.Y - radius, 2 * radius, 2 * radius);
            const PointF label = origin_ + PointF(4, radius);
            // Rings further out are still drawn, but go without a number that would run into the
            // legend.
            if (label.Y + kLineHeight < kLegendTop) Write(fmt::format(L"{}", ring), kTextColour, label);
        }
    }

    void DrawLegend() {
        const Gdiplus::SolidBrush white(Color::White);
        // The grid runs on below kLegendTop, so this strip is wiped before the legend is written.
        // That is why Draw leaves the legend for last.
        graphics_.FillRectangle(&white, 0.f, kLegendTop, float{kCanvas}, kMargin);
        const Gdiplus::Pen frame(kGridColour, 4);
        graphics_.DrawRectangle(&frame, 2.f, 2.f, kCanvas - 6.f, kLegendTop - 2);
        PointF at(24, kLegendTop + 14);
        Write(L"cd/klm", kTextColour, at);
        for (const Curve& curve : kCurves | std::views::reverse) {
            // Three columns, at 24, 405 and 786.
            at.X += kCanvas / 3 + 40;
            Write(curve.legend, curve.colour, at);
        }
    }

    // Without either font the diagram goes unlabelled.
    void Write(const std::wstring& text, Color colour, PointF at) {
        const Gdiplus::SolidBrush brush(colour);
        graphics_.DrawString(text.c_str(), -1, &font_, at, &brush);
    }

    Gdiplus::Graphics graphics_;
    const Gdiplus::Font font_{FontName(), 34, Gdiplus::FontStyleRegular, Gdiplus::UnitPixel};
    std::vector<std::vector<PointF>> outlines_;
    PointF origin_;
    float scale_;
    double ringStep_;
};

// Each pixel is the mean of four.
std::vector<BYTE> Halve(const std::vector<BYTE>& canvas) {
    constexpr int kRow = kCanvas * kPixelSize;
    std::vector<BYTE> picture;
    for (int y = 0; y < kCanvas; y += 2) {
        for (int x = 0; x < kCanvas; x += 2) {
            for (int channel = 0; channel < kPixelSize; ++channel) {
                const BYTE* at = &canvas[y * kRow + x * kPixelSize + channel];
                // The sum is formed as an int and cannot overflow a byte. The division rounds
                // down: 255, 255, 0 and 0 give 127.
                picture.push_back((at[0] + at[kPixelSize] + at[kRow] + at[kRow + kPixelSize]) / 4);
            }
        }
    }
    return picture;
}

}  // namespace

HRESULT WritePolarDiagram(const Photometry& photometry, IStream& png) {
    // Declared first so that it is destroyed last: GDI+ must not shut down before the bitmaps are
    // gone.
    const GdiplusSession session;
    std::vector<BYTE> large(kCanvas * kCanvas * kPixelSize);
    // The bitmap draws straight into the vector and does not own it, so the vector has to outlive
    // it.
    Gdiplus::Bitmap canvas(kCanvas, kCanvas, kCanvas * kPixelSize, PixelFormat32bppARGB, large.data());
    // The temporary Diagram, and its Graphics with it, ends with this statement, before Halve
    // reads the pixels.
    Diagram(photometry, canvas).Draw();

    std::vector<BYTE> reduced = Halve(large);
    Gdiplus::Bitmap picture(kSize, kSize, kSize * kPixelSize, PixelFormat32bppARGB, reduced.data());
    return picture.Save(&png, &kPngEncoder, nullptr) == Gdiplus::Ok ? S_OK : E_FAIL;
}

}  // namespace model_standin
