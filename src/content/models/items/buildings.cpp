#include "content/models/fittings.h"
#include "content/models/items/item_parts.h"
#include "content/models/items/items.h"

#include <cmath>

namespace Tolvan::Model {

using namespace Palette;

// A building piece in the bag is its kit: the piece itself, made small enough to carry, about a metre across.
namespace {

constexpr float span = 0.9f;
constexpr float thickness = 0.07f;

// Boards laid side by side across x, each a little different, their top at y = 0. From afar, one board.
Shape Deck(float width, float depth, Color color, Form form) {
    if (form.IsDistant()) return Block({width, 0.04f, depth}).Paint(color).Move({0, -0.04f, 0});
    const int count = form.Pick(6, 4, 4);
    Shape deck = Row(count, [&](float along) {
        const float board = width / static_cast<float>(count);
        return Block({board * 0.94f, 0.04f, depth * (1 + 0.02f * Wobble(static_cast<int>(along * 50)))})
            .Move({(along - 0.5f) * (width - board), -0.04f, 0});
    });
    deck.Paint(color);
    if (form.IsFull()) deck.Mottle(0.09f, 12);
    return deck;
}

// An upright log frame facing +z, standing on the origin, its posts at both ends. From afar it is too thin to see.
Shape Frame(float width, float height, Form form) {
    if (form.IsDistant()) return {};
    const int sides = form.Pick(5, 3, 3);
    const float half = width / 2;
    return (Rod({-half, 0, 0}, {-half, height, 0}, 0.04f, sides) + Rod({half, 0, 0}, {half, height, 0}, 0.04f, sides) +
            Rod({-half, height, 0}, {half, height, 0}, 0.035f, sides) +
            Rod({-half, 0.03f, 0}, {half, 0.03f, 0}, 0.035f, sides))
        .Paint(bark);
}

// Upright planks filling a frame between the heights `from` and `to`, from x = left to x = right; from afar, one
// board.
Shape Panel(float left, float right, float from, float to, Color color, Form form) {
    if (!form.IsFull())
        return Block({right - left, to - from, thickness}).Paint(color).Move({(left + right) / 2, from, 0});
    // Boarded over a darker backing, so that no daylight shows between the planks.
    Shape backing = Block({right - left, to - from, thickness / 2}).Paint(Shaded(color, 0.6f));
    return (Boards({right - left, to - from}, 3, color).Scale({1, 1, thickness / 0.08f}) + backing)
        .Move({(left + right) / 2, from, 0});
}

} // namespace

Shape Foundation(Form form) {
    // A raised platform of planks on four stone feet.
    Shape foundation = Deck(span, span, cutWood, form).Move({0, 0.3f, 0});
    foundation += Block({span, 0.08f, span}).Paint(darkWood).Move({0, 0.18f, 0});
    // Placed, the feet are sunk in the ground, and they are drawn only near.
    if (!form.IsFull()) return foundation;
    for (const float x : {-0.36f, 0.36f})
        for (const float z : {-0.36f, 0.36f})
            foundation += Block({0.16f, 0.2f, 0.16f}).Paint(rock, paleRock).Move({x, 0, z});
    return foundation;
}

Shape Floor(Form form) {
    Shape floor = Deck(span, span, wood, form).Move({0, 0.05f, 0});
    if (form.IsDistant()) return floor;
    return floor + Row(2, [](float along) {
                       return Block({span, 0.01f, 0.05f}).Move({0, 0.0f, (along - 0.5f) * 0.6f});
                   }).Paint(darkWood);
}

Shape Ceiling(Form form) {
    // Seen from below, the way it is built: dark beams across lighter boards.
    Shape ceiling = Deck(span, span, paleBark, form).Move({0, 0.1f, 0});
    if (!form.IsFull()) return ceiling;
    ceiling += Row(3, [](float along) {
                   return Block({0.07f, 0.08f, span}).Move({(along - 0.5f) * 0.7f, 0, 0});
               }).Paint(darkWood);
    return ceiling;
}

Shape Wall(Form form) {
    return Frame(span, span, form) + Panel(-0.42f, 0.42f, 0.05f, 0.87f, wood, form);
}

Shape Doorway(Form form) {
    return Frame(span, span, form) + Panel(-0.42f, -0.17f, 0.05f, 0.87f, wood, form) +
           Panel(0.17f, 0.42f, 0.05f, 0.87f, wood, form) + Panel(-0.17f, 0.17f, 0.68f, 0.87f, wood, form);
}

Shape WallDoor(Form form) {
    Shape wall = Doorway(form);
    // The door stands a little open, dark against the wall, with an iron ring.
    Shape door = Block({0.32f, 0.62f, 0.04f}).Paint(darkWood).Move({0.16f, 0.05f, 0});
    door +=
        Lathe({{0.025f, 0}, {0.025f, 0.01f}}, 5, Ends::Open).Turn({90, 0, 0}).Paint(iron).Move({0.27f, 0.36f, 0.03f});
    return wall + door.Turn(-35).Move({-0.16f, 0, 0.02f});
}

Shape WallWindow(Form form) {
    Shape wall = Frame(span, span, form) + Panel(-0.42f, 0.42f, 0.05f, 0.35f, wood, form) +
                 Panel(-0.42f, 0.42f, 0.68f, 0.87f, wood, form) + Panel(-0.42f, -0.2f, 0.35f, 0.68f, wood, form) +
                 Panel(0.2f, 0.42f, 0.35f, 0.68f, wood, form);
    wall += Block({0.4f, 0.33f, 0.01f}).Paint(glm::mix(crystal, blue, 0.4f)).Glow(0.35f).Move({0, 0.35f, 0});
    // Shutters, opened back against the wall.
    wall += (Block({0.18f, 0.33f, 0.03f}).Move({-0.31f, 0.35f, 0.05f}) +
             Block({0.18f, 0.33f, 0.03f}).Move({0.31f, 0.35f, 0.05f}))
                .Paint(blue);
    wall += (Block({0.03f, 0.33f, 0.05f}).Move({0, 0.35f, 0}) + Block({0.4f, 0.03f, 0.05f}).Move({0, 0.5f, 0}))
                .Paint(darkWood);
    return wall + Block({0.5f, 0.03f, 0.12f}).Paint(darkWood).Move({0, 0.33f, 0.03f});
}

namespace {

// A gable: a right triangle of boards, its high end on the side that `toRight` names.
Shape SlopedWall(bool toRight, Form form) {
    const float side = toRight ? 1.0f : -1.0f;
    const float half = span / 2;
    const int sides = form.Pick(5, 4, 3);
    Shape wall = Rod({-half, 0.03f, 0}, {half, 0.03f, 0}, 0.035f, sides) +
                 Rod({half * side, 0, 0}, {half * side, span, 0}, 0.04f, sides) +
                 Rod({-half * side, 0.03f, 0}, {half * side, span, 0}, 0.035f, sides);
    wall.Paint(bark);
    const float inner = half - 0.03f;
    Shape boards = Slab({{-inner, 0.05f}, {inner, 0.05f}, {inner * side, span - 0.06f}}, thickness).Paint(wood);
    boards.PaintWhere(Shaded(wood, 0.85f), [](Vec3 middle) { return std::fmod(middle.x + 2, 0.28f) < 0.14f; });
    return wall + boards;
}

} // namespace

Shape SlopedWallLeft(Form form) {
    return SlopedWall(false, form);
}

Shape SlopedWallRight(Form form) {
    return SlopedWall(true, form);
}

Shape Stairs(Form form) {
    Shape stairs;
    constexpr int steps = 5;
    for (int step = 0; step < steps; ++step) {
        const float rise = 0.16f * static_cast<float>(step + 1);
        stairs += Block({0.6f, 0.04f, 0.2f}, form.IsFull() ? 0.005f : 0)
                      .Paint(cutWood)
                      .Move({0, rise - 0.04f, 0.4f - 0.18f * static_cast<float>(step)});
    }
    const int sides = form.Pick(5, 4, 3);
    for (const float x : {-0.32f, 0.32f}) stairs += Rod({x, 0, 0.5f}, {x, 0.82f, -0.4f}, 0.04f, sides).Paint(bark);
    return stairs + Rod({0.32f, 0.82f, -0.4f}, {0.32f, 0, -0.4f}, 0.04f, sides).Paint(bark) +
           Rod({-0.32f, 0.82f, -0.4f}, {-0.32f, 0, -0.4f}, 0.04f, sides).Paint(bark);
}

Shape Railing(Form form) {
    const int sides = form.Pick(5, 4, 3);
    Shape railing = Row(4, [&](float along) {
        const float x = (along - 0.5f) * 0.84f;
        return Rod({x, 0, 0}, {x, 0.55f, 0}, 0.03f, sides);
    });
    railing += Rod({-0.46f, 0.55f, 0}, {0.46f, 0.55f, 0}, 0.035f, sides) +
               Rod({-0.46f, 0.3f, 0}, {0.46f, 0.3f, 0}, 0.025f, sides);
    railing.Paint(bark);
    return railing + Block({0.95f, 0.04f, 0.16f}).Paint(cutWood);
}

Shape Roof(Form form) {
    // A gable of thatch on rafters, ridged along x, with ragged eaves.
    const int columns = form.Pick(6, 3, 2);
    const auto side = [&](float toward) {
        Shape thatch = Sheet(columns, 2, [toward](Vec2 at) {
            const float sag = 0.025f * std::sin(at.x * 3.14f);
            const float down = toward > 0 ? 1 - at.y : at.y;
            return Vec3{(at.x - 0.5f) * span, 0.08f + 0.5f * (1 - down) - sag, toward * 0.45f * down};
        });
        return thatch.Paint(Shaded(straw, 0.75f), straw).Jitter(0.008f).TwoSided();
    };
    Shape roof = side(1) + side(-1);
    const int sides = form.Pick(5, 4, 3);
    for (const float x : {-0.42f, 0.42f})
        roof += Rod({x, 0.05f, 0.47f}, {x, 0.6f, 0}, 0.03f, sides).Paint(bark) +
                Rod({x, 0.05f, -0.47f}, {x, 0.6f, 0}, 0.03f, sides).Paint(bark);
    // Boarded gables at its ends and boards along its eaves, down to the tops of the walls that it rests on.
    for (const float x : {-0.43f, 0.43f}) {
        Shape gable = Slab({{-0.44f, 0}, {0.44f, 0}, {0.44f, 0.07f}, {0, 0.55f}, {-0.44f, 0.07f}}, 0.03f).Paint(wood);
        gable.PaintWhere(Shaded(wood, 0.85f), [](Vec3 middle) { return std::fmod(middle.x + 2, 0.2f) < 0.1f; });
        roof += gable.Turn(90).Move({x, 0, 0});
    }
    for (const float z : {-0.44f, 0.44f}) roof += Block({0.9f, 0.09f, 0.03f}).Paint(darkWood).Move({0, 0, z});
    return roof + Rod({-0.5f, 0.6f, 0}, {0.5f, 0.6f, 0}, 0.04f, sides).Paint(darkWood);
}

} // namespace Tolvan::Model
