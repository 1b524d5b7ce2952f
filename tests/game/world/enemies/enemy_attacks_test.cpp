/*
 * Checks melee blows, arrows and bolts from the choice of target to the damage done. A test writes
 * the target into the attacker's behaviour tree and raises the attack event on its node, as Aim
 * and Strike do, or asks an attack directly for its launch velocity. Range, armour and the
 * degenerate directions are each tried at values close to or beyond the limit. Whatever a loop
 * pass creates is destroyed before the next, so that passes do not get in each other's way.
 */
#include "content/player/projectiles.h"
#include "game/player/bars/bar_models.h"
#include "game/player/damage/armor.h"
#include "game/player/projectiles/projectiles.h"
#include "game/world/enemies/enemy_attacks.h"
#include "support/enemy.h"
#include "support/game_test.h"

#include <cmath>

namespace Tolvan {
namespace {

class EnemyAttacksTest : public GameTest {
protected:
    // High in the air above the sea and away from the player, so that nothing but the enemies is in the way.
    static Vec3 Spot(Vec3 offset = Vec3{0}) { return Models().playerGO->Position() + Vec3{0, 30, 60} + offset; }

    // Attacks read their target from this tree variable, so it has to be set before Strike.
    static void Aim(const TestEnemy& attacker, const TestEnemy& target) {
        attacker.tree->variables.Find<EnemyTree::TargetObjectType>(EnemyTree::TargetObject)->SetValue(target.node);
    }

    static void Strike(const TestEnemy& attacker) { attacker.node->NamedEvent(AttackTargetMark).Raise(); }

    // With its shoot point 1 m above its feet and facing along the first axis.
    template <class Attack>
    static Attack& AddShooter(Vec3 at, std::string_view pool, float gravity = 5) {
        Node& node = Top().AddChild("Shooter");
        node.SetPosition(at);
        Node& shootPoint = node.AddChild("Shoot point");
        shootPoint.SetLocalPosition({0, 1, 0});
        // A quarter turn about the vertical axis points the shoot point along positive x, the
        // direction in which the tests place their marks.
        shootPoint.SetRotation(FromEuler({0, glm::radians(90.0f), 0}));
        auto& attack = node.Add<Attack>();
        attack.shot.shootPoint = shootPoint;
        attack.shot.projectileTemplate = std::string(pool);
        // Gravity is set for the archer alone; this branch is not compiled for other attack types.
        if constexpr (std::is_same_v<Attack, EnemyArcherAttack>) attack.projectileGravity = gravity;
        return attack;
    }

