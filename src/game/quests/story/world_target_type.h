// The kinds of thing in the world that the player can be guided to.
#pragma once

#include <cstdint>

namespace Tolvan {

enum class WorldTargetType : std::int32_t {
    None = 0,
    Palm = 1,
    Stone = 2,
    Fire = 3,
    Berries = 4,
    EasyAnimal = 5,
    Bamboo = 6,
    Barrel = 7,
};

} // namespace Tolvan
