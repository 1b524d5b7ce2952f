/*
 * Builds four pieces of armour, each in three tiers that share one body shape. The tier picks the
 * main and trim colours and a few extra parts, such as a brim for leather or knee plates for
 * metal. `form` sets the number of sides, and left and right parts come from one lambda, mirrored
 * or shifted across x. Trim is mostly a separate open band laid around the body.
 */
#include "content/models/items/item_parts.h"
#include "content/models/items/items.h"

namespace Tolvan::Model {

using namespace Palette;

namespace {

Color Main(Tier tier) {
    switch (tier) {
    case Tier::Leather: return hide;
    case Tier::Iron: return iron;
    case Tier::Steel: return steel;
    }
    // Reached just by a value outside the three tiers, which is then treated as leather.
    return hide;
}

// Stitches, rivets or a gilded rim: what sets each tier's trim apart.
Color Trim(Tier tier) {
    switch (tier) {
    case Tier::Leather: return darkWood;
    case Tier::Iron: return Shaded(iron, 0.7f);
    case Tier::Steel: return gold;
    }
    return darkWood;
}

// A dome that sits over the origin, open at the bottom.
} // namespace

Shape Cap(Tier tier, Form form) {
    const int sides = form.Pick(9, 7, 5);
    Shape cap =
        Lathe({{0.115f, 0}, {0.118f, 0.05f}, {0.1f, 0.11f}, {0.05f, 0.155f}, {0, 0.165f}}, sides).Paint(Main(tier));
    cap.Line();
    // The band's radius of 0.122 to 0.124 keeps it outside the dome, at most 0.118 wide there, so
    // the two surfaces don't coincide.
    cap += Lathe({{0.122f, 0}, {0.124f, 0.03f}}, sides, Ends::Open).Paint(Trim(tier));
    if (tier == Tier::Leather)
        cap += Lathe({{0.128f, 0.0f}, {0.15f, 0.01f}}, sides, Ends::Open).Paint(Shaded(hide, 0.85f)).TwoSided();
    if (tier != Tier::Leather) cap += Block({0.025f, 0.09f, 0.015f}).Paint(Trim(tier)).Move({0, 0, 0.12f});
    // The crest is outlined in the xy plane, then turned to run front to back. Its base at 0.15 is
    // sunk below the crown at 0.165, which leaves no gap under it.
    if (tier == Tier::Steel)
        cap += Slab({{-0.08f, 0}, {0.09f, 0}, {0.05f, 0.05f}, {-0.07f, 0.035f}}, 0.016f)
                   .Paint(red)
                   .Turn(90)
                   .Move({0, 0.15f, 0});
    return cap.Move({0, 0.01f, 0});
}

Shape Jacket(Tier tier, Form form) {
    const int sides = form.Pick(8, 6, 4);
    Shape body = Lathe({{0.14f, 0}, {0.15f, 0.2f}, {0.17f, 0.4f}, {0.11f, 0.5f}, {0.06f, 0.52f}}, sides)
                     .Scale({1, 1, 0.65f})
                     .Paint(Shaded(Main(tier), 0.85f), Main(tier));
    const auto sleeve = [&] {
        return Tube({{{0.15f, 0.45f, 0}, 0.055f}, {{0.23f, 0.28f, 0}, 0.048f}, {{0.26f, 0.1f, 0}, 0.042f}}, sides - 2,
                    Ends::Both)
            .Paint(Main(tier));
    };
    // The second sleeve is the first one reflected in x, so a change to the lambda reaches both
    // arms.
    body += sleeve() + sleeve().Scale({-1, 1, 1});
    body += Lathe({{0.145f, 0.16f}, {0.148f, 0.2f}}, sides, Ends::Open).Scale({1, 1, 0.66f}).Paint(Trim(tier));
    if (tier == Tier::Leather)
        body += Row(3, [](float along) {
                    return Block({0.05f, 0.008f, 0.01f}).Move({0, 0.28f + 0.14f * along, 0.108f});
                }).Paint(darkWood);
    else
        body += (Lump({0.08f, 0.05f, 0.08f}, sides, 2).Move({0.16f, 0.47f, 0}) +
                 Lump({0.08f, 0.05f, 0.08f}, sides, 2).Move({-0.16f, 0.47f, 0}))
                    .Paint(Trim(tier));
    return body;
}

Shape Pants(Tier tier, Form form) {
    const int sides = form.Pick(7, 5, 4);
    // `side` is 1 or -1 and multiplies x alone. The leg slants outwards from 0.08 at the hip to
    // 0.125 at the foot, and the cuff has to follow its lower end.
    const auto leg = [&](float side) {
        return Tube({{{side * 0.08f, 0.72f, 0}, 0.085f},
                     {{side * 0.1f, 0.38f, 0.01f}, 0.068f},
                     {{side * 0.125f, 0.02f, 0}, 0.06f}},
                    sides, Ends::Both)
                   .Paint(Shaded(Main(tier), 0.8f), Main(tier)) +
               Lathe({{0.066f, 0}, {0.066f, 0.05f}}, sides, Ends::Open)
                   .Paint(Trim(tier))
                   .Move({side * 0.124f, 0.01f, 0});
    };
    Shape pants = leg(1) + leg(-1) +
                  Lathe({{0.06f, 0.5f}, {0.17f, 0.64f}, {0.175f, 0.8f}}, sides, Ends::Both)
                      .Scale({1, 1, 0.62f})
                      .Paint(Main(tier));
    // Both the radius and the z scale are slightly larger than those of the hips, 0.178 against
    // 0.175 and 0.63 against 0.62, so the waistband shows all the way round.
    pants += Lathe({{0.178f, 0.75f}, {0.178f, 0.8f}}, sides, Ends::Open).Scale({1, 1, 0.63f}).Paint(Trim(tier));
    if (tier != Tier::Leather)
        pants += (Lump({0.05f, 0.06f, 0.03f}, 5, 1).Move({0.1f, 0.38f, 0.07f}) +
                  Lump({0.05f, 0.06f, 0.03f}, 5, 1).Move({-0.1f, 0.38f, 0.07f}))
                     .Paint(Trim(tier));
    return pants;
}

Shape Boots(Tier tier, Form form) {
    const int sides = form.Pick(7, 5, 4);
    const auto boot = [&](float side) {
        // The cut works in the lump's own coordinates, so it must come before the move. It takes
        // away the underside of the foot, where the flat sole goes instead.
        Shape one = Lathe({{0.05f, 0}, {0.048f, 0.2f}, {0.055f, 0.24f}}, sides, Ends::Open).Paint(Main(tier)).Line() +
                    Lump({0.05f, 0.04f, 0.1f}, sides, 2)
                        .Cut([](Vec3 middle) { return middle.y < -0.01f; })
                        .Paint(Main(tier))
                        .Move({0, 0.01f, 0.05f}) +
                    Block({0.1f, 0.015f, 0.22f}).Paint(Shaded(Main(tier), 0.55f)).Move({0, 0, 0.04f});
        return one.Move({side * 0.07f, 0, 0});
    };
    return boot(1) + boot(-1);
}

} // namespace Tolvan::Model
