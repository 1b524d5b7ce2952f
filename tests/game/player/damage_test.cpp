/*
 * Checks how hits and falls become lost health, how long protection lasts, when something counts
 * as an active target and which relation two groups have. Losses are measured from full health,
 * which LossFrom restores before each action, so one measurement does not weigh on the next.
 * Damage passes through armour and protection before it reaches health, and health at zero takes
 * its owner out of the shared list of active targets. The enemy and relation tests build their own
 * nodes inactive and switch them on once they are set up.
 */
#include "engine/core/enum_names.h"
#include "game/player/damage/armor.h"
#include "game/player/damage/damage_mediator.h"
#include "game/player/damage/fall_damage.h"
#include "game/world/targets/group_relations.h"
#include "support/player_test.h"

namespace Tolvan {
namespace {

class DamageTest : public PlayerTest {
protected:
    // Resets health but not armour, invulnerability or immunity, which therefore carry over from
    // one call to the next.
    static float LossFrom(auto&& action) {
        Health().ResetHealth();
        action();
        return Health().FullHealth() - Health().Health();
    }

    float LossFromHit(const DamageInfo& info) const {
        return LossFrom([&] { damageable.DoDamage(info); });
    }

    // PutAt takes an offset from home, so the present position is turned into one before the
    // height is added. The two seconds leave time to land.
    static float LossFromFall(float height) {
        return LossFrom([height] {
            PutAt(Models().playerGO->Position() - home + Axis::up * height);
            RunSeconds(2);
        });
    }

    // Compares with exactly 1, so a target listed twice fails too.
    static bool IsActive(Target& target) {
        return std::ranges::count(Models().targetsModel->ActiveTargets(), Ref<Target>(target)) == 1;
    }

