// Irregularity that depends only on where it is asked for, and is the same on every machine.
#pragma once

#include "engine/core/math.h"

#include <cstdint>

namespace Tolvan {

// From -1 to 1, and unrelated from one cell to the next.
float Speckle(glm::ivec3 cell, std::uint32_t seed);

// From about -1 to 1, and smooth, with swells about `size` across.
float Noise(Vec2 place, float size, std::uint32_t seed);

// 0 at `from` and 1 at `to`, which may be the lower, with an easy start and end.
inline float Ramp(float from, float to, float value) {
    const float along = glm::clamp((value - from) / (to - from), 0.0f, 1.0f);
    return along * along * (3 - 2 * along);
}

} // namespace Tolvan
