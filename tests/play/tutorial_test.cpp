// The tutorial played by touch on the real island, knowing only what the screen shows: a tap where the hand points, a
// drag along the drag hint, a walk to the pointer and a blow, a pick or a tap at what it points out.
#include "engine/core/local_clock.h"
#include "game/guidance/pointers_view.h"
#include "game/guidance/world_targets.h"
#include "game/inventory/loot/loot_inventory_view.h"
#include "game/player/bars/bar_models.h"
#include "game/player/cursors/cursor_views.h"
#include "game/player/death/death_view.h"
#include "game/shell/widgets/button_view.h"
#include "game/tutorial/hints/tutorial_messages_view.h"
#include "game/tutorial/tutorial_controller.h"
#include "game/tutorial/tutorial_model.h"
#include "game/world/enemies/enemy_health.h"
#include "kits/character/first_person_view.h"
#include "stage/walker.h"
#include "support/fingers.h"
#include "support/hud.h"
#include "support/items.h"
#include "support/screen_test.h"

namespace Tolvan {
namespace {

const LocalTime noon = LocalTime::FromDate(2026, 6, 1).PlusHours(12);

class TutorialByTouchTest : public GameTest {
protected:
    TutorialByTouchTest() {
        LocalClock::Set(noon);
        Models().TutorialModel->SetCompletedStep(1);
        SetTutorialRuns(true);
        Restart();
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

    static void WalkTo(Vec3 place, float stopShort) {
        const Vec2 from{Player().Position().x, Player().Position().z};
        const Vec2 to{place.x, place.z};
        if (glm::distance(from, to) <= stopShort) return;
        Walker walker({from, to - glm::normalize(to - from) * stopShort});
        for (int frame = 0; frame < 60 * 50 && walker.Steer(); ++frame) RunFrames();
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
        case WorldTargetType::Stone:
            WalkTo(thing.Position(), 1.8f);
            Strike(thing, target.Type() == WorldTargetType::Palm ? 1.0f : 0.4f);
            break;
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
            WalkTo(thing.Position(), 2.0f);
            Aim(thing.Position() + Axis::up * 0.3f);
            UseAimed();
            break;
        default: Fail("the tutorial points at no such thing");
        }
    }

    // One thing that the screen asks for.
    static void DoWhatTheScreenSays() {
        TutorialMessagesView* bubble = Bubble();
        if (bubble && bubble->pointer->GetNode().IsActiveInTree()) {
            // Placing looks at the ground ahead, where the piece goes.
            if (Views().IsShow(ViewConfigID::PlaceBuilding)) {
                View().SetPitch(40);
                RunFrames(3);
            }
            Tap(bubble->pointer->ScreenPosition());
            RunFrames(3);
            return;
        }
        if (bubble && bubble->dragPointer->GetNode().IsActiveInTree()) {
            const Vec2 start = bubble->dragPointer->ScreenPosition();
            RunSeconds(2.25);
            const Vec2 end = bubble->dragPointer->ScreenPosition();
            Finger().Press(start).MoveTo(start + (end - start) * 0.1f, 2).MoveTo(end, 10).Lift();
            RunFrames(3);
            return;
        }
        if (bubble && bubble->bubble->GetNode().IsActiveInTree()) {
            RunSeconds(1.1);
            Finger().Press(Hud::Pad()).Lift();
            RunSeconds(1.1);
            return;
        }
        if (WorldTarget* target = Pointed()) return FollowTheWorldPointer(*target);
        RunFrames(5);
    }

    // Until the tutorial has gone past the step, or a limit of moves.
    static void PlayStep(int step) {
        for (int move = 0; move < 80 && Progress().CompletedStep() < step; ++move) {
            DoWhatTheScreenSays();
            if (Models().playerHealthModel->Health() < 40) Models().playerHealthModel->ResetHealth();
        }
    }
};

TEST_F(TutorialByTouchTest, EveryStepIsPlayedByTouchToTheEndOfTheTutorial) {
    for (int step = 2; step <= 10; ++step) {
        SCOPED_TRACE(step);
        PlayStep(step);
        ASSERT_EQ(Progress().CompletedStep(), step);
    }
    EXPECT_TRUE(Progress().IsTutorialComplete());
}

} // namespace
} // namespace Tolvan
