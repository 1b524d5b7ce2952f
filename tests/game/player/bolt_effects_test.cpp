/*
 * Strikes nodes with a bolt that carries both a frost and a stun effect, then follows what that
 * does to the behaviour tree variables of a creature. The hit is raised as an event, so no flight
 * or collision is simulated. The effects leave components on the struck node, while the tree sits
 * on its parent, so the tests look at both places. Since one strike sets off both effects, a test
 * that wants one of them neutralises the other first. The last test takes the game's own bolts
 * from the pool instead.
 */
#include "content/player/projectiles.h"
#include "engine/core/time.h"
#include "game/player/projectiles/projectile_effects.h"
#include "game/world/enemies/movement/enemy_run_speed_modificator.h"
#include "kits/behaviour/behaviour_tree.h"
#include "kits/pool/object_pool.h"
#include "support/game_test.h"

namespace Tolvan {
namespace {

// A creature of run speed 4 that can be stunned, and a frost and a stun bolt that strike it when told.
class BoltEffectsTest : public GameTest {
protected:
    // The nodes come from default member initialisers, so they exist before this body runs. The
    // hit box is a child of the creature, which makes the effects find the tree from below.
    BoltEffectsTest() {
        auto& tree = creature.Add<BehaviourTree>();
        tree.variables.Add<float>("RunSpeed", 4);
        stuned = &tree.variables.Add<bool>("Stuned");
        creature.Add<EnemyRunSpeedModificator>();
        Node& hitBox = creature.AddChild("HitBox");
        struck = &hitBox;
        bolt.Add<MyMagicProjectile>();
        frost = &bolt.Add<ProjectileFrostEffect>();
        stun = &bolt.Add<ProjectileStunEffect>();
        // Every hit stuns, so that the chance is left to its own test.
        stun->stunChance = 1;
    }

    void Strike(Node& node) const {
        bolt.Get<MyMagicProjectile>()->OnDamagebleCollision.Raise(node, DamageInfo{.damage = 10});
    }

    float RunSpeed() const { return creature.Get<BehaviourTree>()->variables.Find<float>("RunSpeed")->Value(); }

    template <class Effect>
    static int Count(const Node& node) {
        // Components that are no longer live are skipped, so an effect that has just been replaced
        // does not count beside its successor.
        int count = 0;
        node.ForEachComponent([&](const Component& component) {
            count += dynamic_cast<const Effect*>(&component) && component.IsLive() ? 1 : 0;
        });
        return count;
    }

    Node& creature = Top().AddChild("Creature");
    Node& bolt = Top().AddChild("Bolt");
    Node* struck = nullptr;
    SharedVariable<bool>* stuned = nullptr;
    ProjectileFrostEffect* frost = nullptr;
    ProjectileStunEffect* stun = nullptr;
};

TEST_F(BoltEffectsTest, ASecondFrostReplacesTheFirstAndTheSpeedReturnsTwoSecondsAfterIt) {
    stun->stunChance = 0;
    Strike(*struck);
    RunFrames();
    EXPECT_FLOAT_EQ(RunSpeed(), 2);
    // The strikes fall at 0 s and 1 s. At 2.5 s the first would be over but the second still
    // slows; at 3.1 s the second is over too.
    RunSeconds(1);
    Strike(*struck);
    RunFrames();
    EXPECT_FLOAT_EQ(RunSpeed(), 2) << "never slowed twice";
    EXPECT_EQ(Count<FrostSlowDown>(*struck), 1);
    RunSeconds(1.5);
    EXPECT_FLOAT_EQ(RunSpeed(), 2) << "the first frost would have ended by now";
    RunSeconds(0.6);
    EXPECT_FLOAT_EQ(RunSpeed(), 4);
}

TEST_F(BoltEffectsTest, AStunHoldsTheTreeForItsTimeAndAFreshOneStartsOver) {
    Strike(*struck);
    RunFrames();
    EXPECT_TRUE(stuned->Value());
    // The second strike falls at 1.5 s. The check at 2.5 s is past the end of the first stun, and
    // the one at 3.6 s past the end of the second.
    RunSeconds(1.5);
    Strike(*struck);
    RunFrames();
    EXPECT_EQ(Count<Stun>(*struck), 1);
    RunSeconds(1);
    EXPECT_TRUE(stuned->Value()) << "the first stun's end is not the second's";
    RunSeconds(1.1);
    EXPECT_FALSE(stuned->Value());
}

TEST_F(BoltEffectsTest, AStunComesWithADrawUpToItsChance) {
    stun->stunChance = 0.3f;
    // The draw is passed in here, which makes the limit testable without luck: 0.3 still stuns,
    // 0.31 does not.
    EXPECT_TRUE(stun->Stuns(0.3f));
    EXPECT_FALSE(stun->Stuns(0.31f));
    stun->stunChance = 0;
    frost->moveSpeedMultiplier = 1;
    for (int hit = 0; hit < 20; ++hit) Strike(*struck);
    RunFrames();
    EXPECT_FALSE(stuned->Value());
}

TEST_F(BoltEffectsTest, FrostAndStunOnThePlayerChangeNothing) {
    Node& player = *Models().playerGO;
    Strike(player);
    RunSeconds(0.5);
    EXPECT_FLOAT_EQ(RunSpeed(), 4);
    EXPECT_FALSE(stuned->Value());
    ASSERT_NE(player.Get<Stun>(), nullptr);
    EXPECT_FALSE(player.Get<Stun>()->IsStunning()) << "the player has no tree to hold";
}

TEST_F(BoltEffectsTest, TheGamesFrostAndStunBoltsCarryTheirEffects) {
    Node* frostBolt = ObjectPool::Instance().Take(ProjectilePools::frostBolt, Vec3{0}, noRotation);
    Node* stunBolt = ObjectPool::Instance().Take(ProjectilePools::stunBolt, Vec3{0}, noRotation);
    // Stops the test before a missing bolt would be dereferenced below.
    ASSERT_TRUE(frostBolt && stunBolt);
    EXPECT_NE(frostBolt->Get<ProjectileFrostEffect>(), nullptr);
    EXPECT_EQ(frostBolt->Get<ProjectileStunEffect>(), nullptr);
    EXPECT_NE(stunBolt->Get<ProjectileStunEffect>(), nullptr);
    EXPECT_EQ(stunBolt->Get<ProjectileBurnEffect>(), nullptr);
    ObjectPool::Instance().Return(*frostBolt);
    ObjectPool::Instance().Return(*stunBolt);
}

} // namespace
} // namespace Tolvan
