// How high the ground stands around the eye, in every direction and up to every distance. Most of an island lies
// behind its nearest hills, and need not be drawn.
#pragma once

#include "engine/core/bounds.h"
#include "engine/core/height_field.h"

#include <array>

namespace Tolvan {

class Skyline {
public:
    // With no ground, or from below it, nothing is hidden.
    void Trace(const HeightField* ground, Vec3 eyePosition);

    // Of an upright cylinder, given by the middle of its top.
    bool Hides(Vec3 top, float radius) const;

private:
    static constexpr int rays = 256;
    static constexpr int rings = 40;

    // Along each ray, the steepest rise from the eye to the ground within each ring.
    std::vector<std::array<float, rings>> slopes;
    Vec3 eye{0};
};

} // namespace Tolvan
