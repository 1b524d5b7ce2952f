/*
 * Works the things in the world that give items and come back later: rocks, loot boxes and a berry
 * bush, along with bag spawners and broken parts. The builders put rocks, boxes and the bush under
 * an inactive group with a saver, fill in their fields and switch the group on last. Tests then
 * run a frame, take something, and watch amounts, experience and visible nodes while time passes.
 * After a restart the same groups must be built again, since the saved state is applied to newly
 * built objects.
 */
#include "content/inventory/world_items.h"
#include "engine/core/local_clock.h"
#include "engine/core/routine_scheduler.h"
#include "game/player/leveling/leveling_model.h"
#include "game/world/spawners/destroyed_parts.h"
#include "game/world/spawners/loot_box_spawner.h"
#include "game/world/spawners/pickup_bag_spawner.h"
#include "game/world/spawners/pickup_spawner.h"
#include "game/world/spawners/spawner_savers.h"
#include "kits/inventory/item_pickup.h"
#include "support/game_test.h"
#include "support/items.h"

namespace Tolvan {
namespace {

// A noon to set the clock to, and the moments counted from it.
const LocalTime noon = LocalTime::FromDate(2026, 6, 1).PlusHours(12);

// The amount is given as both bounds, so the roll has no room to vary and tests can compare exact
// numbers.
RandomLootSettings Exactly(const char* item, int amount) {
    return {.randomLootCells = {{.randomLootItems = {{&Definition(item), amount, amount, 1}}}}};
}

class SpawnersTest : public GameTest {
protected:
    SpawnersTest() {
        KeepCreaturesAway();
        LocalClock::Set(noon);
    }

    // Closes the game with a save, and starts it again with the clock at the moment.
    void RestartAt(LocalTime moment) {
        // The clock is set after the restart, so the save is still made at the old time.
        // References into the closed game must not be used after this; tests build their groups
        // anew.
        Restart();
        LocalClock::Set(moment);
    }

    // A group of stones under their saver, each with a rock that shows while it has some and a pit while it is empty.
    static std::vector<Ref<MineableResources>> BuildRocks(int count, int minLeft = 0, std::string name = "Rocks") {
        // Inactive until the end, so that the saver and its rocks start together with their fields
        // filled in.
        Node& group = Top().AddInactiveChild(std::move(name));
        group.Add<MineableResourcesSaver>();
        std::vector<Ref<MineableResources>> rocks;
        for (int i = 0; i < count; ++i) {
            Node& node = group.AddChild(fmt::format("Rock {}", i));
            auto& rock = node.Add<MineableResources>();
            rock.startAmaunt = 10;
            rock.minLeftAmaunt = minLeft;
            rock.resourcesItemDefinition = &Definition("Stone");
            rock.bonusLootSettings = Exactly("Berries", 2);
            rock.resourcesVisibleObjects = {&node.AddChild("Rock")};
            rock.emptyResourcesVisibleObjects = {&node.AddChild("Pit")};
            rocks.emplace_back(&rock);
        }
        group.SetActive(true);
        return rocks;
    }

    static std::vector<Ref<LootBoxSpawner>> BuildBoxes(int count) {
        Node& group = Top().AddInactiveChild("Boxes");
        group.Add<SpawnerSaver>();
        std::vector<Ref<LootBoxSpawner>> boxes;
        for (int i = 0; i < count; ++i) {
            Node& node = group.AddChild(fmt::format("Box {}", i));
            auto& box = node.Add<LootBoxSpawner>();
            box.lootBoxInventory = &node.Add<Inventory>();
            box.lootSettings = Exactly("Wood", 3);
            boxes.emplace_back(&box);
        }
        group.SetActive(true);
        return boxes;
    }

    static PickupSpawner& BuildBush() {
        Node& group = Top().AddInactiveChild("Bushes");
        group.Add<SpawnerSaver>();
        Node& node = group.AddChild("Bush");
        auto& bush = node.Add<PickupSpawner>();
        bush.pickupItemDefinition = &Definition("Berries");
        bush.amount = 3;
        bush.interactable = &node.Add<Interactable>();
        bush.activeView = &node.AddChild("Berries");
        group.SetActive(true);
        return bush;
    }

    static void Pick(PickupSpawner& bush) { bush.interactable->Interact(PlayerInventory()); }

    static int Berries() { return PlayerInventory().GetItemAmount(Definition("Berries")); }

    static int Stones() { return PlayerInventory().GetItemAmount(Definition("Stone")); }

    // The stones that each hit gives.
    static std::vector<int> Mine(MineableResources& rock, float rate, int hits) {
        // Measures the change in the player's stones, not in the rock's amount, because a
        // fractional hit can lower the rock without giving a stone.
        std::vector<int> given;
        for (int i = 0; i < hits; ++i) {
            const int before = Stones();
            rock.ToolUse(rate, {});
            given.push_back(Stones() - before);
        }
        return given;
    }

