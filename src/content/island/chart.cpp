#include "content/island/chart.h"

#include <algorithm>
#include <cmath>

namespace Tolvan {

float Chart::operator()(Vec2 place) const {
    const float x = std::clamp(place.x, 0.0f, mapSize) / cellSize;
    const float z = std::clamp(place.y, 0.0f, mapSize) / cellSize;
    const int column = std::min(static_cast<int>(x), cells - 1);
    const int row = std::min(static_cast<int>(z), cells - 1);
    const float across = x - static_cast<float>(column);
    const float* south = &values[IndexOf({column, row})];
    const float* north = south + cells + 1;
    const float lower = south[0] + (south[1] - south[0]) * across;
    const float upper = north[0] + (north[1] - north[0]) * across;
    return lower + (upper - lower) * (z - static_cast<float>(row));
}

float Stretch::Along(Vec2 place) const {
    const Vec2 way = to - from;
    const float squaredLength = glm::dot(way, way);
    return squaredLength == 0 ? 0 : std::clamp(glm::dot(place - from, way) / squaredLength, 0.0f, 1.0f);
}

float DistanceInside(std::span<const Vec2> outline, Vec2 place) {
    float nearest = mapSize;
    bool isInside = false;
    Vec2 from = outline.back();
    for (const Vec2 to : outline) {
        nearest = std::min(nearest, Stretch(from, to).DistanceTo(place));
        const bool passesBy = (from.y > place.y) != (to.y > place.y);
        if (passesBy && place.x < from.x + (to.x - from.x) * (place.y - from.y) / (to.y - from.y)) isInside = !isInside;
        from = to;
    }
    return isInside ? nearest : -nearest;
}

std::vector<Vec2> Rounded(std::span<const Vec2> line) {
    std::vector<Vec2> rounded{line.front()};
    for (std::size_t index = 1; index < line.size(); ++index) {
        if (index > 1) rounded.push_back(glm::mix(line[index - 1], line[index], 0.25f));
        if (index + 1 < line.size()) rounded.push_back(glm::mix(line[index - 1], line[index], 0.75f));
    }
    rounded.push_back(line.back());
    return rounded;
}

} // namespace Tolvan
