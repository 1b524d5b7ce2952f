/*
 * Strews small things over the ground: plants, stones, and what lies on the shore or grows in the
 * water. StrewDetails visits the plots of a strip, surveys each one and lets DetailFor choose a
 * kind or nothing. It then stores a place, a turn, a size, a tint and a mesh number, which counts
 * through the list that DetailMeshes returns.
 */
#include "content/island/planting.h"
#include "content/models/ground_cover.h"
#include "content/shapes/noise.h"
#include "content/shapes/palette.h"

#include <optional>

namespace Tolvan {
namespace {

// In the same order as models below, since a kind's number finds its meshes.
enum Kind { Tuft, Flowers, Sprig, Reeds, LilyPads, Mushroom, Pebble, Shell, Wrack, Coral };

constexpr std::array models{Model::Tuft,     Model::Flowers, Model::Sprig, Model::Reeds, Model::LilyPads,
                            Model::Mushroom, Model::Pebble,  Model::Shell, Model::Wrack, Model::Coral};
constexpr int variants = 5;

// Depth can be below 0 here: fresh water is sent on from 0.25 above its surface, so reeds also
// stand on the bank. In the sea, nothing grows between 0.3 and 1 deep.
std::optional<Kind> WaterDetailFor(const Site& site, float drift, Lot lot) {
    const float depth = -site.aboveWater;
    if (!site.isFreshWater && depth > 1 && depth < 4 && lot.Meets(0.07f * drift)) return Coral;
    if (site.isFreshWater && depth < 0.4f && lot.Meets(0.25f + 0.7f * drift)) return Reeds;
    if (site.isFreshWater && depth >= 0.4f && lot.Meets(0.02f + 0.3f * drift)) return LilyPads;
    return {};
}

// The first kind whose chance is met wins, so the order matters: rare things are tried before the
// tufts, which would otherwise take most of their places.
std::optional<Kind> DetailFor(const Site& site, Lot lot) {
    if (site.slope > 0.8f || site.position.y > treeLine) return {};
    const float drift = site.Drift(9, 50, -0.05f);
    if (site.aboveWater < (site.isFreshWater ? 0.25f : -0.3f)) return WaterDetailFor(site, drift, lot);

    const bool isTideLine = site.aboveWater > 0.25f && site.aboveWater < 0.5f;
    const float dune = Ramp(1.1f, 1.6f, site.aboveWater) * Ramp(1, 3, site.fromTread);
    if (lot.Meets(site.sand * 0.13f)) return Shell;
    if (isTideLine && lot.Meets(site.sand * 0.4f)) return Wrack;
    if (lot.Meets(site.sand * dune * drift * 0.2f)) return Tuft;

    const float trodden = (1 - site.sand) * Ramp(2.6f, 2, site.fromTread);
    const float turf = (1 - site.sand) * Ramp(1.3f, 1.9f, site.fromTread);
    const float shade = std::max(site.wooded, site.jungle);
    // Flowers are likelier within 7 of a tread, and where drift is low, which is where tufts are
    // thinner.
    const float flowery = (site.fromTread < 7 ? 0.11f : 0.035f) + 0.4f * (1 - drift) * site.Drift(27, 51, 0);
    if (lot.Meets(0.012f + 0.05f * site.heights + 0.1f * trodden)) return Pebble;
    if (lot.Meets(turf * flowery * (1 - shade) * (1 - site.swamp))) return Flowers;
    if (lot.Meets(turf * (0.07f * shade + 0.14f * site.jungle))) return Sprig;
    if (lot.Meets(turf * 0.03f * (shade + site.swamp))) return Mushroom;
    // On flat, open turf the chance runs from 0.42 at drift 0 to 0.92 at drift 1.
    if (lot.Meets(turf * (0.42f + 0.5f * drift) * (1 - 0.2f * shade) * Ramp(0.7f, 0.3f, site.slope))) return Tuft;
    return {};
}

} // namespace

std::vector<MeshPtr> DetailMeshes() {
    std::vector<MeshPtr> meshes;
    for (const auto model : models)
        for (int variant = 0; variant < variants; ++variant) meshes.push_back(MeshOf(model, variant));
    return meshes;
}

void StrewDetails(std::vector<TerrainDetail>& details, const Survey& survey, Vec2 strip) {
    // Seeded by the strip's start alone, so a strip gets the same details each time it is strewn.
    RandomGenerator random(static_cast<std::uint64_t>(strip.x));
    ForEachPlot(1.6f, strip, random, [&](Vec2 place) {
        if (survey.IsOpenSea(place)) return;
        const Site site = survey.At(place);
        const std::optional<Kind> kind = DetailFor(site, Lot(random));
        if (!kind) return;

        // Flowers that draw 0 keep it and stay scattered; the others take their variant from the
        // noise of the place. A noise of 0.3 gives 2.3 * 5 = 11.5, so 11 % 5 = 1. The 2 keeps the
        // sum from going below 0.
        int variant = random.IntegerBetween(0, variants - 1);
        // Flowers of a colour keep together.
        if (kind == Flowers && variant != 0) variant = static_cast<int>((Noise(place, 40, 52) + 2) * 5) % variants;
        // Reeds, kind 3, in variant 2 are mesh 3 * 5 + 2 = 17. Braces evaluate from left to right,
        // so the two random numbers are drawn in a fixed order.
        TerrainDetail detail{site.position, random.Between(0, 360), random.Between(0.75f, 1.4f), Colors::white,
                             static_cast<std::uint16_t>(*kind * variants + variant)};
        if (kind == Tuft) detail.tint = Shaded(glm::mix(TurfColor(site), Palette::dryGrass, site.sand * 0.4f), 1.25f);
        // Lifts the pads from the bed to just over the surface: with the bed 0.6 under water they
        // rise by 0.64.
        if (kind == LilyPads) detail.position.y += 0.04f - site.aboveWater;
        details.push_back(detail);
    });
}

} // namespace Tolvan
