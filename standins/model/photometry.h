// A light distribution as EULUMDAT describes it. IES files are converted into this form.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace model_standin {

enum class Symmetry { kNone, kRotational, kC0C180, kC90C270, kQuadrant };

struct LampSet {
    int count = 1;  // negative for absolute photometry
    std::wstring type;
    double flux = 0;  // of all lamps, lm
    std::wstring colour;
    std::wstring colourRendering;
    double load = 0;  // of all lamps with their control gear, W
};

struct Photometry {
    std::wstring manufacturer;
    int sourceShape = 0;
    Symmetry symmetry = Symmetry::kNone;
    std::wstring report;
    std::wstring name;
    std::wstring articleNo;
    std::wstring fileName;
    std::wstring date;
    std::array<double, 9> dimensions{};  // mm: the body's three, the luminous area's two, its four heights
    double downwardFlux = 0;             // per cent of the luminaire's flux
    double outputRatio = 0;              // per cent of the lamps' flux
    double conversionFactor = 1;
    double tilt = 0;
    std::vector<LampSet> lampSets;
    std::array<double, 10> directRatios{};

    // Degrees, ascending and never empty. There is a plane for every C angle, whatever the symmetry.
    std::vector<double> cAngles;
    std::vector<double> gammaAngles;
    std::vector<std::vector<double>> planes;  // cd/klm, by C angle and then by gamma angle

    // Interpolates between the measured directions; 0 outside the measured gamma angles.
    double Intensity(double c, double gamma) const;
};

// The value at `angle` of a curve given at ascending `angles`; 0 outside them.
double Interpolate(const std::vector<double>& angles, const std::vector<double>& values, double angle);

// Both give nothing for a text that is not a whole, sound file of their format.
std::optional<Photometry> ParseIes(std::wstring_view text);
std::optional<Photometry> ParseEulumdat(std::wstring_view text);

// Parsing the result and formatting it again gives the same text.
std::wstring FormatEulumdat(const Photometry& photometry);

}  // namespace model_standin
