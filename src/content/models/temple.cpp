/*
 * Assembles a stepped temple from stairs, four stacked storeys, a gate, a sun disc and a shrine,
 * and makes the idol's eye as a separate Shape. The front faces +z: the stairs start at z 0 and
 * climb towards -z, and the storeys stand behind them. Helpers build their part around a local
 * origin and Temple places it, so heights and depths there must agree with the sizes given to
 * Storey. A distant form returns before columns, niches and greenery are added.
 */
#include "content/models/fittings.h"
#include "content/models/plants.h"
#include "content/models/ruins.h"
#include "content/shapes/parts.h"

#include <cmath>

namespace Tolvan::Model {

using namespace Palette;

namespace {

// The stairs' rise and the first terrace follow this value, but the storeys above use plain
// numbers: 9.8 is 3.6 + 6.2, then come 14.4 and 18.6. Change them together.
constexpr float terraceHeight = 3.6f;
constexpr float stairsLength = 7.2f;

// A storey of the pyramid, with a painted cornice.
Shape Storey(Vec3 size, Color cornice, Form form) {
    // The wall gives up 0.6 of the height to the 0.35 cornice and the 0.25 cap, so the storey ends
    // exactly at size.y and the next one can stand there.
    Shape storey = Masonry(size - Axis::up * 0.6f, {2.4f, 1}, sandstone, form).ShadeFoot(2.5f, 0.8f);
    storey += Block({size.x + 0.5f, 0.35f, size.z + 0.5f}).Paint(cornice).Move({0, size.y - 0.6f, 0});
    storey += Masonry({size.x + 0.9f, 0.25f, size.z + 0.9f}, {2.4f, 1}, sandstone, form).Move({0, size.y - 0.25f, 0});
    return storey.Walkable();
}

Shape Stairs(Form form) {
    const int steps = form.Pick(12, 6, 3);
    const float rise = terraceHeight / static_cast<float>(steps);
    const float run = stairsLength / static_cast<float>(steps);
    Shape stairs = Row(steps, [&](float along) {
        // Turns Row's 0 to 1 back into a step number. With 12 steps the rise is 0.3 and the run
        // 0.6, and the last top lands on the terrace.
        const float step = along * static_cast<float>(steps - 1);
        return Block({8, rise, run})
            .Paint(Shaded(sandstone, 0.6f), sandstone)
            .PaintTops(glm::mix(sandstone, white, 0.3f))
            .Move({0, rise * step, -run * (step + 0.5f)});
    });
    // Feet glide up a ramp laid over the steps' edges.
    const float length = std::hypot(terraceHeight, stairsLength);
    // The box is first moved so that its top front edge lies on the origin, and the turn pivots on
    // that edge. The slope, about 26.6 degrees, doesn't depend on the number of steps, so it is
    // the same in every form.
    stairs += Unseen({8, 1, length}, Obstacle::Kind::Floor)
                  .Move({0, -1, -length / 2})
                  .Turn({glm::degrees(std::atan2(terraceHeight, stairsLength)), 0, 0})
                  .Move({0, 0, 0.2f});
    Shape flank =
        Slab({{-0.6f, -0.5f}, {stairsLength, -0.5f}, {stairsLength, terraceHeight + 0.8f}, {-0.6f, 0.7f}}, 1.1f)
            .Paint(sandstone)
            .PaintTops(clay)
            .ShadeFoot(2, 0.8f)
            .Turn(90);
    // Centred at 4.55 and 1.1 thick, the flank has its inner face at x 4, the edge of the 8-wide
    // steps.
    return stairs + flank.Solid().Move({4.55f, 0, 0}).Mirror();
}

Shape Gate() {
    Shape gate = DarkDoor({4.4f, 5}) +
                 Block({1.3f, 5, 1.6f}, 0.12f).Paint(clay).Solid().Move({2.8f, 0, 0.3f}).Mirror() +
                 Block({7.8f, 1.1f, 2}, 0.15f).Paint(jade).Move({0, 5, 0.3f});
    gate += Row(5, [](float along) {
        return Slab({{-0.35f, 0}, {0, -0.8f}, {0.35f, 0}}, 0.3f).Paint(bone).Move({along * 3.4f - 1.7f, 5, 0.9f});
    });
    return gate + Around(8, [](int) { return Block({0.5f, 0.05f, 0.12f}).Move({0, 0, 0.85f}); })
                      .Paint(crystal)
                      .Glow(0.7f)
                      .Turn({90, 0, 0})
                      .Move({0, 2.3f, 0.16f});
}

// The rays around the idol's eye.
Shape SunDisc() {
    // Disc and rays are laid out flat around the y axis, then the last turn stands them up to face
    // +z. The rays start at 2.1, tucked under the rim at 2.3. Long and short ones alternate, so
    // their number must stay even.
    return (Lathe({{2.3f, -1}, {2.3f, 0}, {1.5f, 0.25f}}, 12).Paint(jade) +
            Around(12,
                   [](int ray) {
                       return Slab({{-0.55f, 2.1f}, {0.55f, 2.1f}, {0, ray % 2 == 0 ? 3.9f : 3.1f}}, 0.4f)
                           .Turn({90, 0, 0})
                           .Move({0, -0.3f, 0});
                   })
                .Paint(gold))
        .Turn({90, 0, 0});
}

Shape Vines(int seed) {
    constexpr float width = 4;
    return Row(6, [&](float along) {
        const float length = 2.2f + 1.1f * Wobble(seed, static_cast<int>(along * 9));
        // Blades are about 1.14 wide but only 0.8 apart, so they overlap; the small z offset keeps
        // them out of one plane.
        return Blade({0, -length, 0}, width / 3.5f)
            .Paint(leaf, darkLeaf)
            .Sway(0.08f)
            .Move({(along - 0.5f) * width, 0, 0.03f * along});
    });
}

} // namespace

Shape Temple(int /*variant*/, Form form) {
    constexpr float middle = -24;
    Shape temple =
        Stairs(form) + Storey({38, terraceHeight + 1, 33}, clay, form).Move({0, -1, -stairsLength - 16.5f + 0.2f});
    // Each storey starts at the height where the one below ends.
    temple += Storey({28, 6.2f, 20}, jade, form).Move({0, terraceHeight, middle}) +
              Storey({21, 4.6f, 16}, clay, form).Move({0, 9.8f, middle}) +
              Storey({15, 4.2f, 12}, jade, form).Move({0, 14.4f, middle});
    // The disc sits 0.35 behind templeEye, leaving room for the eye, which isn't added here.
    temple += Gate().Move({0, terraceHeight, -13.9f}) + SunDisc().Move(templeEye - Vec3{0, 0, 0.35f}) +
              Block({3, 3, 2}).Paint(sandstone).Move({0, 9.8f, -15.6f});

    Shape shrine =
        Around(4, [&](int) { return Masonry({1.5f, 4, 1.5f}, {1.5f, 1}, sandstone, form).Move({2.9f, 0, 2.9f}); });
    shrine += Block({8.8f, 0.7f, 8.8f}).Paint(clay).Move({0, 4, 0}) +
              Lathe({{5.4f, 4.7f}, {2.4f, 6.6f}, {1, 8.4f}, {0, 11.5f}}, 4, Ends::Open).Paint(jade, gold);
    temple += (shrine + Lump({0.9f, 1.5f, 0.9f}, 5, 1).Paint(crystal, white).Glow().Move({0, 2.1f, 0}))
                  .Move({0, 18.6f, middle});
    if (form.IsDistant()) return temple;

    temple += Row(3, [&](float along) {
                  // Only the outermost column, at x 17, gets variant 1; the test relies on Row
                  // ending at exactly 1.
                  return Column(along == 1 ? 1 : 0, form).Scale(0.85f).Move({7.5f + 9.5f * along, terraceHeight, -9});
              }).Mirror();
    temple += Row(2, [&](float along) {
                  return Block({1.5f, 2.6f, 0.2f}).Taper(0.7f).Paint(gloom).Move({6.6f + 4.6f * along, 5.4f, -14});
              }).Mirror();
    // Lies across the two inner columns on the left, centred at x -7.5 and -12.25.
    temple += Block({6.6f, 0.7f, 1.3f}, 0.1f).Paint(sandstone).PaintTops(moss).Move({-9.9f, 9.2f, -9});
    // The vines hang 0.05 in front of the storeys' caps and start 0.1 below their tops, so these
    // places must move with the storeys.
    for (const Vec3 place :
         {Vec3{-11, 3.5f, -6.5f}, {14, 3.5f, -6.5f}, {10, 9.7f, -13.5f}, {-7.5f, 14.3f, -15.5f}, {5, 18.5f, -17.5f}})
        temple += (Vines(static_cast<int>(place.x)) + Bush(1, Form(1)).Scale({1.7f, 0.9f, 1}).Move({0, 0, -0.8f}))
                      .Move(place);
    return temple;
}

// The iris ends at 0.88 and the pupil at 0.95, both beyond the eyeball's 0.8, so neither is
// swallowed by it.
Shape IdolEye() {
    return Lump({1.25f, 1.25f, 0.8f}, 8, 4).Paint(bone) +
           (Lathe({{0.66f, 0.6f}, {0.55f, 0.88f}}, 8).Paint(orange).Glow(0.8f) +
            Lathe({{0.3f, 0.6f}, {0.26f, 0.95f}}, 6).Paint(gloom))
               .Turn({90, 0, 0});
}

} // namespace Tolvan::Model
