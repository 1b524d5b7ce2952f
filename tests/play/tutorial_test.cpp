// The tutorial played by touch on the real island, knowing only what the screen shows: a tap where the hand points, a
// drag along the drag hint, a walk to the pointer and a blow, a pick or a tap at what it points out.
#include "engine/core/local_clock.h"
#include "engine/core/time.h"
#include "game/guidance/pointers_view.h"
#include "game/guidance/world_targets.h"
#include "game/inventory/loot/loot_inventory_view.h"
#include "game/inventory/machines/craft_machine.h"
#include "game/player/bars/bar_models.h"
#include "game/player/cursors/cursor_views.h"
#include "game/player/death/death_view.h"
#include "game/shell/menu/main_menu.h"
#include "game/shell/widgets/button_view.h"
#include "game/tutorial/controls/controlls_tutorial.h"
#include "game/tutorial/hints/tutorial_messages_view.h"
#include "game/tutorial/tutorial_controller.h"
#include "game/tutorial/tutorial_model.h"
#include "game/world/enemies/enemy_health.h"
#include "game/world/spawners/mineable_resources.h"
#include "kits/character/first_person_view.h"
#include "stage/walker.h"
#include "support/fingers.h"
#include "support/hud.h"
#include "support/items.h"
#include "support/screen_test.h"

#include <fmt/format.h>

namespace Tolvan {
namespace {

const LocalTime noon = LocalTime::FromDate(2026, 6, 1).PlusHours(12);

class TutorialByTouchTest : public GameTest {
protected:
    // From the very first launch.
    TutorialByTouchTest() : GameTest(TutorialPlay::Runs) { LocalClock::Set(noon); }