    PlayerDamageable& damageable = *Models().playerGO->FindBelow<PlayerDamageable>();
    Target& player = *Models().playerGO->Get<Target>();
};

TEST_F(DamageTest, ArmourTakesItsShareButLeavesAtLeastFive) {
    EXPECT_EQ(LossFromHit({3}), 5);
    Models().playerArmorModel->SetEquipmentArmorBonus(15);
    Models().playerArmorModel->SetAttributArmorBonus(5);
    // The bonuses add up to 20: 50 becomes 30, while 21 would become 1 and is raised to 5. The
    // floor also lifts a hit of 3 to 5 without any armour, but not one that ignores armour.
    EXPECT_EQ(LossFromHit({50}), 30);
    EXPECT_EQ(LossFromHit({21}), 5);
    EXPECT_EQ(LossFromHit({.damage = 3, .ignorArmor = true}), 3);
}

TEST_F(DamageTest, TheKillingHitTellsInOrderAndTheDeadAreNeitherHitNorTargets) {
    Health().OnDeath.Add(this, Noting("death"));
    damageable.OnTakeDamage.Add(this, [](float damage, Target*) { Note(fmt::format("took {}", damage)); });
    damageable.OnDeathFrom.Add(this, [](Target* killer) { Note(EnumName(killer->targetID)); });
    Audio::Instance().OnOneShot.Add(this, [this](const AudioClip& clip, const Node&) {
        if (clip == damageable.hitSound) Note("sound");
    });
    EXPECT_TRUE(IsActive(player));
    player.Damageable().DoDamage({120, player});
    // Leaves nothing in the trace, as the player is already dead. The first hit reports its full
    // 120, though there was less health to lose.
    player.Damageable().DoDamage({120, player});
    EXPECT_EQ(TakeTrace(), (Lines{"death", "took 120", "Player", "sound"}));
    EXPECT_FALSE(IsActive(player));
    player.Health().ResetHealth();
    EXPECT_TRUE(IsActive(player));
}

TEST_F(DamageTest, InvulnerabilityEndsWithItsTimeOrWithTheComponent) {
    damageable.SetInvulnerability(3);
    RunSeconds(2.9);
    EXPECT_EQ(LossFromHit({50}), 0);
    // Switching the component off and on ends the protection at once, 0.1 s before its time.
    damageable.SetEnabled(false);
    damageable.SetEnabled(true);
    EXPECT_EQ(LossFromHit({50}), 50);

    damageable.SetInvulnerability(3);
    RunSeconds(2.9);
    EXPECT_EQ(LossFromHit({50}), 0);
    RunSeconds(0.2);
    EXPECT_EQ(LossFromHit({50}), 50);
    // Given without a duration, unlike the invulnerability above.
    damageable.SetImmunity(true);
    EXPECT_EQ(LossFromHit({50}), 0);
}

TEST_F(DamageTest, AFallHurtsByItsHeightUnlessTheWaterIsDeepEnough) {
    PlayerFallDamageModel& model = *Models().playerFallDamageModel;
    const float halfDeadly = (model.MinDamageHeight() + model.MaxDamageHeight()) / 2;
    EXPECT_EQ(LossFromFall(model.MinDamageHeight() - 0.05f), 0);
    // Just past the lowest harmful height the loss is 5 at once, not a value close to zero.
    EXPECT_EQ(LossFromFall(model.MinDamageHeight() + 0.05f), 5);
    // Midway between the two heights costs half of the health. Water 0.6 deep changes nothing, 0.8
    // takes the whole loss away.
    for (const auto [depth, loss] : {std::pair{-1.0f, 50}, {0.6f, 50}, {0.8f, 0}, {8.0f, 0}}) {
        Flood(depth);
        EXPECT_NEAR(LossFromFall(halfDeadly), loss, 0.2f) << depth;
    }
    Flood(-1);
    // Moves the harmful heights up, so the same fall that cost 50 now costs less than 30.
    model.SetIncreasedDamageHeightOn(true);
    EXPECT_LT(LossFromFall(halfDeadly), 30);
}

TEST_F(DamageTest, AnEnemyIsATargetWhileItIsOnAndAliveAndItsHitBoxPassesHitsOn) {
    Node& node = Top().AddInactiveChild("Enemy");
    auto& enemy = node.Add<TargetEnemy>();
    auto& health = node.AddChild("Health").Add<PlayerHealthModel>();
    health.fullHealth = 100;
    auto& hitBox = node.AddChild("HitBox").Add<DamageMediator>();
    // The hit box holds no health itself; this handler stands for the owner that subtracts the
    // damage. Two hits of 60 take 100 to 40 and then to zero.
    hitBox.OnTakeDamage.Add(this, [&](const DamageInfo& info) { health.SetHealth(health.Health() - info.damage); });
    hitBox.OnDeactivate.Add(this, Noting("outline dropped"));
    node.SetActive(true);
    enemy.Damageable().DoDamage({60, player});
    EXPECT_TRUE(IsActive(enemy));
    enemy.Damageable().DoDamage({60, player});
    EXPECT_FALSE(IsActive(enemy));

    node.SetActive(false);
    // Health alone does not bring the enemy back while its node is off; it is listed again once
    // the node is on.
    health.ResetHealth();
    EXPECT_FALSE(IsActive(enemy));
    EXPECT_EQ(TakeTrace(), Lines{"outline dropped"});
    node.SetActive(true);
    EXPECT_TRUE(IsActive(enemy));
    node.Destroy();
    // What remains is the player, so a destroyed target leaves no entry behind.
    EXPECT_EQ(Models().targetsModel->ActiveTargets().size(), 1u);
}

TEST_F(DamageTest, RelationsComeFromTheFirstRowAndPairOrElseTheDefault) {
    using enum GroupID;
    using enum Relation;
    Node& node = Top().AddInactiveChild("Relations");
    auto& model = node.Add<AITargetGoupsModel>();
    // Both kinds of duplicate are here: a second pair for Player in the first row and a second row
    // for Boars. Neither is reached, so Boars to Wolves falls to the default.
    model.allGroupsRelations = {{Boars, {{Player, Neutral}, {Player, Friendly}}}, {Boars, {{Wolves, Friendly}}}};
    node.SetActive(true);
    EXPECT_EQ(model.GetRelation(Boars, Player), Neutral);
    // A row works in one direction: what Boars feel towards Player says nothing about the way
    // back.
    EXPECT_EQ(model.GetRelation(Player, Boars), Aggressive);
    EXPECT_EQ(model.GetRelation(Boars, Wolves), Aggressive);
    EXPECT_EQ(model.GetRelation(Crawlers, Crawlers), Friendly);
    EXPECT_EQ(model.GetRelation(GroupID{-1}, Boars), Neutral);
    EXPECT_EQ(model.GetRelation(Boars, GroupID{13}), Neutral);
}

} // namespace
} // namespace Tolvan
