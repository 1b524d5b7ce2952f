/*
 * Shapes containers, their debris and fish from lathed profiles, slabs and blocks, with fewer
 * sides and parts as the form gets simpler. A chest and its lid, like a fish's body and its tail,
 * are separate shapes that meet at a joint, so both halves must be asked for with the same variant
 * to match in colour and size. Chests and fish use the variant as an index without a check, so it
 * must be from 0 to 2.
 */
#include "content/models/breakables.h"

#include "content/shapes/palette.h"
#include "content/shapes/parts.h"

#include <array>

namespace Tolvan::Model {

using namespace Palette;

namespace {

// A band 0.05 high with `height` at its middle, where it bulges out by 0.012. It is open at both
// ends, since the body that it goes around fills it.
Shape Hoop(float radius, float height, int sides, Color color) {
    return Lathe({{radius, height - 0.025f}, {radius + 0.012f, height}, {radius, height + 0.025f}}, sides, Ends::Open)
        .Paint(color);
}

} // namespace

Shape Barrel(int variant, Form form) {
    const int sides = form.Pick(12, 8, 6);
    Shape barrel = Lathe({{0.25f, 0}, {0.3f, 0.2f}, {0.32f, 0.44f}, {0.3f, 0.68f}, {0.25f, 0.88f}}, sides)
                       .Paint(Shaded(wood, 0.9f), cutWood);
    if (!form.IsDistant()) {
        barrel.Mottle(0.08f, 2);
        const Color band = variant == 1 ? Shaded(iron, 0.8f) : darkWood;
        // The radii follow the barrel's profile and must change with it. At a height of 0.09 the
        // side is 0.25 + 0.05 * 0.09 / 0.2 = 0.2725 wide, so that a hoop of 0.272 shows by its
        // bulge.
        for (const auto& [radius, height] : std::array{std::pair{0.272f, 0.09f}, std::pair{0.32f, 0.3f},
                                                       std::pair{0.32f, 0.58f}, std::pair{0.272f, 0.79f}})
            barrel += Hoop(radius, height, sides, band);
        // The lid ends at 0.89, just over the rim at 0.88, and is narrower than the rim's 0.25,
        // which leaves an edge standing around it.
        barrel += Lathe({{0.22f, 0.86f}, {0.22f, 0.89f}}, sides).Paint(Shaded(cutWood, 0.85f));
    }
    return barrel.ShadeFoot(0.3f, 0.7f).Solid(Obstacle::Kind::Post);
}

Shape Vase(int variant, Form form) {
    const int sides = form.Pick(10, 7, 5);
    // The hoop below takes its radius from this too, so that it fits the wide vase as well as the
    // slim ones.
    const float shoulder = variant == 1 ? 0.3f : 0.24f;
    Shape vase =
        Lathe(
            {{0.12f, 0}, {0.22f, 0.12f}, {shoulder, 0.38f}, {0.2f, 0.6f}, {0.09f, 0.72f}, {0.1f, 0.8f}, {0.14f, 0.84f}},
            sides)
            .Paint(Shaded(clay, 0.85f), sandstone);
    if (!form.IsDistant()) {
        vase.Mottle(0.07f);
        vase += Hoop(shoulder + 0.005f, 0.4f, sides, variant == 2 ? jade : Shaded(clay, 0.55f));
        if (form.IsFull())
            vase += Around(2, [](int) {
                        // One handle, which Around repeats on the other side. It starts at 0.2,
                        // within the wall, which is about 0.21 wide at that height on a slim vase,
                        // so no gap shows.
                        return Tube(
                            {{{0.2f, 0.55f, 0}, 0.025f}, {{0.27f, 0.66f, 0}, 0.022f}, {{0.11f, 0.74f, 0}, 0.02f}}, 4);
                    }).Paint(Shaded(clay, 0.75f));
    }
    return vase.ShadeFoot(0.25f, 0.7f).Solid(Obstacle::Kind::Post);
}

Shape BarrelStave(int variant, Form form) {
    const float bend = 0.04f + 0.02f * Wobble(variant);
    // An arch that is highest in the middle and 0 at both ends, since 0.16 is 0.4 squared, half
    // the length. At z = 0.2 it rises by 1 - 0.04 / 0.16 = 0.75 of the bend. A plank of another
    // length needs another divisor.
    return Plank({0, 0.03f, -0.4f}, {0, 0.03f, 0.4f}, 0.13f, 0.03f)
        .Warp([bend](Vec3 point) { return point + Vec3{0, bend * (1 - point.z * point.z / 0.16f), 0}; })
        .Paint(variant % 3 == 0 ? darkWood : Shaded(wood, 0.95f))
        .Jitter(form.IsFull() ? 0.01f : 0, variant);
}

Shape VaseShard(int variant, Form /*form*/) {
    const float size = 0.1f + 0.04f * Wobble(variant, 1);
    // Drawn upright and then turned to lie flat. Its two paints are those of Vase, so that shards
    // match what broke.
    return Slab({{0, 0}, {size, 0.02f}, {size * 0.8f, size * 0.9f}, {0.02f, size * 0.7f}}, 0.02f)
        .Turn({90, 0, 0})
        .Jitter(0.01f, variant)
        .Paint(variant % 2 == 0 ? Shaded(clay, 0.85f) : sandstone);
}

Shape Chest(int variant, Form form) {
    // The same list as in ChestLid, in the same order. Change both together, or lid and box no
    // longer match.
    const std::array<Color, 3> woods{darkWood, Shaded(sandstone, 0.8f), Shaded(deadWood, 0.9f)};
    Shape chest = Block({0.9f, 0.5f, 0.6f}, 0.02f).Paint(Shaded(woods[variant], 0.8f), woods[variant]);
    if (!form.IsDistant()) {
        chest.Mottle(0.06f, 2);
        const Color metal = variant == 1 ? gold : Shaded(iron, 0.8f);
        // Larger than the box by 0.02 in height and depth, so that the straps stand out of the
        // wood and do not flicker in its faces.
        for (const float x : {-0.3f, 0.3f}) chest += Block({0.06f, 0.52f, 0.62f}).Move({x, 0, 0}).Paint(metal);
        chest += Block({0.1f, 0.12f, 0.03f}).Move({0, 0.36f, 0.3f}).Paint(metal);
    }
    return chest.ShadeFoot(0.25f, 0.7f).Solid();
}

// Rounded, as a sea chest's is, so that it reads as a chest and not as a crate.
Shape ChestLid(int variant, Form form) {
    const std::array<Color, 3> woods{darkWood, Shaded(sandstone, 0.8f), Shaded(deadWood, 0.9f)};
    const int sides = form.Pick(10, 8, 6);
    // A lying cylinder, of which the upper half is kept and then flattened to 0.31 * 0.55 = 0.17
    // high. The cut comes before the scaling, as its limit is measured on the round tube.
    Shape lid = Tube({{{-0.46f, 0, 0}, 0.31f}, {{0.46f, 0, 0}, 0.31f}}, sides, Ends::Both)
                    .Cut([](Vec3 point) { return point.y < -0.01f; })
                    .Scale({1, 0.55f, 1})
                    .Paint(woods[variant]);
    if (!form.IsDistant()) {
        lid.Mottle(0.06f, 2);
        const Color metal = variant == 1 ? gold : Shaded(iron, 0.8f);
        // At the same x as the straps of Chest, so that they run on from box to lid.
        for (const float x : {-0.3f, 0.3f})
            lid += Tube({{{x - 0.03f, 0, 0}, 0.325f}, {{x + 0.03f, 0, 0}, 0.325f}}, sides, Ends::Both)
                       .Cut([](Vec3 point) { return point.y < -0.01f; })
                       .Scale({1, 0.57f, 1})
                       .Paint(metal);
    }
    // Brings the back edge to the origin, so that turning the lid about its origin swings it on
    // the hinge.
    return lid.Move({0, 0, 0.3f});
}

namespace {

struct FishLook {
    // Half the width, height and length of the body: 0.21 along z makes a fish 0.42 long.
    Vec3 size;
    Color back;
    Color belly;
    Color fin;
};

const std::array fishLooks{
    FishLook{{0.08f, 0.13f, 0.21f}, yellow, white, blue},
    FishLook{{0.06f, 0.08f, 0.16f}, Shaded(jade, 0.8f), Shaded(sand, 1.05f), Shaded(moss, 0.9f)},
    FishLook{{0.08f, 0.1f, 0.26f}, Shaded(blue, 0.85f), Shaded(steel, 1.2f), Shaded(blue, 0.7f)},
};

} // namespace

Shape FishBody(int variant, Form form) {
    const FishLook& look = fishLooks[variant];
    Shape body =
        Lump(look.size, form.Pick(8, 6, 4), form.Pick(3, 2, 2)).Paint(look.belly, look.back).Move({0, 0, look.size.z});
    if (variant == 0 && !form.IsDistant())
        body.PaintWhere(blue, [&look](Vec3 point) {
            // Runs from 0 at the tail's root to 2 at the nose, because the body has already been
            // moved forward. On this fish, z = 0.16 gives 0.76, which lies in the first stripe.
            // Fin and eyes are added later and so keep their own paint.
            const float along = point.z / look.size.z;
            return (along > 0.7f && along < 0.82f) || (along > 1.25f && along < 1.37f);
        });
    if (!form.IsDistant()) {
        // The turn lays the fin's outline along +z, with its peak nearer the tail. Its base at 0.8
        // of the height is sunk into the back.
        body += Slab({{0, 0}, {look.size.z * 0.9f, 0}, {look.size.z * 0.2f, look.size.y * 0.8f}}, 0.01f)
                    .Turn({0, -90, 0})
                    .Move({0, look.size.y * 0.8f, look.size.z * 0.5f})
                    .Paint(look.fin);
        body += Lump(Vec3{0.014f}, 3).Paint(gloom).Move({look.size.x * 0.55f, look.size.y * 0.2f, look.size.z * 1.6f});
        body += Lump(Vec3{0.014f}, 3).Paint(gloom).Move({-look.size.x * 0.55f, look.size.y * 0.2f, look.size.z * 1.6f});
    }
    return body;
}

Shape FishTail(int variant, Form /*form*/) {
    const FishLook& look = fishLooks[variant];
    // Scaled from the body's size, with a notch at 0.7 of the length for the fork. The opposite
    // turn to the back fin's points it along -z, and its root stays at the origin, about which it
    // can beat.
    const float length = look.size.z * 0.8f;
    const float spread = look.size.y * 0.9f;
    return Slab({{0, 0}, {length, -spread}, {length * 0.7f, 0}, {length, spread}}, 0.012f)
        .Turn({0, 90, 0})
        .Paint(look.fin)
        .TwoSided();
}

} // namespace Tolvan::Model
