/*
 * Runs the real game and reads back what its on-screen controls show after a model changes or a
 * simulated finger touches them. The fixture first lets the scene settle for half a second, so
 * each test starts from a HUD that is already up. Most tests change a model or press a control,
 * run frames where the view needs them, and compare text, fill, colour or alpha with the model's
 * value. The last two differ: one checks the layout by arithmetic alone, the other counts heap
 * allocations during a drag.
 */
#include "content/screens/theme.h"
#include "engine/physics/collider.h"
#include "game/framework/game_pause_model.h"
#include "game/framework/layers.h"
#include "game/framework/models_holder.h"
#include "game/player/bars/bar_models.h"
#include "game/player/damage/player_damageable.h"
#include "game/player/hud/player_damaged_view.h"
#include "game/player/hud/player_indicators_view.h"
#include "game/world/water/water_detector.h"
#include "kits/character/character_locomotion.h"
#include "support/allocations.h"
#include "support/hud.h"
#include "support/items.h"

namespace Tolvan {
namespace {

class HudTest : public GameTest {
protected:
    HudTest() {
        KeepCreaturesAway();
        SettleNavigation();
        RunSeconds(0.5);
    }

    static const PlayerIndicatorsView& Bars() {
        return ShownView<PlayerIndicatorsView>(ViewConfigID::PlayerIndicators);
    }
};

// The values are chosen so that text, fill and colour can disagree. The water bar is read before
// the restart, the other three after it, so their values must also survive the save and the load.
TEST_F(HudTest, EachBarShowsItsOwnModelAlsoAfterARestart) {
    Models().playerHealthModel->SetHealth(37.9f);
    Models().playerManaModel->SetMana(0);
    Models().playerFoodModel->SetFood(0.5f);
    Models().playerWaterModel->SetEquipmentBonus(100);
    // Folds a bar into one string of count, fill and an " empty" mark, so one comparison covers
    // all three. The mark comes from the icon's colour, not from the number.
    const auto read = [](const Ref<IndicatorSlider>& bar) {
        return fmt::format("{} {:.3f}{}", bar->CountText().Text(), bar->Slider().fill->FillAmount(),
                           bar->Icon().GetColor() == bar->emptyColor ? " empty" : "");
    };
    // The bonus raises the ceiling and leaves the amount alone: 100 out of 200 gives a fill of
    // 0.500. No frame has run since the change, so the bar has to follow its model at once.
    EXPECT_EQ(read(Bars().waterSlider), "100 0.500");

    Restart();
    RunFrames();
    // The text drops the fraction of 37.9, while the fill keeps it as 0.379.
    EXPECT_EQ(read(Bars().healthSlider), "37 0.379");
    EXPECT_EQ(read(Bars().manaSlider), "0 0.000 empty");
    // Food at 0.5 prints as 0 and yet has no " empty" mark: the colour goes by the real value, not
    // by the rounded text.
    EXPECT_EQ(read(Bars().foodSlider), "0 0.005");
}

TEST_F(HudTest, EveryHitStartsTheFlashAgainAndItFadesEvenInAPause) {
    const Image& flash = *ShownView<PlayerDamagedView>(ViewConfigID::PlayerDamaged).image;
    EXPECT_EQ(flash.Alpha(), 0);
    for (int hit = 0; hit < 3; ++hit) {
        Models().playerGO->FindBelow<PlayerDamageable>()->DoDamage({.damage = 10});
        // A later hit lands while about 0.3 is left, and the alpha must return to exactly 0.5
        // instead of adding up.
        EXPECT_EQ(flash.Alpha(), 0.5f);
        RunSeconds(0.2);
        // The flash loses 1 of alpha a second, so 0.5 is down to 0.3 after 0.2 s. The tolerance
        // leaves room for one frame of 0.02 s.
        EXPECT_NEAR(flash.Alpha(), 0.3f, 0.021f);
    }
    // About 0.3 is still showing here. It reaches 0 within the next 0.4 s only if the fade runs on
    // time that the pause does not stop.
    Models().gamePauseModel->Pause(GamePauseSource::Death);
    RunSeconds(0.4);
    EXPECT_EQ(flash.Alpha(), 0);
}

TEST_F(HudTest, TheRunButtonLightsUpAndShowsTheStaminaThatIsLeft) {
    const ControllButtonsView& controls = Hud::Controls();
    Finger thumb;
    thumb.Press(Hud::Joystick()).MoveBy({0, 100});
    RunFrames(5);
    Tap(Hud::ButtonFor("Run"));
    RunSeconds(0.5);
    EXPECT_EQ(controls.runButtonImage->GetColor(), controls.activeRunButtonColor);
    // Proves that running has used some stamina, so that the comparison with the model below is
    // not made on a full bar.
    EXPECT_LT(controls.staminaFillImage->FillAmount(), 0.99f);
    EXPECT_FLOAT_EQ(controls.staminaFillImage->FillAmount(), Models().playerStaminaModel->Stamina() / 100);

    // Run is not tapped a second time: letting go of the stick is enough to put the button's light
    // out.
    thumb.Lift();
    RunFrames(5);
    EXPECT_EQ(controls.staminaFillImage->GetColor(), controls.inactiveRunButtonColor);
}

TEST_F(HudTest, TheAttackButtonShowsTheHeldWeaponAndHowWornItIs) {
    const AttackButtonView& button = *Hud::Controls().attackButtonView;
    const Sprite fist = button.defaultIcon;
    // Captures the button by reference and reads it afresh at each call, so the same check serves
    // before, during and after the sword is held.
    const auto shows = [&](const Sprite& icon, float fill) {
        EXPECT_EQ(button.weaponIconImage->sprite, icon);
        EXPECT_FLOAT_EQ(button.durabilityFillImage->FillAmount(), fill);
    };
    shows(fist, 1);
    EXPECT_EQ(button.weaponIconImage->GetColor(), button.defaultIconColor);

    EquipInHand("Sword Iron");
    ItemSlotCollection& hand = *PlayerInventory().GetSlotCollection("EquippedWeapon");
    const Item& sword = hand.GetItemAtSlot(0)->item;
    shows(sword.Definition().Icon(), 1);
    EXPECT_EQ(button.weaponIconImage->GetColor(), Colors::white);
    // A quarter of the maximum must give a fill of 0.25, whatever maximum the sword's definition
    // sets. The button hears of the change without a frame in between.
    hand.SetStackFloat(0, "Durability", sword.GetFloat("DurabilityMax") / 4);
    shows(sword.Definition().Icon(), 0.25f);

    // Passing false takes the item off. The bare fist has no wear to show, so the fill goes back
    // to 1 and the icon to its own tint.
    ASSERT_TRUE(Models().playerGO->Get<CharacterInventoryBridge>()->Equip(ItemInfo::Of(hand, 0), false));
    shows(fist, 1);
    EXPECT_EQ(button.weaponIconImage->GetColor(), button.defaultIconColor);
}

TEST_F(HudTest, ASwimmerCannotJumpEvenWithAFingerAlreadyOnTheButton) {
    // Without gravity, so that the press does not carry the player off.
    Node& player = *Models().playerGO;
    auto& character = *player.Get<CharacterLocomotion>();
    character.SetTimeScale(0);
    const Vec3 ashore = player.Position();
    Node& pool = Top().AddChild("Pool");
    pool.layer = Layer::Water;
    pool.tag = Tag::Water;
    // The pool hangs some fifty metres above the shore, so that moving the player alone decides
    // whether they swim.
    pool.SetPosition(ashore + Vec3{0, 49.5f, 0});
    pool.Add<BoxCollider>();
    const ControllButtonsView& controls = Hud::Controls();

    Finger finger;
    // The press comes before the water: the button has to drop a hold that it already has, not
    // merely refuse a new one.
    finger.Press(*controls.jumpButton);
    character.SetPositionAndRotation(ashore + Vec3{0, 50, 0}, noRotation);
    RunFrames(4);
    ASSERT_TRUE(Models().playerWaterDetector->IsSwim());
    EXPECT_EQ(controls.jumpButton->GetElement().tone, Tone::Disabled);
    EXPECT_FALSE(ThePlayerInput().IsHeld("Jump"));

    character.SetPositionAndRotation(ashore, noRotation);
    RunFrames(4);
    // The finger has never left the glass. Coming ashore must not revive the old press; only
    // lifting and pressing again counts.
    EXPECT_FALSE(ThePlayerInput().IsHeld("Jump"));
    finger.Lift().Press(*controls.jumpButton);
    EXPECT_TRUE(ThePlayerInput().IsHeld("Jump"));
}

TEST_F(HudTest, ItsAreasKeepApartOnEveryShapeOfScreen) {
    using namespace Theme::Hud;
    for (const Vec2 canvas : {Vec2{1920, 1440}, {1920, 1080}, {2520, 1080}}) {
        std::vector<Rect> taken;
        for (const Area& area : {bars, quest, menuButtons, feed, joystick, actions, hotbar, experience}) {
            // The spot is a share of the space that the area leaves free: on a canvas 1920 wide,
            // an area 200 wide with spot 1 starts at 1720, before its offset is added.
            const Vec2 corner = (canvas - area.size) * area.spot + area.offset;
            const Rect rect{corner, corner + area.size};
            // Each area is compared with those placed before it, so every pair is checked once.
            // The number in the message is the area's place in the list, counted from 0.
            for (const Rect& other : taken) EXPECT_FALSE(rect.Overlaps(other)) << "area " << taken.size();
            taken.push_back(rect);
        }
    }
}

TEST_F(HudTest, WalkingAndLookingAllocateNothing) {
    Finger left;
    Finger right;
    // Both fingers are down and moving before the count starts, so only the cost of a drag already
    // under way is measured, not that of its beginning.
    left.Press(Hud::Joystick()).MoveBy({0, 20}, 2);
    right.Press(Hud::Pad()).MoveBy({20, 0}, 2);
    EXPECT_EQ(AllocationsDuring([&] { right.MoveBy({5, 0}); }), 0);
}

} // namespace
} // namespace Tolvan
