/*
 * Grows palms, pines, bamboo and dead trees, with the variant feeding Wobble to vary height, bends
 * and branches. Trunks and canes follow a curve or a few fixed points, and crowns, sprays and
 * lichen are placed on those same points, so a change to the curve carries them along only where
 * they share it. Full detail adds small parts, while lower detail uses fewer, simpler ones. Paint
 * covers what a Shape holds at that moment, so parts with their own colours are added afterwards.
 */
#include "content/models/trees.h"

#include "content/shapes/palette.h"
#include "content/shapes/parts.h"

#include <cmath>

namespace Tolvan::Model {

using namespace Palette;

namespace {

constexpr auto post = Obstacle::Kind::Post;

Shape PalmCrown(int variant, Form form) {
    Shape crown = Around(form.Pick(9, 7, 5), [&](int index) {
        // Even fronds are raised and odd ones lowered, which gives two layers at about 48 and 26
        // degrees before the wobble.
        const float lift = index % 2 == 0 ? 14 : -8;
        return Frond({.length = 4.1f + 0.4f * Wobble(variant, index),
                      .width = form.Pick(2.0f, 1.35f, 1.9f),
                      .rise = 34 + lift + 6 * Wobble(variant, index, 1),
                      .droop = 105,
                      .segments = form.Pick(7, 3, 2),
                      .fold = form.Pick(0.28f, 0.0f, 0.0f),
                      .toothed = form.IsFull()});
    });
    // A steeper inner ring, rising at 78 degrees, fills the top of the crown. The zeros for a
    // distant form are never used, since this block is skipped then.
    if (!form.IsDistant())
        crown += Around(form.Pick(4, 3, 0), [&](int) {
            return Frond({2.8f, form.Pick(1.3f, 1.0f, 0.0f), 78, 85, form.Pick(4, 2, 0), form.Pick(0.25f, 0.0f, 0.0f),
                          form.IsFull()})
                .Turn(25);
        });
    // Must come before the dark lumps are added, or they would be painted as leaves.
    crown.Paint(glm::mix(darkLeaf, leaf, 0.6f), lightLeaf).Sway(0.22f);
    if (form.IsFull())
        crown += Around(3, [](int) { return Lump(Vec3{0.24f}, 4, 1).Paint(darkWood).Move({0, -0.3f, 0.27f}); });
    return crown;
}

Shape BambooCane(int seed, Form form) {
    const float height = 6 + 1.4f * Wobble(seed);
    // The cane starts 0.2 below ground and 0.35 from the clump's axis, and bows outwards to 1.65
    // at its tip.
    const auto at = [&](float along) { return Vec3{0, height * along - 0.2f, 0.35f + 1.3f * along * along}; };
    Shape cane = form.IsFull() ? Tube({{at(0), 0.09f}, {at(0.25f), 0.085f}, {at(0.55f), 0.07f}, {at(1), 0}}, 3)
                               : Tube({{at(0), 0.13f}, {at(0.9f), 0}}, 3);
    cane.Paint(moss, bamboo);
    if (form.IsFull())
        for (const float along : {0.14f, 0.27f})
            cane += Tube({{at(along), 0.125f}, {at(along + 0.014f), 0.11f}}, 3).Paint(straw);
    const int sprays = form.Pick(8, 3, 0);
    for (int spray = 0; spray < sprays; ++spray) {
        // Sprays run downwards from just below the tip: eight of them reach from 0.97 to about
        // 0.49 of the curve.
        const float along = 0.97f - 0.55f * static_cast<float>(spray) / static_cast<float>(sprays);
        cane += Frond({form.Pick(1.7f, 2.3f, 0.0f), form.Pick(0.55f, 1.2f, 0.0f), 45, 80, 2, 0})
                    .Paint(leaf, lightLeaf)
                    .Turn({0, static_cast<float>(spray * 137 + seed * 50), 25})
                    .Move(at(along));
    }
    return cane;
}

} // namespace

Shape Palm(int variant, Form form) {
    const float height = 7.4f + 1.5f * Wobble(variant);
    const float lean = 1.1f + 0.9f * static_cast<float>(variant % 4);
    // The trunk leans most at the foot and is nearly upright at the top: the sideways slope falls
    // from 1.45 times lean to 0.1 times, and the tip ends exactly lean away from the root.
    const auto at = [&](float along) {
        return Vec3{0, height * along - 0.3f, lean * along * (1.45f - 0.45f * along * along)};
    };

    const int segments = form.Pick(7, 2, 1);
    std::vector<Joint> spine;
    for (int joint = 0; joint <= segments; ++joint) {
        const float along = static_cast<float>(joint) / static_cast<float>(segments);
        // The foot flares to 0.4, and even joints are 0.025 thicker, which rings the trunk: joint
        // 1 of 7 is about 0.246, joint 2 about 0.256. A distant trunk is a plain spike from 0.5 to
        // 0.
        const float radius = joint == 0 ? 0.4f : 0.26f - 0.1f * along + (joint % 2 == 0 ? 0.025f : 0);
        spine.push_back({at(along), form.IsDistant() ? 0.5f * (1 - along) : radius});
    }
    Shape palm = Tube(spine, form.Pick(5, 3, 3)).Paint(Shaded(palmBark, 0.8f), palmBark);
    if (form.IsFull()) palm.Mottle(0.12f, 10);
    palm += PalmCrown(variant, form).Turn({8, 0, 0}).Move(at(1));
    // The post tilts with the lower trunk. Its 1.38 is the bracket in at() for along near 0.39, so
    // adjust it if that curve changes.
    palm += Unseen({0.6f, 3.4f, 0.6f}, post).Turn({glm::degrees(std::atan(lean * 1.38f / height)), 0, 0}).Move(at(0));
    return palm.Sway(0.12f);
}

Shape Pine(int variant, Form form) {
    const float height = 10.5f + 1.6f * Wobble(variant, 3);
    const int tiers = form.Pick(5, 4, 2);
    // A tier is 1.75 steps tall but only one step above the last, so tiers overlap. Dividing by
    // tiers + 0.7 puts the top close to height: at full detail a height of 10.5 ends near 10.6.
    const float step = (height - 2) / (static_cast<float>(tiers) + 0.7f);
    Shape pine;
    for (int tier = 0; tier < tiers; ++tier) {
        const float along = static_cast<float>(tier) / static_cast<float>(tiers);
        const float radius = 3 * (1 - 0.82f * along);
        const Vec2 tip{0, step * 1.75f};
        Shape boughs = form.IsFull() ? Lathe({{0, 0.5f}, {radius, 0}, {radius * 0.5f, step * 0.7f}, tip}, 7, Ends::Open)
                                     : Lathe({{radius * 1.05f, 0}, tip}, form.Pick(0, 6, 4), Ends::Open);
        if (form.IsFull()) boughs.Jitter(0.2f, variant + tier);
        pine +=
            boughs.Paint(glm::mix(deepLeaf, needles, 0.2f + along * 0.7f), glm::mix(needles, lightLeaf, along * 0.5f))
                .Turn(static_cast<float>(tier * 40))
                .Move({0, form.Pick(2.0f, 2.0f, 1.2f) + step * static_cast<float>(tier), 0});
    }
    // A distant pine has no trunk, and its lowest boughs start at 1.2 and not at 2.
    if (!form.IsDistant())
        pine += Lathe({{0.45f, -0.6f}, {0.26f, 3}}, form.Pick(6, 3, 0), Ends::Open).Paint(darkWood, bark);
    return pine.Sway(0.12f) + Unseen({0.7f, 4, 0.7f}, post);
}

Shape Bamboo(int variant, Form form) {
    if (form.IsDistant())
        return Lathe({{0, 0}, {2.1f, 4.6f}, {0, 6.6f}}, 4, Ends::Open).Paint(moss, lightLeaf).LightFromAbove(0.5f);
    const int canes = form.Pick(6, 5, 0);
    // Seeds are spaced by 7 and there are at most six canes, so no two variants share a cane; keep
    // the factor above the count.
    return Around(canes, [&](int index) { return BambooCane(variant * 7 + index, form); }).Sway(0.3f) +
           Unseen({0.9f, 3, 0.9f}, post);
}

Shape DeadTree(int variant, Form form) {
    // Knee and fork use the same wobble with opposite signs, which bends the trunk one way and
    // back. The tip is shared by all forms, so the outline holds when detail drops.
    const Vec3 knee{0.5f * Wobble(variant), 2.2f, 0.4f};
    const Vec3 fork{-0.4f * Wobble(variant), 4.2f, 0};
    const Vec3 tip{0.9f, 7.6f + Wobble(variant, 1), 0.5f};
    Shape tree = form.IsDistant()
                     ? Tube({{{0, -1, 0}, 0.7f}, {tip, 0}}, 3)
                     : Tube({{{0, -1.2f, 0}, 0.85f}, {knee, 0.38f}, {fork, 0.3f}, {tip, 0}}, form.Pick(6, 3, 3));
    tree += Around(form.Pick(4, 4, 2), [&](int index) {
        const Vec3 root = Axis::up * (2.4f + 0.6f * static_cast<float>(index));
        const Vec3 elbow = root + Vec3{0.3f, 0.5f + 0.3f * Wobble(variant, index), 1.6f};
        const Vec3 end = elbow + Vec3{-0.5f, 1.5f, 1.1f + 0.5f * Wobble(index, variant)};
        // Lower detail runs straight from root to end and leaves out the elbow and its twig, but
        // the branch still ends at the same point.
        if (!form.IsFull()) return Tube({{root, 0.26f}, {end, 0}}, 3);
        return Tube({{root - Vec3{0, 0.1f, 0.2f}, 0.22f}, {elbow, 0.14f}, {end, 0}}, 4) +
               Tube({{elbow, 0.1f}, {elbow + Vec3{0.9f, 0.3f, 0.8f}, 0}}, 3);
    });
    if (form.IsFull())
        tree += Around(
            4, [](int) { return Tube({{{0, 1.1f, 0.1f}, 0.3f}, {{0, 0.5f, 1}, 0.2f}, {{0, -1, 1.7f}, 0.08f}}, 3); });
    tree.Paint(Shaded(deadWood, 0.75f), driftwood);
    if (form.IsFull())
        tree += Around(4, [&](int index) {
            // Repeats the elbow's height less 0.05, with the same wobble, so the lichen hangs from
            // the branch's bend. Change it together with elbow and the number of branches.
            const Vec3 root{0.25f, 2.85f + 0.6f * static_cast<float>(index) + 0.3f * Wobble(variant, index), 1.45f};
            return Blade({0, -1.5f, 0}, 0.55f).Paint(lichen, moss).Sway(0.15f).Turn(80).Move(root);
        });
    return tree + Unseen({1.1f, 4, 1.1f}, post).Move({0, -0.6f, 0.1f});
}

} // namespace Tolvan::Model
