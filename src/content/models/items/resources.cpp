/*
 * Models raw and worked materials as small heaps, stacks and bundles. Recipes mostly define a
 * local lambda for one piece, such as a log or a bar, and then add several copies, each turned and
 * shifted. Colour goes on in layers, so a later PaintWhere or PaintTops overrides the coat beneath
 * it, and whatever is added afterwards keeps its own paint. The Form lowers the number of sides
 * and drops fine detail such as twigs and glints.
 */
#include "content/models/items/item_parts.h"
#include "content/models/items/items.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Tolvan::Model {

using namespace Palette;

namespace {

// A lumpy stone on the ground, with some faces picked out in the colour of what is in it.
Shape OreRock(Color seam, Color glint, Form form) {
    // Takes the colours as arguments so that iron and copper ore share one rock.
    Shape ore = Lump({0.12f, 0.085f, 0.1f}, form.Pick(6, 5, 4), form.Pick(3, 2, 2)).Jitter(0.018f).Paint(darkRock);
    // A face's place decides whether it shows the seam. The factor of 90 cuts the rock into cells
    // about 0.011 wide, so a middle at x 0.05 gives 4. The glints come later and are left out of
    // this.
    ore.PaintWhere(seam, [](Vec3 middle) {
        return Wobble(static_cast<int>(middle.x * 90), static_cast<int>(middle.z * 90)) > 0.2f;
    });
    if (!form.IsDistant())
        for (int index = 0; index < 4; ++index) {
            // Steps of 1.7 radians put the four glints at 0, 1.7, 3.4 and 5.1, short of a full
            // circle at 6.28, so none falls on another. Each also sits a little higher than the
            // last.
            const float angle = 1.7f * static_cast<float>(index);
            ore += Lump(Vec3{0.026f}, 4, 1)
                       .Jitter(0.005f)
                       .Paint(glint)
                       .Glow(0.15f)
                       .Move({0.08f * std::cos(angle), 0.05f + 0.012f * static_cast<float>(index),
                              0.065f * std::sin(angle)});
        }
    // The lift is less than the rock's half-height of 0.085, so it settles slightly into the
    // ground instead of balancing on a point.
    return ore.Mottle(0.05f).Move({0, 0.075f, 0});
}

} // namespace

Shape Wood(Form form) {
    const int sides = form.Pick(7, 5, 4);
    const auto log = [&](float length, float radius) {
        Shape piece = Rod({-length / 2, 0, 0}, {length / 2, 0, 0}, radius, sides).Jitter(0.004f).Paint(bark);
        // Picks out the sawn ends: on a log of 0.5 the limit is 0.24 and an end's middle is near
        // 0.25. The margin leaves room for the jitter of 0.004.
        return piece.PaintWhere(cutWood, [&](Vec3 middle) { return std::abs(middle.x) > length / 2 - 0.01f; });
    };
    // The third log nests in the groove. From the first log's axis to its own is 0.07 across and
    // 0.11 up, a distance of 0.13, which is the sum of the two radii.
    Shape wood = log(0.5f, 0.07f).Move({0, 0.07f, -0.07f}) + log(0.46f, 0.065f).Move({0.02f, 0.065f, 0.07f}) +
                 log(0.44f, 0.06f).Turn(8).Move({0, 0.18f, 0});
    if (!form.IsDistant()) wood += Rod({0.05f, 0.23f, 0}, {0.1f, 0.3f, 0.02f}, 0.015f, 4).Paint(bark);
    return wood;
}

Shape Stone(Form form) {
    Shape stone =
        Lump({0.13f, 0.085f, 0.11f}, form.Pick(7, 5, 4), form.Pick(3, 2, 2)).Jitter(0.02f).Paint(rock, paleRock);
    if (form.IsFull()) stone.Mottle(0.07f);
    return stone.Move({0, 0.075f, 0});
}

Shape Rope(Form form) {
    // A coil of three turns, rising as it winds.
    const int steps = form.Pick(36, 18, 9);
    std::vector<Joint> spine;
    // Runs one past the step count, so that the last joint completes the third turn.
    for (int step = 0; step <= steps; ++step) {
        // An angle in radians that grows to about 18.85. Over that the radius shrinks from 0.11 to
        // 0.074 and the height climbs from 0.018 to about 0.17. Each turn rises 0.05, more than
        // the rope's thickness of 0.036, so the turns stay apart.
        const float turn = 3 * 2 * std::numbers::pi_v<float> * static_cast<float>(step) / static_cast<float>(steps);
        const float radius = 0.11f - 0.012f * turn / (2 * std::numbers::pi_v<float>);
        spine.push_back({{radius * std::cos(turn), 0.018f + 0.008f * turn, radius * std::sin(turn)}, 0.018f});
    }
    Shape coil = Tube(spine, form.Pick(5, 4, 3), Ends::Both).Paint(Shaded(rope, 0.85f), rope);
    // The loose end starts at the coil's first joint.
    return coil + Rod({0.11f, 0.02f, 0}, {0.2f, 0.018f, 0.06f}, 0.017f, 4).Paint(rope);
}

