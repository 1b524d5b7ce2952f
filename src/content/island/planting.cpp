/*
 * Rocks, bamboo, trees and undergrowth are set out in four passes over the map, each with one
 * candidate place in every square of its own grid. For a free place, a choosing function turns the
 * Site from the Survey and a single throw of a Lot into a kind with a range of sizes, or into
 * nothing. Planter then adds the Placement and marks its ground as taken for the candidates that
 * follow. The outcome hangs on the seeds and on the order of the passes, so changing either
 * rearranges the island.
 */
#include "content/island/planting.h"

#include "content/island/places.h"
#include "content/shapes/noise.h"

#include <optional>

namespace Tolvan {
namespace {

using enum PropKind;

struct Choice {
    PropKind kind;
    float smallest = 0.8f;
    float largest = 1.25f;
};

std::optional<Choice> TreeFor(const Site& site, Lot lot) {
    if (site.slope > 0.8f || site.position.y > treeLine || site.fromTread < 4.5f) return {};
    // Tried before the next line turns wet ground away, so that dead trees can stand in up to 0.8
    // of fresh water.
    if (site.isFreshWater && site.aboveWater > -0.8f && lot.Meets(site.swamp * 0.15f)) return {{DeadTree, 0.8f, 1.5f}};
    if (site.aboveWater < (site.isFreshWater ? 0.2f : 0.75f)) return {};
    const float shore = Ramp(62, 34, site.inland) * Ramp(21, 16, site.position.y) * (1 - site.swamp);
    const float inland = (1 - shore) * (1 - site.sand);
    const float thickness = inland * (0.02f + 0.66f * site.wooded);
    if (lot.Meets(shore * (0.06f + 0.55f * site.Drift(24, 40, 0)))) return {{Palm}};
    if (lot.Meets(thickness * site.Meadow() * 0.03f)) return {{AmberTree}};
    if (lot.Meets(thickness * site.Meadow())) return {{site.Drift(60, 41) > 0.5f ? Birch : Oak, 0.8f, 1.4f}};
    if (lot.Meets(thickness * site.jungle * (1 - site.heights) * 0.75f)) return {{JungleTree, 0.7f, 1.45f}};
    if (lot.Meets(inland * site.jungle * 0.07f)) return {{Palm, 1, 1.4f}};
    if (lot.Meets(inland * site.heights * (0.1f + 0.45f * site.wooded))) return {{Pine, 0.7f, 1.4f}};
    if (lot.Meets(inland * site.savanna * (0.025f + 0.2f * site.wooded))) return {{AmberTree, 0.85f, 1.45f}};
    if (lot.Meets(inland * site.orchard * (1 - site.heights) * 0.22f)) return {{BlossomTree}};
    if (lot.Meets(site.swamp * (0.22f + 0.2f * site.wooded))) return {{Willow, 0.9f, 1.7f}};
    return {};
}

// Squaring thins a stand towards its edge: bamboo of 1 gives a chance of 0.55, and 0.5 gives about
// 0.14.
std::optional<Choice> BambooFor(const Site& site, Lot lot) {
    if (site.aboveWater < 0.3f || site.fromTread < 3.5f || !lot.Meets(site.bamboo * site.bamboo * 0.55f)) return {};
    return {{Bamboo}};
}

std::optional<Choice> RockFor(const Site& site, Lot lot) {
    if (site.aboveWater < -2.5f || site.fromTread < 5) return {};
    if (site.slope > 1 && site.fromTread > 9 && lot.Meets(0.36f)) return {{Crag, 0.8f, 1.7f}};
    // Steep ground carries crags or nothing. What follows is for slopes up to 1.
    if (site.slope > 1) return {};
    const float field = site.Drift(40, 42, 0.3f);
    if (lot.Meets(site.sand * 0.22f * field + site.heights * 0.07f)) return {{Boulder, 0.7f, 2.4f}};
    if (site.isFreshWater && std::abs(site.aboveWater) < 0.45f && lot.Meets(0.5f * (1 - site.swamp)))
        return {{MossyBoulder}};
    if (site.aboveWater < 0) return {};
    if (lot.Meets((site.fromTread < 11 ? 0.1f : 0.02f) + 0.1f * field))
        return {{site.wooded + site.swamp > 0.5f ? MossyBoulder : Boulder, 0.6f, 1.9f}};
    if (site.fromTread > 11 && lot.Meets(field * (site.savanna + site.heights) * 0.03f)) return {{Crag, 0.5f, 1}};
    return {};
}

std::optional<Choice> UndergrowthFor(const Site& site, Lot lot) {
    if (site.slope > 0.6f || site.aboveWater < 0.25f || site.fromTread < 3.2f) return {};
    if (site.sand > 0.6f && lot.Meets(0.015f)) return {{site.aboveWater < 1.2f ? Driftwood : Agave}};
    if (site.sand > 0.6f) return {};
    // Most of it is where walkers pass.
    const float lush = (0.45f + site.Drift(17, 43)) * (site.fromTread < 11 ? 3.2f : 1.0f);
    // Is 1 where wooded is 0.5 and falls to 0 at both ends, so bushes crowd the margin of a wood
    // rather than its middle.
    const float edge = 4 * site.wooded * (1 - site.wooded);
    const float coastal = Ramp(50, 30, site.inland) * (1 - site.swamp);
    if (lot.Meets(lush * (0.012f + 0.015f * site.wooded + 0.04f * edge + 0.03f * coastal + 0.02f * site.swamp)))
        return {{Bush, 0.7f, 1.5f}};
    if (lot.Meets(lush * (0.005f + 0.03f * (site.jungle + site.orchard + coastal)))) return {{FloweringBush}};
    if (lot.Meets(lush * (0.06f * site.wooded + 0.05f * site.jungle + 0.04f * site.swamp))) return {{Fern, 0.8f, 1.5f}};
    if (lot.Meets(lush * (0.09f * site.jungle + 0.02f * coastal))) return {{Plantain, 0.8f, 1.5f}};
    if (lot.Meets(lush * 0.05f * site.savanna)) return {{Agave, 0.9f, 1.7f}};
    if (lot.Meets(lush * 0.035f * site.swamp)) return {{Toadstool, 0.6f, 1.5f}};
    if (site.slope < 0.15f && site.fromTread > 5 && lot.Meets(site.wooded * 0.006f)) return {{FallenLog}};
    if (site.slope < 0.25f && lot.Meets(site.wooded * 0.005f)) return {{Stump}};
    return {};
}

// Keeps one flag for each whole point of the map. It holds references to the list and the survey,
// so both must outlive it.
class Planter {
public:
    Planter(std::vector<Placement>& list, const Survey& land) : placements(list), survey(land) {
        for (const Placement& placement : placements) Claim(placement);
    }

