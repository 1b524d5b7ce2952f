/*
 * Grows trees at three levels of detail. Six kinds are only sets of measurements and colours,
 * which Grow turns into painted timber, leaves, hanging strands and an unseen post that blocks the
 * way. Timber, leaves and strands ask the same function where a bough ends, so at full detail they
 * meet without sharing any state. The great tree is too irregular for that scheme and is assembled
 * by hand. Obstacles are added at each level of detail, so simplifying the look does not remove
 * them.
 */
#include "content/models/trees.h"
#include "content/shapes/palette.h"
#include "content/shapes/parts.h"

namespace Tolvan::Model {

using namespace Palette;

namespace {

// A trunk with a cloud of leaves on top, and boughs that each carry a smaller one.
struct LeafyTree {
    // The trees below fill these fields by position, so a field added or moved here shifts the
    // values after it. Several neighbours are plain floats, and swapping two of them would still
    // compile.
    float trunkRadius;
    // Of the middle of the top cloud.
    float height;
    // Radii of the top cloud; the bough clouds scale it by boughScale.
    Vec3 crown;
    int boughs;
    // How far out and how far down their clouds are, and how large beside the top one.
    float reach;
    float drop;
    float boughScale;
    Color wood;
    Color shade;
    Color sunlit;
    int roots = 0;
    // The length of what hangs from the boughs.
    float trailing = 0;
};

// Gives the end of a bough pointing along +z; the callers' Around spreads them about the trunk.
// The same tree, variant and bough must be passed everywhere, or clouds and strands would part
// from their wood. The extra 1 draws a separate wobble for the reach.
Vec3 BoughEnd(const LeafyTree& tree, int variant, int bough) {
    return {0, tree.height - tree.drop * (1 + 0.45f * Wobble(variant, bough)),
            tree.reach * (1 + 0.15f * Wobble(variant, bough, 1))};
}

// One dome stands in for all the clouds.
Shape FarFoliage(const LeafyTree& tree) {
    // Reaches to the outside of the bough clouds. For the oak that is (2.6 + 3.1 * 0.64) * 1.02,
    // about 4.68.
    const float radius = (tree.reach + tree.crown.x * tree.boughScale) * 1.02f;
    const float bottom = tree.height - tree.drop - tree.crown.y * tree.boughScale * 0.9f;
    const float top = tree.height + tree.crown.y * 1.1f;
    return Lump(Vec3{1}, 4, 2)
        .Cut([](Vec3 middle) { return middle.y < -0.6f; })
        .Warp([&](Vec3 point) {
            // Reshapes a unit ball. Points below its middle all drop to one flat underside, while
            // those above run from 0.42 of the height at y = 0 up to the top at y = 1, since 0.42
            // + 0.58 = 1.
            const float width = point.y < 0 ? radius * 0.96f : radius * 0.8f;
            return Vec3{point.x * width, point.y < 0 ? bottom : glm::mix(bottom, top, 0.42f + 0.58f * point.y),
                        point.z * width};
        })
        .Paint(glm::mix(tree.shade, tree.sunlit, 0.1f), tree.sunlit);
}

Shape Foliage(const LeafyTree& tree, int variant, Form form) {
    if (form.IsDistant()) return FarFoliage(tree).LightFromAbove(0.25f);
    // Seeds step by nine for each variant, so bough numbers below nine do not run into those of
    // the next variant.
    const auto cloud = [&](float scale, int sides, int rings, int seed) {
        return Lump(tree.crown * scale, sides, rings).Jitter(tree.crown.y * scale * 0.15f, variant * 9 + seed);
    };
    // The middle level has fewer clouds with fewer sides, so each is made larger to fill much the
    // same outline.
    Shape leaves = (form.IsFull() ? cloud(0.9f, 6, 3, 0) : cloud(1.12f, 4, 2, 0)).Move(Axis::up * tree.height);
    leaves += Around(form.IsFull() ? tree.boughs : 3, [&](int bough) {
        const Vec3 end = BoughEnd(tree, variant, bough);
        // The larger clouds are drawn in towards the trunk by 0.85, which offsets some of their
        // extra reach.
        if (!form.IsFull()) return cloud(tree.boughScale * 1.3f, 4, 1, bough).Move(end * Vec3{1, 1, 0.85f});
        // A smaller one between each bough and the next breaks up the outline.
        const Vec3 between{0, tree.height - tree.drop * 0.25f * (1 + Wobble(bough, variant)), tree.crown.x * 0.75f};
        // The turn comes after the move, so it carries the small cloud around the trunk, away from
        // the bough it is made with.
        return cloud(tree.boughScale * 0.95f, 6, 2, bough).Move(end) + cloud(0.46f, 4, 2, bough).Move(between).Turn(50);
    });
    leaves.Paint(tree.shade, tree.sunlit);
    if (form.IsFull()) leaves.Mottle(0.06f);
    return leaves.LightFromAbove(0.35f).Sway(0.14f);
}

Shape Timber(const LeafyTree& tree, int variant, Form form) {
    const float radius = tree.trunkRadius;
    // The trunk ends in the middle of the top cloud, which hides its tip.
    const Vec3 top = Axis::up * tree.height;
    if (form.IsDistant()) {
        // The blade is made one unit longer and then lowered by one, so it runs from -1 to the
        // top. A turned copy crosses it, so the trunk has width from each side.
        const Shape side = Blade(top + Axis::up, radius * 3).Move(-Axis::up);
        return Shape(side).Turn(90) + side;
    }
    if (!form.IsFull()) return Tube({{-Axis::up, radius * 1.45f}, {top, radius * 0.5f}}, 3);

    // The trunk's kink lies at 0.55 of the height of the bough clouds, shifted sideways by
    // variant.
    const Vec3 fork{radius * 0.6f * Wobble(variant, 5), (tree.height - tree.drop) * 0.55f, radius * 0.4f};
    Shape timber = Tube(
        {{-Axis::up * 0.6f, radius * 1.8f}, {Axis::up * 0.7f, radius}, {fork, radius * 0.8f}, {top, radius * 0.4f}}, 6);
    timber += Around(tree.boughs, [&](int bough) {
        const Vec3 end = BoughEnd(tree, variant, bough);
        // Each bough leaves the trunk higher than the one before. For an oak 7 high, fork.y is
        // 3.025, so the first two start at about 2.72 and 3.09.
        const Vec3 start = Axis::up * fork.y * (0.9f + 0.12f * static_cast<float>(bough));
        return Tube({{start, radius * 0.55f}, {end, radius * 0.22f}}, 3);
    });
    timber += Around(tree.roots, [&](int) {
        // A root leaves the trunk at 3.4 radii up and ends 4 radii out, at y = -1.1. For a radius
        // of 0.5 that is 1.7 up and 2 out.
        return Tube({{{0, radius * 3.4f, 0}, radius * 0.75f}, {{0, -1.1f, radius * 4}, radius * 0.2f}}, 3);
    });
    return timber;
}

Shape Grow(const LeafyTree& tree, int variant, Form form) {
    // The timber is painted and shaded before the leaves join it, so neither touches their
    // colours.
    Shape shape = Timber(tree, variant, form).Paint(tree.wood).ShadeFoot(2.5f, 0.72f) + Foliage(tree, variant, form);
    if (tree.trailing > 0 && form.IsFull())
        shape += Around(tree.boughs, [&](int bough) {
            // Strands hang at 0.7 of the bough cloud's radius, so their tops start inside the
            // leaves. For the jungle tree that is 4.5 * 0.72 * 0.7, about 2.27.
            const float edge = tree.crown.x * tree.boughScale * 0.7f;
            return Around(4,
                          [&](int strand) {
                              const float length = tree.trailing * (1 + 0.4f * Wobble(bough, strand, variant));
                              return Blade({0, -length, 0}, 0.6f).Sway(0.25f).Move({0, 0, edge});
                          })
                .Paint(tree.sunlit, tree.shade)
                .Move(BoughEnd(tree, variant, bough));
        });
    // Only the trunk blocks the way, in a post 2.2 radii wide; the leaves have no obstacle.
    const float girth = tree.trunkRadius * 2.2f;
    return shape + Unseen({girth, 4.5f, girth}, Obstacle::Kind::Post).Move({0, -0.5f, 0});
}

} // namespace

Shape Oak(int variant, Form form) {
    // The 9 draws a wobble apart from those of the boughs, which use their own small numbers.
    const float height = 7 + 0.7f * Wobble(variant, 9);
    return Grow(
        {0.42f, height, {3.1f, 2.3f, 3.1f}, 4, 2.6f, 1.5f, 0.64f, bark, glm::mix(darkLeaf, leaf, 0.5f), lightLeaf},
        variant, form);
}

Shape Birch(int variant, Form form) {
    return Grow(
        {0.2f, 7.2f, {1.8f, 2.5f, 1.8f}, 3, 1.2f, 2.1f, 0.72f, paleBark, leaf, glm::mix(lightLeaf, yellow, 0.4f)},
        variant, form);
}

Shape JungleTree(int variant, Form form) {
    const float height = 12 + 1.8f * Wobble(variant, 9);
    return Grow({0.5f,
                 height,
                 {4.5f, 1.9f, 4.5f},
                 3,
                 3.8f,
                 2.7f,
                 0.72f,
                 glm::mix(bark, deadWood, 0.4f),
                 darkLeaf,
                 glm::mix(jungleLeaf, lightLeaf, 0.4f),
                 4,
                 3.6f},
                variant, form);
}

Shape AmberTree(int variant, Form form) {
    return Grow(
        {0.32f, 6.2f, {3.1f, 1.4f, 3.1f}, 3, 2.7f, 1.3f, 0.72f, bark, glm::mix(rustLeaf, orange, 0.4f), amberLeaf},
        variant, form);
}

Shape BlossomTree(int variant, Form form) {
    return Grow({0.3f, 5.2f, {2.5f, 1.7f, 2.5f}, 4, 2.2f, 1.2f, 0.66f, darkWood, deepBlossom, blossom}, variant, form);
}

Shape Willow(int variant, Form form) {
    return Grow(
        {0.5f, 6.4f, {3, 1.7f, 3}, 3, 2.5f, 1.1f, 0.75f, deadWood, glm::mix(deepLeaf, bog, 0.5f), lichen, 4, 3.2f},
        variant, form);
}

// The variant is ignored, so this tree has one form for each level of detail.
Shape GreatTree(int /*variant*/, Form form) {
    const auto cloud = [&](Vec3 radii, int seed) {
        return Lump(radii, form.Pick(8, 6, 5), form.Pick(4, 2, 2)).Jitter(radii.y * 0.13f, seed);
    };
    Shape timber = Tube({{{0, -1, 0}, 3.9f},
                         {{0, 2.5f, 0}, 2.6f},
                         {{0.6f, 7, 0.3f}, 2.1f},
                         {{-0.3f, 12, 0}, 2.2f},
                         {{0.8f, 19, 0.5f}, 1.3f},
                         {{0, 28, 0}, 0.6f}},
                        form.Pick(9, 6, 4));
    Shape leaves = cloud({8, 4.6f, 8}, 0).Move({0, 29, 0});
    Shape vines;
    for (int bough = 0; bough < 9; ++bough) {
        const bool isLow = bough < 6;
        const Vec3 end{0, (isLow ? 18.5f : 25) + 2 * Wobble(bough), (isLow ? 13.5f : 8.5f) + 1.5f * Wobble(bough, 1)};
        const Vec3 start{0, end.y - 9.5f, 0};
        // Six low boughs stand 60 degrees apart. The three high ones, 6 to 8, give 750, 870 and
        // 990 degrees, which are 30, 150 and 270, so each lies midway between two low ones.
        const auto heading = static_cast<float>(isLow ? bough * 60 : bough * 120 + 30);
        // The guard matters because the side count picked below has a 0 as its last choice.
        if (!form.IsDistant())
            timber +=
                Tube({{start, 1.3f}, {{0.8f, end.y - 5.5f, end.z * 0.55f}, 0.8f}, {end, 0.35f}}, form.Pick(6, 3, 0))
                    .Turn(heading);
        // Moved outward first and then turned, so the cloud follows its bough's heading. It is
        // added before the distant case leaves the loop, and so is present at each level.
        leaves += cloud({5.8f, 3.2f, 5.4f}, bough).Move(end + Axis::up).Turn(heading);
        if (form.IsDistant()) continue;
        leaves +=
            Around(
                3,
                [&](int side) {
                    return Lump({2.9f, 1.8f, 2.9f}, 5).Jitter(0.3f, side).Move({0, 1.3f * Wobble(bough, side), 4.6f});
                })
                .Move(end + Axis::up)
                .Turn(heading);
        if (form.IsFull() && isLow)
            vines +=
                Around(4,
                       [&](int strand) {
                           return Blade({0, -6 - 2.5f * Wobble(bough, strand), 0}, 0.7f).Sway(0.4f).Move({0, 0, 3.5f});
                       })
                    .Move(end)
                    .Turn(heading);
    }
    timber += Around(7, [&](int root) {
        const float reach = 7.5f + 1.5f * Wobble(root, 2);
        // The obstacle is tilted and moved along with its root, and is returned even when the root
        // itself is not drawn.
        Shape obstacle = Unseen({1.5f, 1.6f, 3.4f}).Turn({24, 0, 0}).Move({0, -0.4f, 3.4f});
        if (form.IsDistant()) return obstacle;
        return obstacle + Tube({{{0, 3.6f, 1.2f}, 1.2f}, {{0.3f, 0.7f, 3.9f}, 0.9f}, {{-0.5f, -0.5f, reach}, 0.3f}},
                               form.Pick(5, 3, 0));
    });
    // The order counts: moss goes over the base colour, and mottling and foot shading then work on
    // both.
    timber.Jitter(0.12f).Paint(glm::mix(bark, wood, 0.4f)).PaintTops(moss, 0.8f).Mottle().ShadeFoot(6, 0.8f);
    leaves.Paint(leaf, glm::mix(lightLeaf, yellow, 0.6f)).Mottle().LightFromAbove(0.42f);
    // Only leaves and vines sway. The vines stay empty below full detail, so adding them then
    // changes nothing.
    return timber + leaves.Sway(0.3f) + vines.Paint(lightLeaf, leaf) +
           Unseen({5.6f, 18, 5.6f}, Obstacle::Kind::Post).Move({0, -4, 0});
}

} // namespace Tolvan::Model
