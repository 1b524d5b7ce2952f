/*
 * Builds the low plants as rings of fronds, lumps or blooms around an upright axis. Both bushes
 * come from one shared shrub and differ in colours and blossoms. The variant seeds the small
 * irregularities, and in places picks a colour, so the same variant and form give the same plant.
 * As the form gets coarser, rings hold fewer pieces, which are often made broader to keep the
 * outline full.
 */
#include "content/models/plants.h"

#include "content/models/ground_cover.h"
#include "content/shapes/palette.h"
#include "content/shapes/parts.h"

namespace Tolvan::Model {

using namespace Palette;

namespace {

Shape Shrub(int variant, Form form, Color shade, Color sunlit) {
    // The distant form takes the plain cone, so the last numbers given to Pick in the other branch
    // are never used.
    Shape shrub = form.IsDistant()
                      ? Lathe({{1.5f, 0}, {0, 1.5f}}, 5, Ends::Open)
                      : Lump(Vec3{1, 0.9f, 1} * form.Pick(1.0f, 1.2f, 0.0f), form.Pick(6, 5, 0)).Move({0, 0.5f, 0});
    if (form.IsFull())
        shrub += Around(3, [&](int index) {
            return Lump(Vec3{0.68f, 0.58f, 0.68f} * (1 + 0.2f * Wobble(variant, index))).Move({0, 0.25f, 0.85f});
        });
    // Faces below the ground are dropped before the jitter, while their heights are still those of
    // the smooth lumps.
    shrub.Cut([](Vec3 middle) { return middle.y < -0.05f; }).Jitter(0.11f, variant).Paint(shade, sunlit);
    // Mottle comes before the fronds are added, so it touches the lumps alone.
    if (form.IsFull())
        shrub.Mottle() += Around(14, [&](int index) {
            const float tilt = 52 + 30 * Wobble(variant, index, 2);
            // A frond is pushed out to the shrub's surface and then tipped over by its tilt, so it
            // points away from the middle. Upright ones are lighter: a tilt of 52 takes 0.68 of
            // the sunlit colour, one of 82 only 0.38.
            return Frond({0.6f, 0.3f, 65, 70, 2, 0})
                .Paint(glm::mix(shade, sunlit, 1.2f - tilt / 100))
                .Move({0, 0.85f + tilt / 400, 0})
                .Turn({tilt * 0.85f, 0, 0})
                .Move({0, 0.3f, 0});
        });
    return shrub.LightFromAbove(0.3f).Sway(0.04f);
}

} // namespace

Shape Bush(int variant, Form form) {
    return Shrub(variant, form, glm::mix(darkLeaf, leaf, 0.4f), lightLeaf);
}

Shape FloweringBush(int variant, Form form) {
    Shape bush = Shrub(variant, form, darkLeaf, glm::mix(jungleLeaf, lightLeaf, 0.3f));
    // A distant bush gets a count of 0 and so no blooms.
    return bush + Around(form.Pick(11, 4, 0), [&](int index) {
               const float tilt = 50 + 28 * Wobble(variant, index);
               Shape bloom = Bloom(0.13f, PetalColor(variant + 2));
               // Turn changes the shape it is called on, so a copy is turned to lay a second set
               // of petals between the first.
               if (form.IsFull()) bloom += Shape(bloom).Turn(45);
               return bloom.Move({0, 1.08f + tilt / 900, 0}).Turn({tilt, 0, 0}).Move({0, 0.22f, 0});
           });
}

Shape Fern(int variant, Form form) {
    return Around(form.Pick(8, 5, 3),
                  [&](int index) {
                      // Alternate fronds rise at two different angles, which gives the ring an
                      // inner and an outer layer.
                      return Frond({1.6f + 0.25f * Wobble(variant, index), form.Pick(0.62f, 0.55f, 0.8f),
                                    index % 2 == 0 ? 76.0f : 55.0f, 90, form.Pick(4, 2, 2),
                                    form.Pick(0.15f, 0.0f, 0.0f), form.IsFull()});
                  })
        .Paint(darkLeaf, glm::mix(jungleLeaf, lightLeaf, 0.5f))
        .Sway(0.07f);
}

Shape Plantain(int variant, Form form) {
    Shape leaves = Around(form.Pick(7, 5, 3), [&](int index) {
        return Frond({2.7f + 0.4f * Wobble(variant, index), form.Pick(0.9f, 1.05f, 1.4f),
                      index % 2 == 0 ? 85.0f : 58.0f, 100, form.Pick(4, 3, 2), form.Pick(-0.2f, 0.0f, 0.0f)});
    });
    leaves.Paint(darkLeaf, glm::mix(jungleLeaf, lightLeaf, 0.6f)).Sway(0.14f).Move({0, 1.2f, 0});
    // The stem narrows to radius 0 at its top, so it needs no cap there.
    return leaves + Lathe({{0.22f, -0.2f}, {0, 2.4f}}, form.Pick(5, 3, 3), Ends::Open).Paint(moss, bamboo);
}

Shape Agave(int variant, Form form) {
    return Around(form.Pick(11, 6, 3),
                  [&](int index) {
                      // Leaves cycle through the angles 32, 56 and 80, so even the distant form
                      // with three leaves shows each once.
                      return Frond({1.15f + 0.2f * Wobble(variant, index), form.Pick(0.26f, 0.34f, 0.5f),
                                    32 + 24 * static_cast<float>(index % 3), 15, 2, form.Pick(-0.3f, 0.0f, 0.0f)});
                  })
        .Paint(needles, glm::mix(jade, white, 0.35f));
}

Shape Toadstool(int variant, Form form) {
    const auto one = [&](float size) {
        const int sides = form.Pick(7, 4, 3);
        // The profile starts and ends on the axis, which closes the cap although its ends are left
        // open.
        Shape cap = Lathe({{0, 0.8f}, {0.62f, 0.74f}, {0.42f, 1.05f}, {0, 1.15f}}, sides, Ends::Open);
        cap.Paint(variant % 2 == 0 ? violet : orange, blossom).Glow(0.45f);
        // Scaling comes last, so cap and stem keep their proportions and stay joined at any size.
        return (cap + Lathe({{0.18f, -0.1f}, {0.1f, 0.85f}}, form.Pick(5, 3, 3), Ends::Open).Paint(lichen, bone))
            .Scale(size);
    };
    Shape clump = one(1).Turn({6, 0, 0});
    if (form.IsFull()) clump += one(0.55f).Turn({0, 0, -16}).Move({0.5f, 0, 0.2f});
    return clump;
}

} // namespace Tolvan::Model