    Subscriptions subscriptions;
};

TEST_F(EnemyAttacksTest, ABlowLandsOnlyOnAFoeWithinTheAttackRange) {
    // One distance on each side of the range of 3.
    for (const float distance : {2.9f, 3.1f}) {
        SCOPED_TRACE(distance);
        const TestEnemy foe = AddTestEnemy(Top(), Spot({distance, 0, 0}));
        const TestEnemy attacker = AddTestEnemy(Top(), Spot(), {}, [](Node& node) {
            auto& melee = node.Add<EnemyMeleeAttack>();
            melee.attack = 20;
            melee.behaviorTree = node.Get<BehaviourTree>();
            melee.ownTarget = node.Get<TargetEnemy>();
        });
        Aim(attacker, foe);
        Strike(attacker);
        // The blow goes straight to the enemy, not through a hit box, so a second one in the step lands too.
        Strike(attacker);
        // Two blows of 20 are needed to use up 30 health. Had the second been dropped, the near
        // foe would be left with 10.
        EXPECT_EQ(foe.Health(), distance < 3 ? 0 : 30);
        foe.node->Destroy();
        attacker.node->Destroy();
    }
}

TEST_F(EnemyAttacksTest, ABlowOnThePlayerGoesThroughThePlayersArmour) {
    Node& player = *Models().playerGO;
    const TestEnemy attacker = AddTestEnemy(Top(), player.Position() + Vec3{2, 0, 0}, {}, [](Node& node) {
        auto& melee = node.Add<EnemyMeleeAttack>();
        melee.attack = 20;
        melee.behaviorTree = node.Get<BehaviourTree>();
        melee.ownTarget = node.Get<TargetEnemy>();
    });
    attacker.tree->variables.Find<EnemyTree::TargetObjectType>(EnemyTree::TargetObject)->SetValue(player);
    Models().playerArmorModel->SetEquipmentArmorBonus(8);
    const float before = Models().playerHealthModel->Health();
    Strike(attacker);
    // 20 of attack less 8 of armour takes 12.
    EXPECT_EQ(Models().playerHealthModel->Health(), before - 12);
}

TEST_F(EnemyAttacksTest, ArrowsLeaveAlongTheLowerArcOrFlatWhenNoneReaches) {
    auto& archer = AddShooter<EnemyArcherAttack>(Spot(), ProjectilePools::arrow);
    Node& target = Top().AddChild("Mark");
    struct Case {
        Vec3 offset;
        Vec3 velocity;
    };
    // The lower solution of the ballistic equation for speed 8, gravity 5 and a level mark 4 away:
    // the root is of 64 * 64 - 5 * 5 * 4 * 4 = 3696, and the divisor is 5 * 4 = 20. The expected
    // velocity keeps the full 8 along the ground and adds this rise to it.
    const float sinTheta = std::sin(std::atan((64 - std::sqrt(3696.0f)) / 20)) * 8;
    // At 20 away the value under the root is 4096 - 10000, below zero, so there is no arc and the
    // arrow leaves flat. Straight up, speed 8 climbs 64 / 10 = 6.4 at most, so a mark 5 above is
    // shot at and one 10 above gives no velocity.
    for (const Case& c : {Case{{4, 0, 0}, {8, sinTheta, 0}}, Case{{20, 0, 0}, {8, 0, 0}},
                          // Straight above, straight below, out of reach above, and at the shoot point itself.
                          Case{{0, 5, 0}, {0, 8, 0}}, Case{{0, -5, 0}, {0, -8, 0}}, Case{{0, 10, 0}, {0, 0, 0}},
                          Case{{0, 0, 0}, {0, 0, 0}}}) {
        SCOPED_TRACE(fmt::format("({}, {}, {})", c.offset.x, c.offset.y, c.offset.z));
        target.SetPosition(Spot(c.offset));
        const Vec3 velocity = archer.GetVelocity(&target);
        // Marks straight above or below have no horizontal distance, and dividing by it would give
        // NaN or infinity.
        EXPECT_TRUE(std::isfinite(velocity.x) && std::isfinite(velocity.y) && std::isfinite(velocity.z));
        EXPECT_THAT(velocity, IsNear(c.velocity));
    }
    // Ties the formula above to a plain number, so that a slip in it cannot go unnoticed.
    EXPECT_NEAR(sinTheta, 1.27f, 0.01f);
    // With no target the shot goes where the shoot point faces.
    EXPECT_THAT(archer.GetVelocity(nullptr), IsNear(archer.shot.shootPoint->Forward() * 8.0f));
}

TEST_F(EnemyAttacksTest, BoltsFlyStraightAtTheAimPoint) {
    auto& mage = AddShooter<EnemyMagicAttack>(Spot(), ProjectilePools::fireBolt);
    Node& target = Top().AddChild("Mark");
    // Aimed 1 m above the mark, as the shoot point is above the shooter's feet.
    target.SetPosition(Spot({3, 3, 0}));
    EXPECT_THAT(mage.GetVelocity(&target), IsNear(glm::normalize(Vec3{3, 3, 0}) * 8.0f));
    target.SetPosition(Spot());
    // The aim point now coincides with the shoot point. Normalizing that zero vector would give
    // NaN, so zero is expected instead.
    EXPECT_THAT(mage.GetVelocity(&target), IsNear(Vec3{0}));
    EXPECT_THAT(mage.GetVelocity(nullptr), IsNear(mage.shot.shootPoint->Forward() * 8.0f));
}

TEST_F(EnemyAttacksTest, AnArcherShootsAStampedArrowThatStrikesItsFoeOnlyWithinRange) {
    // The foe stands 6 away, so a range of 5 must hold the shot back and one of 7 must release it.
    for (const float range : {5.0f, 7.0f}) {
        SCOPED_TRACE(range);
        const TestEnemy foe = AddTestEnemy(Top(), Spot({6, 0, 0}));
        const TestEnemy archer = AddTestEnemy(Top(), Spot(), {}, [](Node& node) {
            Node& shootPoint = node.AddChild("Shoot point");
            shootPoint.SetLocalPosition({0, 1, 0});
            auto& attack = node.Add<EnemyArcherAttack>();
            attack.attack = 12;
            attack.behaviorTree = node.Get<BehaviourTree>();
            attack.shot.shootPoint = shootPoint;
            attack.shot.projectileTemplate = std::string(ProjectilePools::arrow);
            attack.shot.projectileVelocity = 20;
            attack.projectileGravity = Physics::gravity;
            attack.enemySound = node.Get<EnemySound>();
            // The archer's only sound set here, so a playing voice means that the bow was
            // released.
            attack.enemySound->enemySounds[EnemySoundID::BowRelease] = Yelp();
        });
        archer.tree->variables.Find<float>(EnemyTree::AttackRange)->SetValue(range);
        Aim(archer, foe);
        Ref<ArrowProjectile> arrow;
        subscriptions.Add(archer.node->NamedEvent(ArrowProjectileInitialized), this,
                          [&arrow](ArrowProjectile& launched) { arrow = launched; });

        Strike(archer);
        if (range < 6) {
            EXPECT_FALSE(arrow);
            EXPECT_FALSE(archer.voice->IsPlaying());
        } else {
            ASSERT_TRUE(arrow);
            const DamageInfo stamp = arrow->damageInfo.value_or(DamageInfo{});
            EXPECT_EQ(stamp.damage, 12);
            EXPECT_EQ(stamp.fromTarget, Ref<Target>(archer.target));
            // Compared before time runs, while gravity has not yet bent the flight.
            EXPECT_THAT(arrow->Velocity(), IsNear(archer.node->Get<EnemyArcherAttack>()->GetVelocity(foe.node.Get())));
            EXPECT_TRUE(archer.voice->IsPlaying());
            // At speed 20 the arrow covers the 6 in about a third of a second.
            RunSeconds(1);
            EXPECT_EQ(foe.Health(), 30 - 12);
        }
        // The handler holds a reference to this pass's arrow variable, so it must be gone before
        // the variable is.
        subscriptions.Clear();
        foe.node->Destroy();
        archer.node->Destroy();
        RunFrames();
    }
}

} // namespace
} // namespace Tolvan
