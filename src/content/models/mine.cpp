/*
 * Builds the set pieces of a mine: a rocky entrance, a bending track, a loaded cart, a winding
 * tower, a lamp post and a log pile. Parts are made about the origin, painted, moved and joined
 * with + or +=. Paint, shade and Solid act on what has been joined so far, so the order of steps
 * decides which parts they reach. Coarser forms take smaller counts from Pick or skip details.
 */
#include "content/models/camps.h"
#include "content/models/fittings.h"
#include "content/models/rocks.h"
#include "content/shapes/parts.h"

namespace Tolvan::Model {

using namespace Palette;

namespace {

// Two posts and a lintel, braced at the corners.
Shape TimberFrame(Vec2 opening) {
    const float half = opening.x / 2;
    // The post is 0.5 longer than the opening is high and sinks by the same 0.5, so its top ends
    // level with the lintel's underside.
    Shape side = Block({0.5f, opening.y + 0.5f, 0.5f}, 0.06f).Solid().Turn({0, 0, 3}).Move({half + 0.35f, -0.5f, 0}) +
                 Plank({half + 0.1f, opening.y - 1.1f, 0}, {half - 1, opening.y + 0.1f, 0}, 0.3f, 0.28f);
    // The lintel joins after Mirror because it already spans both posts; mirroring it too would
    // double it.
    return (side.Mirror() + Block({opening.x + 2, 0.6f, 0.66f}, 0.07f).Move({0, opening.y, 0}))
        .Jitter(0.03f)
        .Paint(wood)
        .Mottle()
        .ShadeFoot(2, 0.75f);
}

Shape Wheel(float radius, float width, int sides) {
    return Lathe({{radius, -width / 2}, {radius, width / 2}}, sides, Ends::Both).Turn({0, 0, 90});
}

Shape Pickaxe() {
    // Mirror binds to the curved head alone, giving it two points on one handle. The radius of 0
    // at the last joint makes the tip.
    return Rod({0, -1, 0}, {0, 0.9f, 0}, 0.06f).Paint(cutWood) +
           Tube({{{0, 0.8f, 0}, 0.11f}, {{0.4f, 0.74f, 0}, 0.08f}, {{0.75f, 0.5f, 0}, 0}}, 4).Paint(paleRock).Mirror();
}

} // namespace

Shape MineMouth(int /*variant*/, Form form) {
    const auto rockMass = [&](Vec3 size, int seed, Vec3 place) {
        return Stone(size, seed, form).Solid(Obstacle::Kind::Box, 0.7f).Move(place);
    };
    Shape mouth = rockMass({7, 10, 8}, 1, {6.2f, 0, -1.5f}) + rockMass({7.5f, 8, 8}, 2, {-6.4f, 0, -1.2f}) +
                  rockMass({15, 17, 10}, 3, {1, 0, -6.5f}) + rockMass({11, 5, 7}, 4, {0, 6.4f, -1}) +
                  rockMass({4, 3.4f, 4}, 5, {-8.6f, 0, 2.6f});
    // Moss goes on before the door is added, so the dark opening keeps its own colour.
    mouth.PaintTops(moss, 0.85f) += DarkDoor({6, 5.4f}).Move({0, -0.3f, 0});
    if (form.IsDistant()) return mouth;

    mouth += Crystals(1, form).Scale(1.4f).Turn({50, 0, 0}).Move({6.2f, 6.2f, 1.6f}) +
             Crystals(2, form).Scale(1.2f).Turn({45, -10, 0}).Move({-6.4f, 5, 1.9f}) +
             Crystals(0, form).Turn({40, 0, 0}).Move({-1.5f, 9.6f, 1.2f});

    // Each frame further in is smaller and darker. A shade height of 30 is far above a frame's 4
    // or so, so it dims the whole frame and not just its foot.
    mouth += TimberFrame({4.4f, 4.3f}).Move({0, 0, 3.6f}) +
             TimberFrame({4.2f, 4.1f}).ShadeFoot(30, 0.6f).Move({0, 0, 2}) +
             TimberFrame({4, 3.9f}).ShadeFoot(30, 0.3f).Move({0, 0, 0.5f});
    mouth += Boards({6.6f, 4.6f}, 11, darkWood).Turn({94, 0, 0}).Move({0, 5.25f, -0.2f});
    mouth += Boards({0.9f, 3}, 2, darkWood).Turn({0, 0, 90}).Move({1.5f, 5.55f, 4.1f});
    // Mirroring one tilted pickaxe gives the crossed pair. The skull joins afterwards, so there is
    // one of it, 0.12 in front of them.
    mouth += (Pickaxe().Turn({0, 0, 42}).Mirror() + Skull().Scale(1.8f).Move({0, 0, 0.12f})).Move({0, 5.6f, 4.25f});
    return mouth + Lantern().Scale(1.4f).Move({2.95f, 4.3f, 3.9f}).Mirror();
}

Shape Rails(int /*variant*/, Form form) {
    const auto bend = [](Vec3 point) {
        // Zero up to z = 6, then the square of the distance beyond it, so the curve starts without
        // a kink: 0.55 sideways at z = 11 and 2.2 at z = 16.
        return point + Axis::right * (0.022f * std::max(point.z - 6, 0.0f) * (point.z - 6));
    };
    // Eight pieces of length 2 centred on 1, 3 and so on to 15 meet end to end from 0 to 16. Short
    // pieces are needed because the bend can only move the points a rail has.
    Shape rails = Row(8, [](float along) { return Block({0.09f, 0.12f, 2}).Move({0.55f, 0.12f, 1 + 14 * along}); })
                      .Paint(iron)
                      .PaintTops(paleRock)
                      .Mirror();
    rails += Row(form.Pick(19, 9, 2),
                 [](float along) {
                     // The seed comes from the place along the track, not from a count, so the
                     // middle sleeper has seed 25 with 19 sleepers and with 9.
                     return Block({1.7f, 0.22f, 0.28f})
                         .Turn(5 * Wobble(static_cast<int>(along * 50)))
                         .Move({0, -0.1f, 0.4f + 15.4f * along});
                 })
                 .Paint(bark)
                 .Mottle(0.14f, 12);
    // Bending comes last so that rails and sleepers shift together.
    return rails.Warp(bend);
}

Shape MineCart(int variant, Form form) {
    Shape cart = Masonry({1.1f, 0.85f, 1.6f}, {2, 0.28f}, glm::mix(wood, rustLeaf, 0.4f), form)
                     .PaintTops(gloom)
                     .Taper(1.25f)
                     .Move({0, 0.42f, 0})
                     .Solid();
    // The iron band follows the box's rim. The box tops out at 0.42 + 0.85 = 1.27, between the
    // band's 1.16 and 1.32, and its half width there is 0.55 * 1.25 = 0.69, just inside 0.72.
    // Change the box's size or taper and these corners must change too.
    cart += Loft({{{0.72f, 1.16f, 1.03f}, {0.72f, 1.16f, -1.03f}, {-0.72f, 1.16f, -1.03f}, {-0.72f, 1.16f, 1.03f}},
                  {{0.74f, 1.32f, 1.05f}, {0.74f, 1.32f, -1.05f}, {-0.74f, 1.32f, -1.05f}, {-0.74f, 1.32f, 1.05f}}},
                 Ends::Open)
                .Paint(iron)
                .Line();
    cart += Row(2, [](float along) { return Wheel(0.28f, 0.12f, 8).Move({0.6f, 0.28f, along - 0.5f}); })
                .Paint(iron)
                .Mirror();
    // Lumps 0 and 3 of the six are gold, so they lie opposite each other, and further out than the
    // dark ones. The variant changes nothing but the jitter.
    return cart + Around(6, [&](int index) {
               return Lump(Vec3{0.36f}, 4)
                   .Jitter(0.07f, index + variant)
                   .Paint(index % 3 == 0 ? gold : darkRock)
                   .Move({0, 1.35f + 0.1f * Wobble(index), index % 3 == 0 ? 0.52f : 0.3f});
           });
}

Shape Hoist(int /*variant*/, Form form) {
    Shape hoist = Around(4, [&](int) {
        // The legs lean inwards: the half width is 2.2 at the ground and 1 at height 12.
        const auto corner = [](float side, float y) { return Vec3{side * (2.2f - 0.1f * y), y, 2.2f - 0.1f * y}; };
        // Each of the four sides brings one leg, and its beams reach across to the corner where
        // the neighbouring side's leg stands.
        Shape side = Plank(corner(1, -0.5f), corner(1, 12), 0.36f, 0.36f) +
                     Unseen({0.5f, 3, 0.5f}).Move(corner(1, 1) - Axis::up);
        for (const float y : {3.0f, 7.5f}) {
            side += Plank(corner(-1, y), corner(1, y), 0.2f, 0.28f);
            if (!form.IsDistant()) side += Plank(corner(-1, y), corner(1, y + 4.3f), 0.12f, 0.24f);
        }
        return side;
    });
    hoist.Paint(darkWood, wood) += Block({3.2f, 0.25f, 3.2f}).Paint(wood).Move({0, 11.9f, 0});
    // Ten planks at distance 1.6 need a length of about 1.04 to close the ring; 1.08 lets them
    // overlap slightly.
    Shape wheel = Around(10, [](int) { return Plank({-0.54f, 0, 1.6f}, {0.54f, 0, 1.6f}, 0.2f, 0.25f).Paint(red); });
    if (!form.IsDistant()) wheel += Around(5, [](int) { return Rod(Vec3{0}, {0, 0, 1.6f}, 0.07f, 3).Paint(iron); });
    hoist += wheel.Turn({90, 0, 0}).Move({0, 13.8f, 0}) +
             Plank({0, 12, 0.9f}, {0, 13.9f, 0.15f}, 0.25f, 0.25f).Paint(darkWood) +
             Plank({0, 12, -0.9f}, {0, 13.9f, -0.15f}, 0.25f, 0.25f).Paint(darkWood);
    // The rope hangs at x = 1.7, just outside the wheel's rim, and ends at 5, where the bucket's
    // top is: 4.2 + 0.8.
    return hoist + Rope({1.7f, 13.8f, 0}, {1.7f, 5, 0}, 0, 0.04f).Paint(rope) +
           Lathe({{0.4f, 0}, {0.55f, 0.8f}}, 7, Ends::Both).Paint(iron).Move({1.7f, 4.2f, 0});
}

Shape LampPost(int /*variant*/, Form /*form*/) {
    Shape post = Block({0.18f, 3.4f, 0.18f}).Solid().Move({0, -0.4f, 0}) +
                 Plank({0, 2.8f, -0.2f}, {0, 2.85f, 0.95f}, 0.12f, 0.14f) +
                 Plank({0, 2.2f, 0}, {0, 2.8f, 0.55f}, 0.08f, 0.08f);
    return post.Paint(darkWood, wood) + Lantern().Move({0, 2.78f, 0.8f});
}

Shape Timbers(int /*variant*/, Form form) {
    Shape stack;
    for (const Vec2 place : {Vec2{-0.55f, 0.22f}, {0, 0.22f}, {0.55f, 0.22f}, {-0.27f, 0.68f}, {0.28f, 0.68f}}) {
        // The five x values give the seeds -11, 0, 11, -5 and 5, so no two logs share one.
        const float shift = 0.25f * Wobble(static_cast<int>(place.x * 20));
        // The cut ends are found by their z of 1.7 or -1.7, so the shift must follow the painting:
        // a log moved by 0.2 would have one end at -1.5 and miss the test.
        stack += Tube({{{place, -1.7f}, 0.28f}, {{place, 1.7f}, 0.27f}}, form.Pick(6, 4, 3), Ends::Both)
                     .Paint(bark)
                     .PaintWhere(cutWood, [](Vec3 middle) { return std::abs(middle.z) > 1.6f; })
                     .Move({0, 0, shift});
    }
    return stack.Solid(Obstacle::Kind::Box, 0.9f) +
           Pickaxe().Scale(0.6f).Turn({0, 70, 0}).Turn({0, 0, 22}).Move({1, 0.5f, 0.4f});
}

} // namespace Tolvan::Model
