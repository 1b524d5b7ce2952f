/*
 * Measures distances to lines and closed outlines on the map, and rounds the corners of lines.
 */
#include "content/island/chart.h"

#include <algorithm>
#include <cmath>

namespace Tolvan {

float Stretch::Along(Vec2 place) const {
    const Vec2 way = to - from;
    const float squaredLength = glm::dot(way, way);
    // A point has no length to divide by, so it answers 0, which is its own place.
    return squaredLength == 0 ? 0 : std::clamp(glm::dot(place - from, way) / squaredLength, 0.0f, 1.0f);
}

// The outline needs at least one point; its last is joined to its first.
float DistanceInside(std::span<const Vec2> outline, Vec2 place) {
    float nearest = mapSize;
    bool isInside = false;
    Vec2 from = outline.back();
    for (const Vec2 to : outline) {
        nearest = std::min(nearest, Stretch(from, to).DistanceTo(place));
        // Counts the edges crossed on the way towards greater x: an odd number means inside. A
        // level edge never passes this test, so the division below is never by 0.
        const bool passesBy = (from.y > place.y) != (to.y > place.y);
        if (passesBy && place.x < from.x + (to.x - from.x) * (place.y - from.y) / (to.y - from.y)) isInside = !isInside;
        from = to;
    }
    return isInside ? nearest : -nearest;
}

std::vector<Vec2> Rounded(std::span<const Vec2> line) {
    std::vector<Vec2> rounded{line.front()};
    for (std::size_t index = 1; index < line.size(); ++index) {
        // A line A, B, C becomes A, three quarters along AB, one quarter along BC, C. The ends
        // have no corner to cut, so a line of two points stays as it is.
        if (index > 1) rounded.push_back(glm::mix(line[index - 1], line[index], 0.25f));
        if (index + 1 < line.size()) rounded.push_back(glm::mix(line[index - 1], line[index], 0.75f));
    }
    rounded.push_back(line.back());
    return rounded;
}

} // namespace Tolvan
