// Fighting by touch on the real island: a rabbit hunted with the bow and looted, a wolf that runs the player down into
// the water, an archer's arrows, the three attack runes on a boar, and the troll.
#include "content/island/places.h"
#include "engine/core/local_clock.h"
#include "engine/physics/physics.h"
#include "game/inventory/loot/loot_inventory_view.h"
#include "game/player/bars/bar_models.h"
#include "game/player/death/death_view.h"
#include "game/player/projectiles/projectile_effects.h"
#include "game/shell/widgets/button_view.h"
#include "game/world/enemies/enemy_reactions.h"
#include "game/world/enemies/tree_contract.h"
#include "game/world/water/water_detector.h"
#include "kits/character/first_person_view.h"
#include "support/creatures.h"
#include "support/fingers.h"
#include "support/hud.h"
#include "support/items.h"
#include "support/screen_test.h"

namespace Tolvan {
namespace {

const LocalTime noon = LocalTime::FromDate(2026, 6, 1).PlusHours(12);

class CombatByTouchTest : public GameTest {
protected:
    CombatByTouchTest() { LocalClock::Set(noon); }

    static FirstPersonView& View() { return *Top().FindBelow<FirstPersonView>(); }

    // The creature of the kind whose home is nearest the point, with the player standing on its side that faces it.
    static Node& Meet(TargetID kind, Vec3 near, float distance) {
        Node& enemy = CreatureOf(NearestHome(kind, near));
        const Vec3 towards = near - enemy.Position();
        StandNear(enemy.Position(), distance, glm::degrees(std::atan2(towards.x, towards.z)));
        return enemy;
    }

    // Turns the view to the point from where the player stands.
    static void Aim(Vec3 point) {
        const Vec3 to = point - View().GetNode().Position();
        PutPlayerAt(PlayerLocomotion().GetNode().Position(), glm::degrees(std::atan2(to.x, to.z)));
        View().SetPitch(glm::degrees(std::atan2(-to.y, glm::length(Vec2{to.x, to.z}))));
    }

    static Vec3 BodyOf(const Node& enemy) {
        return enemy.Position() + Axis::up * enemy.Get<TargetEnemy>()->TargetOffsetY();
    }

    // A press of the attack button with the view kept on the enemy, and the time for the shot to fly. An arrow falls
    // on its way, at 40 m a second, so the aim is that much higher.
    static void ShootAt(const Node& enemy, bool falls = false) {
        Finger finger;
        finger.Press(Hud::ButtonFor("Fire1"));
        for (int frame = 0; frame < 50; ++frame) {
            const float flight = glm::distance(BodyOf(enemy), View().GetNode().Position()) / 40;
            Aim(BodyOf(enemy) + Axis::up * (falls ? Physics::gravity * flight * flight / 2 : 0.0f));
            if (frame == 5) finger.Lift();
            RunFrames();
        }
    }

