/*
 * Builds the shapes of four glowing rune tablets and of assorted small things, from bags and a
 * chest to a key, a compass and a claw, out of simple solids. The runes differ only in the sign
 * and colour they hand to one shared tablet builder. Elsewhere a function makes a main body first
 * and adds details that overlap it slightly, with y as height. The Form picks side counts and can
 * switch off bevels, mottling or small parts. Colouring calls act on what has been joined so far,
 * so their place between the additions matters.
 */
#include "content/models/items/item_parts.h"
#include "content/models/items/items.h"

#include <cmath>
#include <numbers>

namespace Tolvan::Model {

using namespace Palette;

namespace {

// An upright tablet of stone standing on the origin, with its sign cut in and glowing on both faces.
Shape Rune(const Shape& sign, Color color, Form form) {
    const int corners = form.Pick(7, 6, 5);
    std::vector<Vec2> outline;
    for (int index = 0; index < corners; ++index) {
        // Starting at -90 degrees puts corner 0 at the bottom, where y = 0.09 - 0.09 = 0, so the
        // tablet rests on one corner whichever count is picked.
        const float angle = -std::numbers::pi_v<float> / 2 +
                            2 * std::numbers::pi_v<float> * static_cast<float>(index) / static_cast<float>(corners);
        // Only x is wobbled, which leaves the height of the foot exact.
        outline.emplace_back(0.075f * std::cos(angle) * (1 + 0.08f * Wobble(index)), 0.09f + 0.09f * std::sin(angle));
    }
    Shape tablet = Slab(outline, 0.03f).Jitter(0.004f).Paint(darkRock, paleRock);
    // Half the tablet's thickness is 0.015, so a sign 0.004 thick centred on z = 0.016 spans 0.014
    // to 0.018: its back is sunk in the stone and its front stands clear. The y shift takes a sign
    // drawn around the origin to the middle of the tablet.
    Shape front = Shape(sign).Paint(color).Glow(0.8f).Move({0, 0.09f, 0.016f});
    // Turn is applied to a copy, so the front sign stays put while its twin swings round to the
    // back.
    return tablet + front + Shape(front).Turn(180);
}

// The same depth as the bars of RuneFrost and RuneHeal, so that all the signs stand out equally
// from the stone.
Shape Flat(const std::vector<Vec2>& outline) {
    return Slab(outline, 0.004f);
}

} // namespace

Shape RuneFire(Form form) {
    return Rune(Flat({{-0.03f, -0.04f},
                      {0.03f, -0.04f},
                      {0.035f, 0},
                      {0.012f, 0.015f},
                      {0.0f, 0.05f},
                      {-0.015f, 0.02f},
                      {-0.035f, 0}}),
                orange, form);
}

Shape RuneFrost(Form form) {
    // A block stands on its base, so each bar is lowered by half its length before it turns. The
    // three then cross at their middles and make six arms, 60 degrees apart.
    return Rune(Block({0.01f, 0.1f, 0.004f}).Move({0, -0.05f, 0}) +
                    Block({0.01f, 0.1f, 0.004f}).Move({0, -0.05f, 0}).Turn({0, 0, 60}) +
                    Block({0.01f, 0.1f, 0.004f}).Move({0, -0.05f, 0}).Turn({0, 0, -60}),
                crystal, form);
}

Shape RuneStun(Form form) {
    return Rune(Flat({{0.01f, 0.055f},
                      {-0.025f, -0.005f},
                      {0.002f, -0.005f},
                      {-0.012f, -0.055f},
                      {0.028f, 0.01f},
                      {0.002f, 0.01f},
                      {0.025f, 0.055f}}),
                yellow, form);
}

Shape RuneHeal(Form form) {
    // Each bar is lowered by half its own height, 0.04 and 0.011, so that both are centred on the
    // origin, where Rune expects its sign.
    return Rune(Block({0.022f, 0.08f, 0.004f}).Move({0, -0.04f, 0}) +
                    Block({0.08f, 0.022f, 0.004f}).Move({0, -0.011f, 0}),
                lightLeaf, form);
}

Shape BagSmall(Form form) {
    const int sides = form.Pick(8, 6, 4);
    // The pairs are radius and height. The profile narrows to 0.035 at the neck and flares again
    // to 0.06 for the gathered mouth.
    Shape bag = Lathe({{0.08f, 0},
                       {0.14f, 0.05f},
                       {0.15f, 0.14f},
                       {0.11f, 0.22f},
                       {0.04f, 0.26f},
                       {0.035f, 0.28f},
                       {0.06f, 0.33f}},
                      sides)
                    .Jitter(0.008f)
                    .Paint(Shaded(hide, 0.75f), hide);
    // Mottling comes before the cord is added, so the cord keeps its plain colour.
    if (form.IsFull()) bag.Mottle(0.05f);
    bag += Lathe({{0.04f, 0.26f}, {0.04f, 0.285f}}, 5, Ends::Open).Paint(rope);
    return bag + Tolvan::Rope({0.03f, 0.27f, 0.03f}, {0.06f, 0.17f, 0.1f}, 0.01f, 0.008f).Paint(rope);
}

Shape ChestSmall(Form form) {
    Shape chest = Block({0.5f, 0.22f, 0.32f}, form.IsFull() ? 0.01f : 0).Paint(wood, cutWood);
    if (form.IsFull()) chest.Mottle(0.08f, 2);
    // Makes a length of the barrel lid. The tube's axis lies on the top of the body at y = 0.22,
    // and cutting the faces below that height leaves the upper half. The lid's radius of 0.16 is
    // half the body's depth, so the two meet flush at front and back.
    const auto across = [&](float from, float to, float radius, Ends ends) {
        return Tube({{{from, 0.22f, 0}, radius}, {{to, 0.22f, 0}, radius}}, form.Pick(8, 6, 4), ends)
            .Cut([](Vec3 middle) { return middle.y < 0.22f; });
    };
    chest += across(-0.24f, 0.24f, 0.16f, Ends::Both).Paint(wood, cutWood);
    chest += Row(2, [&](float along) {
                 // An along of 0 gives x = -0.18 and 1 gives 0.18. The bands stand proud of the
                 // wood, being 0.33 deep against 0.32 and 0.168 in radius against 0.16.
                 const float x = (along - 0.5f) * 0.36f;
                 return Block({0.04f, 0.22f, 0.33f}).Move({x, 0, 0}) + across(x - 0.02f, x + 0.02f, 0.168f, Ends::Open);
             }).Paint(iron);
    // The lock runs from y = 0.17 to 0.24, across the seam between body and lid at 0.22.
    return chest + Block({0.06f, 0.07f, 0.02f}).Paint(gold).Move({0, 0.17f, 0.165f});
}

Shape JournalPage(Form /*form*/) {
    Shape page = Sheet(3, 3,
                       [](Vec2 at) {
                           // The lift grows with the square of x, so one long edge stays flat and
                           // the far corner, at (1, 1), rises by the full 0.02.
                           const float curl = 0.02f * at.x * at.x * at.y;
                           return Vec3{(at.x - 0.5f) * 0.15f, 0.004f + curl, (at.y - 0.5f) * 0.21f};
                       })
                     .Paint(glm::mix(canvas, straw, 0.3f))
                     .TwoSided();
    page +=
        Row(6, [](float along) {
            // The last line of writing is shorter. Its centre shifts by half the missing width, to
            // -0.035, so it starts at x = -0.065 like the full lines, whose centre is -0.01 and
            // half width 0.055.
            const float width = along > 0.8f ? 0.06f : 0.11f;
            return Block({width, 0.002f, 0.006f}).Move({-0.01f - (0.11f - width) / 2, 0.006f, 0.075f - along * 0.15f});
        }).Paint(darkWood);
    return page;
}

Shape OldKey(Form form) {
    const int sides = form.Pick(5, 4, 3);
    std::vector<Joint> ring;
    // Eleven joints for ten steps: the last falls on the first again and closes the ring.
    for (int index = 0; index <= 10; ++index) {
        const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(index) / 10;
        ring.push_back({{0.03f * std::sin(angle), 0.035f - 0.03f * std::cos(angle), 0}, 0.007f});
    }
    // The shank starts at y = 0.06, inside the top of the ring, whose centre line peaks at 0.065.
    Shape key = Tube(ring, sides) + Rod({0, 0.06f, 0}, {0, 0.17f, 0}, 0.007f, sides) +
                Block({0.03f, 0.012f, 0.008f}).Move({0.015f, 0.15f, 0}) +
                Block({0.03f, 0.012f, 0.008f}).Move({0.015f, 0.125f, 0});
    return key.Paint(Shaded(copper, 0.75f), gold);
}

Shape BagLarge(Form form) {
    // A sack of canvas, fat at the foot and tied at the neck, with a patch and a stencilled mark.
    const int sides = form.Pick(9, 7, 5);
    Shape sack =
        Lathe(
            {{0.14f, 0}, {0.22f, 0.06f}, {0.23f, 0.24f}, {0.16f, 0.4f}, {0.06f, 0.46f}, {0.05f, 0.48f}, {0.09f, 0.55f}},
            sides)
            .Jitter(0.012f)
            .Paint(Shaded(straw, 0.7f), glm::mix(straw, canvas, 0.5f));
    if (form.IsFull()) sack.Mottle(0.04f);
    sack += Lathe({{0.055f, 0.46f}, {0.055f, 0.495f}}, 5, Ends::Open).Paint(rope);
    sack += Block({0.12f, 0.1f, 0.01f}).Paint(red).Move({0, 0.15f, 0.225f});
    // The mark's front is at z = 0.234 and the patch's at 0.23, so the two faces do not share a
    // plane.
    return sack + Block({0.05f, 0.1f, 0.012f}).Paint(white).Move({0, 0.15f, 0.228f});
}

Shape GiftBox(Form form) {
    Shape box = Block({0.22f, 0.18f, 0.22f}, form.IsFull() ? 0.006f : 0).Paint(violet);
    // The lid is 0.24 across and ends at y = 0.21. The ribbons reach 0.245 and 0.215, which keeps
    // them just outside it.
    box += Block({0.24f, 0.04f, 0.24f}).Paint(Shaded(violet, 1.2f)).Move({0, 0.17f, 0});
    // The ribbon crosses the lid and ends in a bow.
    box += (Block({0.05f, 0.215f, 0.245f}) + Block({0.245f, 0.215f, 0.05f})).Paint(yellow);
    const auto loop = [&](float heading) {
        // Moving before turning swings the loop around the box's upright axis, so headings 30 and
        // 210 give opposite halves of the bow.
        return Lump({0.05f, 0.035f, 0.02f}, form.Pick(5, 4, 3), 1).Move({0.045f, 0.235f, 0}).Turn(heading);
    };
    return box + (loop(30) + loop(210)).Paint(yellow);
}

Shape ShipCompass(Form form) {
    // A brass bowl with a glass face, a star on the card and a red needle.
    const int sides = form.Pick(12, 8, 6);
    Shape compass = Lathe({{0.07f, 0}, {0.085f, 0.02f}, {0.085f, 0.045f}, {0.08f, 0.05f}}, sides, Ends::Open)
                        .Paint(Shaded(gold, 0.7f), gold);
    // Both points share one height, so the profile turns into a flat disc, the card.
    compass += Lathe({{0.078f, 0.042f}, {0, 0.042f}}, sides, Ends::Open).Paint(canvas);
    // The slab is laid flat first and only then given its heading. The card, the dark bar and this
    // needle sit at heights 0.042, 0.046 and 0.05, so they do not cut into one another.
    compass += Slab({{0, -0.06f}, {0.012f, 0}, {0, 0.06f}, {-0.012f, 0}}, 0.004f)
                   .Turn({90, 0, 0})
                   .Turn(30)
                   .Paint(red)
                   .Move({0, 0.05f, 0});
    compass += Slab({{0, -0.05f}, {0.008f, 0}, {0, 0.05f}, {-0.008f, 0}}, 0.003f)
                   .Turn({90, 0, 0})
                   .Turn(120)
                   .Paint(darkRock)
                   .Move({0, 0.046f, 0});
    return compass + Tube({{{0, 0.03f, 0.085f}, 0.012f}, {{0, 0.05f, 0.1f}, 0.012f}, {{0, 0.03f, 0.115f}, 0.012f}}, 4)
                         .Paint(gold);
}

Shape TempleIdol(Form form) {
    // A squat seated figure with a wide head and jade eyes.
    const int sides = form.Pick(7, 5, 4);
    Shape idol = Lathe({{0.07f, 0}, {0.075f, 0.03f}, {0.06f, 0.06f}, {0.065f, 0.12f}, {0.04f, 0.16f}}, sides)
                     .Paint(Shaded(gold, 0.65f), gold);
    idol += Lump({0.075f, 0.06f, 0.065f}, sides, 2).Paint(Shaded(gold, 0.8f), gold).Move({0, 0.2f, 0});
    idol += Block({0.18f, 0.02f, 0.02f}).Paint(Shaded(gold, 0.75f)).Move({0, 0.24f, -0.01f});
    // The eyes are too small to matter far off. Their centres lie almost on the head's surface, so
    // about half of each shows.
    if (!form.IsDistant())
        idol += Lump(Vec3{0.014f}, 4, 1).Paint(jade).Glow(0.5f).Move({0.028f, 0.21f, 0.058f}).Mirror();
    return idol + Block({0.16f, 0.03f, 0.14f}).Paint(darkRock);
}

Shape CrabClaw(Form form) {
    // The great pincer, its fixed finger and its moving one, on a jointed stump.
    const int sides = form.Pick(6, 5, 4);
    Shape claw = Lump({0.09f, 0.07f, 0.06f}, sides, 2).Jitter(0.006f).Move({0, 0.07f, 0});
    claw += Tube({{{0.06f, 0.09f, 0}, 0.035f}, {{0.16f, 0.13f, 0}, 0.025f}, {{0.24f, 0.1f, 0}, 0.004f}}, sides);
    claw += Tube({{{0.06f, 0.05f, 0}, 0.03f}, {{0.15f, 0.03f, 0}, 0.02f}, {{0.22f, 0.06f, 0}, 0.004f}}, sides);
    claw.Paint(Shaded(red, 0.75f), orange);
    // This must follow the Paint above, which would cover it. Only the last span of each finger
    // reaches past x = 0.19, and the stump, added afterwards, keeps its own colour.
    claw.PaintWhere(glm::mix(bone, orange, 0.3f), [](Vec3 middle) { return middle.x > 0.19f; });
    return claw + Tube({{{-0.06f, 0.07f, 0}, 0.04f}, {{-0.16f, 0.05f, 0}, 0.035f}}, sides, Ends::Both)
                      .Paint(Shaded(red, 0.65f));
}

} // namespace Tolvan::Model
