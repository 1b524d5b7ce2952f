#include "content/dungeons/room_pieces.h"

#include "content/models/fittings.h"
#include "content/models/rocks.h"
#include "content/shapes/parts.h"

#include <array>

namespace Tolvan::Model {

using namespace Palette;

namespace {

constexpr float half = dungeonCell / 2;

// A slab one cell square whose upper face lies at the origin, unless it is turned to hang as a ceiling.
Shape Square(float thickness, Color color) {
    return Block({dungeonCell, thickness, dungeonCell}).Move({0, -thickness, 0}).Paint(color);
}

Shape Stalactite(float length, int seed) {
    return Lathe({{0, -length}, {0.18f + 0.05f * Wobble(seed), -0.2f}, {0.22f, 0}}, 4, Ends::Open)
        .Jitter(0.04f, seed)
        .Paint(darkRock, Shaded(darkRock, 0.7f));
}

} // namespace

Shape CaveWall(int variant, Form form) {
    Shape wall = Block({dungeonCell + 0.4f, dungeonHeight + 0.4f, 0.8f}).Move({0, -0.2f, -0.6f}).Paint(darkRock);
    for (int index = 0; index < 3; ++index) {
        const float along = (static_cast<float>(index) - 1) * 1.45f + 0.2f * Wobble(variant, index);
        const float height = dungeonHeight * (0.55f + 0.15f * Wobble(index, variant, 3));
        wall += Stone({1.8f, height, 1.2f}, variant * 3 + index, form).Move({along, 0, -0.35f});
        wall += Stone({1.6f, dungeonHeight - height + 0.4f, 1}, variant * 5 + index, form)
                    .Turn({180, 0, 0})
                    .Move({along + 0.5f, dungeonHeight + 0.2f, -0.45f});
    }
    wall.Paint(Shaded(rock, 0.8f), Shaded(darkRock, 0.9f)).ShadeFoot(1.6f, 0.55f);
    if (variant == 1 && !form.IsDistant()) wall += Crystals(0, form).Scale(0.6f).Turn({70, 0, 0}).Move({0.8f, 2, 0.1f});
    return wall;
}

Shape CaveFloor(int variant, Form form) {
    Shape floor = Square(0.4f, Shaded(mud, 0.9f));
    if (form.IsDistant()) return floor;
    for (int index = 0; index < 4; ++index)
        floor += Lump({0.35f, 0.12f, 0.3f}, 4, 1)
                     .Jitter(0.05f, index + variant)
                     .Paint(index % 2 == 0 ? gravel : darkRock)
                     .Move({1.5f * Wobble(variant, index), 0, 1.5f * Wobble(index, variant, 7)});
    return floor.Mottle(0.08f, 2);
}

Shape CaveCeiling(int variant, Form form) {
    Shape ceiling = Square(0.6f, Shaded(darkRock, 0.55f)).Move({0, 0.6f, 0});
    if (form.IsDistant()) return ceiling;
    for (int index = 0; index < 3; ++index)
        ceiling += Stalactite(0.6f + 0.5f * Wobble(variant, index, 2), variant + index)
                       .Move({1.4f * Wobble(index, variant), 0, 1.4f * Wobble(variant, index, 5)});
    return ceiling.Move({0, dungeonHeight, 0});
}

Shape MineSupport(int /*variant*/, Form /*form*/) {
    const float top = dungeonHeight - 0.4f;
    Shape post = Block({0.36f, top, 0.36f}, 0.04f).Move({half - 0.4f, 0, 0}).Solid() +
                 Plank({half - 0.45f, top - 1.2f, 0}, {half - 1.3f, top - 0.1f, 0}, 0.24f, 0.22f);
    Shape support = post.Mirror() + Block({dungeonCell - 0.2f, 0.42f, 0.44f}, 0.05f).Move({0, top - 0.1f, 0});
    return support.Jitter(0.03f).Paint(darkWood, wood).Mottle(0.1f, 3).ShadeFoot(1.5f, 0.7f);
}

Shape TempleWall(int variant, Form form) {
    Shape wall = Masonry({dungeonCell, dungeonHeight, 0.8f}, {1.1f, 0.55f}, sandstone, form).Move({0, 0, -0.4f});
    wall += Block({dungeonCell, 0.45f, 0.2f}).Paint(jade).Move({0, dungeonHeight - 1.1f, 0.05f});
    wall += Block({dungeonCell, 0.5f, 0.25f}).Paint(clay).Move({0, 0, 0.05f});
    if (variant == 1) wall += Block({1.3f, 2.4f, 0.2f}).Taper(0.6f).Paint(gloom).Move({0, 1.2f, 0.02f});
    if (variant == 2)
        wall += Around(1, [](int) { return Lathe({{0.6f, -0.1f}, {0.6f, 0.1f}}, 8, Ends::Both).Turn({90, 0, 0}); })
                    .Paint(gold)
                    .Glow(0.3f)
                    .Move({0, 2.6f, 0.1f});
    return wall.ShadeFoot(2, 0.6f);
}

Shape TempleFloor(int variant, Form form) {
    Shape floor = Square(0.3f, Shaded(sandstone, 0.75f));
    if (form.IsDistant()) return floor;
    for (int row = 0; row < 2; ++row)
        for (int column = 0; column < 2; ++column) {
            const bool cracked = Wobble(row, column, variant) > 0.6f;
            floor += Block({1.9f, 0.06f, 1.9f}, 0.03f)
                         .Turn(cracked ? 4.0f : 0.0f)
                         .Paint(cracked ? Shaded(sandstone, 0.85f) : paleRock)
                         .Move({static_cast<float>(column) * 2 - 1, 0, static_cast<float>(row) * 2 - 1});
        }
    return floor.Mottle(0.07f, 1);
}

Shape TempleCeiling(int /*variant*/, Form form) {
    Shape ceiling = Square(0.5f, Shaded(clay, 0.6f)).Move({0, 0.5f, 0});
    if (!form.IsDistant())
        ceiling += Row(2, [](float along) {
            return Block({dungeonCell, 0.4f, 0.5f}).Paint(Shaded(sandstone, 0.7f)).Move({0, -0.4f, along * 3 - 1.5f});
        });
    return ceiling.Move({0, dungeonHeight, 0});
}

Shape HullWall(int variant, Form form) {
    Shape wall = Boards({dungeonCell, dungeonHeight}, form.Pick(9, 5, 1), Shaded(darkWood, 0.9f)).Move({0, 0, -0.1f});
    wall += Block({dungeonCell + 0.2f, dungeonHeight, 0.3f}).Paint(Shaded(darkWood, 0.5f)).Move({0, 0, -0.35f});
    // The ribs, bowed as a hull is.
    wall += Tube({{{half - 0.3f, 0, 0.1f}, 0.2f},
                  {{half - 0.3f, 2.6f, 0.45f}, 0.2f},
                  {{half - 0.3f, dungeonHeight, 0.2f}, 0.2f}},
                 4)
                .Paint(darkWood)
                .Mirror();
    if (variant == 1) wall += Rope({-1.2f, 3.6f, 0.25f}, {1.2f, 3.6f, 0.25f}, 0.5f, 0.05f).Paint(rope);
    if (variant == 2)
        wall +=
            Lathe({{0.35f, -0.05f}, {0.35f, 0.05f}}, 8, Ends::Both).Turn({90, 0, 0}).Paint(iron).Move({0, 3, 0.05f});
    return wall.ShadeFoot(1.5f, 0.65f);
}

Shape DeckFloor(int variant, Form form) {
    Shape floor = Square(0.35f, Shaded(darkWood, 0.6f)).Move({0, -0.02f, 0});
    floor += Row(form.Pick(8, 4, 1), [&](float along) {
                 return Block({0.46f, 0.05f, dungeonCell}).Move({(along - 0.5f) * (dungeonCell - 0.5f), 0, 0});
             }).Paint(Shaded(wood, 0.8f));
    if (variant == 1 && !form.IsDistant()) floor += Block({1.1f, 0.06f, 1.1f}).Paint(iron).Move({0.6f, 0.02f, -0.8f});
    return floor.Mottle(0.1f, 1);
}

Shape HullCeiling(int /*variant*/, Form form) {
    Shape ceiling = Square(0.3f, Shaded(darkWood, 0.5f)).Move({0, 0.3f, 0});
    if (!form.IsDistant()) ceiling += Block({0.4f, 0.45f, dungeonCell}).Paint(darkWood).Move({0, -0.45f, 0});
    return ceiling.Move({0, dungeonHeight, 0});
}

Shape LeverBase(int /*variant*/, Form form) {
    return Masonry({0.8f, 0.5f, 0.5f}, {0.4f, 0.25f}, darkRock, form).Solid() +
           Block({0.2f, 0.06f, 0.4f}).Paint(gloom).Move({0, 0.5f, 0});
}

Shape LeverHandle(int /*variant*/, Form /*form*/) {
    return Rod({0, 0, 0}, {0, 1, 0}, 0.05f).Paint(iron) + Lump({0.11f, 0.11f, 0.11f}, 5).Paint(red).Move({0, 1.02f, 0});
}

Shape PressurePlate(int /*variant*/, Form /*form*/) {
    return Block({1.2f, 0.12f, 1.2f}, 0.03f).Paint(Shaded(sandstone, 0.9f)).Move({0, -0.06f, 0}) +
           Around(4, [](int) { return Block({1.3f, 0.05f, 0.06f}).Move({0, 0, 0.62f}); }).Paint(jade).Glow(0.3f);
}

Shape Gong(int /*variant*/, Form form) {
    Shape frame = Block({0.2f, 2.4f, 0.2f}).Move({0.85f, 0, 0}).Mirror() + Block({2, 0.22f, 0.24f}).Move({0, 2.3f, 0});
    frame.Paint(darkWood);
    const int sides = form.Pick(10, 6, 6);
    return frame +
           Lathe({{0.7f, -0.04f}, {0.7f, 0.04f}, {0.2f, 0.08f}}, sides, Ends::Both)
               .Turn({90, 0, 0})
               .Paint(copper, gold)
               .Move({0, 1.35f, 0}) +
           Rope({-0.4f, 2.2f, 0}, {-0.4f, 1.95f, 0}, 0, 0.02f).Paint(rope).Mirror();
}

Shape Portcullis(int variant, Form form) {
    const float height = dungeonHeight;
    if (variant == 1)
        return Masonry({dungeonCell, height, 0.5f}, {1.3f, 0.8f}, Shaded(sandstone, 0.85f), form) +
               Lathe({{0.7f, -0.05f}, {0.7f, 0.05f}}, 8, Ends::Both)
                   .Turn({90, 0, 0})
                   .Paint(jade)
                   .Glow(0.4f)
                   .Move({0, 2.7f, 0.28f});
    if (variant == 2)
        return Row(form.Pick(6, 3, 2),
                   [&](float along) {
                       return Plank({(along - 0.5f) * 3.4f, 0, 0},
                                    {(along - 0.5f) * 3.4f + 0.3f * Wobble(static_cast<int>(along * 9)), height, 0},
                                    0.55f, 0.2f);
                   })
                   .Paint(darkWood, wood)
                   .Mottle(0.12f, 4) +
               Row(2, [&](float along) {
                   return Block({dungeonCell, 0.3f, 0.3f}).Move({0, 1 + along * 2.5f, 0.2f});
               }).Paint(iron);
    Shape bars = Row(form.Pick(7, 4, 2), [&](float along) {
        return Rod({(along - 0.5f) * 3.5f, 0, 0}, {(along - 0.5f) * 3.5f, height, 0}, 0.07f, 4);
    });
    bars +=
        Row(3, [&](float along) { return Block({dungeonCell - 0.2f, 0.12f, 0.12f}).Move({0, 0.6f + along * 4, 0}); });
    return bars.Paint(iron) + Row(form.Pick(7, 4, 0), [](float along) {
               return Lathe({{0.09f, 0}, {0, 0.25f}}, 4)
                   .Paint(iron)
                   .Turn({180, 0, 0})
                   .Move({(along - 0.5f) * 3.5f, 0, 0});
           });
}

Shape GlowGrowth(int variant, Form form) {
    const Color light = std::array{Rgb(0x9cf2c8), crystal, violet}[variant % 3];
    Shape growth;
    if (variant == 1) {
        growth = Crystals(1, form);
    } else {
        growth = Around(form.Pick(5, 3, 2), [&](int index) {
            const float tall = 0.25f + 0.2f * Wobble(index, variant);
            Shape stalk =
                variant == 0
                    ? Lathe({{0.03f, 0}, {0.04f, tall}}, 3).Paint(paleBark) +
                          Lathe({{0.16f, tall}, {0.02f, tall + 0.1f}}, 5, Ends::Open).Paint(light).Move({0, 0, 0})
                    : Tube({{{0, 0, 0}, 0.05f}, {{0.05f, tall * 2, 0}, 0.03f}, {{0, tall * 3, 0.05f}, 0}}, 3)
                          .Paint(light)
                          .Sway(0.1f);
            return stalk.Move({0, 0, 0.25f + 0.1f * static_cast<float>(index % 2)});
        });
    }
    return growth.Glow(0.9f);
}

Shape Bones(int variant, Form /*form*/) {
    Shape pile = Skull().Turn({10, 40.0f * static_cast<float>(variant), 0}).Move({0, 0.15f, 0});
    for (int index = 0; index < 4; ++index)
        pile += Rod({0, 0.04f, 0}, {0.55f, 0.04f, 0}, 0.035f, 3)
                    .Paint(bone)
                    .Turn(90.0f * Wobble(variant, index))
                    .Move({0.3f * Wobble(index, variant), 0, 0.3f * Wobble(variant, index, 4)});
    return pile;
}

Shape Portal(int /*variant*/, Form form) {
    Shape portal = Around(form.Pick(8, 6, 6), [&](int index) {
        return Stone({0.5f, 1.4f + 0.3f * Wobble(index), 0.4f}, index, Form(1)).Move({0, 0, 1.3f});
    });
    portal.Paint(Shaded(rock, 0.8f), lichen);
    portal += Lathe({{1.1f, 0.02f}, {0, 0.05f}}, form.Pick(10, 6, 6), Ends::Open).Paint(crystal, white).Glow();
    return portal;
}

} // namespace Tolvan::Model
