/*
 * Builds rocks, cliffs, an arch, ore, a waterfall and dead wood. Stone is the common part: it
 * makes a seeded block of about unit size and stretches it to the size asked for, and the larger
 * pieces are heaps of such blocks. Callers then repaint it, add moss and attach crystals or
 * bushes, in that order where the additions must keep their own colours. Solid is called here on
 * the log and the stump, before any trimmings are joined.
 */
#include "content/models/rocks.h"

#include "content/models/ground_cover.h"
#include "content/models/plants.h"
#include "content/shapes/palette.h"
#include "content/shapes/parts.h"

#include <cmath>

namespace Tolvan::Model {

using namespace Palette;

Shape Stone(Vec3 size, int seed, Form form) {
    // The profile is about 1 wide and 1 high and starts at -0.3, so after scaling three tenths of
    // the height lies below the ground: a stone 9 high reaches down to -2.7. Pick's first number
    // is never used, since the full form takes the other branch.
    Shape stone = form.IsFull() ? Lathe({{0.4f, -0.3f}, {0.52f, 0.25f}, {0.45f, 0.72f}, {0.26f, 0.98f}}, 6)
                                : Lathe({{0.6f, -0.3f}, {0.4f, 0.9f}}, form.Pick(0, 5, 3));
    const Vec2 slant{0.25f * Wobble(seed), 0.25f * Wobble(seed, 1)};
    stone.Jitter(0.075f, seed).Warp([&](Vec3 point) {
        // Tilts the top more the higher a point is, and leaves the level y = 0 where it was.
        return point + Axis::up * (point.y * glm::dot(slant, OnMap(point)));
    });
    // The turn comes before the scaling, so the size keeps to the x and z axes whatever the seed.
    // The other way round, a long stone would point in a random direction.
    stone.Turn(60 * Wobble(seed, 2))
        .Scale(size)
        .Paint(glm::mix(darkRock, rock, 0.45f), glm::mix(warmRock, paleRock, 0.7f));
    return form.IsFull() ? stone.Mottle(0.05f) : stone;
}

Shape Boulder(int variant, Form form) {
    Shape boulder = Stone({2.1f, 1.25f + 0.3f * Wobble(variant, 4), 1.7f}, variant, form);
    // The small companion uses Form(1) even beside a full boulder, which saves detail.
    if (form.IsFull()) boulder += Stone({0.9f, 0.45f, 0.75f}, variant + 9, Form(1)).Move({1.05f, 0, 0.6f});
    return boulder;
}

Shape MossyBoulder(int variant, Form form) {
    // The offset of 5 keeps a mossy boulder from being the plain one of the same variant with moss
    // on it.
    return Boulder(variant + 5, form).PaintTops(moss, 0.5f);
}

Shape Crag(int variant, Form form) {
    Shape crag = Stone({6, 9, 5}, variant, form);
    if (!form.IsDistant()) crag += Stone({4.4f, 6, 4}, variant + 4, form).Turn({0, 0, -7}).Move({3.1f, -0.5f, 0.8f});
    if (form.IsFull()) crag += Stone({3.4f, 3.8f, 3.2f}, variant + 8, form).Move({-2.1f, -0.5f, 1.4f});
    // Variant 3 stays bare rock.
    return variant == 3 ? crag : crag.PaintTops(moss, 0.8f);
}

Shape RockArch(int variant, Form form) {
    // Both feet go down to -4, so the arch still stands on something when set in water or on
    // uneven ground. At y = 1 to 2 the gap between the legs is about 8 wide, and the crown's
    // underside is near 8.9.
    Shape arch = Tube({{{-7.5f, -4, 0}, 4.2f},
                       {{-6.6f, 2, 0}, 3.1f},
                       {{-5.8f, 6.5f, 0.4f}, 2.6f},
                       {{-3, 10, 0}, 2.5f},
                       {{1, 10.8f, -0.3f}, 1.9f},
                       {{4.6f, 9, 0}, 2},
                       {{6.4f, 5, 0.3f}, 2.1f},
                       {{7, 1, 0}, 2.5f},
                       {{7.4f, -4, 0}, 3.5f}},
                      form.Pick(7, 5, 4));
    arch.Jitter(0.55f, variant).Paint(rock, glm::mix(warmRock, sandstone, 0.7f)).PaintTops(grass, 0.72f).Mottle();
    if (form.IsDistant()) return arch;
    arch += Stone({5, 4, 5}, variant, form).Move({-10, -1, 1.5f});
    for (const Vec3 place : {Vec3{-3.9f, 10.7f, 0}, {-1.8f, 11.5f, 0.2f}, {2.6f, 10.9f, 0}})
        arch += Bush(variant, Form(1)).Scale({1.3f, 1.35f, 1.3f}).Move(place);
    return arch;
}

Shape Crystals(int variant, Form form) {
    // Variants 0, 1 and 2 give copper, crystal and gold, and 3 starts again. The variant must not
    // be negative, as the remainder would then be negative too.
    const Color ore = std::array{copper, crystal, gold}[variant % 3];
    const auto shard = [&](float length) {
        return Lathe({{0.13f, -0.5f}, {0.22f, length}, {0, length + 0.35f}}, form.Pick(5, 3, 3), Ends::Open)
            .Paint(Shaded(ore, 0.6f), glm::mix(ore, white, 0.25f));
    };
    return (shard(1.3f) + Around(form.Pick(5, 3, 0),
                                 [&](int index) {
                                     // Length and tilt take the same two seeds in opposite order,
                                     // so long shards do not all lean alike.
                                     return shard(0.75f + 0.3f * Wobble(variant, index))
                                         .Turn({40 + 14 * Wobble(index, variant), 0, 0})
                                         .Move({0, 0, 0.1f});
                                 }))
        .Glow(0.45f);
}

Shape OreSeam(int variant, Form form) {
    // This Paint replaces the colours Stone gave itself; the crystals join later and keep theirs.
    return Stone({2.6f, 1.1f, 2.2f}, variant, form).Paint(Shaded(darkRock, 0.85f), rock) +
           Crystals(variant, form).Turn({10, 0, 0}).Move({0, 0.9f, 0});
}

Shape Waterfall(int variant, Form form) {
    // The stones' seeds are fixed numbers, so the cliff fits the water in every variant; the
    // variant reaches nothing but the bush.
    Shape cliff =
        Stone({8, 9.4f, 7}, 4, form).Move({0, 0, -5.4f}) + Stone({5.5f, 12, 7}, 1, form).Move({3.9f, 0, -4.8f}) +
        Stone({5.5f, 10.8f, 7}, 2, form).Move({-3.9f, 0, -4.8f}) + Stone({10, 13, 7}, 6, form).Move({0, 0, -8.5f});
    if (!form.IsDistant())
        cliff += Stone({5, 5, 5}, 3, form).Move({6.4f, 0, -2.4f}) +
                 Stone({4.4f, 3.4f, 4.4f}, 5, form).Move({-5.6f, 0, -1.4f}) +
                 Bush(variant, Form(1)).Scale(1.5f).Move({-3.7f, 10.2f, -4.6f});
    cliff.PaintTops(moss, 0.6f);

    const Shape water = Sheet(form.Pick(6, 2, 1), form.Pick(6, 4, 2), [](Vec2 at) {
        const float fallen = 1 - at.y;
        // From lip to pool, y goes from 9.54 to -0.36, just under the surface, z from -5.5 to
        // about 0, and the width from 2.2 to 3.4. Halfway, y is still 7.07: the water runs forward
        // first and then plunges. The last term bulges the middle forward by 0.125.
        return Vec3{(0.5f - at.x) * (2.2f + 1.2f * fallen), waterfallLip.y * (1.06f - 1.1f * fallen * fallen),
                    -5.5f * (1 - std::sqrt(fallen)) + 0.5f * at.x * (1 - at.x)};
    });
    return cliff + Shape(water)
                       .Paint(white, crystal)
                       .Mottle(0.08f, 2)
                       .Glow(0.15f)
                       .TwoSided()
                       .LightFromAbove()
                       .Sway(0.12f, waterfallLip);
}

Shape FallenLog(int variant, Form form) {
    Shape log = Tube({{{0, 0.3f, -2.3f}, 0.48f}, {{0.15f, 0.26f, 0}, 0.42f}, {{0, 0.2f, 2.3f}, 0.36f}},
                     form.Pick(7, 3, 3), Ends::Both);
    // The end faces lie at z = 2.3 and -2.3, while the middles of the side faces are much nearer
    // the centre, so the test at 2.2 picks the ends. It runs last to cover any moss there.
    log.Paint(darkWood, bark).PaintTops(moss, 0.8f).PaintWhere(cutWood, [](Vec3 middle) {
        return std::abs(middle.z) > 2.2f;
    });
    // Set before the broken branch and the mushroom are added, so these do not enlarge the
    // obstacle.
    log.Solid(Obstacle::Kind::Box, 0.9f);
    if (!form.IsFull()) return log;
    return log.Mottle() + Rod({0, 0.4f, 0.7f}, {0.6f, 1.15f, 1.1f}, 0.12f).Paint(bark) +
           Mushroom(variant, form).Scale(1.5f).Move({-0.1f, 0.62f, -1.1f});
}

Shape Stump(int variant, Form form) {
    Shape stump = Lathe({{0.75f, -0.2f}, {0.46f, 0.25f}, {0.42f, 0.75f}}, form.Pick(7, 4, 3)).Jitter(0.05f, variant);
    return stump.Paint(darkWood, bark).PaintTops(cutWood, 0.9f).Solid(Obstacle::Kind::Box, 0.55f);
}

Shape Driftwood(int variant, Form form) {
    // Both limbs start from this point, so the side branch stays attached wherever the seed moves
    // it.
    const Vec3 knot{0.3f * Wobble(variant), 0.2f, 0};
    Shape branch =
        Tube({{{0, 0.05f, -1.5f}, 0.2f}, {knot, 0.16f}, {{-0.4f, 0.05f, 1.7f}, 0.06f}}, form.Pick(5, 3, 3), Ends::Both);
    if (form.IsFull()) branch += Tube({{knot, 0.11f}, {{0.6f, 0.55f, 0.6f}, 0.07f}, {{0.7f, 0.95f, 1.2f}, 0}}, 4);
    return branch.Paint(Shaded(driftwood, 0.8f), paleBark);
}

} // namespace Tolvan::Model
