/*
 * Checks what the player is looking at and how it is outlined. A probe sends a ray ahead of the
 * eyes, can turn to a search in a box around the view, and leaves the collider, point and distance
 * in the raycast model. Tests place blocks relative to the eyes and run two steps at a time,
 * because the probe looks only on every second one. The outline fixture needs no probe results: it
 * hands an object to the outline model directly and reads the effects on its renderers.
 */
#include "engine/render/mesh_renderer.h"
#include "game/framework/models_holder.h"
#include "game/player/aim/interaction_object.h"
#include "game/player/aim/outline_model.h"
#include "game/player/aim/raycast_manager.h"
#include "game/player/aim/raycast_model.h"
#include "support/allocations.h"
#include "support/player_test.h"

namespace Tolvan {
namespace {

constexpr Vec3 small{0.4f};

class AimTest : public PlayerTest {
protected:
    static RaycastModel& Aim() { return *Models().raycastModel; }
    static const Node& Eyes() { return Top().FindBelow<RaycastManager>()->GetNode(); }

    // Ahead of the eyes by `ahead` metres, and `aside` to their right.
    static Vec3 InView(float ahead, float aside = 0) {
        const Node& eyes = Eyes();
        // The sideways offset turns with the eyes, so a place keeps its position in the view
        // whichever way the player faces.
        return eyes.Position() + eyes.Forward() * ahead + eyes.Rotation() * Axis::right * aside;
    }

    static BoxCollider& Put(Vec3 place, std::string tag = "", int layer = Layer::Default, Vec3 size = small) {
        BoxCollider& box = AddBlock(Top(), place, size, layer);
        box.GetNode().tag = std::move(tag);
        return box;
    }

    static void ExpectPointOn(const Collider& collider) {
        // The closest point of a collider to a point on or inside it is that point itself, so this
        // fails for a hit point that lies off the collider.
        EXPECT_THAT(collider.ClosestPoint(Aim().HitPoint()), IsNear(Aim().HitPoint()));
    }
};

TEST_F(AimTest, TheRayFindsWhatIsStraightAheadWithinReachAndPassesThroughWater) {
    BoxCollider& chest = Put(InView(6), "", Layer::Zone);
    // The ray has to find triggers too, not only solid colliders.
    chest.isTrigger = true;
    // A pool between the eyes and the chest, as when the chest stands in the shallows.
    Put(InView(3), std::string(Tag::Water), Layer::Water, {4, 4, 1});
    RunFrames(2);

    EXPECT_EQ(Aim().HitCollider(), &chest);
    EXPECT_TRUE(Aim().IsDirectRaycastHit());
    // Measured to the near face: 6 - 0.4 / 2 = 5.8 metres.
    EXPECT_NEAR(Aim().HitDistance(), 6 - small.z / 2, 1e-3f);
    ExpectPointOn(chest);

    // The near face is now at 10.3 metres, beyond the reach of the ray.
    chest.GetNode().SetPosition(InView(10.5f));
    RunFrames(2);
    EXPECT_FALSE(Aim().HasHitObject());
    // A miss resets the distance instead of leaving the last one standing.
    EXPECT_EQ(Aim().HitDistance(), 0);
}

TEST_F(AimTest, BehindAWallTheBoxSearchFindsWhatIsBesideTheView) {
    Put(InView(4), "", Layer::Ground, {6, 6, 0.2f});
    // With a width of 0.4 it spans 0.3 to 0.7 metres to the right, so the ray passes it and meets
    // the wall behind.
    BoxCollider& rabbit = Put(InView(2, 0.5f));
    RunFrames(2);

    EXPECT_EQ(Aim().HitCollider(), &rabbit);
    EXPECT_FALSE(Aim().IsDirectRaycastHit());
    ExpectPointOn(rabbit);
    // For a box hit the distance runs from the start of the ray to the hit point, not to the
    // middle of the collider.
    EXPECT_NEAR(Aim().HitDistance(), glm::distance(Aim().HitPoint(), Aim().RaycastStartPoint()), 1e-3f);
}

TEST_F(AimTest, TheBoxSearchPrefersAnEnemyAndSkipsThePlayerBuildingsAndFish) {
    struct Case {
        std::string name;
        std::vector<std::pair<std::string, float>> tagsAndDistances;
        int expected; // index into the list, or -1 for nothing
    };
    const std::vector<Case> cases{
        {"a farther wolf wins over a nearer tree", {{"", 1.2f}, {"Enemy", 2.5f}}, 1},
        {"a lone enemy", {{"Enemy", 2}}, 0},
        {"buildings and fish are passed over", {{"Building", 1.2f}, {"Fish", 2}}, -1},
        {"the nearest of two plain things", {{"", 2.5f}, {"", 1.5f}}, 1},
    };
    // Off to the side, so that the ray misses them all.
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        std::vector<Ref<Node>> placed;
        placed.reserve(test.tagsAndDistances.size());
        for (const auto& [tag, distance] : test.tagsAndDistances)
            placed.emplace_back(Put(InView(distance, 0.45f), tag).GetNode());
        RunFrames(2);

        if (test.expected < 0) {
            EXPECT_FALSE(Aim().HasHitObject());
            EXPECT_EQ(Aim().HitDistance(), 0);
            // With nothing found the point is cleared as well, so no trace of the previous case
            // remains.
            EXPECT_THAT(Aim().HitPoint(), IsNear(Vec3{0}));
        } else {
            const auto& collider = *placed[static_cast<std::size_t>(test.expected)]->Get<Collider>();
            EXPECT_EQ(Aim().HitCollider(), &collider);
            ExpectPointOn(collider);
        }
        // The blocks must be gone and the probe must have looked again before the next case, or it
        // could still report one of them.
        for (const auto& node : placed) node->Destroy();
        RunFrames(2);
    }
}

TEST_F(AimTest, TheProbeLooksEverySecondStepAndNeverAtThePlayer) {
    RunFrames(2);
    EXPECT_FALSE(Aim().HasHitObject()) << "the player's own hit box lies in the search box";

    BoxCollider& target = Put(InView(8));
    std::vector<float> distances;
    for (int step = 0; step < 6; ++step) {
        // Comes one metre closer each step, from 8 down to 3, so a look gives a new distance and a
        // repeated one means that the probe skipped the step.
        target.GetNode().SetPosition(InView(8 - static_cast<float>(step)));
        RunFrames();
        distances.push_back(Aim().HitDistance());
    }
    // The target moves every step, but what is reported changes only on every other one.
    std::vector<bool> changed;
    for (std::size_t step = 1; step < distances.size(); ++step)
        changed.push_back(distances[step] != distances[step - 1]);
    // Six distances give five comparisons, which must alternate. Either phase is accepted, as the
    // test does not fix which step the probe starts on.
    for (std::size_t step = 1; step < changed.size(); ++step)
        EXPECT_NE(changed[step], changed[step - 1]) << "after step " << step;

    // Changing between the ray and the box search, and between targets.
    Put(InView(2, 0.45f));
    // The first looks at the new scene happen before the counting, so that only the steady state
    // is measured.
    RunFrames(2);
    SettleNavigation();
    EXPECT_EQ(AllocationsDuring([&] {
                  for (int step = 0; step < 4; ++step) {
                      // At 3 metres the ray hits the target; at 20 it is out of reach and the
                      // search finds the block at the side instead. Neither change may allocate
                      // memory.
                      target.GetNode().SetPosition(InView(step % 2 == 0 ? 3.0f : 20.0f));
                      RunFrames(2);
                  }
              }),
              0);
}

class OutlineTest : public AimTest {
protected:
    OutlineTest() {
        Node& chest = Top().AddChild("Chest");
        object = chest.Add<InteractionObject>();
        object->outlineColor = 2;
        object->autoUpdateRenderers = true;
        // One triangle is enough, since the tests look at the outline components and not at the
        // picture.
        const MeshPtr mesh = MakeMesh(std::array{Face{{Corner{Axis::right}, Corner{Axis::up}, Corner{Axis::forward}}}});
        for (const char* part : {"Lid", "Box"}) renderers.emplace_back(chest.AddChild(part).Add<MeshRenderer>(mesh));
    }

