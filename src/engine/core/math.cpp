/*
 * Converts between quaternions, Euler angles and directions, and carries poses into and out of a
 * Transform's space. ToEuler reads its angles off the rotated axes, which works only for the order
 * in which FromEuler multiplies.
 */
#include "engine/core/math.h"

#include <cmath>

namespace Tolvan {
namespace {

// atan2 gives -180 to 180 degrees: -90 becomes 270, and 360 wraps to 0.
float WrappedDegrees(float radians) {
    return std::fmod(glm::degrees(radians) + 360, 360.0f);
}

// An axis that is scaled to nothing cannot be undone, and is left as it is.
Vec3 Unscale(Vec3 value, Vec3 scale) {
    return value / glm::mix(scale, Vec3{1}, glm::equal(scale, Vec3{0}));
}

} // namespace

Quat FromEuler(Vec3 degrees) {
    const Vec3 angles = glm::radians(degrees);
    return glm::angleAxis(angles.y, Axis::up) * glm::angleAxis(angles.x, Axis::right) *
           glm::angleAxis(angles.z, Axis::forward);
}

Vec3 ToEuler(Quat rotation) {
    const Vec3 right = rotation * Axis::right;
    const Vec3 up = rotation * Axis::up;
    const Vec3 forward = rotation * Axis::forward;
    const float level = std::hypot(forward.x, forward.z);
    const float pitch = WrappedDegrees(std::atan2(-forward.y, level));
    // Looking straight up or down, yaw and roll are the same turn: call it yaw.
    if (level < 1e-4f) return {pitch, WrappedDegrees(std::atan2(-right.z, right.x)), 0};
    // Right.y and up.y are the sine and cosine of the roll, both times the cosine of the pitch,
    // which cancels in atan2.
    return {pitch, WrappedDegrees(std::atan2(forward.x, forward.z)), WrappedDegrees(std::atan2(right.y, up.y))};
}

Quat LookRotation(Vec3 direction) {
    if (direction == Vec3{0}) return noRotation;
    // Only ratios count here, so the direction need not have length 1.
    const float pitch = std::atan2(-direction.y, std::hypot(direction.x, direction.z));
    return FromEuler(glm::degrees(Vec3{pitch, std::atan2(direction.x, direction.z), 0}));
}

Vec3 Transform::ToInner(Vec3 point) const {
    // Undoes the steps of ToOuter in reverse. The conjugate is the inverse only for a unit
    // quaternion.
    return Unscale(glm::conjugate(rotation) * (point - position), scale);
}

Transform Transform::ToOuter(const Transform& inner) const {
    return {ToOuter(inner.position), rotation * inner.rotation, scale * inner.scale};
}

Transform Transform::ToInner(const Transform& outer) const {
    // Normalized so that rounding errors do not build up when a node changes parents again and
    // again.
    return {ToInner(outer.position), glm::normalize(glm::conjugate(rotation) * outer.rotation),
            Unscale(outer.scale, scale)};
}

} // namespace Tolvan