    // A game of its own, with nothing but the tutorial's progress saved.
    void FreshGameAfter(int completedStep) {
        Engine::Instance().Quit();
        Put("slot-1.json",
            fmt::format(R"({{"version": 1, "records": {{"TutorialModel": "{{\"completedStep\": {}}}"}}}})",
                        completedStep));
        Launch();
    }

    static TutorialModel& Progress() { return *Models().TutorialModel; }
    static FirstPersonView& View() { return *Top().FindBelow<FirstPersonView>(); }
    static const Node& Player() { return *Models().playerGO; }

    static TutorialMessagesView* Bubble() {
        const auto shown = Views().ActiveViews(ViewConfigID::TutorialMessages);
        return shown.empty() ? nullptr : dynamic_cast<TutorialMessagesView*>(shown.front().Get());
    }

    // The thing of the world that the one pointer on the HUD floats over.
    static WorldTarget* Pointed() {
        if (!Views().IsShow(ViewConfigID::Pointers)) return nullptr;
        for (const Ref<PointerView>& pointer :
             ShownView<PointersView>(ViewConfigID::Pointers).GetNode().FindAllBelow<PointerView>())
            if (pointer->GetNode().IsActiveInTree() && pointer->PointerPosition())
                return pointer->PointerPosition()->FindAbove<WorldTarget>();
        return nullptr;
    }

    static void Aim(Vec3 point) {
        const Vec3 to = point - View().GetNode().Position();
        PutPlayerAt(PlayerLocomotion().GetNode().Position(), glm::degrees(std::atan2(to.x, to.z)));
        View().SetPitch(glm::degrees(std::atan2(-to.y, glm::length(Vec2{to.x, to.z}))));
    }

    // The island's creatures are not what these tests are about.
    static void KeepAlive() {
        if (Models().playerHealthModel->Health() < 40) Models().playerHealthModel->ResetHealth();
    }

    static void WalkTo(Vec3 place, float stopShort) {
        const Vec2 from{Player().Position().x, Player().Position().z};
        const Vec2 to{place.x, place.z};
        if (glm::distance(from, to) <= stopShort) return;
        Walker walker({from, to - glm::normalize(to - from) * stopShort});
        for (int frame = 0; frame < 60 * 50 && walker.Steer(); ++frame) {
            RunFrames();
            KeepAlive();
        }
    }

    // A press of the attack button with the view kept on the point.
    static void Strike(const Node& thing, float height) {
        Finger finger;
        finger.Press(Hud::ButtonFor("Fire1"));
        for (int frame = 0; frame < 40; ++frame) {
            Aim(thing.Position() + Axis::up * height);
            if (frame == 5) finger.Lift();
            RunFrames();
        }
    }

    // What a player does with what is aimed at: the cursor that it shows, or a tap on the pad.
    static void UseAimed() {
        RunFrames(4);
        for (const ViewConfigID cursor : {ViewConfigID::CraftMachineCursor, ViewConfigID::LootCursor}) {
            if (!Views().IsShow(cursor)) continue;
            if (const auto* view = dynamic_cast<InteractCursorView*>(Views().ActiveViews(cursor).front().Get());
                view && view->target)
                return Tap(*view->target);
        }
        Finger().Press(Hud::Pad()).Lift();
    }

    static void FollowTheWorldPointer(WorldTarget& target) {
        Node& thing = target.GetNode();
        switch (target.Type()) {
        case WorldTargetType::Berries:
            WalkTo(thing.Position(), 1.4f);
            Aim(thing.Position() + Axis::up * 0.3f);
            UseAimed();
            break;
        case WorldTargetType::Palm:
        case WorldTargetType::Stone: {
            // Taps on the pad strike what the tool in hand is aimed at, until nothing is left of it.
            const MineableResources* resource = thing.FindAbove<MineableResources>();
            if (!resource) resource = thing.FindBelow<MineableResources>();
            Require(resource != nullptr, "the pointer is over nothing to gather");
            const Vec3 aim = resource->hitboxCollider->WorldBounds().Center() - Axis::up * 0.5f;
            WalkTo(aim, 1.2f);
            for (int blow = 0; blow < 30 && resource->Amaunt() > 0 && Pointed() == &target; ++blow) {
                Aim(aim);
                RunFrames(2);
                Finger().Press(Hud::Pad()).Lift();
                RunSeconds(0.8);
            }
            break;
        }
        case WorldTargetType::EasyAnimal:
            WalkTo(thing.Position(), 1.2f);
            Strike(thing, 0.2f);
            if (thing.Get<EnemyHealth>() && thing.Get<EnemyHealth>()->IsEmpty()) {
                RunSeconds(1);
                Aim(thing.Position() + Axis::up * 0.15f);
                UseAimed();
                RunFrames(3);
                if (Views().IsShow(ViewConfigID::LootInventory))
                    Tap(ShownView<LootInventoryView>(ViewConfigID::LootInventory).TakeAllButtonGO());
            }
            break;
        case WorldTargetType::Fire:
            WalkTo(thing.Position(), 1.0f);
            Aim(thing.Position() + Axis::up * 0.3f);
            UseAimed();
            break;
        default: Fail("the tutorial points at no such thing");
        }
    }

    static void CloseTheWindow(ViewConfigID id) {
        const IView& menu = ShownView<IView>(id);
        // The cross at the top right of the window.
        const ButtonView* close = nullptr;
        for (const Ref<ButtonView>& button : menu.GetNode().FindAllBelow<ButtonView>()) {
            const Vec2 corner = ElementOf(*button).ScreenRect().max;
            if (!close ||
                corner.x + corner.y > ElementOf(*close).ScreenRect().max.x + ElementOf(*close).ScreenRect().max.y)
                close = button.Get();
        }
        Require(close != nullptr, "the menu has no close button");
        Tap(*close);
        RunFrames(3);
    }

    static void TapOnTheDeathScreen(std::string_view button) {
        for (const Ref<ButtonView>& view :
             ShownView<DeathView>(ViewConfigID::Death).GetNode().FindAllBelow<ButtonView>())
            if (view->GetNode().name == button) return Tap(*view);
        Fail("the death screen shows no such button");
    }

    // The hand presses where the drag begins, and lets go where it ends.
    static std::pair<Vec2, Vec2> WatchTheDrag(const Element& hand) {
        std::optional<Vec2> start;
        float scale = hand.GetNode().LocalScale().x;
        for (int frame = 0; frame < 250; ++frame) {
            RunFrames();
            const float now = hand.GetNode().LocalScale().x;
            if (!start && now < scale && scale == 1) start = hand.ScreenPosition();
            if (start && now > scale) return {*start, hand.ScreenPosition()};
            scale = now;
        }
        Fail("the hand shows no drag");
    }

    // One thing that the screen asks for.
    // The lesson's picture says which control to use.
    static void UseTheControlShown() {
        const auto& lesson = ShownView<ControllsTutorialView>(ViewConfigID::ControllsTutorial);
        if (lesson.JoystickTutorial().IsActive()) {
            Finger().Press(Hud::Joystick()).MoveBy({0, 250}, 5).Lift();
        } else if (lesson.TouchpadTutorial().IsActive()) {
            Finger finger;
            finger.Press(Hud::Pad()).MoveBy({200, 0}, 5);
            RunFrames(2);
            finger.Lift();
        } else if (lesson.AttackButtonTutorial().IsActive()) {
            Finger().Press(Hud::ButtonFor("Fire1")).Lift();
        } else if (lesson.ScreenTapTutorial().IsActive()) {
            Tap(Hud::Pad());
        } else if (lesson.JumpTutorial().IsActive()) {
            Finger().Press(Hud::ButtonFor("Jump")).Lift();
        } else if (lesson.RunTutorial().IsActive()) {
            Finger run;
            run.Press(Hud::ButtonFor("Run"));
            RunSeconds(0.7);
            run.Lift();
        }
        RunSeconds(0.6);
    }

    static void DoWhatTheScreenSays() {
        if (Views().IsShow(ViewConfigID::ControllsTutorial)) return UseTheControlShown();
        if (Views().IsShow(ViewConfigID::Death)) {
            TapOnTheDeathScreen("Restart");
            RunFrames(3);
            return;
        }
        TutorialMessagesView* bubble = Bubble();
        if (bubble && bubble->pointer->GetNode().IsActiveInTree()) {
            // Placing looks at the ground ahead, where the piece goes, and turns elsewhere if it cannot go there.
            if (Views().IsShow(ViewConfigID::PlaceBuilding)) {
                const Vec3 forward = PlayerLocomotion().GetNode().Rotation() * Axis::forward;
                PutPlayerAt(PlayerLocomotion().GetNode().Position(),
                            glm::degrees(std::atan2(forward.x, forward.z)) + 50);
                View().SetPitch(35);
                RunFrames(5);
            }
            Tap(bubble->pointer->ScreenPosition());
            RunFrames(3);
            return;
        }
        if (bubble && bubble->dragPointer->GetNode().IsActiveInTree()) {
            const auto [start, end] = WatchTheDrag(*bubble->dragPointer);
            Finger finger;
            finger.Press(start);
            RunSeconds(0.2);
            finger.MoveTo(end, 10).Lift();
            RunFrames(3);
            return;
        }
        if (bubble && bubble->bubble->GetNode().IsActiveInTree()) {
            RunSeconds(1.1);
            Finger().Press(Hud::Pad()).Lift();
            RunSeconds(1.1);
            return;
        }
        if (WorldTarget* target = Pointed()) {
            // The world is behind the menu, which pauses it.
            for (const ViewConfigID window : {ViewConfigID::MainMenu, ViewConfigID::LootInventory})
                if (Views().IsShow(window)) return CloseTheWindow(window);
            return FollowTheWorldPointer(*target);
        }
        RunFrames(5);
    }

    // Until the tutorial has gone past the step, or a limit of moves.
    static void PlayStep(int step) {
        for (int move = 0; move < 80 && Progress().CompletedStep() < step; ++move) {
            DoWhatTheScreenSays();
            KeepAlive();
        }
        if (Progress().CompletedStep() < step) {
            const TutorialMessagesView* bubble = Bubble();
            ADD_FAILURE() << "stuck: bubble " << (bubble ? bubble->textMessage->Text() : "none") << " pointer "
                          << (bubble && bubble->pointer->GetNode().IsActiveInTree()) << " world "
                          << (Pointed() ? static_cast<int>(Pointed()->Type()) : -1) << " menu "
                          << Views().IsShow(ViewConfigID::MainMenu) << " death " << Views().IsShow(ViewConfigID::Death)
                          << " machine " << (Pointed() && Pointed()->GetNode().Get<CraftMachine>());
        }
    }
};

