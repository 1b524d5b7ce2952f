// The island's fresh water.
#pragma once

#include "engine/core/color.h"

#include <array>
#include <string_view>

namespace Tolvan {

struct Pool {
    std::string_view name;
    // Of its surface.
    Vec3 center;
    // Of that surface, whose edges are buried in the banks. The water fills an oval inside it.
    Vec2 size;
    float depth;
    // How much of that oval is mud banks and islets, from 0 to 1.
    float silt = 0;
    Color shallowColor = Rgb(0x6fdcc0);
    Color deepColor = Rgb(0x1f8fa8);

    // How far a place is outside its surface, or else below 0.
    float DistanceTo(Vec2 place) const {
        const Vec2 beyond = glm::abs(place - OnMap(center)) - size / 2.0f;
        return glm::length(glm::max(beyond, 0.0f)) + glm::min(glm::max(beyond.x, beyond.y), 0.0f);
    }
};

inline constexpr std::array pools{
    Pool{"Spring", {440, 12.4f, 126}, {30, 26}, 0.9f},
    Pool{"Meadow pond", {458, 26.4f, 396}, {62, 52}, 2.4f},
    Pool{"Swamp", {160, 14, 545}, {150, 170}, 1.7f, 0.5f, Rgb(0x7fa85a), Rgb(0x2c6656)},
    Pool{"Jungle pool", {700, 25, 470}, {62, 52}, 2.6f, 0.1f},
    Pool{"Temple pool", {381, 18.3f, 790}, {34, 48}, 1.3f},
};

} // namespace Tolvan
