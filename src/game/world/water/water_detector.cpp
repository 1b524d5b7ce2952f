/*
 * Measures the water under the node with two downward rays, one for the surface and one for the
 * ground below it. UpdateState turns the result into the three states, and each raises its event
 * only when its value changes.
 */
#include "game/world/water/water_detector.h"

#include "engine/physics/physics.h"

namespace Tolvan {
namespace {

constexpr float deepest = 10;

template <class T>
void Set(T& state, T value, const Event<>& onChanged) {
    // The new value is stored before the event, so listeners read it.
    if (std::exchange(state, value) != value) onChanged.Raise();
}

} // namespace

void WaterDetector::PhysicsStep() {
    // Acts on the flag's old value, so it measures on every second step, beginning with the
    // second.
    if (std::exchange(isNeedUpdateRaycast, !isNeedUpdateRaycast)) UpdateState();
}

std::optional<float> WaterDetector::MeasureDepth() const {
    const Vec3 raise = Axis::up * raycastStartOffsetUP;
    const auto water = Physics::Raycast(GetNode().Position() + raise, -Axis::up, waterRaycastLenght, waterLayerMask);
    if (!water) return std::nullopt;
    const auto ground = Physics::Raycast(water->point + raise, -Axis::up, deepest, groundLayerMask);
    // The ray starts above the surface, so that offset comes off: with 0.3, a hit at 1.1 is 0.8
    // deep, and one at 0.2 gives -0.1, ground above the water.
    const float depth = ground ? ground->distance - raycastStartOffsetUP : deepest;
    // The sea runs on under the beach, and that is no water to stand in.
    return depth >= 0 ? std::optional(depth) : std::nullopt;
}

void WaterDetector::UpdateState() {
    const std::optional<float> depth = MeasureDepth();
    if (!depth) {
        LeaveWater();
        return;
    }
    Set(isInWater, true, OnIsInWaterChanged);
    Set(currentDepth, *depth, OnCurrentDepthChanged);
    Set(isSwim, *depth > swimDepth, OnIsSwimChanged);
}

void WaterDetector::LeaveWater() {
    Set(isInWater, false, OnIsInWaterChanged);
    Set(isSwim, false, OnIsSwimChanged);
    Set(currentDepth, 0.0f, OnCurrentDepthChanged);
}

} // namespace Tolvan
