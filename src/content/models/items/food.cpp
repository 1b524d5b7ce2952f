/*
 * Builds food, drinks, potions and seed pouches, each near the origin and at the size of something
 * carried. Raw and cooked versions share a helper or a whole model and differ in paint, char marks
 * or a skewer. Parts are made to overlap a little where they meet, so that no gap shows at the
 * joints. Paint and glow are put on a part before it joins the rest, or they would spread to its
 * neighbours. Small details are left out in the distant form.
 */
#include "content/models/items/item_parts.h"
#include "content/models/items/items.h"

#include <cmath>

namespace Tolvan::Model {

using namespace Palette;

namespace {

// Held by its bone, which stands up from the origin.
Shape Drumstick(Color inside, Color outside, Form form) {
    const int sides = form.Pick(7, 5, 4);
    Shape meat = Lump({0.07f, 0.09f, 0.065f}, sides, form.Pick(3, 2, 2)).Jitter(0.008f).Paint(inside, outside);
    // The bone reaches up to 0.12 while the meat starts at about 0.08, so its upper end is buried.
    return meat.Move({0, 0.17f, 0}) + Rod({0, 0.02f, 0}, {0, 0.12f, 0}, 0.014f, 4).Paint(bone) +
           (Lump(Vec3{0.02f}, 4, 1).Move({0.012f, 0.015f, 0}) + Lump(Vec3{0.02f}, 4, 1).Move({-0.012f, 0.015f, 0}))
               .Paint(bone);
}

// On its belly, nose towards +z.
Shape Fish(Color back, Color belly, Form form) {
    const int sides = form.Pick(6, 5, 4);
    Shape fish = Lump({0.035f, 0.055f, 0.15f}, sides, form.Pick(3, 2, 2)).Paint(belly, back).Move({0, 0.055f, 0.02f});
    // The outline is drawn with +x pointing backwards, and the turn carries +x to -z: the fork at
    // x = 0.07 ends up at z = -0.19.
    fish += Slab({{0, 0}, {0.07f, -0.05f}, {0.06f, 0}, {0.07f, 0.05f}}, 0.008f)
                .Paint(back)
                .Turn(90)
                .Move({0, 0.06f, -0.12f});
    fish += Slab({{-0.04f, 0}, {0.05f, 0}, {-0.02f, 0.04f}}, 0.006f).Paint(back).Turn(90).Move({0, 0.1f, 0.02f});
    if (!form.IsDistant()) fish += Lump(Vec3{0.01f}, 4, 1).Paint(gloom).Move({0.03f, 0.07f, 0.12f}).Mirror();
    return fish;
}

// A stoppered glass of something that glows.
Shape Potion(Color drink, Form form) {
    const int sides = form.Pick(8, 6, 4);
    // Only the bulb glows. The neck starts at 0.1, inside the bulb that ends at 0.12, and the
    // stopper starts inside the neck.
    Shape potion = Lump({0.06f, 0.06f, 0.06f}, sides, form.Pick(3, 2, 2)).Paint(drink).Glow(0.35f).Move({0, 0.06f, 0});
    potion += Lathe({{0.02f, 0.1f}, {0.018f, 0.16f}, {0.024f, 0.165f}}, sides).Paint(glm::mix(drink, white, 0.6f));
    potion += Lathe({{0.017f, 0.16f}, {0.02f, 0.195f}}, 5).Paint(cutWood);
    return potion + Lathe({{0.055f, 0.06f}, {0.056f, 0.075f}}, sides, Ends::Open).Paint(Shaded(drink, 0.6f)).Line();
}

// A tied pouch, marked with what grows from it.
Shape SeedPouch(Shape token, Color tint, Form form) {
    const int sides = form.Pick(7, 5, 4);
    Shape pouch = Lathe({{0.04f, 0}, {0.075f, 0.04f}, {0.07f, 0.1f}, {0.025f, 0.14f}, {0.04f, 0.18f}}, sides)
                      .Jitter(0.005f)
                      .Paint(Shaded(glm::mix(canvas, tint, 0.45f), 0.8f), glm::mix(canvas, tint, 0.3f));
    pouch += Lathe({{0.028f, 0.135f}, {0.028f, 0.15f}}, 5, Ends::Open).Paint(rope);
    // The token is scaled about the origin before it moves to the pouch's front, so it should be
    // modelled around the origin. The corn seed, from -0.04 to 0.045, ends up between 0.015 and
    // about 0.143 in height.
    return pouch + token.Scale(1.5f).Move({0, 0.075f, 0.08f});
}

} // namespace

Shape Berries(Form form) {
    Shape bunch = Rod({0, 0.07f, 0}, {0.01f, 0.12f, 0}, 0.004f, 3).Paint(darkWood);
    const int count = form.Pick(7, 5, 3);
    for (int index = 0; index < count; ++index) {
        // Steps of 2.4 radians, about 137.5 degrees, keep successive berries from lining up. Berry
        // 0 sits in the middle, and the others take three heights in turn: berry 4 has 4 % 3 = 1
        // and lies at 0.022 + 0.03 * 0.6 = 0.04.
        const float angle = 2.4f * static_cast<float>(index);
        const float ring = index == 0 ? 0 : 0.03f;
        bunch +=
            Lump(Vec3{0.022f + 0.003f * Wobble(index)}, form.Pick(6, 5, 3), form.Pick(3, 2, 2))
                .Paint(Shaded(red, 0.75f), red)
                .Move({ring * std::cos(angle), 0.022f + 0.03f * static_cast<float>(index % 3) * (index == 0 ? 0 : 0.6f),
                       ring * std::sin(angle)});
    }
    if (!form.IsDistant()) bunch += Frond({0.07f, 0.035f, 30, 20, 1, 0}).Paint(leaf).TwoSided().Move({0.01f, 0.11f, 0});
    return bunch;
}

Shape Meat(Form form) {
    return Drumstick(Shaded(red, 0.8f), blossom, form);
}

Shape MeatBaked(Form form) {
    return Drumstick(darkWood, glm::mix(orange, wood, 0.5f), form);
}

Shape Coconut(Form form) {
    Shape nut =
        Lump({0.1f, 0.11f, 0.1f}, form.Pick(7, 5, 4), form.Pick(3, 2, 2)).Jitter(0.008f).Paint(darkWood, palmBark);
    if (form.IsFull()) nut.Mottle(0.1f);
    if (!form.IsDistant())
        nut += Around(3, [](int) { return Lump(Vec3{0.012f}, 4, 1).Paint(gloom).Move({0, 0.1f, 0.03f}); });
    // Moved once the eyes are on, so that they rise with the nut. The lift is a little less than
    // its half height of 0.11, which beds it in the ground.
    return nut.Move({0, 0.105f, 0});
}

Shape FishRaw(Form form) {
    return Fish(Shaded(blue, 0.9f), glm::mix(blue, white, 0.7f), form);
}

Shape FishBaked(Form form) {
    Shape fish = Fish(darkWood, glm::mix(orange, cutWood, 0.5f), form);
    // Char bands across the back, repeating every 0.06 along z. A face at z = 0.09 leaves 1.09 -
    // 1.08 = 0.01 and is darkened; one at 0.05 leaves 0.03 and is not. The skewer joins afterwards
    // and so stays unmarked.
    fish.PaintWhere(gloom,
                    [](Vec3 middle) { return middle.y > 0.08f && std::fmod(std::abs(middle.z) + 1, 0.06f) < 0.02f; });
    return fish + Rod({0, 0.05f, -0.22f}, {0, 0.05f, 0.24f}, 0.006f, 3).Paint(wood);
}

Shape Mushroom(Form form) {
    const int sides = form.Pick(8, 6, 4);
    // The profile begins and ends on the axis, so the cap is closed without end faces. The stalk's
    // open top, at 0.07, is hidden inside it.
    Shape cap = Lathe({{0, 0.06f}, {0.065f, 0.065f}, {0.05f, 0.1f}, {0, 0.12f}}, sides, Ends::Open).Paint(red);
    if (!form.IsDistant())
        cap += Around(5, [](int index) {
            return Lump(Vec3{0.008f}, 3, 1)
                .Paint(white)
                .Move({0, 0.09f + 0.01f * static_cast<float>(index % 2), 0.038f});
        });
    return cap + Lathe({{0.02f, 0}, {0.016f, 0.07f}}, form.Pick(6, 4, 3), Ends::Open).Paint(bone);
}

Shape Banana(Form form) {
    const auto finger = [&](float length) {
        std::vector<Joint> spine;
        for (int index = 0; index <= 4; ++index) {
            // The height grows with the square of `along`, which curves the fruit upwards to 0.08
            // at its tip. The radius is 0.024 halfway and about 0.006 at both ends; 3.1 stays just
            // short of pi, so the sine never turns negative.
            const float along = static_cast<float>(index) / 4;
            spine.push_back(
                {{0, 0.02f + 0.06f * along * along, length * along}, 0.006f + 0.018f * std::sin(3.1f * along)});
        }
        Shape fruit = Tube(spine, form.Pick(5, 4, 3), Ends::Both).Paint(yellow);
        return fruit.PaintWhere(darkWood,
                                [&](Vec3 middle) { return middle.z > length * 0.92f || middle.z < length * 0.05f; });
    };
    // The fingers fan out from a shared end at the origin, so they are turned before the whole
    // bunch is moved back to centre it.
    return (finger(0.18f).Turn(-18) + finger(0.19f) + finger(0.18f).Turn(18)).Move({0, 0, -0.08f});
}

Shape WaterBottle(Form form) {
    const int sides = form.Pick(8, 6, 4);
    Shape bottle = Lathe({{0, 0}, {0.045f, 0}, {0.05f, 0.12f}, {0.02f, 0.17f}, {0.016f, 0.21f}}, sides)
                       .Paint(glm::mix(blue, crystal, 0.5f), glm::mix(crystal, white, 0.6f));
    bottle += Lathe({{0.051f, 0.04f}, {0.051f, 0.1f}}, sides, Ends::Open).Paint(hide);
    return bottle + Lathe({{0.014f, 0.2f}, {0.017f, 0.235f}}, 5).Paint(cutWood);
}

Shape HealthPotion(Form form) {
    return Potion(red, form);
}

Shape ManaPotion(Form form) {
    return Potion(blue, form);
}

Shape SeedsBerry(Form form) {
    return SeedPouch(Lump(Vec3{0.022f}, 5, 2).Paint(red), blossom, form);
}

Shape MushroomBaked(Form form) {
    // Two caps browned on a skewer.
    const int sides = form.Pick(7, 5, 4);
    const auto cap = [&](float height) {
        // Each cap carries a stub of stem 0.03 below its `height`. The lower one ends at 0.188 and
        // the upper one's stem starts at 0.22, so the skewer shows between them.
        return Lathe({{0.016f, -0.03f}, {0.014f, 0}, {0.055f, 0.004f}, {0.042f, 0.035f}, {0, 0.048f}}, sides)
            .Paint(Shaded(darkWood, 0.9f), glm::mix(darkWood, orange, 0.35f))
            .Move({0, height, 0});
    };
    return Rod({0, 0, 0}, {0, 0.34f, 0}, 0.006f, 3).Paint(wood) + cap(0.14f) + cap(0.25f);
}

Shape Corn(Form form) {
    const int sides = form.Pick(7, 5, 4);
    Shape cob = Lathe({{0, 0}, {0.035f, 0.03f}, {0.038f, 0.12f}, {0.025f, 0.2f}, {0, 0.22f}}, sides).Paint(yellow);
    if (form.IsFull()) cob.Mottle(0.08f);
    // Modelled upright, then laid along z from -0.11 to 0.11. The lift of 0.04 just clears its
    // greatest radius, 0.038. The husk joins after this and is placed in the lying position.
    cob.Turn({90, 0, 0}).Move({0, 0.04f, -0.11f});
    if (!form.IsDistant())
        cob += Around(3,
                      [](int index) {
                          return Frond({0.2f, 0.06f, 8 + 6 * Wobble(index), 20, 2, 0.2f}).Move({0, 0.02f, -0.06f});
                      })
                   .Paint(leaf, lightLeaf)
                   .TwoSided()
                   .Scale({0.6f, 1, 1});
    return cob;
}

Shape CornBaked(Form form) {
    // The cob is built with `Form(2)` whatever form is asked for, and repainted as a whole; `form`
    // affects the stick alone.
    Shape cob = Corn(Form(2)).Paint(glm::mix(yellow, orange, 0.5f));
    // Bands repeat every 0.05 along z: a face at 0.06 leaves 0.01 and is charred, one at 0.03
    // leaves 0.03 and stays as it was.
    cob.PaintWhere(darkWood, [](Vec3 middle) { return std::fmod(std::abs(middle.z) + 1, 0.05f) < 0.015f; });
    const int sides = form.Pick(5, 4, 3);
    return cob + Rod({0, 0.04f, 0.1f}, {0, 0.04f, 0.2f}, 0.008f, sides).Paint(wood);
}

Shape MeatDried(Form form) {
    // Dark strips tied in a bundle.
    Shape strips = Row(form.Pick(4, 3, 2), [](float along) {
        return Block({0.05f, 0.012f, 0.24f})
            .Turn({0, (along - 0.5f) * 20, 0})
            .Move({(along - 0.5f) * 0.1f, along * 0.012f, 0});
    });
    strips.Warp([](Vec3 at) { return at + Vec3{0, 0.03f * std::cos(at.z * 12), 0}; });
    strips.Paint(Shaded(red, 0.45f), glm::mix(red, darkWood, 0.6f)).Move({0, 0.03f, 0});
    // Squeezing the ring in z makes a flat band, 0.18 wide and about 0.04 deep, to go around the
    // strips.
    return strips + Lathe({{0.09f, 0}, {0.09f, 0.05f}}, 6, Ends::Open).Scale({1, 1, 0.22f}).Paint(rope);
}

Shape HerbalTea(Form form) {
    // A clay cup with a leaf floating in it.
    const int sides = form.Pick(9, 7, 5);
    // The profile climbs the outside, crosses the rim at 0.1 and goes down the inside to a floor
    // at 0.03, which gives the cup a wall with thickness.
    Shape cup = Lathe({{0.035f, 0}, {0.045f, 0.02f}, {0.055f, 0.1f}, {0.05f, 0.1f}, {0.042f, 0.03f}, {0, 0.03f}}, sides,
                      Ends::Open)
                    .Paint(Shaded(Palette::clay, 0.75f), Palette::clay);
    // The tea's radius of 0.05 is slightly more than the inner wall's at this height, about 0.048,
    // but less than the outer wall's, so its edge is hidden in the clay.
    cup += Lathe({{0, 0.085f}, {0.05f, 0.085f}}, sides, Ends::Open).Paint(glm::mix(amberLeaf, darkWood, 0.4f));
    if (!form.IsDistant())
        cup += Frond({0.05f, 0.025f, 0, 0, 1, 0}).Paint(lightLeaf).TwoSided().Move({-0.015f, 0.088f, -0.02f});
    return cup + Tube({{{0.055f, 0.08f, 0}, 0.008f}, {{0.08f, 0.06f, 0}, 0.008f}, {{0.055f, 0.03f, 0}, 0.008f}}, 4)
                     .Paint(Palette::clay);
}

Shape HealthPotionGreat(Form form) {
    // Square-shouldered and twice the size of the small one, with a crystal in its stopper.
    const int sides = form.Pick(4, 4, 4);
    // Four sides in every form, turned by 45 degrees to set the flat faces square to the axes. The
    // gold band needs the same turn to lie against them.
    Shape flask = Lathe({{0.05f, 0}, {0.07f, 0.02f}, {0.07f, 0.15f}, {0.03f, 0.19f}, {0.022f, 0.25f}}, sides)
                      .Turn(45)
                      .Paint(Shaded(red, 0.7f), red)
                      .Glow(0.35f);
    flask += Lathe({{0.072f, 0.06f}, {0.072f, 0.1f}}, sides, Ends::Open).Turn(45).Paint(gold);
    flask += Lathe({{0.022f, 0.24f}, {0.026f, 0.28f}}, 5).Paint(cutWood);
    return flask + Lump({0.022f, 0.03f, 0.022f}, 4, 1).Paint(crystal).Glow(0.4f).Move({0, 0.3f, 0});
}

Shape SeedsHerb(Form form) {
    // Both leaves are lowered by 0.025 to centre the token for `SeedPouch`, which scales it about
    // the origin.
    return SeedPouch(Frond({0.05f, 0.03f, 60, 0, 1, 0}).Paint(lightLeaf).TwoSided().Move({0, -0.025f, 0}) +
                         Frond({0.05f, 0.03f, 60, 0, 1, 0}).Paint(leaf).TwoSided().Turn(180).Move({0, -0.025f, 0}),
                     lightLeaf, form);
}

Shape SeedsCorn(Form form) {
    return SeedPouch(Lathe({{0, -0.04f}, {0.016f, -0.02f}, {0.014f, 0.03f}, {0, 0.045f}}, 5).Paint(yellow) +
                         Frond({0.06f, 0.02f, 60, 10, 1, 0}).Paint(leaf).TwoSided().Move({0, -0.04f, 0}),
                     yellow, form);
}

} // namespace Tolvan::Model
