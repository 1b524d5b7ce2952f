// The seven places of the island, and the sea around it.
#pragma once

#include "engine/core/math.h"

#include <array>
#include <string_view>

namespace Tolvan {

inline constexpr float seaLevel = 10;

struct Place {
    std::string_view name;
    // The ground lies a little below it.
    Vec3 position;
    // Towards its best view, in degrees from north to east.
    float heading;
};

namespace Places {

inline constexpr Place start{"start", {464.48f, 11.55f, 77.41f}, 29};
inline constexpr Place mid{"mid", {407.77f, 28.67f, 357.55f}, 15};
inline constexpr Place ship{"ship", {832.86f, 13.29f, 309.72f}, 82};
inline constexpr Place swamp{"swamp", {166.14f, 15.03f, 541.52f}, 320};
inline constexpr Place mine{"mine", {423.47f, 36.47f, 568.97f}, 0};
inline constexpr Place bridge{"bridge", {854.35f, 34.73f, 609.74f}, 86};
inline constexpr Place temple{"temple", {426.42f, 19.3f, 777.7f}, 0};

inline constexpr std::array all{start, mid, ship, swamp, mine, bridge, temple};

} // namespace Places

} // namespace Tolvan
