// EULUMDAT: one value a line, and only those C planes that the symmetry does not repeat.

#include <algorithm>
#include <cmath>

#include <fmt/xchar.h>

#include "standins/model/photometry.h"
#include "standins/model/scanner.h"

namespace model_standin {
namespace {

constexpr int kMaxLampSets = 100;

// The file holds `count` planes, from the plane `first` on round the ring.
struct StoredPlanes {
    size_t first;
    size_t count;
};

// With 24 planes, 15 degrees apart, kC0C180 stores planes 0 to 12, which is 13 planes. kC90C270
// stores 13 from plane 18, at 270 degrees, on through 0 to 90. kQuadrant stores planes 0 to 6.
StoredPlanes PlanesInFile(Symmetry symmetry, size_t planes) {
    switch (symmetry) {
        case Symmetry::kRotational: return {0, 1};
        case Symmetry::kC0C180: return {0, planes / 2 + 1};
        case Symmetry::kC90C270: return {planes * 3 / 4, planes / 2 + 1};
        case Symmetry::kQuadrant: return {0, planes / 4 + 1};
        default: return {0, planes};
    }
}

// Which of the file's planes holds the values of a plane of the ring.
size_t MirroredPlane(Symmetry symmetry, size_t planes, size_t plane) {
    if (symmetry == Symmetry::kRotational) return 0;
    const auto [first, count] = PlanesInFile(symmetry, planes);
    // Counts from the first stored plane; adding `planes` keeps the unsigned difference from
    // wrapping. For kC90C270 with 24 planes, plane 8 gives (8 + 24 - 18) % 24 = 14, which the next
    // step mirrors to 10, the stored plane at 60 degrees.
    size_t stored = (plane + planes - first) % planes;
    if (symmetry != Symmetry::kNone && stored > planes / 2) stored = planes - stored;
    // Only a quadrant file can still fall short here and needs the second mirroring. Of 24 planes,
    // plane 15 becomes 9, which is past the 7 stored ones, and then 12 - 9 = 3.
    return stored < count ? stored : planes / 2 - stored;
}

// The distance between equally spaced angles, else 0.
double Spacing(const std::vector<double>& angles) {
    if (angles.size() < 2) return 0;
    const double step = angles[1] - angles[0];
    const auto uneven = [&](double a, double b) { return std::abs(b - a - step) > 1e-3; };
    // Each step is compared with the first one, within 0.001. The angles 0, 5, 10 give 5, while 0,
    // 5, 15 give 0.
    return std::ranges::adjacent_find(angles, uneven) == angles.end() ? step : 0;
}

class LineWriter {
public:
    template <typename... Values>
    void operator()(const Values&... values) {
        (Write(values), ...);
    }

    std::wstring text;

private:
    void Write(const std::wstring& line) { text.append(line).append(L"\r\n"); }

    // Four decimals at most keep exponents out of the file; adding 0 turns -0 into 0.
    void Write(double number) { Write(fmt::format(L"{}", std::round(number * 1e4) / 1e4 + 0.0)); }

    // A string is a range too, but the plain overload above is preferred for it, so a text stays
    // on one line while a list gets a line for each number.
    template <std::ranges::range Numbers>
    void Write(const Numbers& numbers) {
        for (const double number : numbers) Write(number);
    }
};

}  // namespace

std::optional<Photometry> ParseEulumdat(std::wstring_view text) {
    Scanner in(text, L";");
    // Published files leave lines empty that they have no value for, and write units behind others.
    const auto number = [&](double missing = 0) { return LeadingNumber(in.Line()).value_or(missing); };

    Photometry result;
    result.manufacturer = in.Line();
    // 0 is a valid value here, so an empty line becomes -1, which lies outside the range and is
    // not mistaken for it.
    result.sourceShape = in.Whole(number(-1), 0, 100);
    result.symmetry = static_cast<Symmetry>(in.Whole(number(-1), 0, 4));
    const size_t planeCount = in.Whole(number(), 1, kMaxPlanes);
    in.Line();  // The two spacings follow from the angles.
    const size_t gammaCount = in.Whole(number(), 1, kMaxAnglesPerPlane);
    in.Line();
    for (auto* line : {&result.report, &result.name, &result.articleNo, &result.fileName, &result.date}) {
        *line = in.Line();
    }
    for (double& dimension : result.dimensions) dimension = number();
    result.downwardFlux = number();
    result.outputRatio = number();
    result.conversionFactor = number(1);
    result.tilt = number();

    result.lampSets.resize(in.Whole(number(1), 0, kMaxLampSets));
    for (LampSet& set : result.lampSets) {
        // The lower bound is negative because the format marks absolute photometry with a negative
        // number of lamps.
        set.count = in.Whole(number(1), -kMaxLamps, kMaxLamps);
        set.type = in.Line();
        set.flux = number();
        set.colour = in.Line();
        set.colourRendering = in.Line();
        set.load = number();
    }

    for (double& ratio : result.directRatios) ratio = in.Number();
    result.cAngles = in.Angles(planeCount);
    result.gammaAngles = in.Angles(gammaCount);
    // How many planes follow depends on the symmetry and the plane count, so both must have been
    // read by now.
    std::vector<std::vector<double>> stored(PlanesInFile(result.symmetry, planeCount).count);
    for (auto& plane : stored) plane = in.Numbers(gammaCount);
    // Checked before the ring is filled, so a file with a bad value gives no result instead of a
    // partial one.
    if (!in.ok()) return std::nullopt;

    // From here on the planes form the full ring, whatever the symmetry; FormatEulumdat picks the
    // stored ones out again.
    for (size_t plane = 0; plane < planeCount; ++plane) {
        result.planes.push_back(stored[MirroredPlane(result.symmetry, planeCount, plane)]);
    }
    return result;
}

std::wstring FormatEulumdat(const Photometry& data) {
    LineWriter write;
    write(data.manufacturer, data.sourceShape, static_cast<int>(data.symmetry));
    write(data.cAngles.size(), Spacing(data.cAngles), data.gammaAngles.size(), Spacing(data.gammaAngles));
    write(data.report, data.name, data.articleNo, data.fileName, data.date, data.dimensions);
    write(data.downwardFlux, data.outputRatio, data.conversionFactor, data.tilt, data.lampSets.size());
    for (const LampSet& set : data.lampSets) {
        write(set.count, set.type, set.flux, set.colour, set.colourRendering, set.load);
    }
    write(data.directRatios, data.cAngles, data.gammaAngles);
    const auto [first, count] = PlanesInFile(data.symmetry, data.planes.size());
    // The index wraps round the ring: for kC90C270 with 24 planes, i = 6 gives (18 + 6) % 24 = 0.
    for (size_t i = 0; i < count; ++i) write(data.planes[(first + i) % data.planes.size()]);
    // The text is a member and not a local variable, so without the move it would be copied.
    return std::move(write.text);
}

}  // namespace model_standin
