/*
 * Checks when a spawner takes an enemy from the object pool and when it gives it back, as the
 * player comes and goes, the enemy dies or the spawner itself is destroyed. A wolf pool built from
 * test enemies is defined before a test adds its spawners. Tests move the player, let time run,
 * and then ask the spawner for its living enemy, keeping their own handle to follow one that the
 * spawner no longer reports.
 */
#include "game/world/enemies/enemies_spawner.h"
#include "kits/pool/object_pool.h"
#include "support/enemy.h"
#include "support/game_test.h"

namespace Tolvan {
namespace {

class EnemiesSpawnerTest : public GameTest {
protected:
    EnemiesSpawnerTest() {
        KeepCreaturesAway();
        ObjectPool::Instance().Define("Wolf", [](Node& node) { BuildTestEnemy(node); });
    }

    static Vec3 PlayerAt() { return Models().playerGO->Position(); }

    // Under a holder of its own, which a test may take away as a scene load does.
    static EnemiesSpawner& AddSpawner(Vec3 position, Node& holder = Top()) {
        // The node stays inactive until the spawner's fields are filled in, so that it starts with
        // these values and not with its defaults.
        Node& node = holder.AddInactiveChild("Wolf spawner");
        node.SetPosition(position);
        auto& spawner = node.Add<EnemiesSpawner>();
        spawner.enemyTargetID = TargetID::Wolf;
        spawner.patrolRadius = 7;
        spawner.respawnDelaySec = 5;
        node.SetActive(true);
        return spawner;
    }

    // Long enough for the first look for the player, or the next.
    static void Settle() { RunSeconds(1.5); }

    // Far more than the 30 health of a test enemy, so one hit is enough.
    static void Kill(const TestEnemy& enemy) { enemy.damageable->DoDamage({.damage = 1000}); }
};

TEST_F(EnemiesSpawnerTest, AnEnemyComesOnlyWhileThePlayerIsCloserThanTheActiveDistance) {
    // The two distances lie on either side of 150: 149 brings an enemy, 150.01 does not.
    auto& near = AddSpawner(PlayerAt() + Vec3{149, 0, 0});
    auto& far = AddSpawner(PlayerAt() + Vec3{0, 0, -150.01f});
    Settle();
    ASSERT_NE(near.SpawnedEnemy(), nullptr);
    EXPECT_EQ(far.SpawnedEnemy(), nullptr);

    const TestEnemy wolf = TestEnemy::Of(*near.SpawnedEnemy());
    EXPECT_THAT(wolf.node->Position(), IsNear(near.GetNode().Position()));
    EXPECT_EQ(wolf.tree->variables.Find<float>(EnemyTree::PatrolRadius)->Value(), 7);
    EXPECT_TRUE(wolf.tree->IsEnabled());
}

TEST_F(EnemiesSpawnerTest, AnEnemyGoesBackWhenThePlayerLeavesAndComesAgainWhole) {
    const Vec3 home = PlayerAt();
    auto& spawner = AddSpawner(home + Vec3{10, 0, 0});
    Settle();
    ASSERT_NE(spawner.SpawnedEnemy(), nullptr);
    const TestEnemy wolf = TestEnemy::Of(*spawner.SpawnedEnemy());
    // Leaves the wolf wounded, so that the full 30 health at the end proves it was restored on its
    // way through the pool.
    wolf.damageable->DoDamage({.damage = 20});

    PutPlayerAt(home + Vec3{0, 0, 200});
    Settle();
    EXPECT_EQ(spawner.SpawnedEnemy(), nullptr);
    EXPECT_FALSE(wolf.node->IsActive()) << "it is back in the pool";
    EXPECT_EQ(spawner.RespawnTimeTicks(), 0) << "leaving starts no respawn";

    PutPlayerAt(home);
    Settle();
    ASSERT_NE(spawner.SpawnedEnemy(), nullptr);
    EXPECT_EQ(TestEnemy::Of(*spawner.SpawnedEnemy()).Health(), 30);
}

TEST_F(EnemiesSpawnerTest, ABodyStaysUntilItsTreeLetsItGoAndAnotherComesAfterTheWait) {
    const Vec3 home = PlayerAt();
    auto& spawner = AddSpawner(home + Vec3{10, 0, 0});
    Settle();
    ASSERT_NE(spawner.SpawnedEnemy(), nullptr);
    const TestEnemy wolf = TestEnemy::Of(*spawner.SpawnedEnemy());
    Kill(wolf);
    EXPECT_EQ(spawner.SpawnedEnemy(), nullptr);
    // A death starts the wait, whereas an enemy put away alive leaves this at 0.
    EXPECT_NE(spawner.RespawnTimeTicks(), 0);

    PutPlayerAt(home + Vec3{0, 0, 200});
    Settle();
    EXPECT_TRUE(wolf.node->IsActive()) << "a body is not put away when the player leaves";
    PutPlayerAt(home);

    // What is not a body is ignored.
    wolf.tree->Send(EnemyTree::Disable, Ref<Node>());
    EXPECT_TRUE(wolf.node->IsActive());
    wolf.tree->Send(EnemyTree::Disable, wolf.node);
    EXPECT_FALSE(wolf.node->IsActive());
    EXPECT_EQ(spawner.SpawnedEnemy(), nullptr) << "the wait is not over";

    // The wait is 5 seconds from the death. About 1.5 have passed by now, so these 5 carry it past
    // the end, with the player back in range.
    RunSeconds(5);
    ASSERT_NE(spawner.SpawnedEnemy(), nullptr);
    EXPECT_EQ(TestEnemy::Of(*spawner.SpawnedEnemy()).Health(), 30);
}

TEST_F(EnemiesSpawnerTest, WhenItsSpawnerGoesTheLivingAndTheDeadGoBackToThePool) {
    Node& scene = Top().AddChild("Scene");
    auto& first = AddSpawner(PlayerAt() + Vec3{10, 0, 0}, scene);
    auto& second = AddSpawner(PlayerAt() + Vec3{-10, 0, 0}, scene);
    Settle();
    ASSERT_TRUE(first.SpawnedEnemy() && second.SpawnedEnemy());
    const TestEnemy dead = TestEnemy::Of(*first.SpawnedEnemy());
    const TestEnemy living = TestEnemy::Of(*second.SpawnedEnemy());
    Kill(dead);

    // Takes both spawners away at once, one with a body still lying and one with a living enemy.
    // Neither enemy may go down with the scene, since the pool hands them out again.
    scene.Destroy();
    RunFrames();
    EXPECT_FALSE(dead.node->IsActive());
    EXPECT_FALSE(living.node->IsActive());

    // And they come out again whole for another spawner.
    auto& again = AddSpawner(PlayerAt() + Vec3{5, 0, 0});
    Settle();
    ASSERT_NE(again.SpawnedEnemy(), nullptr);
    EXPECT_EQ(TestEnemy::Of(*again.SpawnedEnemy()).Health(), 30);
}

} // namespace
} // namespace Tolvan
