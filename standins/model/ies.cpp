// IES LM-63 in all its editions: keyword lines up to "TILT=", then nothing but numbers.

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>

#include "standins/model/photometry.h"
#include "standins/model/scanner.h"

namespace model_standin {
namespace {

constexpr double kDegree = std::numbers::pi / 180;
constexpr double kMillimetresPerFoot = 304.8;

enum GoniometerType { kTypeC = 1, kTypeB = 2, kTypeA = 3 };

// Candela by horizontal and then by vertical angle.
using Planes = std::map<double, std::vector<double>>;

using Keywords = std::map<std::wstring, std::wstring, std::less<>>;

// Reads up to and including the tilt table, which concerns lamps that burn at an angle and is not kept.
Keywords ReadHeader(Scanner& in) {
    Keywords keywords;
    std::wstring last;
    std::wstring_view line = in.Line();
    for (; in.ok() && !line.starts_with(L"TILT="); line = in.Line()) {
        const size_t close = line.find(L']');
        if (!line.starts_with(L'[') || close == line.npos) continue;
        if (const auto keyword = line.substr(1, close - 1); keyword != L"MORE") last = keyword;
        std::wstring& value = keywords[last];
        value = std::wstring(Trim(value.append(L" ").append(Trim(line.substr(close + 1)))));
    }
    if (in.ok() && Trim(line.substr(5)) == L"INCLUDE") {
        in.Number();
        in.Numbers(2 * in.Whole(in.Number(), 0, kMaxAnglesPerPlane));
    }
    return keywords;
}

// Adds the planes' mirror images about the horizontal angle `axis`.
void Mirror(Planes& planes, double axis) {
    for (const auto& [angle, values] : Planes(planes)) planes.emplace(2 * axis - angle, values);
}

// Type C: the range of the horizontal angles tells the symmetry.
void TakeCPlanes(Planes planes, std::vector<double> verticalAngles, Photometry& result) {
    const double first = planes.begin()->first;
    const double last = planes.rbegin()->first;
    if (planes.size() == 1) {
        result.symmetry = Symmetry::kRotational;
        planes = {{0, planes.begin()->second}};
    } else if (last - first == 180) {
        Mirror(planes, last);
    } else if (last - first == 90) {
        Mirror(planes, last);
        Mirror(planes, first + 180);
    }

    Planes ring;
    for (auto& [angle, values] : planes) ring.emplace(std::fmod(angle + 360, 360), std::move(values));
    for (auto& [angle, values] : ring) {
        result.cAngles.push_back(angle);
        result.planes.push_back(std::move(values));
    }
    result.gammaAngles = std::move(verticalAngles);
}

// Types A and B measure outwards from the beam's axis, which becomes gamma 0; up becomes C 0.
void ResampleToCPlanes(Planes planes, const std::vector<double>& verticalAngles, int type,
                       Photometry& result) {
    if (planes.begin()->first == 0) Mirror(planes, 0);
    const auto intensity = [&](double horizontal, double vertical) {
        std::vector<double> angles, values;
        for (const auto& [angle, plane] : planes) {
            angles.push_back(angle);
            values.push_back(Interpolate(verticalAngles, plane, vertical));
        }
        return Interpolate(angles, values, horizontal);
    };

    for (int gamma = 0; gamma <= 180; ++gamma) result.gammaAngles.push_back(gamma);
    for (int c = 0; c < 360; c += 5) {
        result.cAngles.push_back(c);
        auto& plane = result.planes.emplace_back();
        for (const double gamma : result.gammaAngles) {
            const double up = std::sin(gamma * kDegree) * std::cos(c * kDegree);
            const double side = std::sin(gamma * kDegree) * std::sin(c * kDegree);
            const double ahead = std::cos(gamma * kDegree);
            plane.push_back(type == kTypeB
                                ? intensity(std::asin(side) / kDegree, std::atan2(up, ahead) / kDegree)
                                : intensity(std::atan2(side, ahead) / kDegree, std::asin(up) / kDegree));
        }
    }
}

// The lumens between two gamma angles, while the planes still hold candela.
double Flux(const Photometry& data, int fromGamma, int toGamma) {
    constexpr double kGammaStep = 0.5;
    constexpr double kCStep = 5;
    double sum = 0;
    for (double gamma = fromGamma + kGammaStep / 2; gamma < toGamma; gamma += kGammaStep) {
        for (double c = 0; c < 360; c += kCStep) sum += data.Intensity(c, gamma) * std::sin(gamma * kDegree);
    }
    return sum * kGammaStep * kDegree * kCStep * kDegree;
}

// Turns candela into cd/klm. Absolute photometry names no lamp flux: there the luminaire's own stands in.
void RelateToLampFlux(Photometry& data, double candelaFactor) {
    const double downward = Flux(data, 0, 90) * candelaFactor;
    const double total = downward + Flux(data, 90, 180) * candelaFactor;
    LampSet& lamps = data.lampSets.front();
    if (lamps.flux <= 0) {
        lamps.count = -lamps.count;
        lamps.flux = std::round(total);
    }
    lamps.flux = std::max(lamps.flux, 1.0);
    data.downwardFlux = total > 0 ? std::round(100 * downward / total) : 0;
    data.outputRatio = std::round(100 * total / lamps.flux);
    for (auto& plane : data.planes) {
        for (double& value : plane) value *= candelaFactor * 1000 / lamps.flux;
    }
}

}  // namespace

std::optional<Photometry> ParseIes(std::wstring_view text) {
    Scanner in(text, L",");
    Keywords keywords = ReadHeader(in);

    LampSet lamps;
    lamps.count = std::max(1, in.Whole(in.Number(), 0, kMaxLamps));
    lamps.flux = lamps.count * in.Number();
    double candelaFactor = in.Number();
    const int verticalCount = in.Whole(in.Number(), 1, kMaxAnglesPerPlane);
    const int horizontalCount = in.Whole(in.Number(), 1, kMaxPlanes);
    const int type = in.Whole(in.Number(), kTypeC, kTypeA);
    const double unit = in.Whole(in.Number(), 1, 2) == 1 ? kMillimetresPerFoot : 1000;
    const double width = in.Number() * unit;  // negative for a round opening
    const double length = in.Number() * unit;
    const double height = std::abs(in.Number()) * unit;
    if (const double ballastFactor = in.Number(); ballastFactor > 0) candelaFactor *= ballastFactor;
    in.Number();  // Its meaning has changed with every edition.
    lamps.load = in.Number();

    auto verticalAngles = in.Angles(verticalCount);
    Planes planes;
    for (const double angle : in.Angles(horizontalCount)) planes[angle] = in.Numbers(verticalCount);
    if (!in.ok()) return std::nullopt;

    Photometry result;
    result.manufacturer = keywords[L"MANUFAC"];
    result.report = keywords[L"TEST"];
    result.name = keywords[L"LUMINAIRE"];
    result.articleNo = keywords[L"LUMCAT"];
    result.date = keywords[keywords.contains(L"ISSUEDATE") ? L"ISSUEDATE" : L"DATE"];
    lamps.type = keywords[keywords.contains(L"LAMP") ? L"LAMP" : L"LAMPCAT"];
    result.lampSets = {lamps};

    // EULUMDAT gives a round opening as its diameter and a width of 0.
    const double along = width < 0 ? -width : std::abs(length);
    const double across = std::max(width, 0.0);
    result.dimensions = {along, across, height, along, across, height, height, height, height};

    if (type == kTypeC) {
        TakeCPlanes(std::move(planes), std::move(verticalAngles), result);
    } else {
        ResampleToCPlanes(std::move(planes), verticalAngles, type, result);
    }
    result.sourceShape = result.symmetry == Symmetry::kRotational ? 1 : 3;
    RelateToLampFlux(result, candelaFactor);
    return result;
}

}  // namespace model_standin
