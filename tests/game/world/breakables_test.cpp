/*
 * Checks a breakable barrel against a clock set by hand: damage bursts it, its broken parts
 * replace the whole ones, its hitbox goes, and about a minute later it is whole again. BuildBarrel
 * assembles the barrel and subscribes to its events, which add words to one log string, so the
 * tests compare both the order and the number of events. The restart test builds the barrel anew
 * under the same saver key, so its broken state has to come from the save.
 */
#include "engine/core/local_clock.h"
#include "game/world/spawners/destroyable_items_droper.h"
#include "game/world/spawners/spawner_savers.h"
#include "support/game_test.h"

namespace Tolvan {
namespace {

const LocalTime noon = LocalTime::FromDate(2026, 6, 1).PlusHours(12);

class BreakablesTest : public GameTest {
protected:
    BreakablesTest() { LocalClock::Set(noon); }

    // A barrel of 30 health under its saver, whole or in staves, that counts what it tells.
    DestroyableItemsDroper& BuildBarrel() {
        // Built under an inactive node and switched on at the end, so the components have their
        // fields and references before they become active.
        Node& group = Top().AddInactiveChild("Barrels");
        // The key must be the same in each build, since the barrel built after a restart finds its
        // saved state by it.
        group.Add<SpawnerSaver>().key = "TestBarrels";
        Node& node = group.AddChild("Barrel");
        auto& barrel = node.Add<DestroyableItemsDroper>();
        auto& health = node.Add<EnemyHealth>();
        health.fullHealth = health.health = 30;
        barrel.enemyHealth = health;
        barrel.activeObjects = {&node.AddChild("Whole")};
        barrel.notActiveObjects = {&node.AddChild("Staves")};
        barrel.hitboxCollider = &node.Add<BoxCollider>();
        group.SetActive(true);
        // Subscriptions and log are emptied so that a second build in the same test starts afresh.
        events.Clear();
        log.clear();
        events.Add(barrel.OnTakeDamage, this, [this] { log += "hit "; });
        events.Add(barrel.OnDestroyed, this, [this] { log += "burst "; });
        events.Add(Models().destroyableItemsDroperModel->OnItemsDropperDestroyed, this,
                   [this](DestroyableItemsDroper&) { log += "told "; });
        return barrel;
    }

    static bool ShowsWhole(const DestroyableItemsDroper& barrel) {
        return barrel.activeObjects[0]->IsActive() && !barrel.notActiveObjects[0]->IsActive() &&
               barrel.hitboxCollider->IsEnabled();
    }

    std::string log;
    Subscriptions events;
};

TEST_F(BreakablesTest, ABarrelHitForMoreThanItsHealthBurstsOnceAndIsWholeAMinuteLater) {
    DestroyableItemsDroper& barrel = BuildBarrel();
    RunFrames();
    ASSERT_TRUE(ShowsWhole(barrel));
    barrel.DoDamage({.damage = 10});
    EXPECT_EQ(log, "hit ");
    // The first hit left 20 of 30, so this one goes well past zero and must still burst the barrel
    // once.
    barrel.DoDamage({.damage = 50});
    EXPECT_EQ(log, "hit hit burst told ");
    EXPECT_FALSE(barrel.activeObjects[0]->IsActive());
    EXPECT_TRUE(barrel.notActiveObjects[0]->IsActive());
    EXPECT_FALSE(barrel.hitboxCollider->IsEnabled());
    barrel.DoDamage({.damage = 50});
    EXPECT_EQ(log, "hit hit burst told hit ") << "a broken barrel breaks no more";

    RunSeconds(59);
    EXPECT_FALSE(ShowsWhole(barrel));
    RunSeconds(2);
    EXPECT_TRUE(ShowsWhole(barrel));
    EXPECT_EQ(barrel.enemyHealth->Health(), 30);
}

TEST_F(BreakablesTest, ABarrelBrokenBeforeARestartStaysBrokenUntilItsTime) {
    DestroyableItemsDroper& first = BuildBarrel();
    RunFrames();
    first.DoDamage({.damage = 30});
    Restart();
    // The barrel broke at about noon and half its minute is gone, so the 31 seconds run below are
    // enough to bring it back.
    LocalClock::Set(noon.PlusSeconds(30));
    DestroyableItemsDroper* barrel = &BuildBarrel();
    RunFrames(2);
    EXPECT_FALSE(ShowsWhole(*barrel));
    barrel->DoDamage({.damage = 30});
    EXPECT_EQ(log, "hit ") << "nothing more to burst, nor to drop";
    RunSeconds(31);
    EXPECT_TRUE(ShowsWhole(*barrel));

    barrel->DoDamage({.damage = 30});
    Restart();
    LocalClock::Set(noon.PlusSeconds(600));
    barrel = &BuildBarrel();
    RunFrames(2);
    EXPECT_TRUE(ShowsWhole(*barrel)) << "due while the game was closed";
}

} // namespace
} // namespace Tolvan
