/*
 * Two controllers share one saved flag here. The activating one watches the equipped weapon
 * collection and shows the view for a ranged weapon; the view's own one waits for "Fire3" to be
 * held, sets the flag and hides the view. The flag is read both before subscribing and on each
 * update, because the subscription stays in place after the lesson is done.
 */
#include "game/tutorial/bow/bow_tutorial.h"

#include "game/framework/models_holder.h"
#include "game/framework/views/views_system.h"
#include "game/tutorial/tutorial_model.h"
#include "game/world/spawners/player_inventory.h"
#include "kits/inventory/inventory.h"

namespace Tolvan {

void BowTutorialViewController::Show() {
    playerInput = Models().playerGO->Get<PlayerInput>();
    lesson = StartRoutine(WaitForScreenTap());
}

Routine BowTutorialViewController::WaitForScreenTap() {
    co_await Until([this] { return playerInput->IsHeld("Fire3"); });
    co_await Seconds(closeDelay);
    FinishBowTutorial();
}

void BowTutorialViewController::FinishBowTutorial() const {
    Models().TutorialModel->SetIsBowTutorialComplete(true);
    Views().Hide(View());
}

// A frame later, so that the saved flag has been read.
void ActivateBowTutorialController::Enabled() {
    StartRoutine(TryStartBowTutorial());
}

Routine ActivateBowTutorialController::TryStartBowTutorial() {
    co_await NextFrame();
    if (Models().TutorialModel->IsBowTutorialComplete()) co_return;
    const Inventory* inventory = FindPlayerInventory();
    equippedWeaponCollection = inventory ? inventory->GetSlotCollection("EquippedWeapon") : nullptr;
    if (equippedWeaponCollection)
        subscriptions.Add(equippedWeaponCollection->OnUpdate, this,
                          &ActivateBowTutorialController::OnWeaponItemCollectionUpdate);
}

// Each weapon taken in hand while the lesson is still owed shows one more, and the one tap closes them all.
void ActivateBowTutorialController::OnWeaponItemCollectionUpdate() {
    if (Models().TutorialModel->IsBowTutorialComplete()) return;
    const std::span<const ItemStack> stacks = equippedWeaponCollection->Stacks();
    const ItemDefinition* weapon = stacks.empty() ? nullptr : &stacks.front().item.Definition();
    // The exchange stores the new weapon even when the method then returns. An emptied hand stores
    // null, so bow, nothing, bow counts as two new weapons, while bow, bow counts as one.
    if (std::exchange(lastWeapon, weapon) == weapon || !weapon) return;
    if (weapon->category && weapon->category->name == "RangedWeapon") Views().Show(ViewConfigID::BowTutorial);
}

} // namespace Tolvan
