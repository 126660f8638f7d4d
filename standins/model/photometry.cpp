/*
 * Finds the intensity in a given direction from the measured grid, first between gamma angles
 * within a plane and then between the two planes on either side of c.
 */
#include "standins/model/photometry.h"

#include <algorithm>
#include <cmath>

namespace model_standin {

double Interpolate(const std::vector<double>& angles, const std::vector<double>& values, double angle) {
    if (angle < angles.front() || angle > angles.back()) return 0;
    const size_t next = std::ranges::lower_bound(angles, angle) - angles.begin();
    // Also catches the first angle, for which there is no element at next - 1.
    if (angles[next] == angle) return values[next];
    const double share = (angle - angles[next - 1]) / (angles[next] - angles[next - 1]);
    return std::lerp(values[next - 1], values[next], share);
}

double Photometry::Intensity(double c, double gamma) const {
    // The planes form a ring: the first follows the last.
    const size_t count = cAngles.size();
    // With planes at 0, 90, 180 and 270 and c = 300, next wraps round to 0 and previous is 3. The
    // gap is 90 and c lies 30 into it, so the share is a third. A single plane is its own
    // neighbour, with a gap of 0.
    const size_t next = (std::ranges::upper_bound(cAngles, c) - cAngles.begin()) % count;
    const size_t previous = (next + count - 1) % count;
    const auto past = [&](double angle) { return std::fmod(angle - cAngles[previous] + 360, 360); };
    const double gap = past(cAngles[next]);
    return std::lerp(Interpolate(gammaAngles, planes[previous], gamma),
                     Interpolate(gammaAngles, planes[next], gamma), gap > 0 ? past(c) / gap : 0);
}

}  // namespace model_standin
