/*
 * Samples a list of keys at a moment by mixing the two around it, positions with glm::mix and
 * rotations with glm::slerp.
 */
#include "engine/animation/clip.h"

#include <algorithm>

namespace Tolvan {
namespace {

template <class Value, class Mix>
Value Sample(const std::vector<ClipKey<Value>>& keys, float time, Mix mix) {
    // The list must hold a key, since its ends are read unchecked.
    const auto after = std::ranges::upper_bound(keys, time, {}, &ClipKey<Value>::time);
    if (after == keys.begin()) return keys.front().value;
    if (after == keys.end()) return keys.back().value;
    const ClipKey<Value>& before = *(after - 1);
    const float span = after->time - before.time;
    // Keys at 1 and 3 s, sampled at 1.5, mix by 0.25.
    return mix(before.value, after->value, span > 0 ? (time - before.time) / span : 1.0f);
}

} // namespace

Vec3 SampleKeys(const std::vector<ClipKey<Vec3>>& keys, float time) {
    return Sample(keys, time, [](Vec3 a, Vec3 b, float t) { return glm::mix(a, b, t); });
}

Quat SampleKeys(const std::vector<ClipKey<Quat>>& keys, float time) {
    return Sample(keys, time, [](Quat a, Quat b, float t) { return glm::slerp(a, b, t); });
}

} // namespace Tolvan
