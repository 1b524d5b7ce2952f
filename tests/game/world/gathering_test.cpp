/*
 * Strikes trees and rocks and takes pickups on the island, then checks what they pay out, how they
 * look when spent and when they come back. The Start helpers find the named node nearest to the
 * start, MineOut hits it until nothing is left, and IsWhole describes the state it has to return
 * to. After RestartAt the tests look their nodes up afresh. Two wider tests go over the whole
 * island: one checks how nodes and pickups are put together, the other what they cost a frame once
 * spent.
 */
#include "content/island/places.h"
#include "content/world/gathering.h"
#include "engine/audio/audio.h"
#include "engine/core/local_clock.h"
#include "engine/core/routine_scheduler.h"
#include "engine/physics/collider.h"
#include "game/framework/layers.h"
#include "game/player/aim/interaction_object.h"
#include "game/world/spawners/destroyed_parts.h"
#include "game/world/spawners/mineable_resources.h"
#include "game/world/spawners/pickup_spawner.h"
#include "support/game_test.h"
#include "support/items.h"

namespace Tolvan {
namespace {

const LocalTime noon = LocalTime::FromDate(2026, 6, 1).PlusHours(12);

// The attribute may be held as a float or as an int, so the float is tried first and an int is
// converted.
float MineRateOf(std::string_view tool) {
    const ItemDefinition& definition = Definition(tool);
    if (const auto* rate = definition.Find<float>("MineRate")) return *rate;
    return static_cast<float>(definition.Get<int>("MineRate"));
}

class GatheringTest : public GameTest {
protected:
    GatheringTest() {
        KeepCreaturesAway();
        LocalClock::Set(noon);
    }

    // And the frame after, in which what fell due while the game was closed comes back.
    void RestartAt(LocalTime moment) {
        GameTest::RestartAt(moment);
        RunFrames(2);
    }

    // The nearest to the start of those whose node has this name.
    template <class T>
    static T& NearestToStart(std::string_view name, std::string_view holder) {
        T* nearest = nullptr;
        float best = std::numeric_limits<float>::max();
        for (const Ref<T>& found : Top().FindAllBelow<T>(Search::All)) {
            const Node& node = found->GetNode();
            // The holder is the grandparent of the found node. The name is compared first, so the
            // grandparent is looked at just for nodes of the right name, which must have two
            // ancestors.
            if (node.name != name || node.Parent()->Parent()->name != holder) continue;
            const float distance = glm::distance(node.Position(), Places::start.position);
            // The comma keeps both assignments under the one condition. At equal distances the
            // first one found stays.
            if (distance < best) best = distance, nearest = found.Get();
        }
        // A name or holder that matches nothing leaves the pointer null, and it must not reach the
        // dereference below.
        Require(nearest != nullptr, "nothing of the kind");
        return *nearest;
    }

    static MineableResources& StartPalm() { return NearestToStart<MineableResources>("Palm", "ResourceNodes"); }
    static MineableResources& StartBoulder() { return NearestToStart<MineableResources>("Boulder", "ResourceNodes"); }
    static PickupSpawner& StartBerries() { return NearestToStart<PickupSpawner>("Berries", "Pickups"); }

    static int Amount(std::string_view item) { return PlayerInventory().GetItemAmount(Definition(item)); }

    // Hits until it is spent, and gives the number of hits.
    static int MineOut(MineableResources& node, float rate) {
        int hits = 0;
        // The limit of 100 hits ends the loop if blows take nothing off the node.
        while (node.Amaunt() > 0 && hits < 100) {
            node.ToolUse(rate, node.GetNode().Position() + Axis::up);
            ++hits;
        }
        return hits;
    }

