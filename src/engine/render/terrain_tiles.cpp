/*
 * Measures the ground once, as squares of every level from 16 cells wide up to the whole field,
 * and then picks tiles from them for each viewpoint. Select descends from the coarsest square and
 * splits what is in view and too coarse. On the way it notes in `strides` which tile covers each
 * finest square. The neighbours' strides are read from there, so they can only be filled in once
 * the descent is over.
 */
#include "engine/render/terrain_tiles.h"

#include <algorithm>

namespace Tolvan {
namespace {

// As fractions of a cell's width. Even flat ground has colours that a coarse tile would smear; and a cliff that is a
// little out of place is not worth its triangles.
constexpr float leastError = 0.07f;
constexpr float greatestError = 0.16f;

// Within this the ground is always at its finest, in metres.
constexpr float underfoot = 12;

// Beyond the terrain's basemap distance no tile is finer than this.
constexpr int basemapLevel = 3;

} // namespace

TerrainTiles::TerrainTiles(const HeightField& field) : cells(field.Cells()) {
    // As the cells are a power of two, the last level is a single square: 64 cells give levels of
    // 16, 4 and 1 squares.
    for (int level = 0; tileCells << level <= cells; ++level) {
        std::vector<Square>& squares = levels.emplace_back();
        for (int z = 0; z < cells; z += tileCells << level)
            for (int x = 0; x < cells; x += tileCells << level) squares.push_back(Measure(field, {x, z}, level));
    }
    strides.resize(levels.front().size());
}

TerrainTiles::Square TerrainTiles::Measure(const HeightField& field, glm::ivec2 origin, int level) const {
    const int stride = 1 << level;
    // Half a cell of the tile is enough to test its corners and the middles of its edges and
    // diagonals.
    const int step = std::max(stride / 2, 1);
    const int width = tileCells * stride;
    Square square;
    for (int z = origin.y; z <= origin.y + width; z += step)
        for (int x = origin.x; x <= origin.x + width; x += step) {
            const float height = field.At(x, z);
            square.bounds.Include(
                {static_cast<float>(x) * field.CellSize(), height, static_cast<float>(z) * field.CellSize()});
            // The remainder is 0 or half a stride, so these are the tile's own points on either
            // side: with a stride of 4, x = 6 lies between 4 and 8.
            const float drawn =
                (field.At(x - x % stride, z - z % stride) + field.At(x + x % stride, z + z % stride)) / 2;
            square.error = std::max(square.error, std::abs(height - drawn));
        }
    const float cellWidth = static_cast<float>(stride) * field.CellSize();
    square.error = std::clamp(square.error, leastError * cellWidth, greatestError * cellWidth);
    return square;
}

const TerrainTiles::Square& TerrainTiles::SquareAt(glm::ivec2 origin, int level) const {
    const int width = tileCells << level;
    return levels[level][origin.y / width * (cells / width) + origin.x / width];
}

std::span<const TerrainTiles::Tile> TerrainTiles::Select(const Viewpoint& viewpoint, const TerrainQuality& quality) {
    selected.clear();
    Descend({0, 0}, static_cast<int>(levels.size()) - 1, viewpoint, quality);
    for (Tile& tile : selected) {
        const int width = tileCells * tile.stride;
        const glm::ivec4 around{StrideAt(tile.origin + glm::ivec2{-1, 0}), StrideAt(tile.origin + glm::ivec2{width, 0}),
                                StrideAt(tile.origin + glm::ivec2{0, -1}),
                                StrideAt(tile.origin + glm::ivec2{0, width})};
        // A finer neighbour, or a 0 for none, becomes the tile's own stride. A coarser one spans
        // the whole edge, so looking at one cell of it is enough.
        tile.neighbourStrides = glm::clamp(around, tile.stride, width);
    }
    std::ranges::sort(selected, {}, [&](const Tile& tile) { return tile.bounds.DistanceTo(viewpoint.eye); });
    return selected;
}

void TerrainTiles::Descend(glm::ivec2 origin, int level, const Viewpoint& viewpoint, const TerrainQuality& quality) {
    const Square& square = SquareAt(origin, level);
    const float distance = square.bounds.DistanceTo(viewpoint.eye);
    const int finest = distance < underfoot                 ? 0
                       : distance < quality.basemapDistance ? quality.heightmapMaximumLod
                                                            : basemapLevel;
    // An upright cylinder around the whole box, so a tile is dropped only if all of it is hidden.
    const Vec3 top{square.bounds.Center().x, square.bounds.max.y, square.bounds.Center().z};
    const bool isSeen = viewpoint.Sees(square.bounds.OuterSphere()) &&
                        !viewpoint.IsBehindGround(top, glm::length(OnMap(square.bounds.Size())) / 2);
    // Multiplied out, so that a distance of 0 divides nothing.
    const bool isTooCoarse =
        distance < underfoot || square.error * viewpoint.pixelsPerMetre > quality.heightmapPixelError * distance;

    const int width = tileCells << level;
    if (isSeen && isTooCoarse && level > finest) {
        for (const glm::ivec2 quarter : {glm::ivec2{0, 0}, {1, 0}, {0, 1}, {1, 1}})
            Descend(origin + quarter * width / 2, level - 1, viewpoint, quality);
        return;
    }

    if (isSeen) selected.push_back({origin, 1 << level, {}, square.bounds});
    // Each square where the descent stops writes its whole area, unseen ones a 0, so nothing is
    // left from the last call.
    for (int z = origin.y; z < origin.y + width; z += tileCells)
        std::fill_n(&strides[(z * (cells / tileCells) + origin.x) / tileCells], 1 << level, isSeen ? 1 << level : 0);
}

int TerrainTiles::StrideAt(glm::ivec2 cell) const {
    // Checked first, since -1 / 16 is 0 and would give a square inside the field.
    if (cell != glm::clamp(cell, 0, cells - 1)) return 0;
    return strides[cell.y / tileCells * (cells / tileCells) + cell.x / tileCells];
}

} // namespace Tolvan
