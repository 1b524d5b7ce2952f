// The colours that everything in the world is painted with. Shadowed tones lean to blue, and lit ones to yellow.
#pragma once

#include "engine/core/color.h"

namespace Tolvan::Palette {

// Two hex digits each for red, green and blue: sand is 242, 220, 164, and wetSand is 217, 189,
// 132, darker in all three.
inline constexpr Color sand = Rgb(0xf2dca4);
inline constexpr Color wetSand = Rgb(0xd9bd84);
inline constexpr Color seaBed = Rgb(0x8fbfa0);
inline constexpr Color dirt = Rgb(0xcfa468);
inline constexpr Color mud = Rgb(0x6b5c3c);
inline constexpr Color gravel = Rgb(0xb8a48a);

// From grass through sunnyGrass to dryGrass red climbs, 124, 169, 211, until it passes green at
// 196.
inline constexpr Color grass = Rgb(0x7cba45);
inline constexpr Color sunnyGrass = Rgb(0xa9cc50);
inline constexpr Color dryGrass = Rgb(0xd3c45e);
inline constexpr Color woodFloor = Rgb(0x569c42);
inline constexpr Color jungleFloor = Rgb(0x3a8a4a);
inline constexpr Color bog = Rgb(0x6d8442);
inline constexpr Color heath = Rgb(0x86a862);
inline constexpr Color moss = Rgb(0x6fa646);

inline constexpr Color leaf = Rgb(0x4ea53f);
inline constexpr Color lightLeaf = Rgb(0x9fd348);
// Against leaf, green falls from 165 to 117 while blue rises from 63 to 69, so the shade turns
// cooler as well as darker.
inline constexpr Color darkLeaf = Rgb(0x2a7545);
inline constexpr Color jungleLeaf = Rgb(0x3fb35c);
inline constexpr Color deepLeaf = Rgb(0x1d6650);
inline constexpr Color needles = Rgb(0x4b9660);
inline constexpr Color amberLeaf = Rgb(0xf5b93a);
inline constexpr Color rustLeaf = Rgb(0xd2662c);
inline constexpr Color blossom = Rgb(0xffbfd2);
inline constexpr Color deepBlossom = Rgb(0xdd6a9c);
inline constexpr Color lichen = Rgb(0xa3b57a);
inline constexpr Color bamboo = Rgb(0xb5c94e);
inline constexpr Color straw = Rgb(0xe0bb62);

inline constexpr Color bark = Rgb(0x916f4d);
inline constexpr Color palmBark = Rgb(0xc49c68);
inline constexpr Color paleBark = Rgb(0xe6dfcc);
inline constexpr Color deadWood = Rgb(0x6e6258);
inline constexpr Color driftwood = Rgb(0xc4b097);
inline constexpr Color wood = Rgb(0xbd8a52);
inline constexpr Color darkWood = Rgb(0x7a5236);
// Lighter than wood in every channel, 230, 192, 136 against 189, 138, 82, so a cut end shows up
// beside it.
inline constexpr Color cutWood = Rgb(0xe6c088);

inline constexpr Color rock = Rgb(0xa8a59f);
// Blue is the highest channel here, at 146, where in rock it is the lowest, at 159.
inline constexpr Color darkRock = Rgb(0x7b8092);
inline constexpr Color warmRock = Rgb(0xc9a981);
inline constexpr Color paleRock = Rgb(0xd0cabb);
inline constexpr Color sandstone = Rgb(0xe2c996);
inline constexpr Color clay = Rgb(0xc4663f);
// The darkest colour of the palette, at 21, 18, 28: not quite black, with blue ahead.
inline constexpr Color gloom = Rgb(0x15121c);

// Iron is dark and dull; steel is bright, with a cold edge.
inline constexpr Color iron = Rgb(0x5a6070);
// Blue leads red by 31 here, and by 22 in iron.
inline constexpr Color steel = Rgb(0xa9b4c8);
inline constexpr Color copper = Rgb(0xe08442);
inline constexpr Color gold = Rgb(0xf7c63e);
inline constexpr Color crystal = Rgb(0x5fe3e8);
inline constexpr Color jade = Rgb(0x3fb59a);

inline constexpr Color canvas = Rgb(0xf5ecd6);
inline constexpr Color rope = Rgb(0xc9a96e);
inline constexpr Color hide = Rgb(0xb97a4c);
inline constexpr Color bone = Rgb(0xf0e8d0);

inline constexpr Color red = Rgb(0xdb4438);
inline constexpr Color orange = Rgb(0xff8a2e);
inline constexpr Color yellow = Rgb(0xffdd4a);
inline constexpr Color blue = Rgb(0x3f7fc4);
inline constexpr Color violet = Rgb(0xa070e0);
// Slightly warm, at 255, 250, 240, and a separate constant from Colors::white.
inline constexpr Color white = Rgb(0xfffaf0);

} // namespace Tolvan::Palette
