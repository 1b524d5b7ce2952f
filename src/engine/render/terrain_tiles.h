// Cuts the ground into square tiles that all have the same number of cells, so the farther and flatter ones are larger.
#pragma once

#include "engine/render/terrain.h"
#include "engine/render/viewpoint.h"

namespace Tolvan {

class TerrainTiles {
public:
    static constexpr int tileCells = 16;

    struct Tile {
        // On the field's grid. Its cells are `stride` of the field's wide.
        glm::ivec2 origin;
        int stride;
        // To the west, east, south and north; never less than its own.
        glm::ivec4 neighbourStrides;
        Bounds bounds;
    };

    explicit TerrainTiles(const HeightField& field);

    // Those in view, the nearest first. Valid until the next call.
    std::span<const Tile> Select(const Viewpoint& viewpoint, const TerrainQuality& quality);

private:
    struct Square {
        Bounds bounds;
        // How far its tile lies from the true ground at worst, in metres.
        float error = 0;
    };

    Square Measure(const HeightField& field, glm::ivec2 origin, int level) const;
    const Square& SquareAt(glm::ivec2 origin, int level) const;
    void Descend(glm::ivec2 origin, int level, const Viewpoint& viewpoint, const TerrainQuality& quality);
    int StrideAt(glm::ivec2 cell) const;

    int cells;
    // The finest first, each row by row.
    std::vector<std::vector<Square>> levels;
    // For each of the finest squares, of the tile that was last chosen to cover it.
    std::vector<int> strides;
    std::vector<Tile> selected;
};

} // namespace Tolvan
