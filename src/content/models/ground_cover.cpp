/*
 * Builds small plants, mushrooms, stones and sea life from a few blades, fronds, tubes and lathed
 * profiles. `form` sets how many parts or sides most of them get, while `variant` picks colours or
 * feeds the wobble that sets one copy apart from another. Paint covers what has been joined up to
 * that point, so parts with colours of their own are painted before they join or added afterwards.
 * No state is kept between calls.
 */
#include "content/models/ground_cover.h"

#include "content/shapes/palette.h"
#include "content/shapes/parts.h"

namespace Tolvan::Model {

using namespace Palette;

Color PetalColor(int variant) {
    // The remainder keeps the index within the five colours: variant 7 gives 2, red. It is taken
    // as unsigned, so a negative variant stays in range too.
    constexpr std::array petals{white, yellow, red, violet, blossom};
    return petals[variant % petals.size()];
}

Shape Bloom(float radius, Color color) {
    Shape bloom;
    // The corners on the z axis lie at height 0 and those on the x axis rise to 0.6 of the radius,
    // 0.06 for a radius of 0.1, which folds the quad into a cup.
    bloom.AddQuad({0, 0, -radius}, {-radius, radius * 0.6f, 0}, {0, 0, radius}, {radius, radius * 0.6f, 0});
    return bloom.Paint(color).TwoSided().LightFromAbove();
}

Shape Tuft(int variant, Form form) {
    return Around(form.Pick(3, 3, 2),
                  [&](int clump) {
                      const float size = 1 + 0.3f * Wobble(variant, clump);
                      // Clumps times blades comes to 15, 6 or 2, so the blades widen from 0.11 to
                      // 0.36 to make up for the lost ones.
                      return Around(form.Pick(5, 2, 1),
                                    [&](int index) {
                                        const Vec3 tip{0.08f * Wobble(index, variant),
                                                       0.44f + 0.12f * Wobble(clump, index), 0.16f};
                                        return Blade(tip * size, form.Pick(0.11f, 0.2f, 0.36f))
                                            .Turn(30 * Wobble(index, clump))
                                            .Move({0, -0.05f, 0.05f});
                                    })
                          .Move({0, 0, 0.42f + 0.2f * Wobble(clump, variant, 1)});
                  })
        .Paint(Color{0.6f, 0.68f, 0.7f, 1}, {1, 1, 0.9f, 1})
        .Sway(0.06f)
        .LightFromAbove();
}

Shape Flowers(int variant, Form form) {
    return Around(form.Pick(4, 3, 2),
                  [&](int index) {
                      const Vec3 head{0, 0.4f + 0.1f * Wobble(variant, index), 0.06f};
                      Shape flower = Bloom(form.Pick(0.075f, 0.1f, 0.14f), PetalColor(variant));
                      if (form.IsFull())
                          flower += Bloom(0.075f, PetalColor(variant)).Turn(45) +
                                    Bloom(0.03f, variant == 1 ? orange : yellow).Move({0, 0.025f, 0});
                      // Tilted first and moved second, so that the bloom turns about its own
                      // middle. The stem joins later and keeps upright.
                      flower.Turn({35, 0, 0}).Move(head - Axis::up * 0.03f);
                      if (form.IsFull()) flower += Blade(head, 0.06f).Paint(darkLeaf, leaf).LightFromAbove();
                      return flower.Move({0, 0, 0.36f + 0.2f * Wobble(index, variant)});
                  })
        .Sway(0.06f);
}

Shape Sprig(int variant, Form form) {
    return Around(form.Pick(6, 4, 2),
                  [&](int index) {
                      return Frond({0.75f, 0.26f, 80 + 12 * Wobble(variant, index), 105, form.Pick(3, 2, 2), 0});
                  })
        .Paint(darkLeaf, glm::mix(jungleLeaf, lightLeaf, 0.6f))
        .Sway(0.04f)
        .LightFromAbove(0.6f);
}

Shape Reeds(int variant, Form form) {
    Shape reeds = Around(form.Pick(8, 4, 3), [&](int index) {
        return Blade({0, 1.3f + 0.4f * Wobble(variant, index), 0.3f}, form.Pick(0.1f, 0.17f, 0.24f))
            .Move({0, -0.1f, 0.2f});
    });
    // Painted before the tall stalk and its head join, so that they keep their own colours. The
    // sway comes last and bends everything together.
    reeds.Paint(glm::mix(bog, deepLeaf, 0.4f), bamboo).LightFromAbove(0.8f);
    if (form.IsFull())
        reeds += Blade({0, 1.8f, 0}, 0.07f).Paint(bog, bamboo) +
                 Lump({0.05f, 0.17f, 0.05f}, 3, 2).Paint(bark).Move({0, 1.45f, 0});
    return reeds.Sway(0.13f);
}

Shape LilyPads(int variant, Form form) {
    const auto pad = [&](float radius) {
        // The cut drops faces whose middle lies past 0.62 of the radius along +z, which leaves the
        // notch. Scaling the limit with the radius notches both pads alike.
        return Lathe({{radius, 0}, {0, 0.01f}}, form.Pick(9, 5, 3), Ends::Open)
            .Cut([&](Vec3 middle) { return form.IsFull() && middle.z > 0.62f * radius; })
            .Paint(glm::mix(leaf, lightLeaf, radius), leaf);
    };
    Shape pads = pad(0.42f) + pad(0.27f).Turn(20).Move({0.7f, 0, 0.25f});
    if (variant % 2 == 1)
        pads += Bloom(0.16f, blossom).Move({0, 0.03f, 0}) + Bloom(0.14f, white).Turn(90).Move({0, 0.05f, 0});
    return pads;
}

Shape Mushroom(int variant, Form form) {
    return Lathe({{0.05f, 0}, {0, 0.24f}}, 3, Ends::Open).Paint(bone) +
           Lathe({{0.16f, 0.14f}, {0, 0.26f}}, form.Pick(7, 3, 3), Ends::Open).Paint(variant % 2 == 0 ? red : straw);
}

Shape Pebble(int variant, Form form) {
    // Both profiles start 0.03 below the origin, so that the stone sits in the ground instead of
    // on it.
    Shape pebble =
        form.IsFull() ? Lathe({{0.16f, -0.03f}, {0.11f, 0.07f}}, 5) : Lathe({{0.2f, -0.03f}, {0, 0.1f}}, 3, Ends::Open);
    return pebble.Jitter(0.025f, variant)
        .Scale({1.2f, 1, 0.85f})
        .Paint(glm::mix(rock, gravel, 0.6f), paleRock)
        .LightFromAbove(0.3f);
}

Shape Shell(int variant, Form form) {
    if (variant == 0)
        return Around(5, [](int) { return Blade({0, 0.2f, 0}, 0.11f).Turn({90, 0, 0}).Move({0, 0.02f, 0}); })
            .Paint(glm::mix(orange, red, 0.4f))
            .LightFromAbove();
    const int ribs = form.Pick(6, 2, 1);
    Shape scallop = Sheet(ribs, form.Pick(2, 1, 1), [](Vec2 at) {
        // At `at.y` = 0 the width is zero, which gathers the ribs in one point, the hinge. The
        // bulge is highest at the centre, 0.01 + 0.26 * 0.25 = 0.075 before scaling, and gone at
        // `at.y` = 0 or 1, so a sheet of a single row comes out flat.
        const float across = at.x * 2 - 1;
        return Vec3{-across * 0.11f * at.y, 0.01f + 0.26f * at.y * (1 - at.y) * (1 - across * across),
                    at.y * (0.17f - 0.06f * across * across)};
    });
    return scallop.Paint(variant == 1 ? blossom : driftwood, white).Mottle(0.1f, 2).Scale(1.2f).Line(1);
}

Shape Wrack(int variant, Form form) {
    // The warp squares z, so fronds on either side of the origin bend towards +x: by 0.096 at z =
    // 0.4 or -0.4.
    return Around(form.Pick(4, 3, 2),
                  [&](int index) {
                      return Frond({0.42f + 0.15f * Wobble(variant, index), 0.1f, 20, 40, form.Pick(3, 2, 2), 0})
                          .Turn(35 * Wobble(index, variant));
                  })
        .Warp([](Vec3 point) { return point + Vec3{0.6f * point.z * point.z, 0.02f, 0}; })
        .Paint(bog, glm::mix(moss, straw, 0.4f))
        .LightFromAbove();
}

Shape Coral(int variant, Form form) {
    // `variant` must not be negative here, as the remainder would keep its sign and index before
    // the array.
    const Color color = std::array{deepBlossom, orange, violet}[variant % 3];
    return Around(form.Pick(5, 3, 2),
                  [&](int index) {
                      return Tube({{{0, 0, 0.1f}, 0.2f}, {{0, 0.5f + 0.2f * Wobble(variant, index), 0.5f}, 0.16f}}, 3,
                                  Ends::Last);
                  })
        .Paint(color, glm::mix(color, white, 0.25f))
        .Glow(0.3f);
}

} // namespace Tolvan::Model
