/*
 * Builds a round tower, a rope bridge, a gatehouse and a rubble heap, each returned as one Shape
 * summed from smaller parts. Parts are modelled around their own origin with y up, then painted,
 * turned and moved, so the order of those calls matters. The Form sets the detail: Pick lists its
 * values from full to distant. Unseen parts are obstacles that aren't drawn, and the tower and
 * bridge add theirs before they drop detail for a distant form.
 */
#include "content/models/fittings.h"
#include "content/models/rocks.h"
#include "content/models/ruins.h"
#include "content/shapes/parts.h"

#include <cmath>

namespace Tolvan::Model {

using namespace Palette;

namespace {

constexpr Color wallColor = Rgb(0xc2bcae);

// At full detail the wall is cut into rings one unit or slightly more tall, so a height of 19
// gives 19; otherwise one ring spans it. Height must be at least 1 at full detail, or the loop
// adds nothing.
Shape RoundWall(float radius, float topRadius, float height, Form form) {
    const int courses = form.IsFull() ? static_cast<int>(height) : 1;
    const float step = 1 / static_cast<float>(courses);
    Shape wall;
    for (int course = 0; course < courses; ++course) {
        const float along = static_cast<float>(course) * step;
        wall += Lathe({{glm::mix(radius, topRadius, along), height * along},
                       {glm::mix(radius, topRadius, along + step), height * (along + step)}},
                      form.Pick(14, 14, 7), Ends::Open);
    }
    return wall.Paint(wallColor).Mottle(form.Pick(0.1f, 0.03f, 0.0f), 2);
}

Shape Window() {
    return Slab({{-0.4f, 0}, {0.4f, 0}, {0.4f, 1.3f}, {0, 1.8f}, {-0.4f, 1.3f}}, 0.6f);
}

// The blocks' centres span length - 0.9, one block width less, so the outer blocks end flush with
// the wall. For length 3.2 and count 2 the centres are at -1.15 and 1.15, the edges at -1.6 and
// 1.6.
Shape Battlements(float length, int count) {
    return Row(count, [&](float along) {
        return Block({0.9f, 0.9f, 0.6f}).Paint(wallColor).Move({(along - 0.5f) * (length - 0.9f), 0, 0});
    });
}

} // namespace

Shape Tower(int /*variant*/, Form form) {
    // The flared foot starts 1 below the ground and ends at y 3 with radius 5.2, just where the
    // shaft begins. The shaft tops out at 22, inside the flare that starts at 21.5.
    Shape tower = RoundWall(6.4f, 5.2f, 4, form).Move({0, -1, 0}).ShadeFoot(3, 0.72f) +
                  RoundWall(5.2f, 4.5f, 19, form).Move({0, 3, 0});
    tower += Lathe({{4.5f, 21.5f}, {6, 23.2f}, {6, 24.4f}}, form.Pick(14, 14, 7)).Paint(rock, wallColor) +
             RoundWall(3.6f, 3.5f, 6, form).Move({0, 24.4f, 0});
    tower += Lathe({{0, 30.4f}, {4.9f, 30}, {2.6f, 33}, {1, 36.5f}, {0, 40}}, form.Pick(10, 10, 6), Ends::Open)
                 .Paint(Shaded(red, 0.8f), clay)
                 .Mottle(0.07f, 2);
    tower += Rod({0, 39, 0}, {0, 43, 0}, 0.08f).Paint(iron) + Pennant({4.5f, 1.6f}, gold).Move({0, 43, 0});
    tower +=
        Around(4, [](int) { return Window().Scale(1.3f).Paint(orange, yellow).Glow(0.9f).Move({0, 26.3f, 3.25f}); });
    // Square boxes at differing angles stand in for the round shaft: their sides lie 4.6 from the
    // axis, their corners about 6.5.
    tower += Around(3, [](int index) { return Unseen({9.2f, 24, 9.2f}).Turn(static_cast<float>(index) * 30); });
    tower += Unseen({3.4f, 4, 1.8f}).Move({0, 0, 5.5f});
    if (form.IsDistant()) return tower;

    tower += Around(10, [](int) { return Block({1.9f, 1.1f, 0.6f}).Paint(wallColor).Move({0, 24.4f, 5.5f}); });
    // The windows climb from y 7 to 18.5, turning 77 degrees each time. The 0.037 follows the
    // shaft's taper, (5.2 - 4.5) / 19, which keeps them about 0.31 inside its radius all the way
    // up. Change it along with the shaft.
    for (int floor = 0; floor < 6; ++floor) {
        const float y = 7 + 2.3f * static_cast<float>(floor);
        tower += Window().Paint(gloom).Move({0, y, 5 - 0.037f * y}).Turn(static_cast<float>(floor) * 77 - 26);
    }
    tower += Lathe({{5.15f, 11}, {5.15f, 11.5f}}, 14, Ends::Both).Paint(rock);
    // The doorway is nested by depth: the rock frame reaches 0.9 forward, the dark opening 0.93
    // and the boards sit at 0.95, so each shows in front of the last.
    return tower +
           (Window().Scale({4.2f, 2.4f, 3}).Paint(rock) + Window().Scale({2.9f, 2, 3.1f}).Paint(gloom) +
            (Boards({2.3f, 2.6f}, 6, wood) +
             Row(2,
                 [](float along) { return Block({2.3f, 0.16f, 0.14f}).Paint(iron).Move({0, 0.6f + 1.4f * along, 0}); }))
                .Move({0, 0, 0.95f}))
               .Move({0, -0.1f, 5.5f});
}

Shape RopeBridge(int /*variant*/, Form form) {
    constexpr float span = 36;
    // The deck is level over the first and last tenth, where max cuts the product to 0, and sags
    // between them to about y -1.03 at the middle.
    const auto deck = [](float along) {
        return Vec3{0, 0.1f - 4.4f * std::max((along - 0.1f) * (0.9f - along), 0.0f) * 1.6f, span * along};
    };
    const int planks = form.Pick(60, 20, 6);
    Shape bridge = Row(planks, [&](float along) {
        // A plank fills 88% of its share of the span, which leaves gaps. Scaling by 1 - step makes
        // the last plank end exactly at the far side.
        const float step = 0.88f / static_cast<float>(planks);
        const int seed = static_cast<int>(along * 200);
        const float from = along * (1 - step);
        return Plank(deck(from), deck(from + step), 3.2f + 0.25f * Wobble(seed), 0.12f)
            .Paint(Shaded(wood, 1 + 0.16f * Wobble(seed, 1)));
    });

    constexpr int pieces = 10;
    Shape side;
    for (int piece = 0; piece < pieces; ++piece) {
        const float along = static_cast<float>(piece) / pieces;
        const Vec3 from = deck(along);
        const Vec3 to = deck(along + 1.0f / pieces);
        const Transform onDeck{(from + to) / 2.0f, LookRotation(to - from)};
        // The extra 0.05 of length makes neighbouring floor boxes overlap, so there is no gap
        // underfoot where the slope changes.
        bridge += Unseen({3.4f, 0.4f, span / pieces + 0.05f}, Obstacle::Kind::Floor).Move({0, -0.34f, 0}).Place(onDeck);
        side += Unseen({0.3f, 2.6f, span / pieces}).Move({1.75f, 0, 0}).Place(onDeck);
        if (form.IsDistant()) continue;
        const auto cable = [](float at) { return Vec3{1.75f, 0.3f + 18.4f * (at - 0.5f) * (at - 0.5f), span * at}; };
        const Vec3 rail{1.6f, 1.05f, 0};
        side += (Rope(cable(along), cable(along + 1.0f / pieces), 0, 0.08f) +
                 Rope(from + rail, to + rail, form.Pick(0.12f, 0.0f, 0.0f), 0.04f))
                    .Paint(rope);
        // Hangers go up at the start of a piece, and piece 0 is left out because the end posts
        // stand there.
        if (piece > 0)
            side += Rod(from + Vec3{1.6f, -0.3f, 0}, from + rail + Axis::up * 0.15f, 0.07f).Paint(darkWood) +
                    Rope(from + rail, cable(along), 0).Paint(rope);
    }
    for (const float z : {0.0f, span}) {
        side += Tube({{{1.95f, -1, z}, 0.36f}, {{1.85f, 5.5f, z}, 0.26f}, {{1.85f, 6, z}, 0}}, 6)
                    .Paint(darkWood, wood)
                    .Solid() +
                Stone({1.2f, 0.7f, 1.4f}, 2, form).Move({2.4f, 0, z});
        // The crossbar already spans both sides, so it goes into bridge; side is mirrored at the
        // end.
        bridge += Rod({-2.7f, 4.9f, z}, {2.7f, 5, z}, 0.2f, 5).Paint(bark);
    }
    if (!form.IsDistant()) bridge += Skull().Scale(2.2f).Turn(180).Move({0, 5, -0.3f});
    return bridge + side.Mirror();
}

// The piers leave an opening 4.2 wide, and the 4.4 lintel bites 0.1 into each. The long walls are
// shifted by half their length before the turn, so they pivot on their inner end and not on their
// middle.
Shape Gatehouse(int /*variant*/, Form form) {
    Shape side = Masonry({3.2f, 10.5f, 4}, {1.3f, 0.8f}, wallColor, form).Solid().Move({3.7f, -3, 0}) +
                 Battlements(3.2f, 2).Move({3.7f, 7.5f, 1.7f});
    // The walls turn back to the brink, and go on down it.
    side += (Masonry({11, 14, 1.4f}, {1.6f, 1}, wallColor, form).Solid().Move({0, -9.5f, 0}) +
             Battlements(11, 6).Move({0, 4.5f, 0.4f}))
                .Move({5.5f, 0, 0})
                .Turn(-62)
                .Move({4.6f, 0, 0.5f});
    // The banner hangs 0.08 in front of the pier's face at z 2 and stands off 0.1 further at its
    // lower edge.
    side += Sheet(1, 3, [](Vec2 at) { return Vec3{3.1f + 1.2f * at.x, 3 + 3.6f * at.y, 2.08f + 0.1f * (1 - at.y)}; })
                .Paint(Shaded(red, 0.8f), red)
                .TwoSided();
    return (side.Mirror() + Masonry({4.4f, 1.8f, 3}, {1.1f, 0.9f}, rock, form).Solid().Move({0, 4.8f, 0}))
        .ShadeFoot(2.5f, 0.8f);
}

Shape Rubble(int /*variant*/, Form form) {
    Shape heap = Unseen({4.4f, 5, 2.6f});
    // Three tiers of four stones, smaller and set further back as they rise. Before the wobble,
    // stone 7 is in tier 1 and column 3: size 1.7 at x 1.65, y 1.15, z 0.45.
    for (int stone = 0; stone < 12; ++stone) {
        const int tier = stone / 4;
        const float size = 2 - 0.3f * static_cast<float>(tier) + 0.3f * Wobble(stone);
        heap += Stone(Vec3{size, size * 0.85f, size}, stone, form)
                    .Turn({20 * Wobble(stone, 1), 0, 20 * Wobble(stone, 2)})
                    .Move({static_cast<float>(stone % 4) * 1.1f - 1.65f, static_cast<float>(tier) * 1.15f,
                           1 - 0.55f * static_cast<float>(tier) + 0.3f * Wobble(stone, 3)});
    }
    return heap.Paint(Shaded(darkRock, 0.8f), rock).Mottle(0.1f) +
           Plank({-1.6f, 0.4f, 2}, {1.2f, 3.9f, 0.6f}, 0.3f, 0.3f).Paint(darkWood);
}

} // namespace Tolvan::Model
