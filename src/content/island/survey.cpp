/*
 * Answers what the ground is like at a place, and what color it has. The constructor prepares a
 * chart for each kind of region from the geography and some noise. At() reads those charts
 * together with the height field and the pools, and gathers the result in a Site, which the
 * planting uses too. ColorAt() starts from the same Site and lays turf, sand, mud, trail and rock
 * over one another, so colors and plants agree about where a region is.
 */
#include "content/island/survey.h"

#include "content/island/places.h"
#include "content/island/pools.h"
#include "content/shapes/noise.h"
#include "content/shapes/palette.h"

#include <algorithm>

namespace Tolvan {
namespace {

// Noise shifts the place that is looked up, by an amount scaled with wander, so that region
// borders are not smooth outlines. All regions share the two seeds, so those with the same wander
// bend together. The function refers to the arguments, so it is good only while the Chart is being
// constructed.
Chart ChartRegion(std::span<const Area> areas, float wander = 18) {
    return {
        8, [&](Vec2 place) { return Cover(areas, place + Vec2{Noise(place, 55, 20), Noise(place, 55, 21)} * wander); }};
}

Color RockColor(const Site& site) {
    // Height counts 7 / 0.4 = 17.5 times as much as the way along the ground, which stretches the
    // noise into nearly level bands.
    const float strata = Noise({site.position.y * 7, (site.position.x + site.position.z) * 0.4f}, 30, 32);
    const Color stone = glm::mix(Palette::rock, Palette::warmRock, Ramp(-0.3f, 0.4f, strata + 0.25f * site.savanna));
    const Color weathered = glm::mix(stone, Palette::paleRock, Ramp(110, 160, site.position.y));
    return glm::mix(weathered, Palette::darkRock, Ramp(4, 0, site.aboveWater) * 0.7f);
}

} // namespace

float Site::Drift(float size, std::uint32_t seed, float from) const {
    return Ramp(from, from + 0.4f, Noise(OnMap(position), size, seed));
}

Survey::Survey(const Geography& geography, const HeightField& surveyed, Chart shoreChart, Chart treadChart)
    : ground(surveyed),
      shore(std::move(shoreChart)),
      treads(std::move(treadChart)),
      dunes(ChartRegion(geography.dunes, 5)),
      wooded(8,
             [&](Vec2 place) {
                 const float wild = Noise(place, 95, 22) + 0.45f * Noise(place, 36, 23);
                 const float thickness = wild + Cover(geography.woods, place) + 0.6f * Cover(geography.jungle, place);
                 // Noise alone can raise a wood outside the listed areas. The glades multiply the
                 // result instead of being subtracted, so a full glade is bare however thick the
                 // wood.
                 return Ramp(-0.12f, 0.35f, thickness) * (1 - Cover(geography.glades, place));
             }),
      jungle(ChartRegion(geography.jungle)),
      swamp(ChartRegion(geography.swamp)),
      savanna(ChartRegion(geography.savanna)),
      heights(ChartRegion(geography.heights)),
      orchard(ChartRegion(geography.orchard)),
      bamboo(ChartRegion(geography.bamboo, 5)) {}

Site Survey::At(Vec2 place) const {
    // Over two cells, so that it does not jump from facet to facet.
    const glm::ivec2 point = glm::clamp(glm::ivec2(place / ground.CellSize() + 0.5f), 1, ground.Cells() - 1);
    // The clamp above leaves a neighbor on each side, from index 0 to Cells(). With cells of 2,
    // heights of 12 and 14 on either side make a slope of 2 / 4 = 0.5.
    const Vec2 rise{ground.At(point.x + 1, point.y) - ground.At(point.x - 1, point.y),
                    ground.At(point.x, point.y + 1) - ground.At(point.x, point.y - 1)};
    const float height = ground.HeightAt(place);
    // The y of a place is the map's z. The whole rectangle of a pool counts as fresh, its dry
    // banks included: ground at 15 in the Swamp, whose surface is at 14, is 1 above water and not
    // 5.
    const auto pool = std::ranges::find_if(pools, [&](const Pool& each) {
        return std::abs(place.x - each.center.x) < each.size.x / 2 &&
               std::abs(place.y - each.center.z) < each.size.y / 2;
    });
    const bool isFresh = pool != pools.end();
    const float inland = shore(place);
    // Spares the work where sand would come out as 0. Dunes and noise push its limit to about 25 +
    // 20 + 6 = 51 inland, which is below 60.
    const bool mayBeSand = inland < 60 && height < 14.5f;
    return {
        .position = {place.x, height, place.y},
        .slope = glm::length(rise) / (2 * ground.CellSize()),
        .aboveWater = height - (isFresh ? pool->center.y : seaLevel),
        .isFreshWater = isFresh,
        .inland = inland,
        .fromTread = treads(place),
        .sand = mayBeSand
                    ? Ramp(25, 20, inland - 20 * dunes(place) + Noise(place, 12, 24) * 6) * Ramp(14.5f, 13.7f, height)
                    : 0,
        .wooded = wooded(place),
        .jungle = jungle(place),
        .swamp = swamp(place),
        .savanna = savanna(place),
        .heights = std::max(heights(place), Ramp(48, 62, height)),
        .orchard = orchard(place),
        .bamboo = bamboo(place),
    };
}

bool Survey::IsOpenSea(Vec2 place) const {
    const glm::ivec2 point = place / ground.CellSize();
    return ground.At(point.x, point.y) < seaLevel - 5;
}

Color Survey::ColorAt(Vec2 place) const {
    using namespace Palette;
    if (IsOpenSea(place)) return seaBed;
    const Site site = At(place);
    const Color beach =
        glm::mix(glm::mix(seaBed, wetSand, Ramp(-5, -1, site.aboveWater)), sand, Ramp(0.05f, 0.5f, site.aboveWater));
    // Full sand would hide the turf, so its color is not worked out there.
    Color color = site.sand == 1 ? beach : glm::mix(TurfColor(site), beach, site.sand);
    if (site.sand > 0) color = glm::mix(color, wetSand, site.sand * 0.6f * Ramp(-0.1f, 0.7f, Noise(place, 5, 34)));
    if (site.isFreshWater)
        color = glm::mix(color, glm::mix(wetSand, mud, 0.3f + 0.7f * site.swamp), Ramp(0.4f, 0.05f, site.aboveWater));
    if (site.fromTread < 4) {
        const Color earth = glm::mix(glm::mix(dirt, gravel, site.heights), mud, site.swamp * 0.5f + site.jungle * 0.2f);
        const float worn = Ramp(2, 1.1f, site.fromTread + Noise(OnMap(site.position), 7, 33) * 0.5f);
        color = glm::mix(color, earth, worn * (1 - site.sand));
    }
    // Laid on last, so that rock also shows through trails and sand on steep ground. Its 112
    // equals treeLine, where TreeFor stops, so the two should change together.
    const float bare = std::max(Ramp(0.75f, 1.0f, site.slope), Ramp(112, 126, site.position.y));
    return bare == 0 ? color : glm::mix(color, RockColor(site), bare);
}

Color TurfColor(const Site& site) {
    using namespace Palette;
    const Vec2 place = OnMap(site.position);
    const float patches = Ramp(-0.5f, 0.7f, Noise(place, 31, 30) + 0.75f * Noise(place, 6.5f, 31));
    Color color = glm::mix(glm::mix(grass, sunnyGrass, patches * 0.85f), woodFloor, site.wooded * 0.7f);
    const auto blend = [&](float amount, Color first, Color second) {
        if (amount > 0) color = glm::mix(color, glm::mix(first, second, patches), amount);
    };
    // Fallen leaves lie in drifts under the trees.
    if (site.wooded > 0.5f)
        color = glm::mix(color, glm::mix(dirt, bog, 0.5f), Ramp(0.5f, 1, site.wooded) * Ramp(0.75f, 1, patches) * 0.6f);
    // Each blend covers part of those before it, so the order matters: with savanna and swamp both
    // at 0.5, the swamp keeps 0.5 of the color and the savanna 0.25.
    blend(site.savanna, sunnyGrass, dryGrass);
    blend(site.jungle, jungleFloor, moss);
    blend(site.heights, moss, heath);
    blend(site.orchard * 0.7f, grass, sunnyGrass);
    blend(site.swamp, glm::mix(bog, deepLeaf, 0.45f), glm::mix(bog, moss, 0.5f));
    return color;
}

} // namespace Tolvan