    static int WoodIn(const LootBoxSpawner& box) { return box.lootBoxInventory->GetItemAmount(Definition("Wood")); }

    // Counts from 0 at each call.
    void CountExperience() {
        // This drops the other subscriptions held here as well, so call it before adding more.
        subscriptions.Clear();
        experience = 0;
        subscriptions.Add(Models().levelingModel->OnAddExperience, this, [this](int amount) { experience += amount; });
    }

    int experience = 0;
    Subscriptions subscriptions;
};

// A hit gives the difference between the whole parts before and after it. At rate 2.5 the rock
// goes 10, 7.5, 5, 2.5, 0, with whole parts 10, 7, 5, 2, 0, so it gives 3, 2, 3, 2. With minLeft 2
// and rate 3 the third hit would leave 1, which is below the minimum, so it gives the whole 4 that
// was left.
TEST_F(SpawnersTest, ARockGivesEachWholeUnitAsItIsCrossedAndAllThatIsLeftWhenItIsSpent) {
    struct Case {
        int minLeft;
        float rate;
        std::vector<int> given;
    };
    for (const Case& c : {Case{0, 3, {3, 3, 3, 1}}, Case{0, 2.5f, {3, 2, 3, 2}}, Case{2, 3, {3, 3, 4}}}) {
        SCOPED_TRACE(fmt::format("minLeft {}, rate {}", c.minLeft, c.rate));
        // The rate and minimum make the group's name differ from case to case.
        MineableResources& rock = *BuildRocks(1, c.minLeft, fmt::format("Rocks {} {}", c.rate, c.minLeft)).front();
        RunFrames();
        CountExperience();
        const int berries = PlayerInventory().GetItemAmount(Definition("Berries"));
        const int hits = static_cast<int>(c.given.size());

        // The last hit is held back, so the bonus, the experience and the switch to the pit can be
        // pinned to the hit that spends the rock.
        EXPECT_THAT(Mine(rock, c.rate, hits - 1), testing::ElementsAreArray(c.given.begin(), c.given.end() - 1));
        EXPECT_EQ(PlayerInventory().GetItemAmount(Definition("Berries")), berries) << "no bonus before it is spent";
        EXPECT_EQ(experience, 0);
        EXPECT_TRUE(rock.resourcesVisibleObjects[0]->IsActive());

        EXPECT_THAT(Mine(rock, c.rate, 1), testing::ElementsAre(c.given.back()));
        EXPECT_EQ(rock.Amaunt(), 0);
        EXPECT_EQ(PlayerInventory().GetItemAmount(Definition("Berries")), berries + 2);
        EXPECT_EQ(experience, 5);
        EXPECT_FALSE(rock.resourcesVisibleObjects[0]->IsActive());
        EXPECT_TRUE(rock.emptyResourcesVisibleObjects[0]->IsActive());

        rock.GetNode().Parent()->Destroy();
        RunFrames();
    }
}

TEST_F(SpawnersTest, ARockFillsUpAMinuteAfterTheLastHitEvenOneThatGaveNothing) {
    MineableResources& rock = *BuildRocks(1).front();
    RunFrames();
    EXPECT_THAT(Mine(rock, 2.5f, 1), testing::ElementsAre(3));
    RunSeconds(30);
    // From 7.5 to 7.1 no whole unit is crossed, so the hit gives nothing, yet it starts the minute
    // again.
    EXPECT_THAT(Mine(rock, 0.4f, 1), testing::ElementsAre(0));
    // This is 89 seconds after the first hit but 59 after the second, so the rock is still at 7.1.
    // Two more seconds pass the minute.
    RunSeconds(59);
    EXPECT_FLOAT_EQ(rock.Amaunt(), 7.1f);
    RunSeconds(2);
    EXPECT_EQ(rock.Amaunt(), 10);
}

TEST_F(SpawnersTest, WhatWasTakenIsStillGoneAfterARestartAndBackByItsTimeOnTheClock) {
    MineableResources& first = *BuildRocks(1).front();
    LootBoxSpawner& firstBox = *BuildBoxes(1).front();
    RunFrames();
    // A rate above the full 10 spends the rock in one hit.
    Mine(first, 20, 1);
    firstBox.PreOpen();
    RunSeconds(30);

    RestartAt(noon.PlusSeconds(30));
    MineableResources* rock = BuildRocks(1).front().Get();
    LootBoxSpawner* box = BuildBoxes(1).front().Get();
    RunFrames();
    EXPECT_EQ(rock->Amaunt(), 0);
    EXPECT_FALSE(box->IsSpawned());
    // The 30 seconds before the restart count too: 30 and 29 make 59, still short of the minute,
    // and two more pass it.
    RunSeconds(29);
    EXPECT_EQ(rock->Amaunt(), 0);
    RunSeconds(2);
    EXPECT_EQ(rock->Amaunt(), 10);
    EXPECT_TRUE(box->IsSpawned());

    // The new minute ends well before noon plus 300 seconds, so the rock is due while the game is
    // closed.
    Mine(*rock, 20, 1);
    RestartAt(noon.PlusSeconds(300));
    rock = BuildRocks(1).front().Get();
    RunFrames();
    EXPECT_EQ(rock->Amaunt(), 10) << "a return that fell due while the game was closed happens one frame in";
}

// The first save knows one rock. The second is built beside it after the restart, and its spent
// state must survive the next save without touching the first rock's full amount.
TEST_F(SpawnersTest, ARockAddedToAGroupAfterItWasSavedIsKeptFromThenOn) {
    BuildRocks(1);
    RunFrames();
    RestartAt(noon);
    MineableResources& added = *BuildRocks(2).back();
    RunFrames();
    Mine(added, 20, 1);

    RestartAt(noon.PlusSeconds(10));
    std::vector<Ref<MineableResources>> rocks = BuildRocks(2);
    RunFrames();
    EXPECT_EQ(rocks[0]->Amaunt(), 10);
    EXPECT_EQ(rocks[1]->Amaunt(), 0);
}

TEST_F(SpawnersTest, ABoxIsRefilledOnlyByTheFirstOpeningAfterItIsDueAndANewOneIsFullAtOnce) {
    LootBoxSpawner& box = *BuildBoxes(1).front();
    RunFrames();
    // Something foreign is put in first, to show that filling replaces the contents and does not
    // add to them.
    box.lootBoxInventory->MainItemCollection().AddItem({&Definition("Stone"), 4});
    box.PreOpen();
    EXPECT_EQ(WoodIn(box), 3);
    EXPECT_EQ(box.lootBoxInventory->GetItemAmount(Definition("Stone")), 0) << "what was left is replaced";

    // One wood is taken, so 2 means the contents were left alone and 3 means a refill.
    box.lootBoxInventory->MainItemCollection().RemoveItem(Definition("Wood"), 1);
    RunSeconds(30);
    box.PreOpen();
    EXPECT_EQ(WoodIn(box), 2);
    // Now 61 seconds have passed since the first opening and 31 since the second. The refill is
    // due, so opening the box in between did not put it off.
    RunSeconds(31);
    EXPECT_EQ(WoodIn(box), 2) << "the box is only filled when it is opened";
    box.PreOpen();
    EXPECT_EQ(WoodIn(box), 3);

    // The box was last filled about 61 seconds in, so at 70 the saved one is still waiting.
    RestartAt(noon.PlusSeconds(70));
    std::vector<Ref<LootBoxSpawner>> boxes = BuildBoxes(2);
    RunFrames();
    EXPECT_FALSE(boxes[0]->IsSpawned());
    EXPECT_TRUE(boxes[1]->IsSpawned()) << "one beyond the saved list is new";
}

TEST_F(SpawnersTest, PickedBerriesGrowBackAMinuteLaterOrAtOnceAfterALongerClose) {
    PickupSpawner* bush = &BuildBush();
    RunFrames();
    ASSERT_TRUE(bush->IsShown());
    CountExperience();
    std::vector<int> announced;
    // Added after CountExperience, which would have cleared it.
    subscriptions.Add(Models().pickupSpawnersModel->OnSpawnerItemPickup, this,
                      [&](const ItemInfo& added) { announced.push_back(added.amount); });
    const int berries = Berries();
    // The second pick comes while the bush is empty. It must add no berries, announcement or
    // experience, so the totals stay at 3, one entry and 10.
    Pick(*bush);
    Pick(*bush);
    EXPECT_EQ(Berries(), berries + 3) << "a picked bush cannot be picked again";
    EXPECT_THAT(announced, testing::ElementsAre(3));
    EXPECT_EQ(experience, 10);
    EXPECT_FALSE(bush->IsShown());
    RunSeconds(59);
    EXPECT_FALSE(bush->IsShown());
    RunSeconds(1.1);
    EXPECT_TRUE(bush->IsShown());
    Pick(*bush);
    EXPECT_EQ(Berries(), berries + 6);

    // The second pick was made about 60 seconds in. At 90 just half a minute has passed and the
    // bush stays bare; at 300 it is long overdue.
    RunSeconds(30);
    RestartAt(noon.PlusSeconds(90));
    bush = &BuildBush();
    RunFrames();
    EXPECT_FALSE(bush->IsShown());
    RestartAt(noon.PlusSeconds(300));
    bush = &BuildBush();
    RunFrames();
    EXPECT_TRUE(bush->IsShown());
}

TEST_F(SpawnersTest, ABagSpawnerDropsAPickupForEachStackRolledWhereItStands) {
    Node& barrel = Top().AddChild("Barrel");
    Node& node = barrel.AddInactiveChild("Drop");
    node.SetPosition({4, 1, 7});
    auto& bags = node.Add<PickupBagSpawner>();
    bags.randomLootSettings = Exactly("Wood", 3);
    // A second cell is borrowed from another settings object, so one roll yields two stacks: 3
    // wood, then 2 stone.
    bags.randomLootSettings.randomLootCells.push_back(Exactly("Stone", 2).randomLootCells.front());
    bags.itemPickupTemplate = BuildPickupBag;
    node.SetActive(true);

    bags.Spawn();
    // Searched from the barrel, the spawner's parent, so a pickup is found whether it hangs under
    // the spawner or beside it.
    std::vector<Ref<ItemPickup>> pickups = barrel.FindAllBelow<ItemPickup>();
    ASSERT_EQ(pickups.size(), 2u);
    const std::optional<Item>& wood = pickups[0]->itemObject->GetItem();
    EXPECT_TRUE(wood && wood->Definition().name == "Wood");
    EXPECT_EQ(pickups[0]->itemObject->Amount(), 3);
    EXPECT_EQ(pickups[1]->itemObject->Amount(), 2);
    EXPECT_THAT(pickups[1]->GetNode().Position(), IsNear(Vec3{4, 1, 7}));
}

TEST_F(SpawnersTest, BrokenPartsShowForTheirTimeAndGoAtOnceWithTheirObject) {
    Node& barrel = Top().AddChild("Barrel");
    auto& whole = barrel.Add<PartsSpawner>();
    // The template builds nothing, since the test is about how long the node lasts and not about
    // what it shows.
    whole.partsTemplate = [](Node&) {};
    whole.SpawnParts();
    ASSERT_TRUE(whole.parts);
    // The waits of 4.9 and 0.2 place the end of the parts at about five seconds without setting a
    // delay here.
    RunSeconds(4.9);
    EXPECT_TRUE(whole.parts);
    RunSeconds(0.2);
    EXPECT_FALSE(whole.parts);

    auto& pieces = barrel.Add<DestroyedObjectParts>();
    pieces.partsParent = &barrel.AddChild("Pieces");
    pieces.disablePartsDelay = 3;
    pieces.partsSettings = {{.partTemplate = [](Node&) {}, .position = {0, 1, 0}, .rotation = {0, 90, 0}},
                            {.partTemplate = [](Node&) {}, .position = {1, 0, 0}}};
    pieces.PlaceParts();
    ASSERT_EQ(pieces.Parts().size(), 2u);
    EXPECT_THAT(pieces.Parts()[0]->LocalPosition(), IsNear(Vec3{0, 1, 0}));
    RunSeconds(3.1);
    EXPECT_TRUE(pieces.Parts().empty());

    pieces.PlaceParts();
    // The references are copied, because the object's own list may be emptied. A copy turns false
    // once its node is gone, which is what the last check reads.
    std::vector<Ref<Node>> placed = pieces.Parts();
    barrel.SetActive(false);
    RunFrames();
    EXPECT_TRUE(std::ranges::none_of(placed, [](const Ref<Node>& part) { return static_cast<bool>(part); }));
}

TEST_F(SpawnersTest, ThousandsOfWaitingRocksCostAFrameNothing) {
    // Returns the largest number of routines resumed in a single frame out of 50, so one busy
    // frame cannot hide behind an average.
    auto busiestFrame = [] {
        std::size_t most = 0;
        for (int i = 0; i < 50; ++i) {
            RunFrames();
            most = std::max(most, RoutineScheduler::Instance().ResumedInFrame());
        }
        return most;
    };
    // Taken before the rocks exist, so that one rock hooked into the frame loop would show as a
    // difference.
    const std::size_t hooked = SceneTree::Instance().HookedCount();

    std::vector<Ref<MineableResources>> rocks = BuildRocks(3000);
    RunFrames();
    // Every rock is spent, so 3000 of them wait to fill up at once. If they checked the time in
    // each frame, the count would run far past the limit of 50.
    for (const Ref<MineableResources>& rock : rocks) rock->ToolUse(20, {});
    RunFrames();
    EXPECT_EQ(SceneTree::Instance().HookedCount(), hooked);
    EXPECT_LT(busiestFrame(), 50u) << "the rest of the game wakes a few routines, the rocks none";

    // The waiting must still end: a minute later the rocks are back at 10, though none was woken
    // in between.
    RunSeconds(60);
    EXPECT_TRUE(std::ranges::all_of(rocks, [](const auto& rock) { return rock->Amaunt() == 10; }));
}

} // namespace
} // namespace Tolvan
