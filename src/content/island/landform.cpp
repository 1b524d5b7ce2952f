/*
 * Shapes the height field in steps that each read and rewrite what the one before left, so their
 * order matters. The coast, spot heights, hills and levels give the broad form, and the pools and
 * trails are then worked into it. Two charts are worked out beforehand: the distance inland, which
 * steers the beaches and cliffs, and the distance from trodden ground, which keeps the cliff noise
 * and the pool basins away from trails and yards. Local changes are faded with Ramp, which keeps
 * seams from showing.
 */
#include "content/island/landform.h"

#include "content/island/pools.h"
#include "content/island/trails.h"
#include "content/shapes/noise.h"
#include "engine/core/curve.h"

#include <cmath>
#include <map>

namespace Tolvan {
namespace {

// `changed` is given a place and its height.
void Reshape(HeightField& ground, const Stretch& around, float reach, auto&& changed) {
    // Each height is written at once, so a callback that looks at neighbours must read them from a
    // copy, as RoughenCliffs does.
    around.ForEachPointNear(reach, groundCellSize, [&](glm::ivec2 point, Vec2 place) {
        ground.Set(point.x, point.y, changed(place, ground.At(point.x, point.y)));
    });
}

float InlandHeight(std::span<const SpotHeight> spots, Vec2 place) {
    float sum = 0;
    float weights = 0;
    for (const auto& [spot, height] : spots) {
        // The 1600 keeps the weight finite at the spot itself, so the land passes near the height
        // and not through it. At 0 m this is 1.6 and at 40 m 3.2, which cuts the weight to an
        // eighth. There must be at least one spot, or the sum is divided by 0.
        const float remoteness = (glm::dot(place - spot, place - spot) + 1600) / 1000;
        const float weight = 1 / (remoteness * remoteness * remoteness);
        sum += height * weight;
        weights += weight;
    }
    return sum / weights;
}

// Steepens a slope into steps of this height, with ledges between them.
float Terraced(float height, float step) {
    const float below = std::floor(height / step) * step;
    // The lowest and highest fifths of a step are flat. With steps of 15, a height of 17 becomes
    // 15, 28 becomes 30, and 22.5 stays.
    return below + step * Ramp(0.2f, 0.8f, (height - below) / step);
}

float HillHeight(const Hill& hill, Vec2 place) {
    const float inward = 1 - hill.area.middle.DistanceTo(place) / hill.area.radius;
    if (inward <= 0) return 0;
    const float dome = Ramp(0, 1, inward);
    if (hill.ruggedness == 0) return dome * hill.height;
    const float ridges = 0.3f - std::abs(Noise(place, 52, 11)) - 0.3f * std::abs(Noise(place, 21, 12));
    // The ridges fade to nothing at both the summit and the rim. Halfway in, the cone alone gives
    // 0.5 * 0.725, about 0.36 of the height. Deep gullies near the rim can take this below 0,
    // which RaiseHills cuts off.
    const float peak = inward * (0.45f + 0.55f * inward) + ridges * 0.9f * inward * (1 - inward);
    return glm::mix(dome, peak, hill.ruggedness) * hill.height;
}

// Follows the ground, but with its bumps and hollows evened out. The ends stay where they are.
std::vector<float> EvenHeights(const HeightField& ground, std::span<const Vec2> line) {
    std::vector<float> heights;
    for (const Vec2 place : line) heights.push_back(ground.HeightAt(place));
    for (int pass = 0; pass < 10; ++pass)
        for (std::size_t index = 2; index + 2 < heights.size(); ++index)
            heights[index] = (heights[index - 1] + heights[index] + heights[index + 1]) / 3;
    return heights;
}

} // namespace

Chart ChartShore(const Geography& geography) {
    const Chart rough(8, [&](Vec2 place) { return DistanceInside(geography.coast, place); });
    // The shores at the start and at the ship are drawn to the metre.
    const std::array<Area, 2> exact{{{{490, 85}, 90}, {OnMap(Places::ship.position), 80}}};
    return {4, [&](Vec2 place) {
                return rough(place) + Noise(place, 44, 1) * (1 + 9 * (1 - Cover(exact, place))) + Noise(place, 15, 2);
            }};
}

Chart ChartTreads(const Geography& geography) {
    constexpr float reach = 12;
    Chart treads(groundCellSize, [](Vec2) { return reach; });
    const auto tread = [&](const Stretch& stretch, float radius) {
        stretch.ForEachPointNear(radius + reach, groundCellSize, [&](glm::ivec2 point, Vec2 place) {
            // The nearest trail or yard wins. Inside a yard this goes below 0: with a yard radius
            // of 10 it is -8 in the middle, and 5 at 13 m.
            treads.At(point) = std::min(treads.At(point), stretch.DistanceTo(place) - radius);
        });
    };
    for (const Trail& trail : Trails())
        for (std::size_t index = 1; index < trail.points.size(); ++index)
            tread({trail.points[index - 1], trail.points[index]}, 0);
    for (const auto& [middle, radius] : geography.yards) tread(middle, radius - 2);
    return treads;
}

void RaiseLand(HeightField& ground, const Geography& geography, const Chart& shore) {
    const Curve beach{{-75, -10}, {-45, -5.5f}, {-28, -3}, {-15, -1.8f}, {-7, -0.6f}, {0, 0}, {10, 1.1f}, {24, 2}};
    const Chart spots(16, [&](Vec2 place) { return InlandHeight(geography.spotHeights, place); });
    const Chart cliffs(8, [&](Vec2 place) { return Cover(geography.cliffs, place, 0.5f); });
    const Chart broad(4, [&](Vec2 place) {
        const float inland = shore(place);
        const float toEdge = std::min({place.x, place.y, mapSize - place.x, mapSize - place.y});
        const float coastal = (seaLevel + beach(inland)) * Ramp(0, 26, toEdge);
        // The blend below starts no further out than -3, so stopping here leaves no step and saves
        // the rest of the work.
        if (inland < -4) return coastal;
        const float spot = spots(place);
        const float swell = (Noise(place, 85, 3) * 4.6f + Noise(place, 36, 4) * 2) * Ramp(11, 22, spot);
        const float cliff = cliffs(place);
        // The change from coastal to inland height takes from 10 to 95 m on a beach, but only from
        // -3 to 7 m on a cliff.
        return glm::mix(coastal, spot + swell,
                        Ramp(glm::mix(10.0f, -3.0f, cliff), glm::mix(95.0f, 7.0f, cliff), inland));
    });
    Reshape(ground, Vec2{mapSize / 2}, mapSize / 2, [&](Vec2 place, float) {
        const float height = broad(place);
        if (height < 5) return height;
        // Enough to catch the light, facet by facet.
        return height + Noise(place, 5.3f, 5) * (0.06f + 0.16f * Ramp(11, 15, height));
    });
}

void RaiseHills(HeightField& ground, const Geography& geography) {
    // Where hills overlap they run together without piling up.
    Chart squares(groundCellSize, [](Vec2) { return 0.0f; });
    Chart rugged = squares;
    for (const Hill& hill : geography.hills)
        hill.area.middle.ForEachPointNear(hill.area.radius, groundCellSize, [&](glm::ivec2 point, Vec2 place) {
            const float height = std::max(HillHeight(hill, place), 0.0f);
            squares.At(point) += height * height;
            rugged.At(point) = std::max(rugged.At(point), hill.ruggedness * Ramp(2, 12, height));
        });
    Stretch(Vec2{mapSize / 2}).ForEachPointNear(mapSize / 2, groundCellSize, [&](glm::ivec2 point, Vec2 place) {
        if (squares.At(point) == 0) return;
        // Adding squares lets hills merge: 30 and 40 together make 50 and not 70.
        const float height = ground.At(point.x, point.y) + std::sqrt(squares.At(point));
        const float tilt = Noise(place, 70, 13) * 7;
        // The tilt goes on before the terracing and comes off after it, so the ledges slope
        // instead of lying level. At most 0.6 of the terracing is used.
        ground.Set(point.x, point.y, glm::mix(height, Terraced(height + tilt, 15) - tilt, rugged.At(point) * 0.6f));
    });
}

void LayLevels(HeightField& ground, const Geography& geography) {
    for (const Level& level : geography.levels) {
        const float radius = level.area.radius;
        Reshape(ground, level.area.middle, radius + level.bank + level.raggedness, [&](Vec2 place, float height) {
            const float distance = level.area.middle.DistanceTo(place) + Noise(place, 11, 6) * level.raggedness;
            const float flat = level.height + Noise(place, 5.3f, 5) * 0.05f;
            const float rise = (height - flat) * Ramp(radius, radius + level.bank, distance);
            // A deep cut leaves ledges.
            const float ledges = Ramp(6, 14, std::abs(height - flat)) * Ramp(0, 4, std::abs(height - flat - rise));
            // The terraces fade out where the ground is back at its old height, so they leave no
            // seam at the bank's far end.
            return flat + glm::mix(rise, Terraced(rise, 9), ledges * 0.8f);
        });
    }
}

void RoughenCliffs(HeightField& ground, const Chart& treads) {
    // Slopes are read from this copy, or a point would be judged by neighbours already roughened.
    const HeightField smooth = ground;
    // Stops 4 cells short of the map's edge, which leaves room for the neighbours read below.
    Reshape(ground, Vec2{mapSize / 2}, mapSize / 2 - 4 * groundCellSize, [&](Vec2 place, float height) {
        const glm::ivec2 point = place / groundCellSize;
        // The lesser of the drops to either side, so that a brink and a foot stay where they are.
        const auto drop = [&](glm::ivec2 step) {
            const float ahead = smooth.At(point.x + step.x, point.y + step.y) - height;
            const float behind = height - smooth.At(point.x - step.x, point.y - step.y);
            // Counts only where the ground goes on the same way: a rise of 3 behind and 4 ahead
            // gives 3, while a ridge or a flat side gives 0.
            return ahead * behind > 0 ? std::min(std::abs(ahead), std::abs(behind)) : 0;
        };
        const float steepness = std::min(std::max(drop({1, 0}), drop({0, 1})), 5.0f);
        if (steepness < 1.5f) return height;
        return height + Noise(place, 6.5f, 14) * steepness * Ramp(1.5f, 3, steepness) * Ramp(2, 6, treads(place));
    });
}

void BankPools(HeightField& ground) {
    constexpr float bank = 18;
    for (const Pool& pool : pools)
        Reshape(ground, OnMap(pool.center), std::max(pool.size.x, pool.size.y) / 2 + bank,
                [&](Vec2 place, float height) {
                    const float brim = pool.center.y + 0.65f + Noise(place, 5.3f, 5) * 0.08f;
                    const float oval = glm::length((place - OnMap(pool.center)) / pool.size * 2.0f);
                    // Ground above the brim is cut down near the water, and lower ground is raised
                    // to it, fading over 18 m, so that the pool is held in.
                    if (height > brim) return glm::mix(height, brim, Ramp(1.25f, 0.8f, oval));
                    return glm::mix(height, brim, Ramp(bank, 1, pool.DistanceTo(place)));
                });
}

void GradeTrails(HeightField& ground) {
    constexpr float reach = 10;
    for (const Trail& trail : Trails()) {
        const std::vector<float> heights = EvenHeights(ground, trail.points);
        // Each point goes by the stretch that is nearest to it.
        std::map<std::pair<int, int>, std::pair<float, float>> nearest;
        for (std::size_t index = 1; index < heights.size(); ++index) {
            const Stretch stretch(trail.points[index - 1], trail.points[index]);
            stretch.ForEachPointNear(reach, groundCellSize, [&](glm::ivec2 point, Vec2 place) {
                const std::pair offer{stretch.DistanceTo(place),
                                      glm::mix(heights[index - 1], heights[index], stretch.Along(place))};
                if (offer.first >= reach) return;
                auto& best = nearest.try_emplace({point.x, point.y}, offer).first->second;
                // Pairs compare by distance first and then by height, so the outcome does not hang
                // on the order of the stretches.
                best = std::min(best, offer);
            });
        }
        for (const auto& [point, offer] : nearest) {
            const auto [x, z] = point;
            const auto [distance, height] = offer;
            ground.Set(x, z, glm::mix(ground.At(x, z), height, 0.9f * Ramp(reach, 2, distance)));
        }
    }
}

void DigPools(HeightField& ground, const Chart& treads) {
    for (const Pool& pool : pools)
        Reshape(ground, OnMap(pool.center), std::max(pool.size.x, pool.size.y) / 2, [&](Vec2 place, float height) {
            const float oval = glm::length((place - OnMap(pool.center)) / (pool.size / 2.0f - groundCellSize));
            const float bowl = Ramp(1, 0.35f + pool.silt * 0.7f, oval * (1.17f + 0.2f * Noise(place, 17, 7)));
            const float open = Ramp(-0.3f, 0.4f, Noise(place, 21, 8) + 1.4f - 2.5f * pool.silt);
            // Within 2 m of a trail nothing is dug, so it crosses a pool on the ground that
            // GradeTrails left.
            return glm::mix(height, pool.center.y - pool.depth, bowl * open * Ramp(2, 8, treads(place)));
        });
}

} // namespace Tolvan
