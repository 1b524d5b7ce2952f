// The plane geometry of the interface. Everywhere in it, y is up.
#pragma once

#include "engine/core/math.h"

namespace Tolvan {

struct Rect {
    Vec2 min{0};
    Vec2 max{0};

    Vec2 Size() const { return max - min; }
    Vec2 At(Vec2 fraction) const { return min + Size() * fraction; }
    Vec2 Center() const { return At(Vec2{0.5f}); }
    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    bool Contains(Vec2 point) const {
        return point.x >= min.x && point.y >= min.y && point.x < max.x && point.y < max.y;
    }

    Rect Grown(float margin) const { return {min - margin, max + margin}; }
    Rect Within(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    bool Overlaps(const Rect& other) const { return !Within(other).IsEmpty(); }

    bool operator==(const Rect&) const = default;
};

// Places in a rectangle, as fractions of it: for anchors, pivots and alignments.
namespace Spot {
inline constexpr Vec2 topLeft{0, 1}, top{0.5f, 1}, topRight{1, 1};
inline constexpr Vec2 left{0, 0.5f}, center{0.5f, 0.5f}, right{1, 0.5f};
inline constexpr Vec2 bottomLeft{0, 0}, bottom{0.5f, 0}, bottomRight{1, 0};
} // namespace Spot

// Room left free inside the edges of a rectangle.
struct Insets {
    constexpr Insets(float all = 0) : Insets(all, all) {}
    constexpr Insets(float sides, float ends) : Insets(sides, ends, sides, ends) {}
    constexpr Insets(float left, float bottom, float right, float top) : low(left, bottom), high(right, top) {}

    Vec2 low;
    Vec2 high;
};

// One plane laid into another.
struct PlaneTransform {
    glm::mat2 axes{1};
    Vec2 origin{0};

    Vec2 ToOuter(Vec2 point) const { return origin + axes * point; }

    // Of a plane that is scaled to nothing, every point is the origin.
    Vec2 ToInner(Vec2 point) const {
        return glm::determinant(axes) == 0 ? Vec2{0} : glm::inverse(axes) * (point - origin);
    }

    // The upright rectangle around it.
    Rect ToOuter(const Rect& rect) const {
        const Vec2 half = rect.Size() / 2.0f;
        const Vec2 reach = glm::abs(axes[0] * half.x) + glm::abs(axes[1] * half.y);
        const Vec2 center = ToOuter(rect.Center());
        return {center - reach, center + reach};
    }
};

} // namespace Tolvan
