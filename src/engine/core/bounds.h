// Simple shapes that hold something: a ball, and a box along the axes.
#pragma once

#include "engine/core/math.h"

#include <limits>
#include <optional>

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
    Bounds Grown(float margin) const { return {min - margin, max + margin}; }

    bool Overlaps(const Bounds& other) const {
        return min.x <= other.max.x && other.min.x <= max.x && min.z <= other.max.z && other.min.z <= max.z &&
               min.y <= other.max.y && other.min.y <= max.y;
    }

    // Where a line goes in and out, in lengths of its direction, and across which axis it goes in.
    struct Passage {
        // Negative if it starts inside.
        float enter;
        float leave;
        int axis;
    };

    std::optional<Passage> Crossing(Vec3 origin, Vec3 direction, float length) const {
        Passage passage{std::numeric_limits<float>::lowest(), length, 0};
        for (int axis = 0; axis < 3; ++axis) {
            const float low = min[axis] - origin[axis];
            const float high = max[axis] - origin[axis];
            if (direction[axis] == 0) {
                if (low > 0 || high < 0) return std::nullopt;
                continue;
            }
            const float enter = (direction[axis] > 0 ? low : high) / direction[axis];
            if (enter > passage.enter) passage = {enter, passage.leave, axis};
            passage.leave = glm::min(passage.leave, (direction[axis] > 0 ? high : low) / direction[axis]);
        }
        return passage.enter <= passage.leave && passage.leave >= 0 ? std::optional(passage) : std::nullopt;
    }

    void Include(Vec3 point) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
};

} // namespace Tolvan
