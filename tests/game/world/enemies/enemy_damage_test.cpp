/*
 * Checks what a hit on an enemy sets off: the health lost, the order of the reactions, the calls
 * for help, the loot and the reward for a kill. Follow and FollowTheKills turn events into lines
 * of a shared trace, and a test compares that trace with the exact list it expects, so a reaction
 * that is missing, extra or out of order fails. Tests subscribe after any setup whose events they
 * do not want to see. Hits go either through a hit box or straight to the damageable, and the two
 * differ in how often they count.
 */
#include "game/player/leveling/leveling_model.h"
#include "game/world/enemies/enemies_model.h"
#include "support/enemy.h"
#include "support/game_test.h"
#include "support/items.h"

namespace Tolvan {
namespace {

class EnemyDamageTest : public GameTest {
protected:
    // Well away from the player, who must not be struck by what the tests set off.
    static Vec3 Spot(float x = 0) { return Models().playerGO->Position() + Vec3{x, 0, 60}; }

    static Target& Player() { return *Models().playerGO->FindBelow<TargetPlayer>(); }

    static DamageInfo From(Target* attacker, float damage) { return {.damage = damage, .fromTarget = attacker}; }

    // Searches the targets model's active list, which an enemy leaves when it dies and joins again
    // when its health is refilled.
    static bool IsActive(const TestEnemy& enemy) {
        const auto active = Models().targetsModel->ActiveTargets();
        return std::ranges::count(active, enemy.target) > 0;
    }

    // Notes the events that the tests follow, each as it is heard.
    void Follow(const TestEnemy& enemy, const std::string& name = {}) {
        const std::string who = name.empty() ? "" : name + " ";
        subscriptions.Add(enemy.health->OnChanged, this, Noting(who + "changed"));
        subscriptions.Add(enemy.health->OnDeath, this, Noting(who + "died"));
        subscriptions.Add(enemy.health->onDeathEvent, this, Noting(who + "death event"));
        subscriptions.Add(enemy.health->onResurectEvent, this, Noting(who + "resurrected"));
        subscriptions.Add(enemy.tree->TreeEvent(EnemyTree::Death), this, Noting(who + "tree Death"));
        subscriptions.Add(enemy.tree->TreeEvent(EnemyTree::TakeDamage), this,
                          [who, voice = enemy.voice](const Ref<Node>& node, const Ref<Target>& from) {
                              // The mark shows whether the voice was already playing when the tree
                              // heard of the hit, which is how the tests fix the order of the two.
                              Note(fmt::format("{}tree TakeDamage from {}{}", who, node->name,
                                               voice->IsPlaying() ? " (yelping)" : ""));
                              // The node sent along is the attacker's and not that of the enemy
                              // that was hit.
                              EXPECT_EQ(node.Get(), &from->GetNode());
                          });
        subscriptions.Add(enemy.tree->TreeEvent(EnemyTree::Help), this,
                          [who](const Ref<Node>& node, const Ref<Target>&) {
                              Note(fmt::format("{}tree Help against {}", who, node->name));
                          });
        subscriptions.Add(
            enemy.damageable->OnTakeDamage, this, [who, animator = enemy.animator](float damage, const Target*) {
                // Reads the animator inside the event, because the trigger is cleared again within
                // a frame.
                Note(fmt::format("{}hurt {}{}", who, damage, animator->GetBool("GetHit") ? " and flinched" : ""));
            });
    }

    void FollowTheKills() {
        subscriptions.Add(Models().levelingModel->OnAddExperience, this,
                          [](int amount) { Note(fmt::format("experience {}", amount)); });
        subscriptions.Add(Models().enemiesModel->OnDeathFrom, this, [](const Target& enemy, const Target* from) {
            // A kill can have no attacker, so a null one is written as none.
            Note(fmt::format("announced {} by {}", enemy.GetNode().name, from ? from->GetNode().name : "none"));
        });
    }

