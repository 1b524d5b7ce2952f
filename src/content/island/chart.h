// A number for every place on the map, worked out on a grid and blended in between; and other sums on the map.
#pragma once

#include "engine/core/math.h"

#include <algorithm>
#include <span>
#include <vector>

namespace Tolvan {

inline constexpr float mapSize = 1024;

class Chart {
public:
    Chart(float metresPerCell, auto&& valueAt)
        : cellsPerMetre(1 / metresPerCell), cells(static_cast<int>(mapSize / metresPerCell)) {
        values.reserve(IndexOf({cells, cells}) + 1);
        for (int z = 0; z <= cells; ++z)
            for (int x = 0; x <= cells; ++x) values.push_back(valueAt(Vec2(x, z) * metresPerCell));
    }

    // Here in the header, because making the island asks it some millions of times.
    float operator()(Vec2 place) const {
        const float x = std::clamp(place.x, 0.0f, mapSize) * cellsPerMetre;
        const float z = std::clamp(place.y, 0.0f, mapSize) * cellsPerMetre;
        const int column = std::min(static_cast<int>(x), cells - 1);
        const int row = std::min(static_cast<int>(z), cells - 1);
        const float across = x - static_cast<float>(column);
        const float* south = &values[IndexOf({column, row})];
        const float* north = south + cells + 1;
        const float lower = south[0] + (south[1] - south[0]) * across;
        const float upper = north[0] + (north[1] - north[0]) * across;
        return lower + (upper - lower) * (z - static_cast<float>(row));
    }

    float& At(glm::ivec2 point) { return values[IndexOf(point)]; }

private:
    std::size_t IndexOf(glm::ivec2 point) const { return static_cast<std::size_t>(point.y) * (cells + 1) + point.x; }

    float cellsPerMetre;
    int cells;
    std::vector<float> values;
};

// A straight piece of the map. With both ends alike it is a point.
struct Stretch {
    Stretch(Vec2 only) : from(only), to(only) {}
    Stretch(float x, float z) : Stretch(Vec2{x, z}) {}
    Stretch(Vec2 first, Vec2 last) : from(first), to(last) {}

    // Where it passes nearest to a place, from 0 to 1.
    float Along(Vec2 place) const;
    float DistanceTo(Vec2 place) const { return glm::distance(place, glm::mix(from, to, Along(place))); }

    // Visits the points of a grid over the map that may lie within `reach` of it, with their places.
    void ForEachPointNear(float reach, float cellSize, auto&& visit) const {
        const glm::ivec2 first = glm::max(glm::min(from, to) - reach, 0.0f) / cellSize;
        const glm::ivec2 last = glm::min(glm::max(from, to) + reach + cellSize, mapSize) / cellSize;
        for (int z = first.y; z <= last.y; ++z)
            for (int x = first.x; x <= last.x; ++x) visit(glm::ivec2{x, z}, Vec2(x, z) * cellSize);
    }

    Vec2 from;
    Vec2 to;
};

// From the edge of a closed outline: above 0 inside it, and below 0 outside.
float DistanceInside(std::span<const Vec2> outline, Vec2 place);

// Cuts each corner off a line, and keeps its ends.
std::vector<Vec2> Rounded(std::span<const Vec2> line);

} // namespace Tolvan
