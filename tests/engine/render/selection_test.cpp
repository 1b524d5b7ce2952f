/*
 * Checks which meshes, tree forms and terrain tiles are chosen for a viewpoint, and what a ridge
 * hides, without drawing anything. The fixture makes rough ground and a camera at the origin that
 * looks along +z, and tests move the camera or the nodes and select again. Forms are told apart by
 * their number of triangles, so a plain list of numbers says which trees were chosen and how
 * finely.
 */
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/mesh_selection.h"
#include "engine/render/skyline.h"
#include "engine/render/terrain_tiles.h"
#include "support/engine_test.h"

#include <algorithm>

namespace Tolvan {
namespace {

using testing::ElementsAre;

// Its form can be told by how many triangles it has.
MeshPtr Post(int triangles, MeshPtr simpler = {}) {
    // Every triangle is the same one, 6 m high, since only their number matters.
    const Face face{{Corner{{-1, 0, 0}}, Corner{{0, 6, 0}}, Corner{{1, 0, 0}}}};
    return MakeMesh(std::vector(triangles, face), std::move(simpler));
}

class SelectionTest : public EngineTest {
protected:
    SelectionTest() {
        // There is one more height than there are cells along a side, hence the <=. The heights
        // lie between -3 and 0, so a node at y = 0 is not buried.
        for (int z = 0; z <= field->Cells(); ++z)
            for (int x = 0; x <= field->Cells(); ++x) field->Set(x, z, Random().Between(-3, 0));
        terrain =
            root.Add<Terrain>(std::make_shared<TerrainData>(field, std::vector<PackedColor>(field->Heights().size()),
                                                            std::vector<MeshPtr>{}, std::vector<TerrainDetail>{}));
    }

    Viewpoint View() const { return {camera, Screen::startingSize}; }

    // Nearest first.
    std::vector<std::size_t> SelectedForms() {
        // Sorts a copy by distance, so the tests do not depend on the order in which the selection
        // lists its meshes.
        selection.SelectVisible(View(), LayerMask::All());
        std::vector selected(selection.Selected().begin(), selection.Selected().end());
        std::ranges::sort(selected, {}, &SelectedMesh::distance);
        std::vector<std::size_t> forms;
        forms.reserve(selected.size());
        for (const SelectedMesh& mesh : selected) forms.push_back(mesh.mesh->TriangleCount());
        return forms;
    }

