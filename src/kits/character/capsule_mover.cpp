#include "kits/character/capsule_mover.h"

#include <algorithm>

namespace Tolvan {
namespace {

// The capsule keeps this far from everything, so that moving along a surface never catches on its seams.
constexpr float gap = 0.01f;
// A move along a surface may eat into the gap by this much before it is turned.
constexpr float play = gap / 5;
constexpr float touchingReach = 2.5f * gap;
constexpr float negligible = 1e-4f;
constexpr int mostSlides = 6;

// The surfaces that one move has run into.
class Obstacles {
public:
    void Add(Vec3 normal) {
        if (count < normals.size()) normals[count++] = normal;
    }

    // The nearest motion to the wanted one that goes into none of them: along one, along the crease of two, or none.
    Vec3 Allow(Vec3 wanted) const {
        Vec3 best{0};
        const float leeway = -2e-4f * glm::length(wanted);
        const auto consider = [&](Vec3 motion) {
            const auto isClear = [&](Vec3 normal) { return glm::dot(motion, normal) >= leeway; };
            if (glm::dot(motion, motion) > glm::dot(best, best) &&
                std::all_of(normals.begin(), normals.begin() + count, isClear))
                best = motion;
        };
        consider(wanted);
        for (std::size_t i = 0; i < count; ++i) {
            consider(wanted - normals[i] * glm::dot(wanted, normals[i]));
            for (std::size_t j = 0; j < i; ++j)
                if (const Vec3 crease = glm::cross(normals[i], normals[j]); glm::length(crease) > negligible)
                    consider(crease * glm::dot(wanted, crease) / glm::dot(crease, crease));
        }
        return best;
    }

private:
    std::array<Vec3, 8> normals{};
    std::size_t count = 0;
};

// Close to the edge of a face, the normal leans by too little to be a slope of its own, but enough to cross the limit.
Vec3 SlopeAt(const Hit& hit) {
    return glm::dot(hit.facing, hit.normal) > 0.9f ? hit.facing : hit.normal;
}

} // namespace

Capsule CapsuleMover::BodyAt(Vec3 feet) const {
    return {feet + Axis::up * radius, feet + Axis::up * (height - radius), radius};
}

Vec3 CapsuleMover::PushOut(Vec3 feet) const {
    std::array<Hit, 1> deepest{};
    for (int i = 0; i < mostSlides && !Physics::SurfacesNear(BodyAt(feet), gap / 2, solidLayers, deepest).empty(); ++i)
        feet += deepest[0].normal * (gap - deepest[0].distance);
    // Where each of two things pushes it deep into the other, the way out is up.
    for (int i = 0; i < mostSlides && deepest[0].distance < -radius; ++i) {
        if (Physics::SurfacesNear(BodyAt(feet), 0, solidLayers, deepest).empty()) break;
        feet.y += height;
    }
    return feet;
}

std::optional<Hit> CapsuleMover::Advance(Vec3& feet, Vec3 motion, float& share) const {
    share = 1;
    const float length = glm::length(motion);
    if (length < negligible) return std::nullopt;
    Capsule padded = BodyAt(feet);
    padded.radius += gap - play;
    const auto hit = Physics::Sweep(padded, motion, length + play, solidLayers);
    if (hit) {
        const float closing = -glm::dot(motion, hit->normal) / length;
        share = std::clamp((hit->distance - play / closing) / length, 0.0f, 1.0f);
    }
    feet += motion * share;
    return hit;
}

Vec3 CapsuleMover::Glide(Vec3 feet, Vec3 motion, Vec3 ramp) const {
    Obstacles walls;
    for (int i = 0; i < mostSlides; ++i) {
        const Vec3 uphill = Vec3{-ramp.x, 0, -ramp.z} / ramp.y;
        const Vec3 level = walls.Allow(motion);
        float share = 0;
        const auto hit = Advance(feet, level + Axis::up * glm::dot(uphill, level), share);
        if (!hit) break;
        motion *= 1 - share;
        if (IsWalkable(hit->normal) && IsWalkable(SlopeAt(*hit))) {
            ramp = hit->normal;
        } else {
            // The line in which the wall cuts the ramp, as seen from above.
            const Vec3 away = Vec3{hit->normal.x, 0, hit->normal.z} + uphill * hit->normal.y;
            walls.Add(glm::normalize(away));
        }
    }
    return feet;
}

Vec3 CapsuleMover::Rise(Vec3 feet, float distance) const {
    Obstacles overhead;
    for (int i = 0; i < mostSlides; ++i) {
        float share = 0;
        const auto hit = Advance(feet, overhead.Allow(Axis::up * distance), share);
        if (!hit) break;
        distance *= 1 - share;
        overhead.Add(hit->normal);
    }
    return feet;
}

Stance CapsuleMover::Drop(Vec3 feet, float distance) const {
    Stance stance{feet};
    Obstacles slopes;
    float braking = 0;
    for (int i = 0; i < mostSlides && !stance.footing; ++i) {
        const float before = stance.feet.y;
        float share = 0;
        const auto hit = Advance(stance.feet, slopes.Allow(-Axis::up * distance), share);
        stance.slid += (before - stance.feet.y) * braking;
        if (!hit) break;
        distance *= 1 - share;
        braking = std::clamp(hit->normal.y / LeastUpright(), braking, 1.0f);
        slopes.Add(hit->normal);
        stance.footing = FootingAt(stance.feet);
    }
    return stance;
}

Stance CapsuleMover::Walk(Vec3 feet, const Footing& footing, Vec3 motion) const {
    if (motion == Vec3{0})
        if (const auto still = FootingAt(feet)) return {feet, still};

    // The pace is kept along the slope, and not on the map.
    const float climb = glm::dot(motion, footing.normal) / footing.normal.y;
    const float length = glm::length(motion);
    if (length > negligible) motion *= length / std::hypot(length, climb);
    const auto progress = [&](Vec3 end) { return glm::dot(end - feet, motion); };
    const float whole = glm::dot(motion, motion);

    const Vec3 glided = Glide(feet, motion, footing.normal);
    Stance best = Drop(glided, stepHeight);
    if (!best.footing) best = {glided};
    // To slip back from where it got to, and try again, would make it tremble.
    const bool slippedBack =
        progress(best.feet) < progress(glided) && glm::distance(OnMap(best.feet), OnMap(glided)) > length;
    if (slippedBack || progress(best.feet) < 0)
        if (const auto still = FootingAt(feet)) best = {feet, still};
    if (progress(best.feet) >= 0.98f * whole) return best;

    // The lower try is for a threshold under a lintel.
    for (const float lift : {stepHeight, stepHeight / 2.5f}) {
        Vec3 lifted = feet;
        float share = 0;
        Advance(lifted, Axis::up * lift, share);
        const Vec3 over = Glide(lifted, motion);
        const Stance stepped = Drop(over, over.y - feet.y + stepHeight);
        if (stepped.footing && stepped.footing->height <= footing.height + stepHeight + gap &&
            progress(stepped.feet) > progress(best.feet) + 0.02f * whole)
            return stepped;
    }
    return best;
}

std::optional<Footing> CapsuleMover::FootingAt(Vec3 feet) const {
    std::array<Hit, 16> room{};
    const auto touches = Physics::SurfacesNear(BodyAt(feet), touchingReach, solidLayers, room);
    std::ranges::sort(touches, {}, &Hit::distance);
    for (const Hit& touch : touches)
        if (const Vec3 slope = SlopeAt(touch); IsWalkable(slope)) return Footing{slope, touch.point.y, true};
    for (const Hit& touch : touches)
        if (const auto ledge = LedgeBehind(touch, feet)) return ledge;

    // Between steep sides, what counts is how steep the way down between them is.
    Obstacles sides;
    for (const Hit& touch : touches) sides.Add(SlopeAt(touch));
    const Vec3 support = sides.Allow(-Axis::up) + Axis::up;
    if (glm::length(support) < LeastUpright()) return std::nullopt;
    return Footing{glm::normalize(support), feet.y, false};
}

// The round end of the capsule meets the edge of a step at a steep angle, though there is level ground just behind it.
std::optional<Footing> CapsuleMover::LedgeBehind(const Hit& touch, Vec3 feet) const {
    constexpr float leastUnderfoot = 0.12f;
    if (touch.normal.y < leastUnderfoot) return std::nullopt;
    const Vec3 inwards = -glm::normalize(Vec3{touch.normal.x, 0, touch.normal.z});
    const float top = feet.y + stepHeight;
    for (const float depth : {0.02f, radius / 2}) {
        const Vec3 above = Vec3{touch.point.x, top, touch.point.z} + inwards * depth;
        const auto ground = Physics::Raycast(above, -Axis::up, top - touch.point.y + 0.05f, solidLayers);
        if (ground && IsWalkable(ground->normal)) return Footing{Axis::up, ground->point.y, false};
    }
    return std::nullopt;
}

} // namespace Tolvan
