// Where the decks of the wreck's hold lie.
#pragma once

#include "content/dungeons/dungeon_builder.h"

#include <string_view>

namespace Tolvan::HoldPlan {

inline constexpr Vec3 origin{240, -140, 40};

inline constexpr CellArea wayUp{1, -1};
inline constexpr CellArea lowerDeck{0, 0, 3, 3};
inline constexpr CellArea toCargo{1, 3, 1, 1};
inline constexpr CellArea cargoHold{-1, 4, 5, 4};
inline constexpr CellArea toBilge{1, 8, 1, 2};
inline constexpr CellArea bilge{-2, 10, 6, 3};
inline constexpr CellArea toStore{4, 11, 2, 1};
inline constexpr CellArea captainsStore{6, 9, 4, 5};
inline constexpr CellArea toVault{7, 14, 1, 2};
inline constexpr CellArea vault{6, 16, 3, 3};

inline constexpr Vec2 arrival{1.5f, 0.8f};
inline constexpr Vec2 treasure{7, 18.4f};
inline constexpr Vec2 portal{8.5f, 16.8f};

inline constexpr std::string_view arrivalID = "HoldFromDeck";
inline constexpr std::string_view islandExitID = "HoldDoor";

// Rope, which anyone makes by hand from fibre.
inline const std::vector<std::pair<std::string, int>> storeGatePrice{{"Rope", 3}};

} // namespace Tolvan::HoldPlan
