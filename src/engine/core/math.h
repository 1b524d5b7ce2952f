// Vectors, rotations and poses. Metres; x east, y up, z north; forward is +z with +x to its right.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace Tolvan {

// Like a float, these hold nothing in particular until they are given a value.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Quat = glm::quat;
using Mat4 = glm::mat4;

namespace Axis {
inline constexpr Vec3 right{1, 0, 0};
inline constexpr Vec3 up{0, 1, 0};
inline constexpr Vec3 forward{0, 0, 1};
} // namespace Axis

inline constexpr Quat noRotation{1, 0, 0, 0};

// Degrees, applied about z, then x, then y. A positive x looks down and a positive y turns right.
Quat FromEuler(Vec3 degrees);

// Each angle in [0, 360).
Vec3 ToEuler(Quat rotation);

// Turns forward onto the direction, without roll. No direction gives no rotation.
Quat LookRotation(Vec3 direction);

// Where a point lies on the map: its x and z.
constexpr Vec2 OnMap(Vec3 point) {
    return {point.x, point.z};
}

// A space inside another: scaled, then rotated, then moved. Scales combine axis by axis, so nothing is ever sheared.
struct Transform {
    Vec3 position{0};
    Quat rotation = noRotation;
    Vec3 scale{1};

    Vec3 ToOuter(Vec3 point) const { return position + rotation * (scale * point); }
    Vec3 ToInner(Vec3 point) const;
    Transform ToOuter(const Transform& inner) const;
    Transform ToInner(const Transform& outer) const;
};

} // namespace Tolvan
