/*
 * Makes the things found along a shore: crates, floating planks, a torn sail, whale bones, a
 * lean-to, a signal pole and a jetty. Builders sum painted parts into one Shape and add unseen
 * obstacles where the drawn parts alone don't give a simple one. Symmetrical parts are modelled on
 * the +x side and mirrored, while parts that already span both sides are added outside the
 * mirroring. Crate and Flotsam change with the variant; the others ignore it.
 */
#include "content/models/wreckage.h"

#include "content/models/fittings.h"
#include "content/models/rocks.h"
#include "content/shapes/parts.h"

#include <cmath>

namespace Tolvan::Model {

using namespace Palette;

Shape Crate(int variant, Form form) {
    Shape crate =
        Masonry(Vec3{0.9f}, {0.9f, 0.22f}, variant % 2 == 0 ? cutWood : glm::mix(wood, cutWood, 0.4f), form).Solid();
    // One corner post, one top edge and one diagonal brace are made for a single side, and Around
    // repeats them on all four.
    if (!form.IsDistant())
        crate += Around(4, [](int) {
                     return Block({0.13f, 0.93f, 0.13f}).Move({0.42f, 0, 0.42f}) +
                            Plank({-0.4f, 0.87f, 0.43f}, {0.4f, 0.87f, 0.43f}, 0.1f, 0.12f) +
                            Plank({-0.4f, 0.1f, 0.45f}, {0.4f, 0.8f, 0.45f}, 0.05f, 0.12f);
                 }).Paint(glm::mix(wood, darkWood, 0.4f));
    crate.ShadeFoot(0.5f, 0.8f);
    if (variant == 2) crate += Lantern().Move({0.1f, 1.52f, 0});
    // Variant 1 lies tipped and is sunk by 0.2, the others by 0.04. The move follows the turn, so
    // it goes straight down.
    return variant == 1 ? crate.Turn({12, 0, 17}).Move({0, -0.2f, 0}) : crate.Move({0, -0.04f, 0});
}

Shape Flotsam(int variant, Form form) {
    return Around(form.Pick(3, 2, 1), [&](int index) {
        // This is half the plank's length, as the plank runs from -length to length. One end rises
        // 0.05 more for each index, which keeps crossing planks out of one plane.
        const float length = 1 + 0.4f * Wobble(variant, index);
        return Plank({-length, 0.02f, 0.5f},
                     {length, 0.02f + 0.05f * static_cast<float>(index), 0.35f + Wobble(index, variant)}, 0.26f, 0.07f)
            .Jitter(0.02f)
            .Paint(index == 1 && variant == 0 ? blue : Shaded(wood, 1 + 0.2f * Wobble(index, 3)));
    });
}

Shape TornSail(int /*variant*/, Form form) {
    // Yard, sail and ropes share these points, so moving one moves whatever hangs from it. The
    // sail's lower left corner is written out twice, in Cloth and in the rope tied to it, and both
    // must match.
    const Vec3 top{0.9f, 6, 0};
    const Vec3 left{-1.7f, 5.5f, 0.2f};
    const Vec3 right{3, 4.4f, 0.2f};
    Shape wreck =
        Tube({{{0, -0.5f, 0}, 0.22f}, {top, 0.15f}, {top + Vec3{0.2f, 0.6f, 0}, 0}}, 6).Paint(darkWood, wood) +
        Rod(left, right, 0.09f).Paint(darkWood);
    wreck += Cloth({{{-2.1f, 1.9f, 0.7f}, left, right, {2.4f, 1.1f, 0.9f}}}, {0, 0, 0.6f}, 0.5f, form);
    if (form.IsFull())
        wreck += (Rope({-2.1f, 1.9f, 0.7f}, {-3, -0.2f, 1.3f}, 0.1f) + Rope(top, {0.5f, -0.2f, -3.6f}, 0.5f) +
                  Rope(top, right, 0.15f))
                     .Paint(rope);
    // The turn of -8 degrees tips the post towards +x, close to the mast's own lean of 0.9 over
    // 6.5.
    return wreck + Unseen({0.5f, 3, 0.5f}, Obstacle::Kind::Post).Turn({0, 0, -8});
}

Shape WhaleBones(int /*variant*/, Form form) {
    const Shape ribs = Row(7, [&](float along) {
        // The ribs swell from about 0.79 to 1.05 near the middle and shrink to 0.72 at the tail
        // end. The vertebra is added outside the scaling and keeps its size, so its height needs
        // size as a factor.
        const float size = 0.55f + 0.5f * std::sin(0.5f + along * 2.3f);
        return (Tube({{{1.6f, -0.5f, 0}, 0.1f},
                      {{2.3f, 1.3f, 0}, 0.17f},
                      {{1.6f, 3, 0.1f}, 0.19f},
                      {{0, 3.6f, 0.2f}, 0.16f}},
                     form.Pick(4, 3, 3)) +
                Unseen({0.4f, 2.5f, 0.4f}, Obstacle::Kind::Post).Move({2, 0, 0}))
                   .Mirror()
                   .Scale(size)
                   .Move({0, 0, 3 - along * 7}) +
               Lump({0.33f, 0.36f, 0.62f}, 4).Move({0, 3.6f * size, 3.2f - along * 7});
    });
    // The tail carries on behind the last rib, dropping from y 2.4 to 0.1 and curling 1.5 sideways
    // while its bones shrink to 60%.
    Shape bones = ribs + Row(8, [](float along) {
                      return Lump(Vec3{0.36f, 0.42f, 0.5f} * (1 - 0.4f * along), 4)
                          .Move({1.5f * along * along, 2.3f * (1 - along) * (1 - along) + 0.1f, -4.5f - 4.4f * along});
                  });
    bones += Lump({1.3f, 1.2f, 2.6f}, 6)
                 .Jitter(0.15f)
                 .Solid(Obstacle::Kind::Box, 0.7f)
                 .Turn({18, 0, 0})
                 .Move({0, 0.8f, 5.9f});
    // The dark eye sockets are added after the bones are painted, or they would turn white too;
    // Mirror applies to them alone.
    return bones.Paint(Shaded(bone, 0.85f), white) + Lump(Vec3{0.3f}).Paint(gloom).Move({0.95f, 1.3f, 5.3f}).Mirror();
}

Shape LeanTo(int /*variant*/, Form form) {
    Shape frame =
        Rod({1.6f, -0.3f, 1}, {1.55f, 2.5f, 0.9f}, 0.08f) + Rod({1.6f, -0.3f, -1.8f}, {1.5f, 2.5f, 1.3f}, 0.07f);
    // Mirror changes frame itself and returns it, so the crosspiece is added once, after the posts
    // have been doubled.
    frame.Mirror() += Rod({-2, 2.2f, 0.95f}, {2, 2.25f, 0.95f}, 0.07f);
    Shape shelter = frame.Paint(driftwood);
    for (const float tier : {0.0f, 1.0f, 2.0f})
        shelter += Row(form.Pick(7, 4, 3), [&](float along) {
            const float shade = Wobble(static_cast<int>(along * 20), static_cast<int>(tier));
            // Each tier sits 0.68 lower and 0.75 further back, about 1 along the slope, and the
            // fronds are 1.9 long, so the rows overlap like shingles. One wobble drives tint,
            // angle and height together.
            return Frond({1.9f, form.Pick(0.85f, 1.3f, 1.6f), -30, 20, 3, form.Pick(0.12f, 0.0f, 0.0f)})
                .Paint(glm::mix(straw, moss, 0.25f + 0.25f * shade))
                .Turn(180 + 8 * shade)
                .Move({along * 3.1f - 1.55f, 2.62f - 0.68f * tier + 0.03f * shade, 1.35f - 0.75f * tier});
        });
    shelter += Block({2.2f, 0.16f, 0.9f}, 0.06f).Paint(hide).Move({0, 0, 0.1f});
    // The low box blocks only the back, from z -1.4 to -0.4, and thin posts match the front poles,
    // so the space between stays open.
    return shelter + Unseen({3.3f, 1.3f, 1}).Move({0, 0, -0.9f}) +
           Unseen({0.2f, 2.4f, 0.2f}).Move({1.6f, 0, 1}).Mirror();
}

Shape SignalPole(int /*variant*/, Form form) {
    Shape signal = Tube({{Vec3{0}, 0.14f}, {{0.15f, 4.5f, 0}, 0.11f}, {{0, 9, 0}, 0.06f}}, 5).Paint(driftwood) +
                   Pennant({3, 1.4f}, red).Move({0, 8.9f, 0}) + Pennant({2, 0.8f}, canvas).Move({0.05f, 7.3f, 0});
    // The number of stones follows the form, but their own detail is fixed by Form(1).
    signal += Around(form.Pick(6, 3, 3),
                     [](int index) { return Stone({0.9f, 0.7f, 0.8f}, index, Form(1)).Move({0, 0, 0.5f}); });
    if (form.IsFull()) {
        // Somebody counted the days on it.
        signal += Plank({-0.6f, 1.6f, 0.16f}, {0.7f, 1.65f, 0.16f}, 0.05f, 0.5f).Paint(wood);
        signal += Row(9, [](float along) {
                      return Block({0.03f, 0.28f, 0.02f})
                          .Turn({0, 0, 9 * Wobble(static_cast<int>(along * 9))})
                          .Move({along - 0.45f, 1.48f, 0.19f});
                  }).Paint(white);
    }
    return signal + Unseen({1.3f, 2.6f, 1.3f}, Obstacle::Kind::Post).Move({0, -0.6f, 0});
}

Shape Jetty(int /*variant*/, Form form) {
    // Boards come as an upright panel, so it is centred on its height, laid flat along z and then
    // pushed out by half its length, to run from z 0 to 11.
    Shape jetty = Boards({11, 1.9f}, form.Pick(22, 6, 1), glm::mix(driftwood, wood, 0.5f))
                      .Move({0, -0.95f, 0})
                      .Turn({90, 90, 0})
                      .Move({0, 0, 5.5f})
                      .Walkable();
    return jetty + Row(4,
                       [](float along) {
                           return Rod({0.95f, -3, 0.6f + 10 * along},
                                      {1, 0.45f + 0.25f * Wobble(static_cast<int>(along * 9)), 0.6f + 10 * along},
                                      0.13f, 5);
                       })
                       .Paint(darkWood, driftwood)
                       .Mirror();
}

} // namespace Tolvan::Model
