/*
 * Grows garden plants in three stages. `CropPlant` gives stage 0 to the shared sprout and hands
 * later stages to one builder per crop, which makes a small plant for 1 and a larger one for 2.
 * Fruit and flowers are added at exactly 2, so a higher number would give a large plant without
 * them.
 */
#include "content/models/crops.h"

#include "content/models/ground_cover.h"
#include "content/shapes/palette.h"
#include "content/shapes/parts.h"

namespace Tolvan::Model {

using namespace Palette;

namespace {

// Two seed leaves on a short stem, the same for every crop but for their green.
Shape Sprout(Color green) {
    Shape sprout = Rod({0, 0, 0}, {0, 0.05f, 0}, 0.006f, 3).Paint(green);
    sprout += Around(2, [&](int) { return Frond({0.06f, 0.035f, 30, 20, 1, 0}).Move({0, 0.05f, 0}); })
                  .Paint(glm::mix(green, lightLeaf, 0.5f))
                  .TwoSided();
    return sprout;
}

// Called with a stage of 1 or more. Leaves and berries are placed in parts of `size`, so that they
// stay on the bush when it changes.
Shape BerryBush(int stage) {
    const float size = stage == 1 ? 0.07f : 0.11f;
    Shape bush =
        Lump({size, size * 0.85f, size}, 6, 2).Jitter(0.012f, stage).Paint(darkLeaf, leaf).Move({0, size * 0.7f, 0});
    bush += Around(6,
                   [&](int index) {
                       // The extra 17 degrees per leaf break up the even spacing that Around
                       // gives.
                       return Frond({size * 0.9f, size * 0.5f, 40, 40, 1, 0})
                           .Turn(static_cast<float>(index) * 17)
                           .Move({0, size * 0.9f, 0});
                   })
                .Paint(lightLeaf)
                .TwoSided();
    if (stage == 2)
        bush += Around(7, [&](int index) {
            // Berries sit at three heights in turn: with a size of 0.11, at 0.077, 0.095 and
            // 0.114.
            const float up = 0.5f + 0.12f * static_cast<float>(index % 3);
            return Lump(Vec3{0.018f}, 4, 1).Paint(red).Glow(0.15f).Move({0, size * up * 1.4f, size * 0.85f});
        });
    // Called on the joined plant, so that the berries sway with the leaves.
    return bush.Sway(0.01f);
}

Shape CornStalk(int stage) {
    const float height = stage == 1 ? 0.22f : 0.42f;
    Shape corn = Rod({0, 0, 0}, {0, height, 0}, 0.012f, 4).Paint(glm::mix(leaf, straw, 0.3f));
    corn += Around(stage == 1 ? 3 : 5,
                   [&](int index) {
                       // Leaves climb the stalk in steps of 0.15 of its height: three reach 0.55
                       // of it, and five reach 0.85. A sixth would sit at the very top, among the
                       // tassel.
                       const float at = height * (0.25f + 0.15f * static_cast<float>(index));
                       return Frond({height * 0.55f, 0.035f, 35, 80, 2, 0})
                           .Turn(static_cast<float>(index) * 40)
                           .Move({0, at, 0});
                   })
                .Paint(leaf, lightLeaf)
                .TwoSided();
    if (stage == 2) {
        // A cob is tilted, moved out from the stalk and only then turned around it. Turned before
        // the move, both cobs would end up on the same side.
        for (const float turn : {30.0f, 210.0f})
            corn += Lathe({{0.004f, 0}, {0.022f, 0.03f}, {0.018f, 0.09f}, {0, 0.11f}}, 5)
                        .Paint(yellow, glm::mix(yellow, white, 0.3f))
                        .Turn({25, 0, 0})
                        .Move({0, height * 0.5f, 0.02f})
                        .Turn(turn);
        corn += Around(4, [&](int) { return Rod({0, 0, 0}, {0.03f, 0.06f, 0}, 0.003f, 3); })
                    .Paint(straw)
                    .Move({0, height, 0});
    }
    return corn.Sway(0.02f);
}

Shape HerbTuft(int stage) {
    const float length = stage == 1 ? 0.08f : 0.13f;
    Shape herb = Around(stage == 1 ? 5 : 8,
                        [&](int index) {
                            // Every other frond is 15 degrees off, at 55 and 70, which keeps the
                            // tuft from looking like a neat ring.
                            return Frond({length, length * 0.4f, 55 + static_cast<float>(index % 2) * 15, 50, 2, 0.2f});
                        })
                     .Paint(deepLeaf, jade)
                     .TwoSided();
    if (stage == 2) herb += Around(5, [&](int) { return Bloom(0.02f, violet).Move({0, 0.1f, 0.04f}); });
    return herb.Sway(0.01f);
}

} // namespace

Shape CropPlant(Crop crop, int stage) {
    // Negative stages count as a sprout too, so the builders below never see one.
    if (stage <= 0) return Sprout(crop == Crop::Herb ? jade : leaf);
    switch (crop) {
    case Crop::Berries: return BerryBush(stage);
    case Crop::Corn: return CornStalk(stage);
    case Crop::Herb: return HerbTuft(stage);
    }
    // Reached with a value outside the enum. The shape is then empty.
    return {};
}

} // namespace Tolvan::Model
