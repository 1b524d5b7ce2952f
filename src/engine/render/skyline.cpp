#include "engine/render/skyline.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Tolvan {
namespace {

constexpr float fullTurn = 2 * std::numbers::pi_v<float>;

// The rings lie further and further apart, at this many metres times the square of their number.
constexpr float ringSpacing = 0.4f;
constexpr int firstRing = 3;

// The ground that is drawn may lie lower than the true one, and it may dip between two rays.
constexpr float slopeMargin = 0.012f;

} // namespace

void Skyline::Trace(const HeightField* ground, Vec3 eyePosition) {
    eye = eyePosition;
    slopes.resize(ground && ground->HeightAt(OnMap(eye)) < eye.y ? rays : 0);
    for (std::size_t ray = 0; ray < slopes.size(); ++ray) {
        const float angle = fullTurn * static_cast<float>(ray) / rays;
        const Vec2 direction{std::cos(angle), std::sin(angle)};
        float steepest = std::numeric_limits<float>::lowest();
        for (int ring = 0; ring < rings; ++ring) {
            const float distance = ringSpacing * static_cast<float>(ring * ring);
            if (ring >= firstRing)
                steepest = std::max(steepest, (ground->HeightAt(OnMap(eye) + direction * distance) - eye.y) / distance);
            slopes[ray][ring] = steepest - slopeMargin;
        }
    }
}

bool Skyline::Hides(Vec3 top, float radius) const {
    const Vec2 way = OnMap(top - eye);
    const float distance = glm::length(way);
    if (slopes.empty() || !(distance > 2 * radius)) return false;

    const float rise = top.y - eye.y;
    const float slope = rise / (rise > 0 ? distance - radius : distance + radius);
    const auto ring = static_cast<std::size_t>(std::min(std::sqrt((distance - radius) / ringSpacing), rings - 1.0f));
    const float middle = (std::atan2(way.y, way.x) / fullTurn + 1) * rays;
    const float spread = std::asin(radius / distance) / fullTurn * rays;
    for (auto ray = static_cast<int>(middle - spread); ray <= static_cast<int>(middle + spread) + 1; ++ray)
        if (slopes[ray % rays][ring] < slope) return false;
    return true;
}

} // namespace Tolvan
