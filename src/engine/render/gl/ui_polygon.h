// A rectangle of the interface with its colours and its place in a texture, which straight cuts can pare down.
#pragma once

#include "engine/core/color.h"
#include "engine/ui/rect.h"

#include <array>
#include <span>

namespace Tolvan {

// Keeps the side of a line that its normal points to. The default keeps everything.
struct UiCut {
    Vec2 point{0};
    Vec2 normal{0};
};

class UiPolygon {
public:
    // Each cut may add one, and there is room for four.
    static constexpr std::size_t mostPoints = 8;

    struct Point {
        Vec2 position;
        Vec2 uv;
        Color color;
    };

    UiPolygon(const Rect& area, const Rect& uv, Color bottom, Color top)
        : points{{{area.min, uv.min, bottom},
                  {{area.max.x, area.min.y}, {uv.max.x, uv.min.y}, bottom},
                  {area.max, uv.max, top},
                  {{area.min.x, area.max.y}, {uv.min.x, uv.max.y}, top}}} {}

    std::span<const Point> Points() const { return std::span(points).first(count); }

    void Apply(const UiCut& cut) {
        if (cut.normal == Vec2{0}) return;
        const UiPolygon whole = *this;
        count = 0;
        for (std::size_t i = 0; i < whole.count && count < mostPoints; ++i) {
            const Point& from = whole.points[i];
            const Point& to = whole.points[(i + 1) % whole.count];
            const float fromSide = glm::dot(from.position - cut.point, cut.normal);
            const float toSide = glm::dot(to.position - cut.point, cut.normal);
            if (fromSide >= 0) points[count++] = from;
            if (fromSide * toSide >= 0 || count == mostPoints) continue;
            const float t = fromSide / (fromSide - toSide);
            points[count++] = {glm::mix(from.position, to.position, t), glm::mix(from.uv, to.uv, t),
                               glm::mix(from.color, to.color, t)};
        }
    }

private:
    std::array<Point, mostPoints> points;
    std::size_t count = 4;
};

} // namespace Tolvan