TEST_F(TutorialByTouchTest, EveryStepIsPlayedByTouch) {
    for (int step = 1; step <= 9; ++step) {
        SCOPED_TRACE(step);
        PlayStep(step);
        ASSERT_EQ(Progress().CompletedStep(), step);
    }
    // The last step sends the player to the fire that the player made, with the meat that it needs.
    RunFrames(3);
    const WorldTarget* pointed = Pointed();
    ASSERT_NE(pointed, nullptr);
    EXPECT_EQ(pointed->Type(), WorldTargetType::Fire);
    EXPECT_NE(pointed->GetNode().Get<CraftMachine>(), nullptr);
    EXPECT_GE(PlayerInventory().GetItemAmount(Definition("Meat")), 1);
    PlayStep(10);
    EXPECT_TRUE(Progress().IsTutorialComplete());
    EXPECT_GE(PlayerInventory().GetItemAmount(Definition("Meat Baked")), 1);
}

// Each step, from its beginning in a saved game, is cut short by a death and a restart on the beach, or by a restart of
// the game, and then played to its end. The last step bakes on the fire that the player placed, so its game is played
// from the placing of the fire.
TEST_F(TutorialByTouchTest, EachStepStartsAgainAfterADeathOrARestartOfTheGameAndIsPlayedToItsEnd) {
    for (int step = 1; step <= 10; ++step) {
        for (const bool death : {true, false}) {
            SCOPED_TRACE(fmt::format("step {} after a {}", step, death ? "death" : "restart of the game"));
            FreshGameAfter(step == 10 ? 7 : step - 1);
            // What the steps before would have left in hand.
            if (step == 5 || step >= 9) EquipInHand("Axe Stone");
            if (step == 7) EquipInHand("PickaxeStone");
            if (step == 10) {
                PlayStep(8);
                PlayStep(9);
                ASSERT_EQ(Progress().CompletedStep(), 9);
            }
            RunFrames(2);
            DoWhatTheScreenSays();
            if (death) {
                Models().playerHealthModel->SetHealth(0);
                RunSeconds(1.5);
                TapOnTheDeathScreen("Restart");
                RunFrames(3);
                ASSERT_FALSE(Views().IsShow(ViewConfigID::Death));
            } else {
                Restart();
            }
            PlayStep(step);
            ASSERT_EQ(Progress().CompletedStep(), step);
        }
    }
}

} // namespace
} // namespace Tolvan