Shape Fiber(Form form) {
    Shape bundle = Around(form.Pick(9, 6, 4), [](int index) {
        // The blades lean out from one root by about 14 degrees, varied by index. At that lean
        // they are 0.025 from the axis at height 0.1, which is inside the band that ties them.
        const float lean = 14 + 6 * Wobble(index, 5);
        return Blade({0, 0.42f + 0.05f * Wobble(index), 0}, 0.035f).Turn({lean, 0, 0});
    });
    bundle.Paint(leaf, dryGrass).TwoSided();
    return bundle + Lathe({{0.03f, 0.08f}, {0.032f, 0.13f}}, 5, Ends::Open).Paint(rope);
}

Shape Bamboo(Form form) {
    const auto cane = [&](float length) {
        Shape piece = Rod({0, 0, -length / 2}, {0, 0, length / 2}, 0.028f, form.Pick(6, 5, 4)).Paint(bamboo);
        if (!form.IsDistant())
            piece += Row(4, [&](float along) {
                // Rings mark the joints at even steps along the middle four fifths of the cane, at
                // -0.24, -0.08, 0.08 and 0.24 on one of 0.6. They are 0.004 wider than the cane,
                // so they show.
                return Rod({0, 0, (along - 0.5f) * length * 0.8f - 0.008f},
                           {0, 0, (along - 0.5f) * length * 0.8f + 0.008f}, 0.032f, 6)
                    .Paint(Shaded(moss, 0.85f));
            });
        return piece;
    };
    return cane(0.6f).Move({-0.035f, 0.028f, 0}) + cane(0.55f).Move({0.035f, 0.028f, 0.02f}) +
           cane(0.5f).Turn(6).Move({0, 0.08f, 0});
}

Shape Clay(Form form) {
    Shape clay = Lump({0.11f, 0.07f, 0.1f}, form.Pick(7, 5, 4), 2).Jitter(0.012f);
    // Flattens the top by pulling down everything above 0.04, as if the lump had been pressed. The
    // colour is qualified because the local shape has taken its name.
    clay.Warp([](Vec3 at) { return Vec3{at.x, std::min(at.y, 0.04f), at.z}; })
        .Paint(Shaded(Palette::clay, 0.8f), Palette::clay);
    return clay.Move({0, 0.06f, 0});
}

Shape IronOre(Form form) {
    return OreRock(Shaded(Palette::clay, 0.75f), steel, form);
}

Shape CopperOre(Form form) {
    return OreRock(jade, copper, form);
}

Shape IronIngot(Form form) {
    const auto bar = [&] {
        return Block({0.2f, 0.05f, 0.09f}, form.IsFull() ? 0.012f : 0).Taper(0.8f).Paint(Shaded(iron, 0.8f), steel);
    };
    // Two bars lie side by side with a gap of 0.01, and the third goes across them at 0.05, the
    // height of a bar.
    return bar().Move({0, 0, -0.05f}) + bar().Move({0, 0, 0.05f}) + bar().Turn(90).Move({0, 0.05f, 0});
}

Shape Leather(Form form) {
    // A hide rolled up and tied, its end hanging loose.
    const int sides = form.Pick(7, 5, 4);
    Shape roll = Rod({-0.2f, 0, 0}, {0.2f, 0, 0}, 0.07f, sides).Paint(hide);
    // The roll's ends lie at 0.2, so only they pass 0.19 and get the darker colour.
    roll.PaintWhere(Shaded(hide, 0.7f), [](Vec3 middle) { return std::abs(middle.x) > 0.19f; });
    roll += Row(2, [&](float along) {
        const float x = (along - 0.5f) * 0.24f;
        return Rod({x - 0.01f, 0, 0}, {x + 0.01f, 0, 0}, 0.075f, sides).Paint(rope);
    });
    // The flap starts at the roll's lowest level and reaches out to z 0.15. The final lift of 0.07
    // sets both roll and flap down on the ground.
    roll +=
        Sheet(2, 1, [](Vec2 at) { return Vec3{(at.x - 0.5f) * 0.36f, -0.07f + 0.015f * at.y, 0.07f + 0.08f * at.y}; })
            .Paint(Shaded(hide, 0.9f))
            .TwoSided();
    return roll.Move({0, 0.07f, 0});
}

