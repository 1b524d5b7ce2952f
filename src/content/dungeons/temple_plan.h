// Where the rooms below the temple lie.
#pragma once

#include "content/dungeons/dungeon_builder.h"

#include <string_view>

namespace Tolvan::TemplePlan {

inline constexpr Vec3 origin{140, -100, 40};

inline constexpr CellArea wayUp{1, -1};
// An area reads as first column, first row, columns and rows. Rooms and passages meet edge to
// edge: the antechamber fills rows 0 to 2, toPillars row 3, and the hall starts at row 4, so a
// room that grows or moves must take its neighbours along.
inline constexpr CellArea antechamber{0, 0, 3, 3};
inline constexpr CellArea toPillars{1, 3, 1, 1};
inline constexpr CellArea pillarHall{-1, 4, 5, 4};
inline constexpr CellArea toGallery{1, 8, 1, 2};
inline constexpr CellArea gallery{-2, 10, 7, 3};
inline constexpr CellArea toShrine{5, 11, 2, 1};
inline constexpr CellArea shrine{7, 9, 4, 5};
inline constexpr CellArea toVault{8, 14, 1, 2};
inline constexpr CellArea vault{7, 16, 3, 3};

// Points count in the same cells, with fractions: the treasure at row 18.4 lies in the vault,
// which spans 16 to 19.
inline constexpr Vec2 arrival{1.5f, 0.8f};
inline constexpr Vec2 gong{-0.3f, 6.2f};
inline constexpr Vec2 shrineGong{7.35f, 11.5f};
inline constexpr Vec2 treasure{8, 18.4f};
inline constexpr Vec2 portal{9.5f, 16.8f};

inline constexpr std::string_view arrivalID = "TempleFromGate";
inline constexpr std::string_view islandExitID = "TempleGate";

// Crystals, which the island's ore and the mine's strongbox give.
inline const std::vector<std::pair<std::string, int>> shrineGatePrice{{"Crystal", 2}};

} // namespace Tolvan::TemplePlan
