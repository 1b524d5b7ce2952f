/*
 * Builds two halves of a wrecked ship, a rowboat and an anchor. Hull turns two curves and a rake
 * into points on one side of a ship, and planking, decks, ribs, bulkheads and gun ports all ask it
 * for their places, so they follow the same surface. BrokenHull tears and mirrors that side for
 * both halves, which then add mast, rigging and obstacles. Parts are placed in an upright ship,
 * and the whole is heeled and sunk in the last step, so positions must be given before that tilt.
 */
#include "content/models/fittings.h"
#include "content/models/wreckage.h"
#include "content/shapes/parts.h"
#include "engine/core/curve.h"

#include <cmath>

namespace Tolvan::Model {

using namespace Palette;

namespace {

// One side of a hull, in strakes. Both curves go by z.
struct Hull {
    // Must cover z = 0 with a value other than 0, since At divides by it there.
    Curve halfBeam;
    Curve sheer;
    // How far the top of the stem reaches beyond its foot.
    float rake = 0;

    // `up` runs from the keel at 0 to the rail at 1.
    Vec3 At(float z, float up) const {
        // Half the width as a share of the beam, by height: narrow at the keel, widest at 0.55,
        // and drawn in to 0.9 at the rail.
        const Curve section{{0, 0.15f}, {0.14f, 0.62f}, {0.3f, 0.88f}, {0.55f, 1}, {1, 0.9f}};
        // 0 amidships and near 1 where the hull closes, so the rake moves just the tapering end.
        // For the bow at z = 15 it is 0.98, which puts the rail 3.9 ahead of the keel.
        const float narrowness = 1 - halfBeam(z) / halfBeam(0);
        return {halfBeam(z) * section(up), sheer(z) * up, z + rake * up * narrowness};
    }

    Shape Side(float from, float to, int columns, int strakes, const std::function<Color(float)>& colorAt) const {
        Shape side;
        for (int strake = 0; strake < strakes; ++strake) {
            // The top edge of one strake and the bottom edge of the next come out as the same
            // height, so the planking has no gaps.
            const auto up = [&](float part) {
                return (static_cast<float>(strake) + part) / static_cast<float>(strakes);
            };
            // A sheet for each strake lets it have one flat colour, taken at its middle.
            side += Sheet(columns, 1, [&](Vec2 at) {
                        return At(glm::mix(from, to, at.x), up(at.y));
                    }).Paint(colorAt(up(0.5f)));
        }
        return side.Mottle(0.1f, 4);
    }

    Shape Deck(float from, float to, float up) const {
        // Runs x from -1 to 1 times the half beam, so the deck meets both sides at every z.
        return Sheet(8, 5, [&](Vec2 at) { return At(glm::mix(from, to, at.y), up) * Vec3{at.x * 2 - 1, 1, 1}; })
            .Paint(cutWood)
            .Mottle(0.1f, 2)
            .Line(0.4f);
    }

