// Ground as heights on a square grid, from the world's origin along +x and +z. Drawing and physics share it, so what is
// seen is what is walked on.
#pragma once

#include "engine/core/math.h"

#include <span>
#include <vector>

namespace Tolvan {

class HeightField {
public:
    // All at height 0.
    HeightField(int cellsPerSide, float metresPerCell);

    int Cells() const { return cells; }
    float CellSize() const { return cellSize; }
    float Size() const { return static_cast<float>(cells) * cellSize; }

    // The grid's points run from 0 to Cells() on both axes, and are stored row by row with x fastest.
    std::size_t IndexOf(int x, int z) const { return static_cast<std::size_t>(z) * (cells + 1) + x; }
    float At(int x, int z) const { return heights[IndexOf(x, z)]; }
    void Set(int x, int z, float height) { heights[IndexOf(x, z)] = height; }
    std::span<const float> Heights() const { return heights; }

    // A cell is two triangles. The cut between them runs from (x, z) to (x + 1, z + 1) where this is true, and between
    // the other two corners elsewhere.
    static bool IsCutFromItsOrigin(int x, int z) { return (x + z) % 2 == 0; }

    // Of the triangle at a place (x, z) in metres. Beyond the edge, of the nearest place on it.
    float HeightAt(Vec2 place) const;
    Vec3 NormalAt(Vec2 place) const;

private:
    struct Facet {
        float height;
        Vec2 slope;
    };

    Facet FacetAt(Vec2 place) const;

    int cells;
    float cellSize;
    std::vector<float> heights;
};

} // namespace Tolvan