    // Being whole means four things at once: the full amount, the whole model shown, the spent
    // model hidden and the hitbox on. Both lists of objects need at least one entry, since the
    // first of each is read.
    static bool IsWhole(const MineableResources& node) {
        return node.Amaunt() == static_cast<float>(node.startAmaunt) && node.resourcesVisibleObjects[0]->IsActive() &&
               !node.emptyResourcesVisibleObjects[0]->IsActive() && node.hitboxCollider->IsEnabled();
    }
};

TEST_F(GatheringTest, APalmOnTheStartBeachFallsToTheAxeLeavesAStumpAndGrowsBack) {
    MineableResources& palm = StartPalm();
    EXPECT_LT(glm::distance(palm.GetNode().Position(), Places::start.position), 40);
    EXPECT_EQ(palm.GetToolType(), ToolType::Hatchet);
    EXPECT_EQ(palm.hitboxCollider->GetNode().Get<MineableResources>(), &palm) << "the axe finds the node on its trunk";
    EXPECT_EQ(palm.hitboxCollider->Layer(), Layer::Default);
    ASSERT_TRUE(IsWhole(palm));
    EXPECT_GE(palm.startAmaunt, 4);
    EXPECT_LE(palm.startAmaunt, 8);

    int sounds = 0;
    Subscriptions listening;
    // Listening starts before the first blow, so that its sound is counted with the rest.
    listening.Add(Audio::Instance().OnOneShot, &palm, [&] { ++sounds; });
    const int wood = Amount("Wood");
    const float rate = MineRateOf("Axe Stone");
    Node& tree = *palm.resourcesVisibleObjects[0];
    palm.ToolUse(rate, palm.GetNode().Position() + Axis::up);
    // Three frames after the blow the tree must lean by more than 1 degree, and a second later it
    // must be upright again.
    RunFrames(3);
    EXPECT_GT(glm::degrees(glm::angle(tree.LocalRotation())), 1) << "it shudders at the blow";
    RunSeconds(1);
    EXPECT_LT(glm::degrees(glm::angle(tree.LocalRotation())), 0.01f);
    // The blow struck above counts as well. A palm that starts with 6 has 5 left here, and 1 + 5
    // gives 6, provided that a blow of the stone axe takes one unit.
    const int hits = 1 + MineOut(palm, rate);
    EXPECT_EQ(hits, palm.startAmaunt);
    EXPECT_EQ(Amount("Wood"), wood + palm.startAmaunt);
    // A palm of 6 makes 7 sounds: six chops and one crash.
    EXPECT_EQ(sounds, hits + 1) << "a chop for each hit, and the crash";
    EXPECT_FALSE(palm.resourcesVisibleObjects[0]->IsActive());
    EXPECT_TRUE(palm.emptyResourcesVisibleObjects[0]->IsActive()) << "the stump";
    EXPECT_FALSE(palm.hitboxCollider->IsEnabled());

    // The felled copy tips over and is gone after a few seconds.
    const Ref<Node> felled = palm.GetNode().Get<PartsSpawner>()->parts;
    ASSERT_TRUE(felled);
    RunSeconds(2);
    EXPECT_GT(glm::degrees(glm::angle(felled->LocalRotation())), 80);
    // With the 2 seconds before, 5.5 have passed since the last blow. The Ref tests false once the
    // felled node is destroyed, so it can still be asked afterwards.
    RunSeconds(3.5);
    EXPECT_FALSE(felled);

    // Those 5.5 seconds and this wait end half a second before the regrowth is due. One more
    // second then passes it by half a second, so the palm is checked closely on both sides.
    RunSeconds(Gathering::treeRegrowth - 6);
    EXPECT_FALSE(IsWhole(palm));
    RunSeconds(1);
    EXPECT_TRUE(IsWhole(palm));
}

TEST_F(GatheringTest, WhatWasTakenStaysGoneOverARestartAndIsBackAfterItsDelay) {
    // Pointers rather than references, so that they can be set to the nodes of the restarted game.
    MineableResources* palm = &StartPalm();
    MineableResources* boulder = &StartBoulder();
    PickupSpawner* berries = &StartBerries();
    EXPECT_LT(glm::distance(boulder->GetNode().Position(), Places::start.position), 40);
    EXPECT_LT(glm::distance(berries->GetNode().Position(), Places::start.position), 40);
    EXPECT_EQ(boulder->GetToolType(), ToolType::Pickaxe);
    ASSERT_TRUE(berries->IsShown());

    const int stone = Amount("Stone");
    const int picked = Amount("Berries");
    // The rate does not matter for the palm here, as long as it ends up empty.
    MineOut(*palm, 1);
    EXPECT_EQ(MineOut(*boulder, MineRateOf("PickaxeStone")), boulder->startAmaunt);
    EXPECT_GE(Amount("Stone"), stone + boulder->startAmaunt);
    EXPECT_TRUE(boulder->emptyResourcesVisibleObjects[0]->IsActive()) << "rubble";
    berries->interactable->Interact(PlayerInventory());
    EXPECT_EQ(Amount("Berries"), picked + 3);
    EXPECT_FALSE(berries->IsShown());
    EXPECT_FALSE(berries->interactable->GetNode().IsActiveInTree()) << "nothing is left to aim at";

    // All three were taken at about noon, and a minute is too short for any of them to come back.
    RestartAt(noon.PlusSeconds(60));
    palm = &StartPalm();
    boulder = &StartBoulder();
    berries = &StartBerries();
    EXPECT_EQ(palm->Amaunt(), 0);
    EXPECT_EQ(boulder->Amaunt(), 0);
    EXPECT_FALSE(berries->IsShown());

    // One moment serves for all three, so palms and berries must not take longer to return than
    // rocks do.
    RestartAt(noon.PlusSeconds(Gathering::rockRegrowth + 1));
    EXPECT_TRUE(IsWhole(StartPalm()));
    EXPECT_TRUE(IsWhole(StartBoulder()));
    EXPECT_TRUE(StartBerries().IsShown());
}

TEST_F(GatheringTest, EachNodeAndPickupIsWhatTheAimAndTheToolsLookFor) {
    const std::vector<Ref<MineableResources>> nodes = Top().FindAllBelow<MineableResources>();
    EXPECT_GT(nodes.size(), 3000u);
    std::set<std::string> ores;
    for (const Ref<MineableResources>& node : nodes) {
        SCOPED_TRACE(node->GetNode().name);
        ASSERT_TRUE(node->resourcesItemDefinition);
        EXPECT_EQ(node->hitboxCollider->GetNode().Get<MineableResources>(), node.Get());
        // The hitbox is a solid collider, unlike the sphere of a pickup further down, which is a
        // trigger.
        EXPECT_FALSE(node->hitboxCollider->isTrigger);
        ASSERT_EQ(node->GetRenderers().size(), 1u);
        EXPECT_TRUE(node->GetRenderers()[0]);
        EXPECT_TRUE(node->hitParticles);
        const std::string& item = node->resourcesItemDefinition->name;
        if (node->GetNode().name == "OreSeam") ores.insert(item);
        // Wood must not call for a pickaxe. Nothing is asked here about what nodes for other tools
        // give.
        if (node->GetToolType() == ToolType::Pickaxe) EXPECT_NE(item, "Wood");
    }
    // Seams may hold other ores too, but these three must each be found at least once.
    EXPECT_THAT(ores, testing::IsSupersetOf({"Copper Ore", "Iron Ore", "Coal"}));

    std::map<std::string, int> kinds;
    for (const Ref<PickupSpawner>& pickup : Top().FindAllBelow<PickupSpawner>()) {
        ++kinds[pickup->GetNode().name];
        const Node& view = pickup->interactable->GetNode();
        const auto* mark = view.Get<InteractionObject>();
        const auto* trigger = view.Get<SphereCollider>();
        ASSERT_TRUE(mark && trigger);
        EXPECT_EQ(mark->InteractionObjectID(), InteractionObjectID::Pickup);
        EXPECT_EQ(view.layer, Layer::Zone);
        EXPECT_TRUE(trigger->isTrigger);
        // The view that the spawner switches is the same node that carries the mark and the
        // trigger, so hiding it also takes away what the aim would meet.
        EXPECT_EQ(pickup->activeView.Get(), &view);
    }
    // Looking up a kind that was not found adds it with a count of 0, so it fails the check by
    // name.
    for (const char* kind : {"Berries", "Mushroom", "Coconut", "Stone", "Wood", "Fiber", "Herb", "Flint"})
        EXPECT_GT(kinds[kind], 10) << kind;
}

TEST_F(GatheringTest, SpentNodesAndPickedPickupsCostAFrameNothingWhileTheyWait) {
    // Taken before anything is spent, as the measure to which the count has to return.
    const std::size_t hooked = SceneTree::Instance().HookedCount();
    const std::vector<Ref<MineableResources>> nodes = Top().FindAllBelow<MineableResources>();
    // A rate of 1000 is far above the 4 to 8 units of a palm, so one blow is enough.
    for (const Ref<MineableResources>& node : nodes) node->ToolUse(1000, node->GetNode().Position());
    for (const Ref<PickupSpawner>& pickup : Top().FindAllBelow<PickupSpawner>())
        pickup->interactable->Interact(PlayerInventory());
    // A felled palm is gone 5.5 seconds after its last blow, so such short effects are over before
    // the counting starts.
    RunSeconds(6);

    std::size_t busiest = 0;
    for (int i = 0; i < 50; ++i) {
        RunFrames();
        // The busiest of the 50 frames counts and not their average, so a burst in a single frame
        // is not hidden. With more than 3000 nodes waiting, a limit of 50 rules out a routine that
        // wakes for each of them in one frame.
        busiest = std::max(busiest, RoutineScheduler::Instance().ResumedInFrame());
    }
    EXPECT_EQ(SceneTree::Instance().HookedCount(), hooked);
    EXPECT_LT(busiest, 50u);
}

} // namespace
} // namespace Tolvan