    Shape Rib(float z, float height, float radius) const {
        std::vector<Joint> spine;
        // The heights are those where the section bends, so the rib follows it with few joints.
        // The height passed in must be above 0.55 to keep them in order.
        for (const float up : {0.0f, 0.14f, 0.3f, 0.55f, height})
            spine.push_back({At(z, up) + Vec3{-radius * 1.3f, radius * (1 - up), 0}, radius * (1 - up / 2)});
        return Tube(spine, 4, Ends::Last).Paint(darkWood, bark);
    }
};

Color Livery(float up) {
    // With 13 strakes the middles fall so that just one is gold, the ninth at 8.5 / 13 = 0.65.
    // Changing the number of strakes or these limits changes the stripes.
    if (up < 0.3f) return glm::mix(wood, deepLeaf, 0.4f);
    if (up < 0.62f) return wood;
    if (up < 0.7f) return gold;
    return up < 0.92f ? blue : darkWood;
}

// The planking from the break to one end, torn raggedly at the break, where the ribs show.
Shape BrokenHull(const Hull& hull, float end, Form form) {
    // The direction from the hull towards the break: 1 for the stern, which ends at a negative z,
    // and -1 for the bow.
    const float outwards = end > 0 ? -1 : 1;
    const float torn = outwards * 4;
    Shape side = hull.Side(std::min(torn, end), std::max(torn, end), form.Pick(14, 7, 4), form.Pick(13, 13, 5), Livery);
    // Drops planking beyond a ragged line: about 3 past the middle at the keel and 1 at a height
    // of 5, give or take 2. The wobble changes every 0.59 of height, close to one strake, so
    // planks break at different lengths.
    side.Cut([&](Vec3 at) { return at.z * outwards > 3 - 0.4f * at.y + 2 * Wobble(static_cast<int>(at.y * 1.7f)); })
        .Line(0.6f);
    if (!form.IsDistant()) {
        // Ribs stand at 1, 2.8 and 4.6 towards the break, each shorter than the last, so the outer
        // ones show beyond the torn planks.
        side += Row(3, [&](float along) { return hull.Rib(outwards * (1 + 3.6f * along), 1 - 0.35f * along, 0.28f); });
        side += Row(4, [&](float along) {
            const Vec3 port = hull.At(end * (0.15f + 0.5f * along), 0.76f);
            return (Block({0.3f, 0.8f, 0.9f}).Paint(gloom) +
                    Block({0.9f, 0.1f, 1}).Paint(red).Turn({0, 0, 25}).Move({0.4f, 0.95f, 0}))
                .Move(port);
        });
        side += Tube({{hull.At(0, 0.6f), 0.2f},
                      {hull.At(end * 0.45f, 0.6f), 0.2f},
                      {hull.At(end * 0.75f, 0.6f), 0.2f},
                      {hull.At(end, 0.6f), 0.2f}},
                     4)
                    .Paint(darkWood);
    }
    // All of the above is one side; mirroring last gives the other the same ribs, ports and tear.
    return side.Mirror();
}

Shape Mast(float height, float torn, Form form) {
    Shape mast =
        Tube({{Vec3{0}, 0.45f}, {Axis::up * height, 0.18f}}, form.Pick(6, 4, 3), Ends::Last).Paint(darkWood, wood);
    for (const float tier : {0.62f, 0.92f}) {
        // The upper yard is shorter. For a mast of 24 the half lengths are 7.1 and 4.7, and the
        // upper sail ends at about 16.5, clear of the lower yard at 14.9.
        const float half = height * (0.5f - 0.33f * tier);
        const Vec3 left{-half, height * tier + 0.5f, 0.5f};
        const Vec3 right{half, height * tier - 0.5f, 0.5f};
        const Vec3 drop{0, -height * (0.6f - 0.4f * tier), 0.6f};
        mast += Rod(left * Vec3{1.12f, 1, 1}, right * Vec3{1.12f, 1, 1}, 0.16f).Paint(darkWood);
        mast += Cloth({left + drop, left, right, right + drop}, {0, 0, 1.3f}, torn, form);
    }
    if (form.IsDistant()) return mast;
    mast += Lathe({{0.4f, 0}, {1.1f, 0.25f}, {1.2f, 1}}, 7, Ends::Open).Paint(wood).Line().Move({0, height * 0.65f, 0});
    Shape shrouds = Row(
        3, [&](float along) { return Rope({4.6f, 1.2f, -0.5f - 2.4f * along}, {0.4f, height * 0.65f, 0}, 0, 0.05f); });
    if (form.IsFull())
        shrouds += Row(8, [&](float along) {
            const Vec3 top{0.4f, height * 0.65f, 0};
            const float up = 0.08f + 0.68f * along;
            return Rope(glm::mix(Vec3{4.6f, 1.2f, -0.5f}, top, up), glm::mix(Vec3{4.6f, 1.2f, -2.9f}, top, up), 0,
                        0.035f);
        });
    return mast + shrouds.Paint(darkWood).Mirror();
}

Shape SternCastle(Form form) {
    Shape castle = Masonry({8.2f, 3.4f, 6.6f}, {3, 0.5f}, wood, form).Taper(0.94f) +
                   Block({8.6f, 0.3f, 7.4f}).Paint(gold).PaintTops(cutWood).Move({0, 3.4f, 0});
    if (form.IsDistant()) return castle;
    for (const float heading : {0.0f, 90.0f, 180.0f, 270.0f}) {
        // The castle is wider than long, so the rails and windows of its left and right walls
        // stand further out. Each wall is built facing +z and then turned to its heading.
        const float out = heading == 0 || heading == 180 ? 3.2f : 3.95f;
        castle += (Row(3,
                       [&](float along) {
                           return Block({0.9f, 1.1f, 0.2f}).Paint(gloom, blue).Move({along * 4 - 2, 1.7f, out});
                       }) +
                   Row(6,
                       [&](float along) {
                           return Block({0.16f, 1, 0.16f}).Paint(darkWood).Move({along * 6.6f - 3.3f, 3.7f, out});
                       }) +
                   Plank({-3.6f, 4.7f, out}, {3.6f, 4.7f, out}, 0.25f, 0.15f).Paint(red))
                      .Turn(heading);
    }
    return castle;
}

} // namespace

Shape ShipStern(int /*variant*/, Form form) {
    const Hull hull{{{-19, 4.2f}, {-12, 5.2f}, {0, 5.5f}}, {{-19, 9.4f}, {-10, 8}, {0, 7.6f}}};
    const auto wall = [&](float z, float top) {
        // A bulkhead: the hull's outline at one z, filled from side to side up to the given share
        // of its height.
        return Sheet(2, 10, [&](Vec2 at) { return hull.At(z, at.y * top) * Vec3{at.x * 2 - 1, 1, 1}; })
            .Paint(wood)
            .Mottle(0.12f, 4)
            .Line(0.8f);
    };
    Shape stern = BrokenHull(hull, -19, form) + hull.Deck(-19, -0.4f, 0.86f) + wall(-19, 1) + wall(-1.5f, 0.86f);
    stern += SternCastle(form).Move({0, 7.3f, -15.6f});
    // The pennant is joined at the masthead before the turn, so it leans with the mast.
    stern +=
        (Mast(24, 0.55f, form) + Pennant({4.5f, 1.5f}, red).Move({0, 24, 0})).Turn({-3, 22, 0}).Move({0, 6.4f, -6});
    // The upper end follows the leaning mast: 22.6 above its foot, a lean of 3 degrees moves it
    // 1.2 back, from -6 to -7.2. Move or tilt the mast and this point must follow.
    if (!form.IsDistant()) stern += Rope({0, 29, -7.2f}, {0, 12, -19}, 1.5f, 0.05f).Paint(darkWood);
    // The large obstacle ends at z = -1.5, where the bulkhead is. Beyond it there are just two
    // narrow ones along the sides, which leaves the torn end open to walk into.
    stern += Unseen({10.4f, 9, 17.6f}).Move({0, 0, -10.3f}) + Unseen({0.9f, 6, 5.5f}).Move({4.7f, 0, 1.2f}).Mirror();

    const Shape frame =
        Block({0.35f, 3.1f, 0.5f}).Move({1.25f, 0, 0}).Mirror() + Block({3.3f, 0.4f, 0.6f}).Move({0, 3, 0});
    stern += (DarkDoor({2.2f, 3}) + Shape(frame).Paint(darkWood) + Lantern().Scale(1.3f).Move({2, 3.2f, 0.5f}) +
              Plank({2, 3.25f, 0}, {2, 3.25f, 0.7f}, 0.1f, 0.1f).Paint(iron))
                 .Move({0, 1.2f, -1.4f});
    return stern.Turn({0, 0, 5}).Move({0, -1.3f, 0});
}

Shape ShipBow(int /*variant*/, Form form) {
    const Hull hull{{{0, 5.5f}, {7, 5.1f}, {11.5f, 3.6f}, {15, 0.1f}}, {{0, 7.6f}, {9, 8.1f}, {15, 9.6f}}, 4};
    Shape bow = BrokenHull(hull, 15, form) + hull.Deck(1, 15, 0.86f);
    bow += Sheet(2, 6, [&](Vec2 at) { return hull.At(2, at.y * 0.86f) * Vec3{at.x * 2 - 1, 1, 1}; })
               .Paint(wood)
               .Mottle(0.12f, 4)
               .Line();
    // The stem covers the seam where the sides almost meet. Its bend at z = 19.2 allows for the
    // rake, which carries the rail to about 18.9.
    bow += Tube({{{0, 0, 15}, 0.35f}, {{0, 9.8f, 19.2f}, 0.35f}, {{0, 11, 19}, 0.2f}}, 4, Ends::Last)
               .Paint(darkWood, gold);
    bow += Rod({0, 8.4f, 15}, {0, 12.5f, 27}, 0.26f, 5).Paint(wood);
    bow += Mast(17, 0.85f, form).Turn({9, -25, 0}).Move({0, 6.4f, 6.5f});
    // Runs from the leaning mast to a point near the bowsprit's tip, so it depends on the numbers
    // of both.
    if (!form.IsDistant()) bow += Rope({0, 22.5f, 8.9f}, {0, 12.4f, 26.6f}, 1.6f, 0.05f).Paint(darkWood);
    bow += Unseen({10, 9, 9}).Move({0, 0, 6.3f}) + Unseen({5, 9, 5}).Move({0, 0, 13}) +
           Unseen({0.9f, 6, 6}).Move({4.7f, 0, -1}).Mirror();
    return bow.Turn({-9, 0, -13}).Move({0, -2.6f, 0});
}

Shape Rowboat(int /*variant*/, Form form) {
    const Hull hull{{{-2, 0.6f}, {0, 0.9f}, {1.3f, 0.65f}, {2.1f, 0.02f}}, {{-2, 0.85f}, {0, 0.75f}, {2.1f, 1}}, 0.4f};
    const Shape side = hull.Side(-2, 2.1f, form.Pick(8, 4, 2), form.Pick(5, 3, 2), [](float up) {
        return up > 0.78f ? canvas : up > 0.4f ? blue : wood;
    });
    // The hole is cut after mirroring and tests x > 0, so one side alone has it. It widens
    // upwards, from 0.17 either way at a height of 0.3 to 0.35 at 0.5.
    Shape boat = Shape(side).Mirror().Cut(
        [](Vec3 at) { return at.x > 0 && at.y > 0.3f && std::abs(at.z + 0.5f) < at.y * 0.9f - 0.1f; });
    // A slightly smaller copy makes the inner skin. It is taken after the cut, so the hole goes
    // through both.
    boat += Shape(boat).Scale({0.95f, 1, 0.98f}).Paint(cutWood).Mottle(0.1f, 4).TwoSided();
    boat += Sheet(1, 4, [&](Vec2 at) { return hull.At(-2, at.y) * Vec3{at.x * 2 - 1, 1, 1}; }).Paint(wood).Line(0.9f);
    if (form.IsFull()) {
        boat += Row(4, [&](float along) { return hull.Rib(-1.3f + 2.2f * along, 1.05f, 0.06f); }).Mirror();
        for (const float z : {-1.5f, 0.6f})
            boat += Plank({-0.66f, 0.55f, z}, {0.66f, 0.55f, z}, 0.35f, 0.06f).Paint(wood);
        // The blade starts nine tenths of the way along the shaft and continues its line, so the
        // two overlap.
        boat += (Rod({-0.2f, 0.3f, 0}, {-1.2f, 1.3f, 0.9f}, 0.035f) +
                 Plank({-1.1f, 1.2f, 0.81f}, {-1.55f, 1.65f, 1.22f}, 0.2f, 0.03f))
                    .Paint(cutWood);
    }
    return (boat + Unseen({1.5f, 0.8f, 3.8f})).Turn({2, 0, -11}).Move({0, -0.08f, 0});
}

Shape Anchor(int /*variant*/, Form form) {
    const int sides = form.Pick(5, 3, 3);
    Shape anchor = Tube({{Vec3{0}, 0.18f}, {{0.8f, 0.25f, 0}, 0.15f}, {{1.25f, 0.95f, 0}, 0.08f}}, sides) +
                   Slab({{0.95f, 0.8f}, {1.45f, 0.65f}, {1.38f, 1.4f}}, 0.1f);
    // Shank and ring join after Mirror, as they lie on the middle line. The ring's six rods are a
    // little longer than the 0.3 that closes it.
    anchor.Mirror() += Rod(Vec3{0}, {0, 3, 0}, 0.14f, sides) +
                       Around(6, [](int) { return Rod({-0.16f, 0, 0.26f}, {0.16f, 0, 0.26f}, 0.05f, 3); })
                           .Turn({90, 0, 0})
                           .Move({0, 3.25f, 0});
    // The metal is painted before the wooden crossbar is added, so rust does not reach the wood.
    anchor.Paint(glm::mix(iron, rustLeaf, 0.45f), iron) +=
        Plank({-0.85f, 2.55f, 0}, {0.85f, 2.55f, 0}, 0.24f, 0.24f).Paint(darkWood);
    return (anchor + Unseen({0.6f, 3, 0.6f}, Obstacle::Kind::Post)).Turn({-14, 0, 20}).Move({0, -0.05f, 0});
}

} // namespace Tolvan::Model
