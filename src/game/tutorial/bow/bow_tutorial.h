// The one-off lesson on shooting, shown the first time that a ranged weapon is equipped and never again once the
// player has tapped the screen to shoot. It stands apart from the tutorial's steps and may come before, among or
// after them.
#pragma once

#include "engine/core/routine.h"
#include "game/framework/controllers/controller_base.h"
#include "game/framework/views/view_controller.h"
#include "kits/character/player_input.h"

namespace Tolvan {

class ItemCollection;
class ItemDefinition;

class BowTutorialView final : public ViewBase {};

class BowTutorialViewController final : public ViewControllerBase<BowTutorialView> {
public:
    static constexpr double closeDelay = 0.5;

private:
    void Show() override;
    // The view is pooled, so a lesson hidden by anyone else must not close it later in another use.
    void Hide() override { lesson.Stop(); }

    Routine WaitForScreenTap();
    void FinishBowTutorial() const;

    Ref<PlayerInput> playerInput;
    RoutineHandle lesson;
};

class ActivateBowTutorialController final : public ControllerBase {
private:
    void Enabled() override;
    void Disabled() override { subscriptions.Clear(); }

    Routine TryStartBowTutorial();
    void OnWeaponItemCollectionUpdate();

    // Of the player's inventory, which outlives this controller's watch.
    ItemCollection* equippedWeaponCollection = nullptr;
    // What was first in the collection at its last change. A weapon that only wears, as a bow does with each shot, is
    // no new weapon in the hand.
    const ItemDefinition* lastWeapon = nullptr;
    Subscriptions subscriptions;
};

} // namespace Tolvan
