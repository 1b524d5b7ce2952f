// Simple shapes that hold something: a ball, and a box along the axes.
#pragma once

#include "engine/core/math.h"

#include <limits>

namespace Tolvan {

struct Sphere {
    Vec3 center;
    float radius;
};

// Holds nothing until something is included.
struct Bounds {
    Vec3 min{std::numeric_limits<float>::max()};
    Vec3 max{std::numeric_limits<float>::lowest()};

    Vec3 Center() const { return (min + max) / 2.0f; }
    Vec3 Size() const { return max - min; }
    float Radius() const { return glm::length(Size()) / 2; }
    Sphere OuterSphere() const { return {Center(), Radius()}; }
    float DistanceTo(Vec3 point) const { return glm::distance(point, glm::clamp(point, min, max)); }

    void Include(Vec3 point) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
};

} // namespace Tolvan
