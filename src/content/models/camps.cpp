/*
 * Puts up huts, towers, fences and camp gear from rods, tubes, slabs and lathed walls. Small
 * builders for thatch, horns and painted masks are shared between the larger models, and fire,
 * cloth, boards and skulls come from the fittings. Many models reach below y = 0, so that uneven
 * ground leaves no gap under them. What blocks the way is given apart from what is seen, by unseen
 * boxes or by marking the main post solid.
 */
#include "content/models/camps.h"

#include "content/models/fittings.h"
#include "content/models/rocks.h"
#include "content/shapes/parts.h"

namespace Tolvan::Model {

using namespace Palette;

namespace {

constexpr auto post = Obstacle::Kind::Post;

// Shaggy, in overlapping tiers, with the poles poking through at the top.
Shape Thatch(float radius, float height, int seed, Form form) {
    // A plain cone from afar. As this returns first, the 0 that Pick is given below for the
    // distant form is never used.
    if (form.IsDistant()) return Lathe({{radius, 0}, {0, height}}, 6, Ends::Open).Paint(straw);
    Shape roof = Row(3, [&](float along) {
        // `along` is 0, 0.5 and 1 for the three tiers, which shrink to 1, 0.69 and 0.38 of the
        // radius: 3.4, 2.35 and 1.29 on a hut.
        const float outer = radius * (1 - 0.62f * along);
        // The first point closes the tier from below. The upper rim narrows to half, a quarter and
        // then 0 of the tier's radius, so that the last one ends in a tip. A tier is 0.47 of the
        // height tall but the next starts 0.29 higher, which makes them overlap.
        return Lathe({{0, 0.3f}, {outer, 0}, {outer * 0.5f * (1 - along), height * 0.47f}}, form.Pick(11, 6, 0),
                     Ends::Open)
            .Jitter(0.13f, seed)
            .Paint(glm::mix(straw, bark, 0.3f), straw)
            .Move({0, height * 0.58f * along, 0});
    });
    // The poles start on one side of the axis and lean over to the other, so that the four cross
    // near the peak. They are added after Mottle and keep an even colour.
    return roof.Mottle(0.08f, 2) + Around(4, [&](int) {
               return Tube({{{0, height * 0.8f, -0.15f}, 0.09f}, {{0.1f, height + 1.1f, 0.5f}, 0}}, 3).Paint(darkWood);
           });
}

Shape Horns() {
    return Tube({{{0.2f, 0, 0}, 0.13f}, {{0.75f, 0.1f, 0.1f}, 0.1f}, {{0.95f, 0.75f, 0.15f}, 0}}, 4)
        .Paint(Shaded(bone, 0.8f), bone)
        .Mirror();
}

Shape Mask(Color paint) {
    // One eye and one tooth; Mirror below gives the other pair.
    Shape eye = Slab({{0.07f, 0.55f}, {0.34f, 0.58f}, {0.36f, 0.78f}}, 0.06f).Paint(yellow).Glow(0.7f) +
                Slab({{0.1f, 0.34f}, {0.17f, 0.14f}, {0.24f, 0.34f}}, 0.1f).Paint(bone);
    // The block is 0.85 deep, so its front lies at 0.425. The face is moved to 0.43 to stand just
    // clear of it.
    return Block({0.95f, 1.05f, 0.85f}, 0.13f).Paint(Shaded(paint, 0.75f), paint) +
           (eye.Mirror() + Block({0.6f, 0.2f, 0.05f}).Paint(gloom).Move({0, 0.14f, 0})).Move({0, 0, 0.43f}) +
           Tube({{{0, 0.55f, 0.4f}, 0.12f}, {{0, 0.42f, 0.75f}, 0}}, 3).Paint(paint);
}

} // namespace

Shape GoblinHut(int variant, Form form) {
    Shape hut = Lathe({{2.5f, -0.8f}, {2.6f, 0.9f}, {2.25f, 2.5f}}, form.Pick(13, 7, 5), Ends::Open)
                    .Paint(darkWood, hide)
                    .Mottle(0.14f, 2);
    hut += Thatch(3.4f, 3.4f + 0.5f * Wobble(variant), variant, form)
               .Turn({3, 0, 4 * Wobble(variant, 1)})
               .Move({0, 2.15f, 0});
    if (!form.IsDistant()) {
        // The doorway is a dark slab against the wall. No hole is cut, and there is no inside.
        hut += Slab({{-0.7f, -0.2f}, {0.7f, -0.2f}, {0.55f, 1.4f}, {0, 1.85f}, {-0.55f, 1.4f}}, 0.5f)
                   .Paint(gloom)
                   .Move({0, 0, 2.42f});
        hut += Tube({{{0.9f, -0.2f, 2.8f}, 0.15f}, {{0.95f, 1.2f, 3.05f}, 0.13f}, {{0.3f, 2.3f, 3.45f}, 0}}, 4)
                   .Paint(bone)
                   .Mirror();
        hut += (Skull().Scale(1.7f) + Horns().Scale(0.7f)).Move({0, 2.85f, 2.9f});
    }
    // Two square boxes, one turned by 45 degrees, come closer to the round wall than one would.
    // They are added in every form, so that the hut blocks the same ground from near and far.
    return hut + Around(2, [](int index) { return Unseen({4.3f, 3, 4.3f}).Turn(index == 0 ? 0.0f : 45.0f); });
}

Shape Watchtower(int variant, Form form) {
    Shape tower = Around(4, [&](int) {
        // One corner leg and its unseen post. The leg leans in from 2.13 at y = -1 to 1.86 at y =
        // 3, the span of the post, which therefore stands upright at 2. The ground between the
        // legs stays open.
        Shape side = Rod({2.2f, -2, 2.2f}, {1.3f, 11.4f, 1.3f}, 0.19f) + Unseen({0.5f, 4, 0.5f}, post).Move({2, -1, 2});
        side +=
            Rod({-2, 2.6f, 1.95f}, {1.7f, 5.8f, 1.75f}, 0.1f) + Rod({1.7f, 5.4f, 1.75f}, {-1.5f, 8.6f, 1.55f}, 0.1f);
        // The side is painted before the boards are joined to it, or they would lose their own
        // colour.
        return side.Paint(darkWood, bark) + Boards({3.5f, 1.1f}, form.Pick(7, 2, 1), wood).Move({0, 8.6f, 1.75f});
    });
    tower += Block({3.9f, 0.2f, 3.9f}).Paint(darkWood).Move({0, 8.5f, 0}) +
             Thatch(2.9f, 2.6f, variant, form).Move({0, 11.1f, 0});
    // Starts at 13, inside the thatch, whose top is at 11.1 + 2.6 = 13.7.
    tower += Rod({0, 13, 0}, {0, 17, 0}, 0.06f).Paint(darkWood) + Pennant({3, 1.2f}, red).Move({0, 17, 0});
    return form.IsDistant()
               ? tower
               : tower + (Mask(red) + Horns().Move({0, 0.9f, 0})).Scale({1.3f, 1.3f, 0.6f}).Move({0, 8.2f, 1.9f});
}

Shape Stakes(int variant, Form form) {
    Shape stakes = Row(form.Pick(8, 6, 3), [&](float along) {
        const int index = static_cast<int>(along * 20);
        const Vec3 foot{along * 4 - 2, -1.5f, -0.3f};
        // Swapping the arguments of Wobble draws two different numbers from the same pair, so that
        // a stake's height does not follow its sideways lean.
        const Vec3 tip{foot.x + 0.25f * Wobble(index, variant), 2.3f + 0.5f * Wobble(variant, index),
                       0.6f + 0.3f * Wobble(index)};
        // The simpler forms have fewer stakes, so these are thicker to close the gaps, and a
        // single tapering tube stands for shaft and point.
        if (!form.IsFull()) return Tube({{foot, 0.36f}, {tip, 0}}, 3).Paint(darkWood, wood);
        const Vec3 neck = glm::mix(foot, tip, 0.86f);
        return Tube({{foot, 0.2f}, {neck, 0.17f}}, 4).Paint(darkWood, bark) +
               Tube({{neck, 0.17f}, {tip, 0}}, 4).Paint(index % 3 == 0 ? red : cutWood);
    });
    if (form.IsFull()) stakes += Rod({-2.2f, 0.9f, 0.45f}, {2.2f, 1.1f, 0.5f}, 0.07f).Paint(rope);
    return stakes + Unseen({4.4f, 3.2f, 0.6f}).Move({0, -1, 0.2f});
}

Shape Totem(int variant, Form form) {
    // Marked solid while it is still the bare pole, before masks, wings and horns are joined. The
    // distant form returns with the same obstacle.
    Shape totem = Lathe({{0.42f, -1}, {0.33f, 4}}, 6).Paint(darkWood, bark).Solid(post, 1.3f);
    if (form.IsDistant()) return totem;
    const std::array paints{red, jade, wood};
    totem += Row(3, [&](float along) {
        // The paints move on by one with each mask: variant 1 has jade at the foot, then wood,
        // then red. A negative variant would index before the array.
        return Mask(paints[(variant + static_cast<int>(along * 2)) % 3])
            .Scale(0.9f + 0.25f * along)
            .Turn(10 * Wobble(static_cast<int>(along * 2)))
            .Move({0, 0.9f + 2.15f * along, 0});
    });
    totem += Row(3, [](float along) {
                 // A wing of three feathers, fanned at -15, 10 and 35 degrees. The comparison with
                 // 0.5 is exact, as a float holds 0.5 without rounding.
                 return Frond({1.5f, 0.4f, 5 + 45 * along, 10, 2, 0})
                     .Paint(along == 0.5f ? yellow : red)
                     .Turn({0, 0, 90})
                     .Turn({0, 90, -15 + 50 * along})
                     .Move({0.4f, 3.1f, 0});
             }).Mirror();
    return totem + Horns().Move({0, 4.15f, 0}) + Skull().Scale(1.6f).Move({0, 4.55f, 0.1f});
}

// The pole leans by 0.05, so the cup and its fire are moved to (0.05, 2, 0), where it ends.
Shape Torch(int /*variant*/, Form /*form*/) {
    return Rod({0, -0.5f, 0}, {0.05f, 2, 0}, 0.06f).Paint(darkWood).Solid(post, 1.5f) +
           (Lathe({{0.06f, -0.2f}, {0.19f, 0.12f}}, 5).Paint(rope, gloom) + Fire(0.6f)).Move({0.05f, 2, 0});
}

Shape Campfire(int variant, Form /*form*/) {
    if (variant == 0) return Hearth();
    // Two legs that cross at y = 1.525, which leaves a fork above for the bar at 1.85.
    Shape spit =
        Rod({1.5f, -0.2f, 0.3f}, {1.4f, 2.1f, -0.1f}, 0.06f) + Rod({1.5f, -0.2f, -0.3f}, {1.4f, 2.1f, 0.1f}, 0.06f);
    // Mirrored first to get the legs at the other end. The bar already spans both sides and is
    // added after that.
    spit.Mirror() += Rod({-1.8f, 1.85f, 0}, {1.8f, 1.85f, 0}, 0.045f);
    // The scale applies to hearth and fire but not to the spit. The flames end at (0.85 * 1.05 +
    // 0.1) * 1.4 = 1.39, below the roast.
    return (Hearth() + Fire(1.05f).Move({0, 0.1f, 0})).Scale(1.4f) + spit.Paint(darkWood) +
           Lump({0.55f, 0.24f, 0.24f}).Paint(darkWood, clay).Move({0, 1.85f, 0}) + Unseen({1.6f, 1.2f, 1.6f});
}

Shape Tent(int /*variant*/, Form form) {
    // One slope, from the ground at x = 1.5 up to the ridge at x = 0. Cloth does not let its upper
    // edge sag, so the mirrored half meets it there without a gap.
    Shape tent = Cloth({{{1.5f, -0.1f, -1.6f}, {0, 1.7f, -1.5f}, {0, 2, 1.5f}, {1.5f, -0.1f, 1.6f}}},
                       {-0.12f, -0.1f, 0}, 0, form)
                     .Mirror();
    tent += Slab({{-1.3f, 0}, {1.3f, 0}, {0, 1.6f}}, 0.04f).Paint(Shaded(canvas, 0.55f)).Move({0, 0, -1.4f});
    tent +=
        (Rod({0, -0.2f, 1.5f}, {0, 2.3f, 1.5f}, 0.05f) + Rod({0, -0.2f, -1.5f}, {0, 2, -1.5f}, 0.05f)).Paint(darkWood);
    return tent + Rope({0, 2.1f, 1.5f}, {0.3f, -0.2f, 3.4f}, 0.1f, 0.02f).Paint(rope) + Unseen({2, 1.6f, 3});
}

Shape Signpost(int variant, Form /*form*/) {
    const auto arm = [](Color mark) {
        // The mark is thicker than the board, so that it stands out of the wood.
        return Slab({{-0.3f, -0.14f}, {0.75f, -0.15f}, {1, 0}, {0.75f, 0.15f}, {-0.3f, 0.13f}}, 0.06f).Paint(cutWood) +
               Slab({{0.5f, -0.09f}, {0.8f, 0}, {0.5f, 0.09f}}, 0.075f).Paint(mark);
    };
    // The arms are moved forward before they are turned, so that they swing around the post and
    // stay on its outside. Red and blue point 170 degrees apart in variant 0 and 100 in the
    // others.
    return Tube({{{0, -0.4f, 0}, 0.11f}, {{0, 2.35f, 0}, 0.085f}}, 5, Ends::Last).Paint(darkWood, wood).Solid(post) +
           arm(red).Move({0, 0, 0.1f}).Turn({0, -90, 4}).Move({0, 2, 0}) +
           arm(blue).Move({0, 0, 0.1f}).Turn({0, variant == 0 ? 80.0f : 10.0f, -5}).Move({0, 1.6f, 0}) +
           Stone({0.6f, 0.3f, 0.5f}, 1, Form(1));
}

Shape Cairn(int variant, Form form) {
    return Row(5,
               [&](float along) {
                   const int seed = variant + static_cast<int>(along * 9);
                   // Stones shrink to 0.32 of the lowest one's size, and the steps between them
                   // shrink too: their middles are at 0.12, 0.55, 0.91, 1.2 and 1.42. That keeps
                   // each sunk a little into the one below.
                   return Lump(Vec3{0.7f, 0.3f, 0.6f} * (1 - 0.68f * along), form.Pick(6, 4, 3))
                       .Jitter(0.04f, seed)
                       .Paint(glm::mix(rock, paleRock, 0.5f + 0.5f * Wobble(seed)))
                       .Move({0.06f * Wobble(seed, 1), 0.12f + along * (1.85f - 0.55f * along), 0});
               })
        .ShadeFoot(0.5f)
        .Solid(post, 0.7f);
}

} // namespace Tolvan::Model
