// Scatters the trees, plants and rocks over the island, and the small things between them.
#pragma once

#include "content/island/props.h"
#include "content/island/survey.h"
#include "engine/core/random.h"
#include "engine/render/terrain.h"

namespace Tolvan {

// Nothing grows above it.
inline constexpr float treeLine = 112;

// Goes on after the landmarks, and keeps clear of them and of the trails.
void PlantProps(std::vector<Placement>& placements, const Survey& survey, const Geography& geography);

std::vector<MeshPtr> DetailMeshes();

// On the strip of the map between two values of z.
void StrewDetails(std::vector<TerrainDetail>& details, const Survey& survey, Vec2 strip);

// Visits one place, anywhere, in each square of that strip.
void ForEachPlot(float spacing, Vec2 strip, RandomGenerator& random, auto&& visit) {
    const int columns = static_cast<int>(mapSize / spacing);
    for (int row = static_cast<int>(strip.x / spacing); row < static_cast<int>(strip.y / spacing); ++row)
        for (int column = 0; column < columns; ++column)
            visit((Vec2(column, row) + Vec2{random.Fraction(), random.Fraction()}) * spacing);
}

// One throw of a die, which is tried against one chance after another, and meets at most one of them.
class Lot {
public:
    explicit Lot(RandomGenerator& random) : left(random.Fraction()) {}

    bool Meets(float chance) { return (left -= chance) < 0; }

private:
    float left;
};

} // namespace Tolvan
