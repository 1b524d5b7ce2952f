/*
 * Answers height and normal queries between the grid's points. Both go through FacetAt, which
 * picks the triangle under the place and returns its height there and its slope.
 */
#include "engine/core/height_field.h"

namespace Tolvan {

// The last point's index plus one is the number of points. IndexOf reads cells, which must
// therefore stay declared before heights.
HeightField::HeightField(int cellsPerSide, float metresPerCell)
    : cells(cellsPerSide), cellSize(metresPerCell), heights(IndexOf(cells, cells) + 1) {}

float HeightField::HeightAt(Vec2 place) const {
    return FacetAt(place).height;
}

Vec3 HeightField::NormalAt(Vec2 place) const {
    const Vec2 slope = FacetAt(place).slope;
    return glm::normalize(Vec3{-slope.x, 1, -slope.y});
}

HeightField::Facet HeightField::FacetAt(Vec2 place) const {
    const Vec2 onGrid = glm::clamp(place / cellSize, 0.0f, static_cast<float>(cells));
    // A place on the far edge belongs to the last cell, since no cell begins there.
    const glm::ivec2 cell = glm::min(glm::ivec2(onGrid), cells - 1);
    const Vec2 within = onGrid - Vec2(cell);

    // The triangle's right angle is at one corner of the cell, and its two short sides give the slope.
    const bool east = IsCutFromItsOrigin(cell.x, cell.y) ? within.x > within.y : within.x + within.y > 1;
    // In cell (0, 0), within (0.75, 0.25) is east of the cut, so the corner is (1, 0).
    const glm::ivec2 corner{east, east != IsCutFromItsOrigin(cell.x, cell.y)};
    const glm::ivec2 point = cell + corner;
    const Vec2 rise{At(cell.x + 1, point.y) - At(cell.x, point.y), At(point.x, cell.y + 1) - At(point.x, cell.y)};
    return {At(point.x, point.y) + glm::dot(rise, within - Vec2(corner)), rise / cellSize};
}

} // namespace Tolvan
