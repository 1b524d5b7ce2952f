// What each cursor does when it is pressed or the touch pad is tapped, and the record that it is shown with: the thing
// that is aimed at.
#pragma once

#include "game/framework/models_holder.h"
#include "game/framework/views/view_controller.h"
#include "game/player/cursors/cursor_views.h"
#include "game/player/cursors/interaction_cursors_model.h"
#include "game/world/puzzles/item_gates.h"

#include <array>

namespace Tolvan {

template <InteractionObjectID Kind>
struct CursorData : IDataViewController {
    static constexpr InteractionObjectID kind = Kind;

    CursorData() = default;
    explicit CursorData(InteractionObject* object) : interactionObject(object) {}

    Ref<InteractionObject> interactionObject;
};

using PickupCursorDataViewController = CursorData<InteractionObjectID::Pickup>;
using LootCursorDataViewController = CursorData<InteractionObjectID::Loot>;
using DungeonEntranceCursorDataViewController = CursorData<InteractionObjectID::DungeonEntrance>;
using SwitchCursorDataViewController = CursorData<InteractionObjectID::PuzzleSwitch>;
using ActivateByItemsCursorDataViewController = CursorData<InteractionObjectID::ActivateByItems>;

// The shape of every cursor that acts: a press on it and a tap on the touch pad do the same one thing, for as long as
// it is shown.
template <class D>
class ActingCursorViewController : public ViewControllerBase<InteractCursorView, D> {
protected:
    virtual void Act() = 0;

private:
    void Show() final {
        this->View().ShowLook(D::kind);
        this->subscriptions.Add(this->View().OnPointerDown, this, &ActingCursorViewController::Act);
        this->subscriptions.Add(Models().interactionCursorsModel->OnInteractionTap, this,
                                &ActingCursorViewController::Act);
    }

    void Hide() final {}
};

// Takes what lies there, through the interactable on it or above it.
class PickupCursorViewController final : public ActingCursorViewController<PickupCursorDataViewController> {
    void Act() override;
};

// Opens a container in the loot window, refilled first if its time has come.
class LootCursorViewController final : public ActingCursorViewController<LootCursorDataViewController> {
public:
    // In seconds of real time: so soon after a kill, the tap was still meant for the fight.
    static constexpr double afterKillPause = 0.5;

private:
    void Act() override;
};

// Throws the lever or presses the plate that is aimed at.
class SwitchCursorViewController final : public ActingCursorViewController<SwitchCursorDataViewController> {
    void Act() override;
};

// Shows what a gate asks for against what the player holds, and opens it when all of it is there.
class ActivateByItemsCursorViewController final
    : public ViewControllerBase<ActivateByItemsCursorView, ActivateByItemsCursorDataViewController> {
private:
    void Show() override;
    void Hide() override {}

    void Act() const;
    void RefreshIngredients() const;

    Ref<ActivateByItems> gate;
};

// Only tells: how long until the dungeon behind the door is fresh again, or that nothing lies behind it yet.
class DungeonEntranceCursorViewController final
    : public ViewControllerBase<DungeonEntranceCursorView, DungeonEntranceCursorDataViewController> {
private:
    void Show() override;
    void Hide() override {}
    void Frame() override;

    void StopTimer();
    void ShowTimeLeft();

    int dungeonSceneIndex = -1;
    bool timerRuns = false;
    long long shownSeconds = -1;
    // Room for "hh:mm:ss" of any number of hours.
    std::array<char, 32> text{};
};

} // namespace Tolvan