Shape Bone(Form form) {
    const int sides = form.Pick(6, 4, 3);
    // Two overlapping lumps make the double knuckle at each end, centred just past the shaft's tip
    // so that the joint is hidden.
    const auto knob = [&](float x) {
        return Lump(Vec3{0.028f}, sides, 2).Move({x, 0, 0.018f}) + Lump(Vec3{0.028f}, sides, 2).Move({x, 0, -0.018f});
    };
    Shape bone = Rod({-0.14f, 0, 0}, {0.14f, 0, 0}, 0.018f, sides) + knob(-0.15f) + knob(0.15f);
    return bone.Paint(Shaded(Palette::bone, 0.88f), Palette::bone).Move({0, 0.03f, 0});
}

Shape Plank(Form form) {
    const auto board = [&](float length, int seed) {
        Shape piece = Block({length, 0.035f, 0.14f}, form.IsFull() ? 0.006f : 0).Paint(cutWood);
        if (form.IsFull()) piece.Mottle(0.08f, 2);
        // The seed differs from board to board, so the three are not roughened alike.
        return piece.Jitter(0.003f, seed);
    };
    return board(0.62f, 1) + board(0.58f, 2).Turn(12).Move({0.02f, 0.035f, 0.02f}) +
           board(0.6f, 3).Turn(-7).Move({-0.01f, 0.07f, -0.01f});
}

Shape Cloth(Form form) {
    const auto fold = [&](float width) {
        // The stripe is a trifle thicker and deeper than the fold and starts 0.001 lower, so it
        // stands out on every face instead of sharing one with the cloth.
        return Block({width, 0.04f, 0.22f}, form.IsFull() ? 0.015f : 0).Paint(canvas) +
               Block({0.05f, 0.042f, 0.224f}).Paint(blue).Move({width * 0.25f, -0.001f, 0});
    };
    return fold(0.32f) + fold(0.3f).Turn(4).Move({0, 0.04f, 0}) + fold(0.28f).Turn(-3).Move({0, 0.08f, 0});
}

Shape Flint(Form form) {
    Shape flint = Lump({0.08f, 0.04f, 0.055f}, form.Pick(5, 4, 3), 2).Jitter(0.012f).Paint(gloom, darkRock);
    flint.PaintTops(Shaded(darkRock, 1.25f), 0.85f);
    return flint.Move({0, 0.035f, 0}) +
           Lump({0.04f, 0.025f, 0.035f}, 4, 1).Jitter(0.008f).Paint(paleRock).Move({0.08f, 0.02f, 0.02f});
}

Shape Coal(Form form) {
    Shape coal;
    for (int index = 0; index < form.Pick(4, 3, 2); ++index) {
        const float angle = 2.2f * static_cast<float>(index);
        // The first lump sits in the middle and 0.03 higher; the others ring it at 0.07, with 2.2
        // radians from one to the next.
        const float out = index == 0 ? 0 : 0.07f;
        coal += Lump({0.055f, 0.045f, 0.05f}, form.Pick(5, 4, 3), 2)
                    .Jitter(0.012f, index)
                    .Paint(gloom, Shaded(darkRock, 0.55f))
                    .Move({out * std::cos(angle), 0.04f + (index == 0 ? 0.03f : 0), out * std::sin(angle)});
    }
    // A glint on the broken faces, so that black does not read as a hole.
    return coal.PaintTops(Shaded(darkRock, 0.8f), 0.9f);
}

Shape CopperIngot(Form form) {
    // Round cakes, as copper is cast in a bowl.
    const int sides = form.Pick(9, 7, 5);
    const auto cake = [&] {
        // The last point has no radius, which closes the top in a shallow dome. The cakes are
        // stacked 0.045 apart though each is 0.05 high, so they sink into one another a little.
        return Lathe({{0.075f, 0}, {0.09f, 0.025f}, {0.08f, 0.045f}, {0, 0.05f}}, sides)
            .Paint(Shaded(copper, 0.7f), copper);
    };
    return cake() + cake().Move({0.02f, 0.045f, 0.01f}) + cake().Scale(0.8f).Move({-0.01f, 0.09f, 0});
}

Shape SteelIngot(Form form) {
    // Longer and brighter than iron, laid crosswise in pairs, with a blue-cold edge.
    const auto bar = [&] {
        Shape piece = Block({0.26f, 0.04f, 0.07f}, form.IsFull() ? 0.015f : 0).Paint(Shaded(steel, 0.8f), steel);
        // Only faces low on the bar turn blue. A side's middle lies near 0.02, above the limit,
        // and keeps its steel colour.
        return piece.PaintWhere(glm::mix(steel, blue, 0.35f), [](Vec3 middle) { return middle.y < 0.015f; });
    };
    return bar().Move({0, 0, -0.045f}) + bar().Move({0, 0, 0.045f}) + bar().Turn(90).Move({-0.045f, 0.04f, 0}) +
           bar().Turn(90).Move({0.045f, 0.04f, 0});
}