    Graphics graphics;
    Camera& camera = root.AddChild("Eye").Add<Camera>();
    // 256 cells of 2 m, so the ground runs from 0 to 512 m both ways.
    std::shared_ptr<HeightField> field = std::make_shared<HeightField>(256, 2.0f);
    Ref<Terrain> terrain;
    MeshSelection selection;
};

TEST_F(SelectionTest, TreesFollowTheTerrainsQualityAndTheirNodes) {
    const MeshPtr tree = Post(3, Post(2, Post(1)));
    Node* last = nullptr;
    // The order is mixed on purpose: the full forms must go to the nearest trees, not to the first
    // ones added. The last tree starts behind the eye.
    for (const float north : {600.0f, 300.0f, 90.0f, 40.0f, 20.0f, 30.0f, -10.0f}) {
        last = &root.AddChild("Tree");
        last->SetPosition({0, 0, north});
        last->Add<MeshRenderer>(tree).isTree = true;
    }

    terrain->quality = {.treeDistance = 500, .treeBillboardDistance = 100, .treeMaximumFullLodCount = 2};
    // The tree at 600 is too far and the one at -10 is behind. Those at 20 and 30 use up the two
    // full forms, 40 and 90 get the middle one, and 300 is past the billboard distance.
    EXPECT_THAT(SelectedForms(), ElementsAre(3, 3, 2, 2, 1));

    terrain->quality = {.treeDistance = 250, .treeBillboardDistance = 35, .treeMaximumFullLodCount = 10};
    last->SetPosition({0, 0, 10});
    // Now 300 is too far as well. The trees at 10, 20 and 30 are within 35 and below the limit of
    // ten, so they are full, while 40 and 90 are billboards.
    EXPECT_THAT(SelectedForms(), ElementsAre(3, 3, 3, 1, 1));
}

TEST_F(SelectionTest, TheGroundInViewIsCoveredOnceAndFinestUnderfoot) {
    TerrainTiles tiles(*field);
    camera.GetNode().SetLocal({{250, 2, 100}, FromEuler({10, 30, 0})});

    std::vector<std::size_t> counts;
    for (const TerrainQuality quality :
         {TerrainQuality{.heightmapPixelError = 5}, TerrainQuality{.heightmapPixelError = 20},
          TerrainQuality{.heightmapPixelError = 5, .heightmapMaximumLod = 1},
          TerrainQuality{.heightmapPixelError = 5, .basemapDistance = 60}}) {
        const std::span chosen = tiles.Select(View(), quality);
        counts.push_back(chosen.size());
        // Whatever the quality, the first tile of the list must have the finest stride.
        EXPECT_EQ(chosen.front().stride, 1);

        for (int sample = 0; sample < 2000; ++sample) {
            const Vec2 place{Random().Between(0, field->Size()), Random().Between(0, field->Size())};
            // Ground out of view may be left out, so only points that the eye can see are tested.
            if (!View().Sees({{place.x, field->HeightAt(place), place.y}, 0})) continue;
            const auto covers = [&](const TerrainTiles::Tile& tile) {
                // Clamping leaves a point unchanged only if it lies within the tile's bounds,
                // edges included.
                return place == glm::clamp(place, OnMap(tile.bounds.min), OnMap(tile.bounds.max));
            };
            // None would be a hole in the ground, and two would be tiles that overlap.
            ASSERT_EQ(std::ranges::count_if(chosen, covers), 1);
        }
    }
    // The first quality is the yardstick: each of the others changes one setting from it and must
    // need fewer tiles.
    EXPECT_THAT(std::span(counts).subspan(1), testing::Each(testing::Lt(counts.front())));
}

// What is seen is looked up by the square of ground that it stands on, which must follow it wherever it goes.
TEST_F(SelectionTest, WhatMovesVanishesOrIsCopiedIsSelectedWhereItIsNow) {
    const MeshPtr post = Post(1);
    const auto selects = [&](const Node& node) {
        selection.SelectVisible(View(), LayerMask::All());
        // Counts by node and wants exactly one, so a node that is still filed in its old place as
        // well would fail.
        return std::ranges::count(selection.Selected(), &node,
                                  [](const SelectedMesh& mesh) { return &mesh.renderer->GetNode(); }) == 1;
    };
    Node& node = root.AddChild("Post");
    node.SetPosition({10, 0, 60});
    node.Add<MeshRenderer>(post);
    camera.GetNode().SetPosition({10, 2, 0});
    EXPECT_TRUE(selects(node));

    // Where it stood is now behind the eye.
    node.SetPosition({10, 0, -200});
    camera.GetNode().SetRotation(FromEuler({0, 180, 0}));
    EXPECT_TRUE(selects(node));
    node.SetActive(false);
    EXPECT_FALSE(selects(node));
    node.SetActive(true);
    EXPECT_TRUE(selects(node));
    EXPECT_TRUE(selects(node.Clone())) << "a copy is filed where it was made";

    // Beyond the squares, as a dungeon far out would be.
    camera.GetNode().SetPosition({9000, 2, -7000});
    // The eye still looks towards -z, so this is 50 m ahead of it.
    node.SetPosition({9000, 0, -7050});
    EXPECT_TRUE(selects(node));
}

TEST_F(SelectionTest, ARidgeHidesOnlyWhatIsWhollyBehindAndBelowIt) {
    // From x = 200 m eastwards, at z = 300 m.
    for (int z = 145; z <= 155; ++z)
        for (int x = 100; x <= field->Cells(); ++x) field->Set(x, z, 22);
    Skyline skyline;
    skyline.Trace(field.get(), {200, 2, 200});

    // From the eye at 2 m, the line over the far edge of the ridge, 110 m away and 20 m higher,
    // has risen to about 38 m at z = 400. A sphere of radius 5 at 30 m ends at 35, below it.
    EXPECT_TRUE(skyline.Hides({240, 30, 400}, 5));
    EXPECT_FALSE(skyline.Hides({240, 50, 400}, 5)) << "it stands above";
    EXPECT_FALSE(skyline.Hides({240, 5, 270}, 5)) << "it stands before";
    // The sphere spans x from 198 to 208, but the ridge begins at 200.
    EXPECT_FALSE(skyline.Hides({203, 30, 400}, 5)) << "it looks round the end";

    skyline.Trace(field.get(), {200, -500, 200});
    // Seen from 500 m down, all the ground is far above the eye and would hide everything if it
    // counted.
    EXPECT_FALSE(skyline.Hides({240, -490, 400}, 5)) << "a dungeon lies below the ground";
}

} // namespace
} // namespace Tolvan