    // What is drawn around each renderer: its colour, or -1 for nothing.
    std::vector<int> Drawn() const {
        std::vector<int> colors;
        for (const auto& renderer : renderers) {
            // A destroyed renderer, a missing outline and a disabled one all give -1, so the
            // result keeps one entry per part, the lid first.
            const auto* outline = renderer ? renderer->GetNode().Get<Outline>() : nullptr;
            colors.push_back(outline && outline->IsEnabled() ? outline->color : -1);
        }
        return colors;
    }

    static OutlineModel& Outlines() { return *Models().outlineModel; }

    Ref<InteractionObject> object;
    std::vector<Ref<MeshRenderer>> renderers;
};

TEST_F(OutlineTest, AnOutlineIsDrawnOnceAndGoesWhenTakenBackOrWhenItsObjectIsDisabled) {
    Outlines().AddOutline(*object);
    Outlines().AddOutline(*object);
    EXPECT_THAT(Drawn(), testing::ElementsAre(2, 2));
    // One effect for each of the two renderers: the second request added none.
    EXPECT_EQ(Top().FindAllBelow<Outline>(Search::All).size(), 2U);

    Outlines().RemoveOutline(*object);
    EXPECT_THAT(Drawn(), testing::ElementsAre(-1, -1));

    // Changed while no outline is drawn; the next request picks up the new colour.
    object->outlineColor = 1;
    Outlines().AddOutline(*object);
    EXPECT_THAT(Drawn(), testing::ElementsAre(1, 1));
    EXPECT_EQ(Top().FindAllBelow<Outline>(Search::All).size(), 2U) << "the outline effect is reused";

    object->SetEnabled(false);
    // No frame has run since the object was disabled, so the outline goes at once.
    EXPECT_THAT(Drawn(), testing::ElementsAre(-1, -1));
    object->SetEnabled(true);
    Outlines().AddOutline(*object);
    EXPECT_THAT(Drawn(), testing::ElementsAre(1, 1)) << "a dropped target can be outlined again";
}

TEST_F(OutlineTest, RenderersThatHaveGoneAreSkippedAndFoundAgain) {
    Outlines().AddOutline(*object);
    renderers.front()->GetNode().Destroy();
    // Gives the destruction a frame to take effect, so that the outline is taken back while one of
    // its renderers is already gone.
    RunFrames();
    Outlines().RemoveOutline(*object);
    EXPECT_EQ(Drawn().back(), -1);

    // The first is gone, so the list is gathered again from what is left.
    EXPECT_EQ(object->GetRenderers().size(), 1U);
}

} // namespace
} // namespace Tolvan
