// Where the mine's rooms lie, for its scene and for whoever needs to find its parts.
#pragma once

#include "content/dungeons/dungeon_builder.h"

#include <string_view>

namespace Tolvan::MinePlan {

// Deep enough to be under anything on the island, and above the depth below which no creature's paths are mapped.
inline constexpr Vec3 origin{40, -60, 40};

inline constexpr CellArea wayUp{1, -1};
inline constexpr CellArea entryHall{0, 0, 3, 3};
inline constexpr CellArea toGallery{1, 3, 1, 2};
inline constexpr CellArea gallery{-1, 5, 5, 3};
inline constexpr CellArea toCavern{1, 8, 1, 2};
inline constexpr CellArea cavern{-2, 10, 5, 4};
inline constexpr CellArea toDeepHall{3, 12, 2, 1};
inline constexpr CellArea deepHall{5, 10, 4, 5};
inline constexpr CellArea toVault{6, 15, 1, 2};
inline constexpr CellArea vault{5, 17, 3, 3};

inline constexpr Vec2 arrival{1.5f, 0.8f};
inline constexpr Vec2 treasure{6, 19.4f};
inline constexpr Vec2 portal{7.6f, 17.8f};

inline constexpr std::string_view arrivalID = "MineFromMouth";
inline constexpr std::string_view islandExitID = "MineMouth";

// Light for the shaft below: the gate asks for what any castaway can make by hand.
inline const std::vector<std::pair<std::string, int>> shaftGatePrice{{"Torch", 2}};

} // namespace Tolvan::MinePlan
