/*
 * Builds hand tools and weapons standing along +y, with the butt of the handle at or near the
 * origin. Heads are modelled around their own origin and then lifted to their place on the handle.
 * Iron and steel versions share a builder, and the steel ones add parts over its result. Haft and
 * Lashing have external linkage, unlike the builders in the unnamed namespace. The Form lowers
 * side counts and drops some detail.
 */
#include "content/models/fittings.h"
#include "content/models/items/item_parts.h"
#include "content/models/items/items.h"

#include <cmath>

namespace Tolvan::Model {

using namespace Palette;

namespace {

// A wedge of a blade on the haft's +x side, its cutting edge furthest out.
Shape AxeHead(Color metal, Form form) {
    Shape head =
        Slab({{0, -0.035f}, {0.1f, -0.05f}, {0.17f, -0.1f}, {0.19f, 0}, {0.17f, 0.1f}, {0.1f, 0.05f}, {0, 0.035f}},
             0.03f)
            .Paint(metal);
    // The bright edge is chosen by x in the head's own space, so it must be painted before
    // MetalAxe scales the head.
    head.PaintWhere(Shaded(metal, 1.35f), [](Vec3 middle) { return middle.x > 0.15f; });
    // The socket is 0.09 high and lowered by half of that, which centres it on the blade.
    head += Block({0.06f, 0.09f, 0.05f}, form.IsFull() ? 0.01f : 0).Paint(Shaded(metal, 0.8f)).Move({0, -0.045f, 0});
    return head;
}

Shape MetalAxe(Color metal, Form form) {
    // Scaling comes before the move, so it enlarges the head about its own centre and leaves the
    // mounting height at 0.54. The edge ends up at x = 0.19 * 1.3 = 0.247.
    return Haft(0.62f, 0.02f, form) + AxeHead(metal, form).Scale(1.3f).Move({0, 0.54f, 0});
}

// Pointed both ways across the top of the haft, bowed downwards.
Shape PickHead(Color metal, float thickness, int sides) {
    // Thickness shapes only the middle and shoulders; the points stay at 0.004. A thickness of
    // 0.026 gives shoulders of 0.0208.
    return Tube({{{-0.24f, -0.07f, 0}, 0.004f},
                 {{-0.12f, 0.0f, 0}, thickness * 0.8f},
                 {{0, 0.025f, 0}, thickness},
                 {{0.12f, 0.0f, 0}, thickness * 0.8f},
                 {{0.24f, -0.07f, 0}, 0.004f}},
                sides)
        .Paint(metal);
}

Shape MetalPickaxe(Color metal, Form form) {
    return Haft(0.66f, 0.018f, form) + PickHead(metal, 0.026f, 4).Move({0, 0.6f, 0}) +
           Block({0.05f, 0.07f, 0.05f}).Paint(Shaded(metal, 0.8f)).Move({0, 0.58f, 0});
}

// Its point up +y, and its grip at the origin.
Shape Sword(Color metal, Color grip, Form form) {
    Shape blade = Slab({{-0.026f, 0}, {0.026f, 0}, {0.022f, 0.56f}, {0, 0.64f}, {-0.022f, 0.56f}}, 0.01f).Paint(metal);
    // The test looks at one side only, so just the +x edge is bright.
    blade.PaintWhere(Shaded(metal, 1.3f), [](Vec3 middle) { return middle.x > 0.008f; });
    const int sides = form.Pick(6, 4, 3);
    // The blade's foot lands at y = 0.19, exactly where the guard, 0.165 plus 0.025 high, ends.
    // The tip is then at 0.83.
    return blade.Move({0, 0.19f, 0}) +
           Block({0.17f, 0.025f, 0.035f}, 0.006f).Paint(Shaded(metal, 0.75f)).Move({0, 0.165f, 0}) +
           Rod({0, 0.02f, 0}, {0, 0.17f, 0}, 0.017f, sides).Paint(grip) +
           Lump({0.026f, 0.026f, 0.026f}, sides, 2).Paint(Shaded(metal, 0.75f)).Move({0, 0.015f, 0});
}

// A stave up +y from the origin, bowed towards -x, strung at x = 0. Its tips turn forward by `recurve`.
Shape Bow(float height, float bend, float recurve, Color wood, Form form) {
    // The counts are odd, so one joint falls on the exact middle, where the bend is deepest. At
    // least two are needed, because the loop divides by joints - 1.
    const int joints = form.Pick(9, 5, 3);
    std::vector<Joint> stave;
    for (int index = 0; index < joints; ++index) {
        const float along = static_cast<float>(index) / static_cast<float>(joints - 1);
        const float fromMiddle = 2 * along - 1;
        // The sixth power keeps the recurve near the tips: halfway out it is about 0.016 of the
        // full amount, at the end all of it.
        const float tip = std::pow(std::abs(fromMiddle), 6.0f);
        // The parabola is zero at both ends and -bend in the middle. The radius falls from 0.027
        // there to half that at the tips.
        stave.push_back({{-bend * (1 - fromMiddle * fromMiddle) + recurve * tip, height * along, 0},
                         0.027f * (1 - 0.5f * std::abs(fromMiddle))});
    }
    const Vec3 top = stave.back().position;
    const Vec3 bottom = stave.front().position;
    // The string joins the first and last joints, so it lies at x = recurve: 0 for a plain bow,
    // 0.12 for BowRecurve. The name wood here is the parameter, which hides the palette colour.
    return Tube(stave, form.Pick(5, 4, 3), Ends::Both).Paint(wood) + Rod(bottom, top, 0.006f, 3).Paint(canvas) +
           Rod({-bend - 0.002f, height * 0.44f, 0}, {-bend - 0.002f, height * 0.56f, 0}, 0.025f, 5).Paint(hide);
}

} // namespace

// The handle bows by 0.004 at half height and tapers to 0.9 of its radius. The grip has a fixed
// span whatever the length, and at 1.25 times the radius it covers the wood.
Shape Haft(float length, float radius, Form form) {
    const int sides = form.Pick(5, 4, 3);
    return Tube({{{0, 0, 0}, radius}, {{0.004f, length * 0.5f, 0}, radius * 0.95f}, {{0, length, 0}, radius * 0.9f}},
                sides, Ends::Both)
               .Paint(darkWood, wood) +
           Rod({0, 0.02f, 0}, {0, 0.16f, 0}, radius * 1.25f, sides).Paint(hide);
}

// Three open bands centred on the given height, from 0.025 below it to 0.025 above. The radius
// should exceed that of the handle inside, or the bands vanish into it.
Shape Lashing(float height, float radius) {
    return Row(3,
               [&](float along) {
                   return Lathe({{radius, 0}, {radius, 0.012f}}, 5, Ends::Open)
                       .Move({0, height + 0.05f * (along - 0.5f), 0});
               })
        .Paint(rope);
}

Shape AxeStone(Form form) {
    // Shifting the lump by 0.08 puts it from about x = -0.02 to 0.18, so the handle passes through
    // its blunt end.
    Shape head = Lump({0.1f, 0.055f, 0.028f}, form.Pick(6, 4, 3), 2).Jitter(0.008f).Paint(rock).Move({0.08f, 0, 0});
    head.PaintWhere(paleRock, [](Vec3 middle) { return middle.x > 0.13f; });
    return Haft(0.6f, 0.02f, form) + head.Move({0, 0.52f, 0}) + Lashing(0.52f, 0.03f);
}

Shape AxeIron(Form form) {
    return MetalAxe(iron, form);
}

Shape AxeSteel(Form form) {
    // A bearded blade with a spike behind it and a brass collar, so that it is no iron axe in a brighter colour.
    const int sides = form.Pick(5, 4, 3);
    return MetalAxe(steel, form) +
           Tube({{{-0.02f, 0.6f, 0}, 0.022f}, {{-0.13f, 0.63f, 0}, 0.004f}}, sides).Paint(Shaded(steel, 0.8f)) +
           Lathe({{0.027f, 0.5f}, {0.027f, 0.53f}}, sides, Ends::Open).Paint(gold);
}

Shape PickaxeStone(Form form) {
    return Haft(0.64f, 0.02f, form) + PickHead(rock, 0.034f, 5).Jitter(0.006f).Move({0, 0.58f, 0}) +
           Lashing(0.58f, 0.032f);
}

Shape PickaxeIron(Form form) {
    return MetalPickaxe(iron, form);
}

Shape PickaxeSteel(Form form) {
    // A heavier head, with a brass collar and a bright edge on each point.
    Shape pickaxe = MetalPickaxe(steel, form);
    // This head follows the same centre line as the one inside MetalPickaxe but is thicker, 0.034
    // against 0.026, so it encloses it between the points.
    pickaxe += PickHead(steel, 0.034f, 4).Move({0, 0.6f, 0}).PaintWhere(white, [](Vec3 middle) {
        return std::abs(middle.x) > 0.18f;
    });
    return pickaxe + Block({0.07f, 0.05f, 0.07f}).Paint(gold).Move({0, 0.54f, 0});
}

Shape Torch(Form form) {
    Shape head = Lathe({{0.03f, 0}, {0.045f, 0.05f}, {0.04f, 0.11f}, {0.02f, 0.13f}}, form.Pick(6, 4, 3), Ends::Last)
                     .Jitter(0.004f)
                     .Paint(darkWood, gloom);
    // The flame starts at y = 0.55, a little below the head's top at 0.57, so no gap opens between
    // them.
    return Haft(0.48f, 0.02f, form) + head.Move({0, 0.44f, 0}) + Fire(0.26f).Move({0, 0.55f, 0});
}

Shape SpearWooden(Form form) {
    const int sides = form.Pick(5, 4, 3);
    // The ends may stay open: the radius reaches 0 at the tip, and the base sits on the end of the
    // shaft.
    Shape point = Lathe({{0.022f, 0}, {0.016f, 0.12f}, {0, 0.24f}}, sides, Ends::Open).Paint(wood, darkWood);
    return Tube({{{0, 0, 0}, 0.02f}, {{0.006f, 0.8f, 0}, 0.022f}, {{0, 1.6f, 0}, 0.02f}}, sides, Ends::Both)
               .Paint(darkWood, wood) +
           point.Move({0, 1.6f, 0}) + Lashing(1.56f, 0.026f) +
           Rod({0, 0.7f, 0}, {0, 0.9f, 0}, 0.026f, sides).Paint(hide);
}

Shape ClubWooden(Form form) {
    const int sides = form.Pick(6, 5, 4);
    Shape club = Lathe({{0.022f, 0}, {0.026f, 0.25f}, {0.055f, 0.55f}, {0.06f, 0.66f}, {0.03f, 0.72f}}, sides)
                     .Jitter(0.006f)
                     .Paint(darkWood, wood);
    if (!form.IsDistant())
        club += Around(4, [](int index) {
            // The studs alternate between heights 0.52 and 0.56, and z = 0.056 sets them about on
            // the surface, where the club's radius is near 0.055.
            return Lump(Vec3{0.018f}, 4, 1)
                .Paint(darkWood)
                .Move({0, 0.52f + 0.04f * static_cast<float>(index % 2), 0.056f});
        });
    return club + Rod({0, 0.02f, 0}, {0, 0.17f, 0}, 0.028f, sides).Paint(hide);
}

Shape SwordIron(Form form) {
    return Sword(iron, hide, form);
}

Shape SwordSteel(Form form) {
    // A swept brass guard and a red stone in the pommel.
    const int sides = form.Pick(6, 4, 3);
    // The gold guard reaches x = 0.12, beyond the plain one's 0.085, and its ends rise towards the
    // blade.
    return Sword(steel, darkWood, form) +
           Tube({{{-0.12f, 0.2f, 0}, 0.01f}, {{0, 0.17f, 0}, 0.02f}, {{0.12f, 0.2f, 0}, 0.01f}}, sides).Paint(gold) +
           Lump(Vec3{0.022f}, sides, 2).Paint(red).Glow(0.3f).Move({0, 0.01f, 0.012f});
}

Shape BowWooden(Form form) {
    return Bow(1.2f, 0.2f, 0, wood, form);
}

Shape BowRecurve(Form form) {
    return Bow(1.1f, 0.16f, 0.12f, darkWood, form);
}

Shape BowLong(Form form) {
    return Bow(1.8f, 0.22f, 0, palmBark, form);
}

} // namespace Tolvan::Model