    void Claim(const Area& area) {
        area.middle.ForEachPointNear(area.radius, 1, [&](glm::ivec2 point, Vec2 place) {
            if (area.middle.DistanceTo(place) <= area.radius + 0.5f) taken[IndexOf(point)] = true;
        });
    }

    void Scatter(float spacing, std::uint64_t seed, std::optional<Choice> (*choose)(const Site&, Lot)) {
        RandomGenerator plots(seed);
        ForEachPlot(spacing, {0, mapSize}, plots, [&](Vec2 place) {
            // Of its own, so that a change in one plot leaves all the others as they were.
            RandomGenerator random(plots.Index(1 << 30));
            // The plot's own seed is drawn before this can return, so a taken place uses up as
            // many numbers from plots as a free one. The lookup drops the fractions, {10.7, 20.3}
            // asking for point {10, 20}, and takes no account of the size of what might grow
            // there.
            if (taken[IndexOf(place)] || survey.IsOpenSea(place)) return;
            const Site site = survey.At(place);
            if (const std::optional<Choice> choice = choose(site, Lot(random))) Plant(*choice, site, random);
        });
    }

private:
    static constexpr int pointsPerSide = static_cast<int>(mapSize) + 1;

    static std::size_t IndexOf(glm::ivec2 point) { return static_cast<std::size_t>(point.y) * pointsPerSide + point.x; }

    void Claim(const Placement& placement) {
        Claim({OnMap(placement.transform.position), TypeOf(placement.kind).footprint * placement.transform.scale.x});
    }

    void Plant(const Choice& choice, const Site& site, RandomGenerator& random) {
        const PropType& type = TypeOf(choice.kind);
        const int variant = random.IntegerBetween(0, type.variants - 1);
        const float growth = random.Fraction();
        // Favours small sizes but still reaches both ends: for an Oak, from 0.8 to 1.4, a growth
        // of 0.5 gives a weight of 0.375 and so a scale of 1.025 instead of 1.1.
        const float scale = glm::mix(choice.smallest, choice.largest, growth * growth * 0.5f + growth * 0.5f);
        const float stretch = random.Between(0.92f, 1.12f);
        const float heading = random.Between(0, 360);
        const float warmth = 0.1f * random.Between(-1, 1) + 0.1f * Noise(OnMap(site.position), 45, 44);
        const float brightness = random.Between(0.93f, 1.1f);

        const bool isRock = type.nature == PropType::Rock;
        const Color tint = isRock ? Color{0.97f, 1, 1 - warmth * 0.5f, 1} : Color{1 + warmth * 1.3f, 1, 1 - warmth, 1};
        // So that its downhill side meets the ground.
        const float sunk = std::min(site.slope, 1.9f) * scale * type.footprint * (isRock ? 0.75f : 0.3f);
        placements.push_back(
            {choice.kind,
             variant,
             {site.position - Axis::up * sunk, FromEuler({0, heading, 0}), Vec3{1, stretch, 1} * scale},
             Shaded(tint, brightness)});
        Claim(placements.back());
    }

    std::vector<Placement>& placements;
    const Survey& survey;
    std::vector<bool> taken = std::vector<bool>(IndexOf({0, pointsPerSide}));
};

} // namespace

// The landmarks must be in the list by now, since Planter claims their ground as it is built, and
// the clearings must be claimed before the first pass. Rocks choose their ground first, and
// undergrowth gets what the others leave.
void PlantProps(std::vector<Placement>& placements, const Survey& survey, const Geography& geography) {
    Planter planter(placements, survey);
    for (const Area& clearing : geography.clearings) planter.Claim(clearing);
    planter.Scatter(9, 1, RockFor);
    planter.Scatter(4.5f, 2, BambooFor);
    planter.Scatter(6.4f, 3, TreeFor);
    planter.Scatter(3.4f, 4, UndergrowthFor);
}

} // namespace Tolvan
