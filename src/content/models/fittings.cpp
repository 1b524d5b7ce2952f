/*
 * Supplies parts that larger models share: fire and lights, bones, cloth, boards and stonework.
 * Most are built around a handy origin, such as the hook of a lantern or the top of a pennant at
 * its pole, so that callers just move them into place. `Fire` and `Lantern` also add to the
 * shape's list of flames. `Cloth` is shaped on a unit square before it is stretched between its
 * corners, and `Masonry` lays out its walls with `StoneFace`.
 */
#include "content/models/fittings.h"

#include "content/models/rocks.h"
#include "content/shapes/parts.h"

#include <algorithm>
#include <cmath>

namespace Tolvan::Model {

using namespace Palette;

namespace {

// Faces +z. Every other course starts with half a stone.
Shape StoneFace(Vec2 size, Vec2 stone) {
    // Rounded to whole courses and stones, which are then stretched to fill the wall: 2 high with
    // stones of 0.45 gives 4 courses of 0.5. At least one is laid, however small the wall. `stone`
    // must not be 0 either way.
    const int courses = std::max(1, static_cast<int>(std::lround(size.y / stone.y)));
    const int stones = std::max(1, static_cast<int>(std::lround(size.x / stone.x)));
    Shape wall;
    for (int course = 0; course < courses; ++course)
        for (int index = -(course % 2); index < stones; ++index) {
            // Odd courses start at -1 + 0.5 = -0.5 and end half a stone past the wall. The clamp
            // below cuts both ends to halves, so a wall 4 stones long has 4 in even courses and 5
            // in odd ones.
            const Vec2 first{static_cast<float>(index) + (course % 2 == 0 ? 0 : 0.5f), course};
            const auto onWall = [&](Vec2 point) {
                // Counts of stones become parts of the wall from 0 to 1. Then x is centred, while
                // y keeps its 0 at the foot.
                return (glm::clamp(point / Vec2(stones, courses), 0.0f, 1.0f) - Vec2{0.5f, 0}) * size;
            };
            const Vec2 low = onWall(first);
            const Vec2 high = onWall(first + 1.0f);
            wall.AddQuad({low, 0}, {high.x, low.y, 0}, {high, 0}, {low.x, high.y, 0});
        }
    return wall;
}

} // namespace

Shape Fire(float size, Color color) {
    const auto tongue = [&](float height) {
        return Lathe({{0.08f, 0}, {0.22f * height, 0.25f * height}, {0, height}}, 4, Ends::Open)
            .Paint(glm::mix(color, Colors::white, 0.25f) + Color{0, 0.2f, 0, 0}, color);
    };
    // One tall tongue amid three lower ones that lean. They are laid out for a size of 1 and
    // scaled at the end.
    Shape fire = tongue(0.85f) + Around(3, [&](int) { return tongue(0.55f).Turn({10, 30, 0}).Move({0, 0, 0.13f}); });
    fire.Glow().Sway(0.1f * size).flames.push_back({Vec3{0}, 1, color});
    return fire.Scale(size);
}

Shape Halo() {
    // The middle is raised by 0.01 so that the two paints, which run from low to high, fade from
    // the clear rim to the bright centre. The turn has to come after Paint for that reason.
    return Lathe({{1, 0}, {0.45f, 0.002f}, {0, 0.01f}}, 10, Ends::Open)
        .Paint(WithAlpha(Colors::white, 0), WithAlpha(Colors::white, 0.6f))
        .Turn({-90, 0, 0})
        .TwoSided();
}

Shape Hearth() {
    return Around(9, [](int index) { return Stone({0.42f, 0.26f, 0.36f}, index, Form(1)).Move({0, 0, 0.75f}); }) +
           Around(5, [](int) { return Rod({0, 0.03f, 0.55f}, {0.05f, 0.42f, 0}, 0.08f).Paint(bark, gloom); }) +
           Lathe({{0.75f, -0.05f}, {0, 0.1f}}, 7, Ends::Open).Paint(darkRock, gloom);
}

Shape Lantern() {
    // Hangs down from the origin. Glow is called on the pane alone, before the iron cap and base
    // are joined.
    Shape lantern = Lathe({{0.11f, -0.55f}, {0.15f, -0.26f}}, 4, Ends::Open).Paint(yellow, orange).Glow() +
                    Lathe({{0.21f, -0.27f}, {0.03f, -0.13f}, {0.015f, 0}}, 4, Ends::Both).Paint(iron) +
                    Lathe({{0.15f, -0.6f}, {0.15f, -0.54f}}, 4, Ends::Both).Paint(iron);
    lantern.flames.push_back({{0, -0.48f, 0}, 0.2f, orange});
    return lantern;
}

Shape Skull() {
    return Lump({0.17f, 0.16f, 0.18f}, 6).Paint(bone) +
           Block({0.17f, 0.14f, 0.14f}).Paint(bone).Move({0, -0.2f, 0.07f}) +
           Lump({0.045f, 0.05f, 0.04f}, 4, 1).Paint(gloom).Move({0.068f, -0.01f, 0.14f}).Mirror();
}

Shape Pennant(Vec2 size, Color color) {
    return Sheet(4, 1,
                 [&](Vec2 at) {
                     // Narrows from the full height at the pole to a quarter at the tip. With a
                     // size of 3 by 1.2 it spans -1.2 to 0 at the pole and -0.99 to -0.69 at the
                     // tip. The wave is 0 at x = 0, so the edge stays on the pole.
                     const float depth = size.y * (1 - 0.75f * at.x);
                     return Vec3{at.x * size.x, -size.y / 2 + depth * (at.y - 0.5f) - 0.2f * size.y * at.x,
                                 0.09f * size.x * std::sin(at.x * 8)};
                 })
        .Paint(color)
        .TwoSided()
        .Sway(0.14f * size.x, {0, -size.y / 2, 0});
}

Shape Cloth(const std::array<Vec3, 4>& corners, Vec3 belly, float torn, Form form) {
    const int columns = form.Pick(8, 4, 2);
    const int rows = form.Pick(6, 3, 2);
    // Stripes, tears and frayed edges are worked out on this unit square, where y = 0 is the lower
    // edge. They must come before the loop below, which replaces these coordinates with real
    // places.
    Shape cloth = Sheet(columns, rows, [](Vec2 at) { return Vec3{at, 0}; }).Paint(canvas);
    // Two stripes, from 0.25 to 0.37 and from 0.63 to 0.75 of the width.
    cloth.PaintWhere(red, [](Vec3 at) { return std::abs(std::abs(at.x - 0.5f) - 0.19f) < 0.06f; });
    cloth.Cut([&](Vec3 at) {
        // Torn upwards in strips, so that no scrap is left hanging in the air.
        const float strip =
            Wobble(static_cast<int>(at.x * static_cast<float>(columns)), static_cast<int>(corners[0].y));
        // With `torn` at 0 the limit is -0.22 and nothing is cut. At 0.5, in the middle of a strip
        // that wobbles by 0, it is 0.5 * 0.8 - 0.22 = 0.18 of the height.
        return at.y < torn * (0.45f + 0.7f * at.x + 0.5f * strip) - 0.22f;
    });
    if (torn > 0)
        cloth.Warp([](Vec3 at) {
            // Fades to 0 at the top, which keeps the edge that it hangs by straight.
            return at +
                   Axis::up * (0.09f * (1 - at.y) * Wobble(static_cast<int>(at.x * 50), static_cast<int>(at.y * 50)));
        });
    for (Face& face : cloth.faces)
        for (Corner& corner : face.corners) {
            const Vec2 at = corner.position;
            // 0 at the corners, 0.6 halfway along an edge and 1.2 in the middle. The corners thus
            // stay where the caller put them, and the last factor below holds the whole upper edge
            // still.
            const float slack = 4 * at.x * (1 - at.x) * 0.6f + 4 * at.y * (1 - at.y) * 0.6f;
            corner.position =
                glm::mix(glm::mix(corners[0], corners[3], at.x), glm::mix(corners[1], corners[2], at.x), at.y) +
                belly * slack * (1 - at.y * at.y * at.y * at.y);
            // Nothing sways at the upper edge, and a cloth without belly does not sway at all.
            corner.sway = glm::length(belly) * 0.25f * slack * (1 - at.y);
        }
    return cloth.Mottle(0.03f).TwoSided();
}

Shape Boards(Vec2 size, int count, Color color) {
    const float width = size.x / static_cast<float>(count);
    return Row(count,
               [&](float along) {
                   const float height = size.y * (1 + 0.04f * Wobble(static_cast<int>(along * 99)));
                   // The outer boards end near the edges of `size`: 7 boards over 3.5 are 0.5
                   // apart, from -1.5 to 1.5, and 0.46 wide, which leaves narrow gaps.
                   return Block({width * 0.92f, height, 0.08f}).Move({(along - 0.5f) * (size.x - width), 0, 0});
               })
        .Paint(color)
        .Mottle(0.13f, 12);
}

Shape Masonry(Vec3 size, Vec2 stone, Color color, Form form) {
    if (!form.IsFull()) return Block(size).Paint(color);
    Shape masonry = Around(4, [&](int side) {
        // Sides 1 and 3 look along x, so width and depth change places. For a size of 4 by 2 by 1,
        // they are 1 wide and stand 2 from the middle.
        const Vec3 seen = side % 2 == 0 ? size : Vec3{size.z, size.y, size.x};
        return StoneFace(seen, stone).Move({0, 0, seen.z / 2});
    });
    // The top, laid flat by the turn. It then reaches from z = 0 backwards, so it is moved forward
    // by half the depth. No underside is made.
    masonry += StoneFace(OnMap(size), Vec2{stone.x * 1.5f}).Turn({-90, 0, 0}).Move({0, size.y, size.z / 2});
    return masonry.Paint(color).Mottle(0.085f, 2);
}

Shape DarkDoor(Vec2 size) {
    return Block({size, 0.3f}).Paint(gloom).Solid();
}

} // namespace Tolvan::Model
