/*
 * Builds the larger camp pieces, from a campfire to a planted bed, by adding simple painted parts
 * into one Shape that is returned by value. Most parts are made around the origin, turned if need
 * be, and only then moved into place, with y as the height. The Form passed in sets how many sides
 * round parts get and whether extras such as bevels and sprouts are made. Small helpers in the
 * unnamed namespace supply the table, rack and flask that some recipes start from or repeat.
 * Positions are plain numbers that depend on each other, so a change of one height usually means
 * changing the parts that rest on it.
 */
#include "content/models/fittings.h"
#include "content/models/items/item_parts.h"
#include "content/models/items/items.h"

#include <cmath>

namespace Tolvan::Model {

using namespace Palette;

namespace {

// A plank table top at `height`, on four legs.
Shape Table(Vec3 size, Color top, Form form) {
    // Pick chooses one of three counts by the form, so the legs get fewer sides as detail drops.
    const int sides = form.Pick(5, 4, 3);
    // The top is 0.06 thick and its upper face ends at size.y, so callers can set things down at
    // exactly the height they asked for.
    Shape table = Block({size.x, 0.06f, size.z}, form.IsFull() ? 0.01f : 0).Paint(top).Move({0, size.y - 0.06f, 0});
    if (form.IsFull()) table.Mottle(0.07f, 4);
    // The two signs give the four corners. Feet stand 0.06 in from the edge and heads 0.07, a
    // slight inward lean: for a table 1.3 wide, x goes from 0.59 at the floor to 0.58 under the
    // top.
    for (const float x : {-1.0f, 1.0f})
        for (const float z : {-1.0f, 1.0f})
            table += Rod({x * (size.x / 2 - 0.06f), 0, z * (size.z / 2 - 0.06f)},
                         {x * (size.x / 2 - 0.07f), size.y - 0.06f, z * (size.z / 2 - 0.07f)}, 0.035f, sides)
                         .Paint(darkWood);
    return table;
}

// Two crossed poles on each side and one along the top: a rack to hang or stretch things on, along x.
Shape Trestle(float width, float height, Form form) {
    const int sides = form.Pick(5, 4, 3);
    Shape rack;
    // Each pair starts 0.3 either side of the middle and ends 0.05 past it, so the poles cross at
    // six sevenths of the height. At a height of 1.1 that is about 0.94, and the top pole, at
    // 1.06, lies in the fork above the crossing.
    for (const float x : {-width / 2, width / 2})
        rack +=
            Rod({x, 0, -0.3f}, {x, height, 0.05f}, 0.03f, sides) + Rod({x, 0, 0.3f}, {x, height, -0.05f}, 0.03f, sides);
    return rack.Paint(bark) +
           Rod({-width / 2 - 0.06f, height - 0.04f, 0}, {width / 2 + 0.06f, height - 0.04f, 0}, 0.03f, sides)
               .Paint(bark);
}

// A stoppered flask of a glowing colour.
Shape Flask(float height, Color drink, int sides) {
    // Points are radius and height, both scaled by the flask's height, so one outline serves every
    // size. At 0.3 the belly is 0.126 wide from the axis at half height, and the neck runs
    // straight from 0.24 to the top with a radius of 0.036.
    return Lathe({{0, 0},
                  {height * 0.4f, 0.01f},
                  {height * 0.42f, height * 0.5f},
                  {height * 0.12f, height * 0.8f},
                  {height * 0.12f, height}},
                 sides)
        .Paint(drink)
        .Glow(0.4f);
}

} // namespace

Shape Campfire(Form form) {
    // A stone hearth with a pot hung over it from a tripod: the cook's fire.
    Shape fire = Hearth().Scale(0.5f) + Fire(0.35f).Move({0, 0.05f, 0});
    const int sides = form.Pick(5, 4, 3);
    // One leg is built leaning from 0.5 out to the axis at height 1.0; the copies around the axis
    // therefore all meet at that point.
    fire += Around(3, [&](int) { return Rod({0, 0, 0.5f}, {0, 1.0f, 0}, 0.025f, sides); }).Paint(darkWood);
    // The chain runs from where the legs meet down to 0.62, which is the pot's rim: 0.42 that it
    // is raised by, plus its own 0.2.
    fire += Rod({0, 1.0f, 0}, {0, 0.62f, 0}, 0.006f, 3).Paint(iron);
    fire += Lathe({{0.1f, 0}, {0.16f, 0.06f}, {0.17f, 0.16f}, {0.15f, 0.2f}}, form.Pick(8, 6, 5), Ends::Open)
                .Paint(gloom, iron)
                .Line()
                .Move({0, 0.42f, 0});
    return fire.Move({0, 0.04f, 0});
}

Shape Furnace(Form form) {
    // A squat dome of brick with a glowing mouth and a chimney.
    const int sides = form.Pick(9, 7, 5);
    Shape furnace = Lathe({{0.5f, 0}, {0.52f, 0.3f}, {0.42f, 0.65f}, {0.2f, 0.85f}, {0.14f, 0.9f}}, sides)
                        .Paint(Shaded(Palette::clay, 0.75f), Palette::clay);
    if (form.IsFull())
        furnace.PaintWhere(Shaded(Palette::clay, 0.6f),
                           [](Vec3 middle) { return std::fmod(middle.y + 1, 0.15f) < 0.03f; });
    // Starts at 0.85, below the dome's top at 0.9, so that no gap shows where the two join.
    furnace += Lathe({{0.13f, 0.85f}, {0.11f, 1.35f}, {0.14f, 1.4f}}, form.Pick(6, 5, 4)).Paint(darkRock, gloom);
    // The outline runs anticlockwise, as Slab needs, and is set at 0.49 so that it sits at the
    // wall, whose radius there is about 0.5.
    Shape mouth = Slab({{-0.18f, 0}, {0.18f, 0}, {0.18f, 0.2f}, {0, 0.3f}, {-0.18f, 0.2f}}, 0.04f)
                      .Paint(orange)
                      .Glow(0.9f)
                      .Move({0, 0.08f, 0.49f});
    furnace += mouth;
    // The glow only colours the mouth's faces. A flame is a separate entry in the shape's list,
    // placed here by hand a little behind the mouth, because no Fire part is added that could
    // bring one.
    furnace.flames.push_back({{0, 0.2f, 0.45f}, 0.25f, orange});
    return furnace + Block({0.5f, 0.06f, 0.2f}).Paint(darkRock).Move({0, 0.02f, 0.5f});
}

Shape TanningRack(Form form) {
    // A hide stretched on a square frame, leaning on a prop.
    const int sides = form.Pick(5, 4, 3);
    Shape frame =
        Rod({-0.5f, 0, 0}, {-0.5f, 1.2f, 0}, 0.035f, sides) + Rod({0.5f, 0, 0}, {0.5f, 1.2f, 0}, 0.035f, sides) +
        Rod({-0.55f, 1.1f, 0}, {0.55f, 1.1f, 0}, 0.03f, sides) + Rod({-0.55f, 0.2f, 0}, {0.55f, 0.2f, 0}, 0.03f, sides);
    frame.Paint(bark);
    Shape pelt =
        Sheet(3, 3,
              [](Vec2 at) {
                  // The sine is nothing at the top and bottom edges and greatest halfway up, so
                  // the hide is 0.82 wide at its ends and draws in to 0.76 in the middle. Its
                  // heights, 0.26 to 1.04, keep it clear of the bars at 0.2 and 1.1.
                  const float pinch = 0.06f * std::sin(at.y * 3.14f);
                  return Vec3{(at.x - 0.5f) * (0.82f - pinch), 0.26f + at.y * 0.78f, 0.02f * std::sin(at.x * 3.14f)};
              })
            .Paint(glm::mix(hide, darkWood, 0.3f), hide)
            .TwoSided();
    // Ties both edges of the hide to the uprights at four heights. Rope is qualified because the
    // item recipe of that name in this namespace would otherwise be found first and hide it.
    Shape lacing = Row(4, [](float along) {
        return Tolvan::Rope({-0.5f, 0.3f + along * 0.7f, 0}, {-0.4f, 0.32f + along * 0.7f, 0}, 0, 0.008f) +
               Tolvan::Rope({0.5f, 0.3f + along * 0.7f, 0}, {0.4f, 0.32f + along * 0.7f, 0}, 0, 0.008f);
    });
    // Frame, hide and lacing lean back as one piece. The prop is added after the turn, so its ends
    // are given in upright coordinates: the upper bar comes to rest near height 1.08 and z -0.13,
    // and the prop reaches up to just short of it.
    return (frame + pelt + lacing.Paint(rope)).Turn({-12, 0, 0}).Move({0, 0, 0.1f}) +
           Rod({0, 0, -0.45f}, {0, 1.05f, -0.1f}, 0.03f, sides).Paint(bark);
}

Shape DryingRack(Form form) {
    // Strips of meat and fish hung from a pole to dry.
    Shape rack = Trestle(1.1f, 1.1f, form);
    // Row hands over a fraction from 0 to 1, which spreads the strips from -0.45 to 0.45, inside
    // the rack's width of 1.1.
    rack += Row(form.Pick(5, 4, 3), [](float along) {
        const float x = (along - 0.5f) * 0.9f;
        // Turns the fraction back into a whole number, and odd ones are fish. With five strips the
        // fractions are quarters, giving 0, 1, 2, 3, 4; the extra 0.01 keeps a fraction rounded
        // slightly low from dropping to the number below. With four strips they give 0, 1, 2, 4,
        // so one is a fish.
        const bool isFish = static_cast<int>(along * 4.01f) % 2 == 1;
        // Made standing and then turned over, so that it hangs from 1.04, just inside the pole,
        // down to 0.74, with the tapered end lowest.
        Shape hung = Block({0.07f, 0.3f, 0.02f}).Taper(isFish ? 0.5f : 1.3f).Turn({180, 0, 0}).Move({x, 1.04f, 0});
        return hung.Paint(isFish ? glm::mix(blue, rock, 0.6f) : Shaded(red, 0.6f));
    });
    return rack;
}

Shape Workbench(Form form) {
    // A long bench with a vice, a saw laid on it and a hammer.
    Shape bench = Table({1.3f, 0.8f, 0.6f}, cutWood, form);
    bench += Block({1.1f, 0.04f, 0.45f}).Paint(darkWood).Move({0, 0.25f, 0});
    bench += Block({0.12f, 0.12f, 0.14f}).Paint(iron).Move({-0.55f, 0.8f, 0.2f});
    // Outlines are drawn upright, so the blade needs this quarter turn to lie flat.
    Shape saw = Slab({{0, 0}, {0.5f, 0.03f}, {0.5f, 0.1f}, {0, 0.12f}}, 0.006f).Paint(steel).Turn({90, 0, 0});
    saw += Block({0.12f, 0.03f, 0.1f}).Paint(darkWood).Move({-0.04f, 0, 0.06f});
    // A single number turns about the upright axis, so the saw stays flat on the bench while it is
    // set askew.
    bench += saw.Turn(15).Move({-0.1f, 0.81f, 0.05f});
    const int sides = form.Pick(5, 4, 3);
    return bench + Rod({0.3f, 0.83f, -0.15f}, {0.52f, 0.83f, -0.05f}, 0.018f, sides).Paint(wood) +
           Block({0.06f, 0.06f, 0.15f}).Paint(iron).Turn(24).Move({0.53f, 0.8f, -0.05f});
}

Shape WaterCollector(Form form) {
    // A canvas funnel on three poles over a barrel.
    const int sides = form.Pick(9, 7, 5);
    Shape barrel = Lathe({{0.24f, 0}, {0.28f, 0.25f}, {0.24f, 0.5f}}, sides).Paint(darkWood, wood);
    // Two hoops, at 0.08 and 0.41. Their radius of 0.265 is slightly more than the barrel's at
    // those heights, about 0.25 to 0.26, so they stand out from the staves.
    barrel += Row(2, [&](float along) {
                  const float height = 0.08f + along * 0.33f;
                  return Lathe({{0.265f, height}, {0.265f, height + 0.04f}}, sides, Ends::Open);
              }).Paint(iron);
    // Both points of the outline share one height, so the lathe makes a flat disc: the water.
    barrel += Lathe({{0.23f, 0.48f}, {0, 0.48f}}, sides, Ends::Open).Paint(glm::mix(crystal, blue, 0.5f)).Glow(0.2f);
    // The wide end is open and its inside can be seen, hence the faces on both sides.
    Shape funnel = Lathe({{0.08f, 0.7f}, {0.55f, 1.05f}}, sides, Ends::Open).Paint(canvas).TwoSided();
    const int poles = form.Pick(5, 4, 3);
    // The poles spread as they rise and pass the height of the funnel's rim, 1.05, at about 0.55
    // from the axis, which is the rim's radius. The short rod bridges the gap from the barrel's
    // top at 0.5 to the funnel's foot at 0.7.
    return barrel + funnel +
           Around(3, [&](int) { return Rod({0, 0, 0.5f}, {0, 1.1f, 0.55f}, 0.025f, poles); }).Paint(bark) +
           Rod({0, 0.5f, 0}, {0, 0.7f, 0}, 0.03f, poles).Paint(canvas);
}

Shape Chest(Form form) {
    // The big plank chest that a camp keeps its things in: wider than a treasure casket, with rope handles.
    const float bevel = form.IsFull() ? 0.015f : 0;
    Shape chest = Block({0.9f, 0.42f, 0.5f}, bevel).Paint(darkWood, wood);
    chest.PaintWhere(Shaded(wood, 0.8f), [](Vec3 middle) { return std::fmod(middle.y + 1, 0.14f) < 0.02f; });
    // The lid overhangs the body by 0.02 on each side, and its top comes to 0.52.
    chest += Block({0.94f, 0.1f, 0.54f}, bevel).Paint(wood, cutWood).Move({0, 0.42f, 0});
    // The bands are a little taller and deeper than body and lid together, 0.53 against 0.52 and
    // 0.545 against 0.54. Were they equal, the faces would coincide and flicker.
    chest += Row(2, [](float along) {
                 return Block({0.06f, 0.53f, 0.545f}).Move({(along - 0.5f) * 0.7f, 0, 0});
             }).Paint(Shaded(iron, 1.2f));
    chest += Block({0.08f, 0.1f, 0.02f}).Paint(iron).Move({0, 0.34f, 0.27f});
    // The handles hang at 0.46, just outside the body's side at 0.45.
    for (const float side : {-1.0f, 1.0f})
        chest += Tolvan::Rope({side * 0.46f, 0.3f, -0.1f}, {side * 0.46f, 0.3f, 0.1f}, 0.06f, 0.012f).Paint(rope);
    return chest;
}

Shape Loom(Form form) {
    // An upright frame strung with threads, with a roll of cloth coming off it.
    const int sides = form.Pick(5, 4, 3);
    Shape loom = Rod({-0.45f, 0, 0}, {-0.45f, 1.3f, 0}, 0.04f, sides) +
                 Rod({0.45f, 0, 0}, {0.45f, 1.3f, 0}, 0.04f, sides) +
                 Rod({-0.5f, 1.25f, 0}, {0.5f, 1.25f, 0}, 0.035f, sides) +
                 Rod({-0.5f, 0.45f, 0.05f}, {0.5f, 0.45f, 0.05f}, 0.05f, sides);
    loom.Paint(wood);
    // The threads start on top of the lower beam, at 0.5, and end inside the upper one. They lean
    // back from z 0.03 to 0, which leaves room for the cloth in front of them at 0.045.
    loom += Row(form.Pick(10, 6, 4), [](float along) {
                const float x = (along - 0.5f) * 0.76f;
                return Rod({x, 0.5f, 0.03f}, {x, 1.22f, 0}, 0.004f, 3);
            }).Paint(glm::mix(canvas, straw, 0.3f));
    loom +=
        Sheet(3, 1, [](Vec2 at) { return Vec3{(at.x - 0.5f) * 0.78f, 0.5f + at.y * 0.25f, 0.045f + 0.005f * at.y}; })
            .Paint(blue)
            .TwoSided();
    return loom + Block({0.18f, 0.05f, 0.05f}).Paint(darkWood).Move({0.1f, 0.78f, 0.05f}) +
           Rod({-0.45f, 0, 0.3f}, {-0.45f, 0, -0.3f}, 0.04f, sides).Paint(darkWood) +
           Rod({0.45f, 0, 0.3f}, {0.45f, 0, -0.3f}, 0.04f, sides).Paint(darkWood);
}

Shape AlchemyTable(Form form) {
    // Flasks of three colours, a mortar and a small flame under a glass.
    Shape table = Table({1.0f, 0.8f, 0.55f}, darkWood, form);
    const int sides = form.Pick(7, 5, 4);
    // The 0.8 in these moves is the table height given above, so the two must change together.
    table += Flask(0.22f, red, sides).Move({-0.35f, 0.8f, 0.1f});
    table += Flask(0.3f, blue, sides).Move({-0.15f, 0.8f, -0.1f});
    table += Flask(0.18f, lightLeaf, sides).Move({0.05f, 0.8f, 0.12f});
    table += Lathe({{0.06f, 0}, {0.08f, 0.07f}, {0.07f, 0.08f}}, sides, Ends::Open)
                 .Paint(paleRock)
                 .Line()
                 .Move({0.3f, 0.8f, 0.1f});
    // Starts inside the mortar, whose rim is at 0.88, and leans out over it.
    table += Rod({0.3f, 0.85f, 0.1f}, {0.36f, 0.98f, 0.05f}, 0.012f, 4).Paint(paleRock);
    table += Lathe({{0.035f, 0}, {0.03f, 0.04f}}, 5).Paint(iron).Move({0.3f, 0.8f, -0.14f});
    table += Fire(0.07f, violet).Move({0.3f, 0.84f, -0.14f});
    return table + Lump(Vec3{0.05f}, 5, 2).Paint(crystal).Glow(0.5f).Move({0.1f, 0.85f, -0.16f});
}

Shape SleepingBag(Form form) {
    // Rolled out flat, its top turned back, with a stuffed pillow.
    Shape bag = Block({0.6f, 0.1f, 1.7f}, form.IsFull() ? 0.04f : 0).Paint(Shaded(leaf, 0.75f), leaf);
    // Slightly wider than the bag, so the turned-back part shows at the sides as well.
    bag += Block({0.62f, 0.04f, 0.4f}, form.IsFull() ? 0.015f : 0)
               .Paint(glm::mix(canvas, leaf, 0.2f))
               .Move({0, 0.1f, 0.48f});
    return bag + Lump({0.22f, 0.07f, 0.13f}, form.Pick(6, 5, 4), 2).Paint(canvas).Move({0, 0.14f, 0.72f});
}

Shape Bed(Form form) {
    // A wooden frame with a straw mattress, a red blanket and a headboard.
    const float bevel = form.IsFull() ? 0.02f : 0;
    // Each layer rests on the one below: frame from 0.12 to 0.32, mattress up to 0.46. The blanket
    // starts at 0.45, sunk a little into the straw, and stops at z 0.21 to leave the pillow's end
    // bare.
    Shape bed = Block({0.95f, 0.2f, 1.9f}).Paint(darkWood).Move({0, 0.12f, 0});
    bed += Block({0.88f, 0.14f, 1.82f}, bevel).Paint(straw).Move({0, 0.32f, 0});
    bed += Block({0.9f, 0.05f, 1.1f}, bevel).Paint(red).Move({0, 0.45f, -0.34f});
    bed += Lump({0.3f, 0.07f, 0.14f}, form.Pick(6, 5, 4), 2).Paint(canvas).Move({0, 0.5f, 0.7f});
    bed += Block({1.0f, 0.75f, 0.08f}, bevel).Paint(wood).Move({0, 0, 0.93f});
    // The legs are 0.14 high but the frame begins at 0.12, so they reach into it.
    for (const float x : {-0.44f, 0.44f})
        for (const float z : {-0.9f, 0.9f}) bed += Block({0.08f, 0.14f, 0.08f}).Paint(darkWood).Move({x, 0, z});
    return bed;
}

Shape GardenBed(Form form) {
    // A box of planks full of dark earth, with rows of sprouts.
    Shape bed =
        Boards({1.2f, 0.25f}, 3, wood).Move({0, 0, 0.36f}) + Boards({1.2f, 0.25f}, 3, wood).Move({0, 0, -0.36f});
    bed += Boards({0.8f, 0.25f}, 2, wood).Turn(90).Move({0.56f, 0, 0}) +
           Boards({0.8f, 0.25f}, 2, wood).Turn(90).Move({-0.56f, 0, 0});
    // The earth stops at 0.22, below the planks' edge at 0.25, and the sprouts are rooted at that
    // same height.
    bed += Block({1.1f, 0.22f, 0.68f}).Paint(mud);
    // Left out at a distance. Steps of 97 degrees turn the eight sprouts to 0, 97, 194, 291, 28
    // and so on, all different without any chance involved.
    if (!form.IsDistant())
        for (int row = 0; row < 2; ++row)
            for (int index = 0; index < 4; ++index)
                bed += Frond({0.12f, 0.06f, 50, 30, 1, 0})
                           .Paint(lightLeaf)
                           .TwoSided()
                           .Turn(static_cast<float>(row * 4 + index) * 97)
                           .Move({-0.39f + 0.26f * static_cast<float>(index), 0.22f, row == 0 ? -0.15f : 0.15f});
    return bed;
}

} // namespace Tolvan::Model