    Subscriptions subscriptions;
};

TEST_F(EnemyDamageTest, ArmourTakesItsShareDownToTheLeastThatAHitDoes) {
    struct Case {
        float damage;
        float armor;
        bool ignoreArmor;
        float taken;
    };
    // A hit does damage less armour but at least 5: 100 against 10 takes 90, while 12 against 10
    // would take 2 and takes 5. Even 3 against no armour is raised to 5. When armour is ignored
    // the floor goes too, so 3 stays 3.
    for (const Case c : {Case{3, 0, false, 5}, Case{100, 10, false, 90}, Case{12, 10, false, 5}, Case{12, 10, true, 12},
                         Case{3, 10, true, 3}}) {
        SCOPED_TRACE(fmt::format("{} against {}{}", c.damage, c.armor, c.ignoreArmor ? ", ignored" : ""));
        const TestEnemy enemy = AddTestEnemy(Top(), Spot(), {.health = 200, .armor = c.armor});
        enemy.damageable->DoDamage({.damage = c.damage, .fromTarget = &Player(), .ignorArmor = c.ignoreArmor});
        EXPECT_EQ(enemy.Health(), 200 - c.taken);
        enemy.node->Destroy();
    }
}

// The friend stands 3 away and its line falls between the tree's hearing of the hit and the hurt
// event. Experience and the announcement come last, after the victim's own reactions.
TEST_F(EnemyDamageTest, AKillingBlowSetsOffTheReactionsInTheirOrderAndNoHitSound) {
    const TestEnemy enemy = AddTestEnemy(Top(), Spot());
    const TestEnemy friendly = AddTestEnemy(Top(), Spot(3));
    Follow(enemy);
    Follow(friendly, "friend");
    FollowTheKills();
    const float killTimeBefore = Models().enemiesModel->LastEnemyDeathUnscaledTime();
    // Lets the clock move on, so that the time of this death can be strictly later than the one
    // noted before.
    RunFrames(3);

    enemy.hitBoxes.front()->DoDamage(From(&Player(), 40));

    EXPECT_THAT(TakeTrace(),
                testing::ElementsAre("changed", "tree Death", "died", "death event", "tree TakeDamage from Player",
                                     "friend tree Help against Player", "hurt 40 and flinched", "experience 7",
                                     "announced Test enemy by Player"));
    // 40 damage against 30 health stops at 0 and does not go below.
    EXPECT_EQ(enemy.Health(), 0);
    EXPECT_FALSE(enemy.voice->IsPlaying());
    EXPECT_FALSE(IsActive(enemy));
    EXPECT_GT(Models().enemiesModel->LastEnemyDeathUnscaledTime(), killTimeBefore);

    RunFrames();
    EXPECT_FALSE(enemy.animator->GetBool("GetHit")) << "the trigger is kept for one frame";
}

TEST_F(EnemyDamageTest, AWoundYelpsAfterTheTreeHearsOfIt) {
    const TestEnemy enemy = AddTestEnemy(Top(), Spot());
    Follow(enemy);
    enemy.damageable->DoDamage(From(&Player(), 10));
    // The trace line has no yelping mark although the voice plays afterwards, so the sound began
    // after the tree was told.
    EXPECT_THAT(TakeTrace(), testing::ElementsAre("changed", "tree TakeDamage from Player", "hurt 10 and flinched"));
    EXPECT_TRUE(enemy.voice->IsPlaying());
    EXPECT_TRUE(IsActive(enemy));
}

// The hit boxes of one enemy share a single hit per step. Of three hits of 10 in one step the
// first counts, whichever box the others strike, so 100 becomes 90. Hits given directly to the
// damageable all count, so two in one step take 80 to 60.
TEST_F(EnemyDamageTest, HitBoxesGiveOneHitAPhysicsStepAndTheEnemyItselfIsNotLimited) {
    const TestEnemy enemy = AddTestEnemy(Top(), Spot(), {.health = 100});
    enemy.hitBoxes[0]->DoDamage(From(&Player(), 10));
    enemy.hitBoxes[1]->DoDamage(From(&Player(), 10));
    // A burn tick in the same step as the arrow that lit it.
    enemy.hitBoxes[1]->DoDamage(From(&Player(), 10));
    EXPECT_EQ(enemy.Health(), 90);

    // Starts a new step, after which the boxes accept a hit again.
    RunFrames();
    enemy.hitBoxes[1]->DoDamage(From(&Player(), 10));
    EXPECT_EQ(enemy.Health(), 80);

    enemy.damageable->DoDamage(From(&Player(), 10));
    enemy.damageable->DoDamage(From(&Player(), 10));
    EXPECT_EQ(enemy.Health(), 60);
}

TEST_F(EnemyDamageTest, KillsByOthersOrByNoneGiveNoExperienceAndNoKillTime) {
    const TestEnemy killer = AddTestEnemy(Top(), Spot(-40), {.group = GroupID::Panthers});
    // Without an attacker the tree hears nothing of the hit, so that list is one line shorter.
    for (Target* attacker : std::initializer_list<Target*>{killer.target.Get(), nullptr}) {
        SCOPED_TRACE(attacker ? "by an enemy" : "by none");
        const TestEnemy enemy = AddTestEnemy(Top(), Spot());
        Follow(enemy);
        FollowTheKills();
        const float killTimeBefore = Models().enemiesModel->LastEnemyDeathUnscaledTime();
        // Time must have moved on, or a kill time recorded by mistake could equal the old one and
        // pass.
        RunFrames();
        enemy.damageable->DoDamage(From(attacker, 100));
        const std::string by = attacker ? "Test enemy" : "none";
        const Lines expected = attacker ? Lines{"changed",
                                                "tree Death",
                                                "died",
                                                "death event",
                                                "tree TakeDamage from Test enemy",
                                                "hurt 100 and flinched",
                                                "announced Test enemy by " + by}
                                        : Lines{"changed",
                                                "tree Death",
                                                "died",
                                                "death event",
                                                "hurt 100 and flinched",
                                                "announced Test enemy by none"};
        // The whole trace is compared, so a line of experience in either case would fail.
        EXPECT_EQ(TakeTrace(), expected);
        EXPECT_EQ(Models().enemiesModel->LastEnemyDeathUnscaledTime(), killTimeBefore);
        // Without this the handlers for kills would be added a second time in the next pass and
        // note each kill twice.
        subscriptions.Clear();
        enemy.node->Destroy();
    }
}

TEST_F(EnemyDamageTest, TheDeadTakeNothingUntilTheirHealthIsFilledAgain) {
    const TestEnemy enemy = AddTestEnemy(Top(), Spot());
    enemy.damageable->DoDamage(From(&Player(), 100));
    // Followed only after the killing blow, so that the trace holds nothing but what comes later.
    Follow(enemy);
    RunFrames();
    enemy.hitBoxes.front()->DoDamage(From(&Player(), 10));
    enemy.damageable->DoDamage(From(&Player(), 10));
    EXPECT_THAT(TakeTrace(), testing::IsEmpty());

    enemy.health->ResetHealth();
    // Filling health that is already full must say nothing, so the two calls leave one pair of
    // lines.
    enemy.health->ResetHealth();
    EXPECT_THAT(TakeTrace(), testing::ElementsAre("changed", "resurrected"));
    EXPECT_TRUE(IsActive(enemy));
}

TEST_F(EnemyDamageTest, ABodyIsFilledWithLootAndCannotBeAimedAtOnceItIsEmptied) {
    const TestEnemy enemy =
        AddTestEnemy(Top(), Spot(),
                     {.loot = {.randomLootCells = {{.randomLootItems = {{&Definition("Wood"), 3, 3, 1}}},
                                                   {.randomLootItems = {{&Definition("Stone"), 2, 2, 1}}}}}});
    // Put in before the death to show that filling the body replaces what it held.
    enemy.loot->MainItemCollection().AddItem(Item(Definition("Berries")), 5);
    enemy.damageable->DoDamage(From(&Player(), 100));
    ItemCollection& body = enemy.loot->MainItemCollection();
    EXPECT_EQ(body.GetItemAmount(Definition("Berries")), 0) << "what was in it before is gone";
    ASSERT_EQ(body.Stacks().size(), 2u);
    EXPECT_EQ(body.Stacks()[0].item.Definition().name, "Wood");
    EXPECT_TRUE(enemy.lootCollider->IsEnabled());

    body.RemoveItem(Definition("Wood"), 3);
    EXPECT_TRUE(enemy.lootCollider->IsEnabled()) << "stones are left";
    body.RemoveItem(Definition("Stone"), 2);
    // The collider goes off with the last stack, not with the first one taken.
    EXPECT_FALSE(enemy.lootCollider->IsEnabled());
}

// The radius of 10 excludes its own edge: a friend at 9.9 is called and one at exactly 10 is not.
// The panther at 1 is nearer than both but belongs to another group.
TEST_F(EnemyDamageTest, OnlyFriendsWithinTheRadiusAreCalledForHelp) {
    const TestEnemy enemy = AddTestEnemy(Top(), Spot(), {.helpRadius = 10});
    const TestEnemy nearFriend = AddTestEnemy(Top(), Spot(9.9f));
    const TestEnemy farFriend = AddTestEnemy(Top(), Spot(10));
    const TestEnemy neutral = AddTestEnemy(Top(), Spot(1), {.id = TargetID::Panther, .group = GroupID::Panthers});
    Follow(nearFriend, "near");
    Follow(farFriend, "far");
    Follow(neutral, "neutral");

    enemy.damageable->DoDamage(From(&Player(), 5));
    // A hit from nobody gives no one to fight, so it adds no call and the trace still has one
    // line.
    enemy.damageable->DoDamage(From(nullptr, 5));
    EXPECT_THAT(TakeTrace(), testing::ElementsAre("near tree Help against Player"));
}

} // namespace
} // namespace Tolvan
