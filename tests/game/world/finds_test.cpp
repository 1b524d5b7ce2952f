/*
 * Plays on the real island at noon and checks that fish, barrels and chests can be found near
 * given places, give loot and come back after a delay. A test first runs the game for a moment so
 * that the spawners can act, then picks out spawners and drives them directly. Later steps rely on
 * the state left by earlier ones, so their order within a test matters.
 */
#include "content/world/fish.h"
#include "engine/core/local_clock.h"
#include "game/world/fish/fishes_spawner.h"
#include "game/world/spawners/destroyable_items_droper.h"
#include "game/world/spawners/loot_box_spawner.h"
#include "kits/inventory/item_pickup.h"
#include "support/game_test.h"
#include "support/items.h"

namespace Tolvan {
namespace {

const LocalTime noon = LocalTime::FromDate(2026, 6, 1).PlusHours(12);

// The real island, with the player on the start beach.
class FindsTest : public GameTest {
protected:
    FindsTest() { LocalClock::Set(noon); }

    // Distance is measured on the map, so a spawner counts however high or low it lies. The radius
    // itself is excluded.
    template <class T>
    static std::vector<Ref<T>> Near(Vec2 place, float radius) {
        std::vector<Ref<T>> found;
        for (const Ref<T>& one : Top().FindAllBelow<T>(Search::All))
            if (glm::distance(OnMap(one->GetNode().Position()), place) < radius) found.push_back(one);
        return found;
    }
};

TEST_F(FindsTest, FishSwimInTheStartLagoonAndGoWhenCaught) {
    RunSeconds(1.5);
    const Vec2 start = OnMap(Models().playerGO->Position());
    std::vector<Ref<FishesSpawner>> shoals = Near<FishesSpawner>(start, 100);
    // Shoals of other waters may lie within the 100 m too, so they are dropped before the count.
    std::erase_if(shoals, [](const Ref<FishesSpawner>& shoal) { return shoal->fishPoolName != FishKinds::lagoon; });
    ASSERT_GE(shoals.size(), 3u);
    std::vector<Fish*> fish;
    for (const Ref<FishesSpawner>& shoal : shoals)
        if (shoal->SpawnedFish()) fish.push_back(shoal->SpawnedFish());
    // The loop leaves out shoals without a fish, so equal sizes mean that no spawner gave null.
    ASSERT_EQ(fish.size(), shoals.size()) << "every near shoal has its fish";
    for (Fish* one : fish) {
        EXPECT_LT(one->GetNode().Position().y, 10) << "below the sea's surface";
        EXPECT_EQ(one->CatchedObjectKey(), fmt::format("{} Caught", FishKinds::lagoon));
        EXPECT_FALSE(one->LootSettings().randomLootCells.empty());
    }
    // Read before the catch, because FishDeath by itself must add nothing to the inventory.
    const int before = PlayerInventory().GetItemAmount(Definition("Fish Raw"));
    fish.front()->FishDeath();
    EXPECT_FALSE(fish.front()->GetNode().IsActiveInTree());
    EXPECT_EQ(PlayerInventory().GetItemAmount(Definition("Fish Raw")), before) << "the spear pays out the loot";
}

TEST_F(FindsTest, EveryKindOfWaterHasItsShoals) {
    std::map<std::string, int> shoals;
    for (const Ref<FishesSpawner>& shoal : Top().FindAllBelow<FishesSpawner>(Search::All))
        ++shoals[shoal->fishPoolName];
    for (const std::string_view kind : {FishKinds::lagoon, FishKinds::pool, FishKinds::shallows}) {
        SCOPED_TRACE(kind);
        EXPECT_GE(shoals[std::string(kind)], 3);
    }
}

TEST_F(FindsTest, BarrelsAtTheWreckBurstIntoLootAndStandAgainAfterTheirDelay) {
    RunFrames(2);
    std::vector<Ref<DestroyableItemsDroper>> barrels = Near<DestroyableItemsDroper>({467, 86}, 18);
    ASSERT_GE(barrels.size(), 3u);
    DestroyableItemsDroper& barrel = *barrels.front();
    ASSERT_TRUE(barrel.IsWhole());
    barrel.DoDamage({.damage = 100});
    EXPECT_FALSE(barrel.IsWhole());
    EXPECT_FALSE(barrel.GetNode().FindAllBelow<ItemPickup>().empty()) << "its loot lies where it stood";
    // The same barrel is asked again after the wait, so it has to outlive its own bursting and be
    // whole within 61 seconds of the blow.
    RunSeconds(61);
    EXPECT_TRUE(barrel.IsWhole());
}

TEST_F(FindsTest, IslandChestsFillOnOpeningAndAgainOnlyAfterTheirDelay) {
    RunFrames(2);
    std::vector<Ref<LootBoxSpawner>> chests = Near<LootBoxSpawner>({845, 310}, 30);
    ASSERT_FALSE(chests.empty()) << "the ship has its chests";
    LootBoxSpawner& chest = *chests.front();
    ASSERT_TRUE(chest.IsSpawned());
    chest.PreOpen();
    ItemCollection& held = chest.lootBoxInventory->MainItemCollection();
    ASSERT_FALSE(held.IsEmpty());
    held.RemoveAll();
    chest.PreOpen();
    EXPECT_TRUE(held.IsEmpty()) << "taken, and not due";
    // No time has run since the first opening, so this ends one second after the chest's own
    // delay.
    RunSeconds(chest.respawnDelaySec + 1);
    chest.PreOpen();
    EXPECT_FALSE(held.IsEmpty());
}

} // namespace
} // namespace Tolvan