Shape Hide(Form form) {
    // A pelt spread flat, fur side up, with its four legs and a tail.
    const std::vector<Vec2> body{{0, -0.17f},     {0.08f, -0.14f}, {0.1f, -0.05f},  {0.09f, 0.1f},   {0.05f, 0.16f},
                                 {-0.05f, 0.16f}, {-0.09f, 0.1f},  {-0.1f, -0.05f}, {-0.08f, -0.14f}};
    Shape pelt = Slab(body, 0.015f);
    const auto leg = [](Vec2 root, Vec2 tip) {
        // At right angles to the leg and half its width at the root, so a leg is 0.05 wide there
        // and 0.03 at the tip. Root and tip must differ, or there is no direction to normalise.
        const Vec2 across = 0.025f * glm::normalize(Vec2{tip.y - root.y, root.x - tip.x});
        std::vector<Vec2> outline{root - across, tip - across * 0.6f, tip + across * 0.6f, root + across};
        const Vec2 along = tip - root;
        // Slabs are cut anticlockwise.
        if (along.x * across.y - along.y * across.x < 0) std::ranges::reverse(outline);
        return Slab(outline, 0.012f);
    };
    for (const float side : {1.0f, -1.0f}) {
        pelt += leg({0.07f * side, 0.1f}, {0.16f * side, 0.17f});
        pelt += leg({0.07f * side, -0.1f}, {0.15f * side, -0.19f});
    }
    pelt += leg({0, -0.15f}, {0.02f, -0.25f});
    // Lays the upright outline flat. The bend and the paint for the tops come after it, as both
    // depend on which way is up.
    pelt.Turn({90, 0, 0}).Jitter(form.IsFull() ? 0.004f : 0);
    // Arches the pelt along its spine: it rises by 0.025 at x 0, about 0.019 at 0.1 and nothing at
    // 0.2, so the legs droop towards the ground.
    pelt.Warp([](Vec3 at) { return at + Vec3{0, 0.025f * (1 - 25 * at.x * at.x), 0}; });
    pelt.Paint(glm::mix(hide, darkWood, 0.45f)).PaintTops(glm::mix(hide, darkWood, 0.15f));
    if (form.IsFull()) pelt.Mottle(0.06f);
    return pelt.Move({0, 0.02f, 0});
}

Shape Crystal(Form form) {
    const int sides = form.Pick(6, 5, 4);
    const auto point = [&](float height, float radius) {
        // Straight sides for seven tenths of the height, then a taper to a point.
        return Lathe({{radius, 0}, {radius, height * 0.7f}, {0, height}}, sides).Paint(Shaded(crystal, 0.65f), crystal);
    };
    Shape cluster = point(0.22f, 0.035f) + point(0.14f, 0.025f).Turn({0, 0, 28}).Move({0.03f, 0, 0}) +
                    point(0.12f, 0.022f).Turn({-25, 0, -10}).Move({-0.02f, 0, 0.025f});
    // The glow is set before the stone at the foot is added, so the stone stays dull.
    return cluster.Glow(0.45f) + Lump({0.05f, 0.025f, 0.045f}, 5, 1).Jitter(0.008f).Paint(darkRock);
}

Shape Herb(Form form) {
    // A sprig of broad, veined leaves on one stem.
    Shape sprig = Rod({0, 0, 0}, {0, 0.2f, 0}, 0.005f, 3).Paint(leaf);
    const int leaves = form.Pick(6, 4, 3);
    // With six leaves the last one sits at 0.2, the tip of the stem, and they shrink from 0.09 to
    // 0.05 on the way up. Turning 137 degrees each time, close to the golden angle, keeps a leaf
    // from covering the one below.
    for (int index = 0; index < leaves; ++index) {
        const float height = 0.05f + 0.03f * static_cast<float>(index);
        sprig += Frond({0.09f - 0.008f * static_cast<float>(index), 0.06f, 35, 40, 2, 0.35f})
                     .Paint(Shaded(jungleLeaf, 0.85f), lightLeaf)
                     .Turn(static_cast<float>(index) * 137)
                     .Move({0, height, 0});
    }
    return sprig.TwoSided();
}

Shape Brick(Form form) {
    const auto brick = [&](int seed) {
        // A seed for each brick, so that the four are not chipped alike.
        Shape piece = Block({0.2f, 0.06f, 0.1f}, form.IsFull() ? 0.008f : 0).Jitter(0.003f, seed);
        return piece.Paint(Shaded(Palette::clay, 0.8f), glm::mix(Palette::clay, red, 0.3f));
    };
    return brick(1).Move({-0.052f, 0, 0}).Turn(90) + brick(2).Move({0.052f, 0, 0}).Turn(90) +
           brick(3).Move({0, 0.06f, -0.052f}) + brick(4).Move({0, 0.06f, 0.052f});
}

} // namespace Tolvan::Model