    static PlayerHealthModel& Health() { return *Models().playerHealthModel; }
    static void Heal() { Health().SetHealth(Health().FullHealth()); }
    static int Amount(std::string_view item) { return PlayerInventory().GetItemAmount(Definition(item)); }
};

TEST_F(CombatByTouchTest, ARabbitIsHuntedWithTheBowAndItsBodyLootedByTouch) {
    Node& rabbit = Meet(TargetID::Rabbit, Places::start.position, 9);
    EnemyHealth& health = *rabbit.Get<EnemyHealth>();
    EquipInHand("Bow Wooden");
    for (int shot = 0; shot < 12 && !health.IsEmpty(); ++shot) ShootAt(rabbit, true);
    ASSERT_TRUE(health.IsEmpty()) << "the arrows found it as it ran";

    // Its body lies where it fell, under the loot cursor; a tap opens it and Take all empties it into the bag.
    RunSeconds(1);
    StandNear(rabbit.Position(), 1.6f);
    Aim(rabbit.Position() + Axis::up * 0.15f);
    RunFrames(5);
    ASSERT_TRUE(Views().IsShow(ViewConfigID::LootCursor));
    const int meat = Amount("Meat");
    Finger().Press(Hud::Pad()).Lift();
    RunFrames(3);
    const auto& window = ShownView<LootInventoryView>(ViewConfigID::LootInventory);
    Tap(window.TakeAllButtonGO());
    EXPECT_GT(Amount("Meat"), meat);
    EXPECT_FALSE(rabbit.Get<EnemyLoot>()->lootCollider->IsEnabled()) << "an empty body is looted no more";
}

TEST_F(CombatByTouchTest, AWolfRunsThePlayerDownAndFollowsIntoTheWater) {
    const Vec3 pond{458, 26.4f, 396};
    Node& wolf = Meet(TargetID::Wolf, pond, 10);
    auto* foe = wolf.Get<BehaviourTree>()->variables.Find<Ref<Node>>(EnemyTree::TargetObject);
    ASSERT_TRUE(foe);
    bool wadedIn = false;
    bool bitInTheWater = false;
    Finger stick;
    stick.Press(Hud::Joystick());
    stick.MoveBy({0, 160});
    for (int frame = 0; frame < 60 * 50 && !bitInTheWater; ++frame) {
        const Vec3 to = pond - PlayerLocomotion().GetNode().Position();
        PutPlayerAt(PlayerLocomotion().GetNode().Position(), glm::degrees(std::atan2(to.x, to.z)));
        const float before = Health().Health();
        RunFrames();
        wadedIn = wadedIn || (wolf.Get<WaterDetector>()->IsInWater() && foe->Value() == Models().playerGO);
        bitInTheWater = wadedIn && Health().Health() < before;
        if (Health().Health() < 40) Heal();
    }
    stick.Lift();
    EXPECT_TRUE(wadedIn) << "it followed the player into the pond";
    EXPECT_TRUE(bitInTheWater);
}

TEST_F(CombatByTouchTest, ASkeletonArcherShootsThePlayerFromItsDistance) {
    Node& archer = Meet(TargetID::SkeletonArcher, Places::temple.position, 11);
    float nearest = std::numeric_limits<float>::max();
    for (int frame = 0; frame < 20 * 50 && Health().IsFull(); ++frame) {
        RunFrames();
        nearest = std::min(nearest, glm::distance(archer.Position(), PlayerLocomotion().GetNode().Position()));
    }
    EXPECT_LT(Health().Health(), Health().FullHealth());
    EXPECT_GT(nearest, 4) << "it keeps its distance";
}

TEST_F(CombatByTouchTest, TheThreeAttackRunesBurnFreezeAndStunABoar) {
    Node& boar = Meet(TargetID::Boar, Places::mid.position, 8);
    EnemyHealth& health = *boar.Get<EnemyHealth>();

    EquipInHand("Rune Fire");
    ShootAt(boar);
    ASSERT_NE(boar.FindBelow<BurnDamage>(), nullptr);
    const float burnt = health.Health();
    RunSeconds(2);
    EXPECT_LT(health.Health(), burnt) << "it goes on burning";
    Heal();

    const float runSpeed = boar.Get<BehaviourTree>()->variables.Find<float>(EnemyTree::RunSpeed)->Value();
    EquipInHand("Rune Frost");
    ShootAt(boar);
    ASSERT_NE(boar.FindBelow<FrostSlowDown>(), nullptr);
    EXPECT_FLOAT_EQ(boar.Get<BehaviourTree>()->variables.Find<float>(EnemyTree::RunSpeed)->Value(), runSpeed * 0.5f);
    Heal();

    // Healed, so that the stun finds it alive.
    health.ResetHealth();
    EquipInHand("Rune Stun");
    auto* stuned = boar.Get<BehaviourTree>()->variables.Find<bool>(EnemyTree::Stuned);
    for (int shot = 0; shot < 15 && !stuned->Value() && !health.IsEmpty(); ++shot) {
        ShootAt(boar);
        Heal();
    }
    ASSERT_TRUE(stuned->Value()) << "one bolt in three or so stuns";
    const Vec3 held = boar.Position();
    RunSeconds(1);
    EXPECT_LT(glm::distance(boar.Position(), held), 0.05f) << "it holds still while stunned";
}

TEST_F(CombatByTouchTest, TheTrollKillsAPlayerWhoStandsBeforeIt) {
    Meet(TargetID::Troll, Places::bridge.position, 8);
    for (int frame = 0; frame < 40 * 50 && !Views().IsShow(ViewConfigID::Death); ++frame) RunFrames();
    EXPECT_TRUE(Views().IsShow(ViewConfigID::Death));
}

// The game stands still while the player lies dead, so a creature never sees its foe fall; it must not go on striking
// the new life that starts on the beach beside it.
TEST_F(CombatByTouchTest, ACrabForgetsThePlayerWhoDiedAndStartedAgain) {
    Node& crab = Meet(TargetID::Crab, Places::start.position, 1.2f);
    crab.Get<TargetEnemy>()->Damageable().DoDamage(
        {.damage = 6, .fromTarget = Models().playerGO->FindBelow<TargetPlayer>()});
    for (int frame = 0; frame < 10 * 50 && Health().IsFull(); ++frame) RunFrames();
    ASSERT_FALSE(Health().IsFull()) << "it fights back";

    Health().SetHealth(0);
    RunSeconds(1.5);
    for (const Ref<ButtonView>& button : ShownView<DeathView>(ViewConfigID::Death).GetNode().FindAllBelow<ButtonView>())
        if (button->GetNode().name == "Restart") Tap(*button);
    RunFrames(3);
    StandNear(crab.Position(), 1.2f);
    RunSeconds(8);
    EXPECT_TRUE(Health().IsFull());
}

} // namespace
} // namespace Tolvan
