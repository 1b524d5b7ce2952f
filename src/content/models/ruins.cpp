/*
 * Builds what is left of old stone buildings: columns, an arch, a wall, statues, paving and
 * standing stones. Blocks, lathed drums and masonry are stacked by hand-matched heights, so a
 * changed height must be followed in whatever rests on it. Columns and statues pass through
 * Weathered, which roughens the full form and darkens the foot in every form. Glowing or coloured
 * inlays are added after the main paint so that it does not cover them.
 */
#include "content/models/ruins.h"

#include "content/models/fittings.h"
#include "content/models/rocks.h"
#include "content/shapes/parts.h"

namespace Tolvan::Model {

using namespace Palette;

namespace {

Shape Drum(float radius, float height, Form form) {
    return Lathe({{radius, 0}, {radius * 0.97f, height}}, form.Pick(8, 5, 4), Ends::Both).Paint(sandstone);
}

Shape Weathered(Shape shape, Form form) {
    // The shape arrives by value, so the jitter changes this function's own copy.
    return (form.IsFull() ? shape.Jitter(0.025f).Mottle(0.05f, 2) : shape).ShadeFoot(1.6f, 0.76f);
}

} // namespace

Shape Column(int variant, Form form) {
    // Variant 0 has five drums and a capital; 1, 2 and 3 have three, two and four. The variant
    // must not be negative, since it picks from an array.
    const int drums = std::array{5, 3, 2, 4}[variant % 4];
    Shape column = Block({1.6f, 0.9f, 1.6f}, form.Pick(0.1f, 0.0f, 0.0f)).Paint(sandstone).Solid().Move({0, -0.4f, 0});
    // Drums are 1.1 high and start at 0.5, on top of the sunken base. Each is 0.015 narrower than
    // the one below and slightly off centre, and the second is a different colour.
    for (int drum = 0; drum < drums; ++drum)
        column += Drum(0.6f - 0.015f * static_cast<float>(drum), 1.1f, form)
                      .Paint(drum == 1 ? glm::mix(clay, sandstone, 0.25f)
                                       : Shaded(sandstone, 1 + 0.06f * Wobble(drum, variant)))
                      .PaintTops(moss)
                      .Move({0.04f * Wobble(variant, drum), 0.5f + 1.1f * static_cast<float>(drum), 0});
    // The capital sits at 6 = 0.5 + 5 * 1.1, so it fits five drums and no other count.
    if (variant % 4 == 0)
        column += Block({1.15f, 0.6f, 1.15f}).Taper(1.45f).Paint(jade).PaintTops(sandstone).Move({0, 6, 0});
    else
        column += Stone({1, 0.5f, 1}, variant, Form(1))
                      .Paint(sandstone)
                      .Move({0, 0.55f + 1.1f * static_cast<float>(drums), 0});
    // The obstacle is added after the weathering, so it stays a straight post. Its height follows
    // the number of drums: 6.1 for five.
    return Weathered(column, form) +
           Unseen({1.2f, 1.1f * static_cast<float>(drums) + 0.6f, 1.2f}, Obstacle::Kind::Post);
}

Shape FallenColumn(int variant, Form form) {
    return Weathered(Row(3,
                         [&](float along) {
                             // The places 0, 0.5 and 1 become the seeds 0, 1 and 2.
                             const int seed = static_cast<int>(along * 2);
                             // Moss is painted once the drum lies on its side, so it grows on what
                             // is now the upper side. The drums are 1.6 apart and 1.3 long, which
                             // leaves gaps between them.
                             return Drum(0.58f, 1.3f, form)
                                 .Solid(Obstacle::Kind::Box, 0.85f)
                                 .Turn({90, 16 * Wobble(seed, variant), 0})
                                 .PaintTops(moss, 0.9f)
                                 .Move({0.3f * Wobble(variant, seed), 0.4f, along * 3.2f - 2.2f});
                         }),
                     form);
}

Shape Archway(int /*variant*/, Form form) {
    // The opening narrows in steps: the pillars' inner faces are at 3, the first ledge's at 2.2
    // and the second's at 1.2. Each layer starts where the one below ends, at 5.6, 6.3 and 7.
    Shape side = Masonry({1.8f, 6.4f, 1.8f}, {1, 0.8f}, sandstone, form).Solid().Move({3.9f, -0.8f, 0}) +
                 Block({2.8f, 0.7f, 2.1f}, 0.1f).Paint(clay).Move({3.6f, 5.6f, 0}) +
                 Block({3.6f, 0.7f, 1.9f}, 0.1f).Paint(sandstone).Move({3, 6.3f, 0});
    Shape arch = side.Mirror() + Block({10.6f, 0.9f, 2.3f}, 0.15f).Paint(sandstone).PaintTops(moss).Move({0, 7, 0});
    // The lintel is 2.3 deep, the jade disc 2.5 and the gold one 2.7, so each stands out 0.1 from
    // the last on both faces, without surfaces that coincide.
    arch += Lathe({{1.1f, -1.25f}, {1.1f, 1.25f}}, 8, Ends::Both).Paint(jade).Turn({90, 0, 0}).Move({0, 7.6f, 0}) +
            Lathe({{0.55f, -1.35f}, {0.55f, 1.35f}}, 8, Ends::Both).Paint(gold).Turn({90, 0, 0}).Move({0, 7.6f, 0});
    return arch.ShadeFoot(2, 0.76f);
}

Shape RuinedWall(int variant, Form form) {
    Shape wall = Row(5, [&](float along) {
        // The wall falls away along x. Without the wobble the five pieces have 5, 4, 4, 3 and 3
        // courses; the cast drops the fraction, so heights stay whole courses of 0.7.
        const int courses =
            3 + static_cast<int>(2.6f * (1 - along) + 1.2f * Wobble(variant, static_cast<int>(along * 4)));
        return Masonry({1.4f, 0.7f * static_cast<float>(courses), 1}, {1.4f, 0.7f}, sandstone, form)
            .PaintTops(moss)
            .Solid()
            .Move({along * 5.6f - 2.8f, -1, 0});
    });
    return wall.ShadeFoot(1.5f, 0.76f) +
           Block({1.2f, 0.65f, 0.8f}, 0.06f).Paint(sandstone).Turn({8, 30, 5}).Move({3.2f, -0.25f, 1.5f});
}

Shape StoneHead(int /*variant*/, Form form) {
    const float bevel = form.Pick(0.25f, 0.25f, 0.0f);
    Shape head = Block({2.4f, 4, 2.2f}, bevel).Taper(0.88f).Solid() +
                 Block({2.3f, 0.45f, 0.7f}, bevel / 2).Move({0, 2.85f, 0.95f}) +
                 Block({0.85f, 1.3f, 0.8f}).Taper(0.45f).Move({0, 1.6f, 1.15f}) +
                 Block({1.3f, 0.36f, 0.4f}, bevel / 3).Move({0, 0.85f, 1.1f}) +
                 Block({0.3f, 1.8f, 0.5f}).Move({1.22f, 1.3f, 0}).Mirror();
    // The face is painted before the eyes join, so they keep their jade and glow.
    head.Paint(darkRock, paleRock).PaintTops(moss, 0.9f) +=
        Block({0.5f, 0.26f, 0.1f}).Paint(jade).Glow(0.6f).Move({0.6f, 2.5f, 1}).Mirror();
    // Leaning and sinking come last, so the foot is shaded while the head still stands upright.
    return Weathered(head, form).Turn({-7, 0, 6}).Move({0, -0.4f, 0});
}

Shape Guardian(int /*variant*/, Form form) {
    const float bevel = form.Pick(0.12f, 0.0f, 0.0f);
    // One leg, foot, arm and shoulder, mirrored below. The arm ends at x = 0.1, so the two hands
    // nearly meet in front of the chest, where the sword stands.
    Shape limbs =
        Block({0.6f, 1.7f, 0.7f}, bevel).Taper(1.15f).Move({0.42f, 0, 0}) +
        Block({0.66f, 0.3f, 0.6f}).Move({0.42f, 0, 0.4f}) +
        Tube({{{0.95f, 3.3f, 0}, 0.32f}, {{1.05f, 2.5f, 0.35f}, 0.27f}, {{0.1f, 2.45f, 0.85f}, 0.22f}}, 5, Ends::Last) +
        Lump({0.48f, 0.34f, 0.45f}).Move({0.95f, 3.45f, 0});
    Shape body = limbs.Mirror() + Block({1.3f, 1.8f, 0.85f}, bevel).Taper(1.3f).Move({0, 1.8f, 0}) +
                 Block({0.85f, 1, 0.85f}, bevel).Move({0, 3.6f, 0.05f});
    body.Paint(rock, paleRock);
    body += Block({1.75f, 0.8f, 1.1f}).Taper(0.8f).Paint(clay).Move({0, 1.3f, 0}) +
            Block({0.22f, 0.1f, 0.05f}).Paint(crystal).Glow().Move({0.19f, 4.1f, 0.48f}).Mirror();
    body += Row(5, [](float along) {
        // Each feather is turned about its foot and then lifted, so all five fan out from one
        // point, from -55 to 55 degrees.
        return Slab({{0, 0}, {0.22f, 0.8f}, {0, 1.25f}, {-0.22f, 0.8f}}, 0.16f)
            .Paint(jade)
            .Turn({0, 0, along * 110 - 55})
            .Move({0, 4.25f, -0.1f});
    });
    body += (Slab({{0, 0}, {0.2f, 0.35f}, {0.16f, 2}, {-0.16f, 2}, {-0.2f, 0.35f}}, 0.1f).Paint(paleRock) +
             Block({0.85f, 0.16f, 0.18f}).Paint(gold).Move({0, 2, 0}))
                .Move({0, 0, 0.88f});
    // The plinth is 1.6 high and sunk 0.4, so the statue is raised by 1.2 to stand on it. It gets
    // its own narrower obstacle before the two are joined.
    return Weathered(Block({2.4f, 1.6f, 2.4f}, bevel).Paint(sandstone).Solid().Move({0, -0.4f, 0}) +
                         body.Solid(Obstacle::Kind::Box, 0.6f).Move({0, 1.2f, 0}),
                     form);
}

Shape Brazier(int /*variant*/, Form form) {
    const int sides = form.Pick(8, 4, 4);
    // Stem and bowl share the point {0.24, 1} and the number of sides, so their edges meet
    // exactly. The fire sits at 1.35, the bowl's floor.
    return Lathe({{0.55f, -0.3f}, {0.5f, 0.25f}, {0.27f, 0.4f}, {0.24f, 1}}, sides)
               .Paint(sandstone)
               .ShadeFoot(0.6f)
               .Solid() +
           Lathe({{0.24f, 1}, {0.62f, 1.2f}, {0.7f, 1.45f}, {0.55f, 1.45f}, {0, 1.35f}}, sides, Ends::Open)
               .Paint(copper, gold) +
           Fire(1).Move({0, 1.35f, 0});
}

Shape Paving(int variant, Form /*form*/) {
    Shape paving;
    for (int row = 0; row < 5; ++row)
        for (int column = 0; column < 5; ++column)
            if (Wobble(row, column, variant) > (column % 4 == 0 ? -0.2f : -0.75f))
                paving += Lathe({{1.02f, -0.1f}, {0.94f, 0.08f}}, 4)
                              .Jitter(0.03f, row + column * 5)
                              .Paint(Shaded(glm::mix(sandstone, paleRock, 0.5f), 0.95f + 0.07f * Wobble(column, row)))
                              .Turn(4 * Wobble(row, column))
                              .Move(Vec3{column - 2, 0, row - 2} * 1.5f);
    return paving;
}

Shape StandingStone(int variant, Form form) {
    // Dolmen repeats this formula for variant 1, so change both together.
    const float height = 4 + 0.7f * Wobble(variant, 7);
    Shape stone = Block({1.7f, height, 0.95f}, form.Pick(0.22f, 0.22f, 0.0f))
                      .Taper(0.7f)
                      .Solid()
                      .Jitter(0.1f, variant)
                      .Paint(darkRock, paleRock)
                      .PaintTops(moss, 0.5f);
    if (form.IsFull())
        stone.Mottle() += Row(3, [&](float along) {
            const float size = along == 0.5f ? 0.3f : 0.15f;
            // The sign is thicker than the tapering stone is deep, so one slab shows on the front
            // and the back.
            return Slab({{0, -size}, {size * 0.7f, 0}, {0, size}, {-size * 0.7f, 0}}, 0.98f - 0.1f * along)
                .Paint(crystal)
                .Glow(0.8f)
                .Move({0, 1.7f + 1.1f * along, 0});
        });
    return stone.Turn({3 * Wobble(variant), 0, 5 * Wobble(variant, 1)}).Move({0, -0.4f, 0});
}

Shape Dolmen(int /*variant*/, Form form) {
    // Both uprights are variant 1, so their height is known: they end at 3.6 + 0.7 * Wobble(1, 7)
    // after sinking, and the capstone starts 0.3 lower to hide the gaps their tilt would leave.
    return StandingStone(1, form).Move({1.7f, 0, 0}).Mirror() + Block({5.6f, 1, 1.5f}, 0.25f)
                                                                    .Jitter(0.1f)
                                                                    .Paint(rock, paleRock)
                                                                    .PaintTops(moss)
                                                                    .Move({0, 3.3f + 0.7f * Wobble(1, 7), 0});
}

} // namespace Tolvan::Model
