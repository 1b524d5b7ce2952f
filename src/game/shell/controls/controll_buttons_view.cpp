/*
 * Keeps the control buttons in step with the player. Show subscribes to the stamina model, the
 * water detector and the equipped weapon's collection, then refreshes stamina, jump and attack
 * once. After that each event redraws its own part from current values, so the refresh methods
 * need no arguments.
 */
#include "game/shell/controls/controll_buttons_view.h"

#include "game/framework/models_holder.h"
#include "game/player/bars/bar_models.h"
#include "game/world/spawners/player_inventory.h"
#include "game/world/water/water_detector.h"

namespace Tolvan {

void ControllButtonsViewController::Show() {
    using Self = ControllButtonsViewController;
    View().GetNode().MakeFirstSibling();
    subscriptions.Add(Models().playerStaminaModel->OnChanged, this, &Self::RefreshStamina);
    subscriptions.Add(Models().playerStaminaModel->OnIsRunningChanged, this, &Self::RefreshRunColor);
    subscriptions.Add(Models().playerWaterDetector->OnIsSwimChanged, this, &Self::RefreshJumpButton);
    const Inventory* inventory = FindPlayerInventory();
    // Null when there is no inventory or no such collection; the attack button then keeps its
    // bare-hand look.
    equippedWeaponCollection = inventory ? inventory->GetItemCollection("EquippedWeapon") : nullptr;
    if (equippedWeaponCollection)
        subscriptions.Add(equippedWeaponCollection->OnUpdate, this, &Self::RefreshAttackButton);
    RefreshStamina();
    RefreshJumpButton();
    RefreshAttackButton();
}

void ControllButtonsViewController::RefreshStamina() const {
    const PlayerStaminaModel& model = *Models().playerStaminaModel;
    View().staminaFillImage->SetFillAmount(model.Stamina() / model.FullStamina());
}

void ControllButtonsViewController::RefreshRunColor() const {
    const ControllButtonsView& buttons = View();
    const bool isRunning = Models().playerStaminaModel->IsRuning();
    const Color color = isRunning ? buttons.activeRunButtonColor : buttons.inactiveRunButtonColor;
    buttons.staminaFillImage->SetColor(color);
    buttons.runButtonImage->SetColor(color);
}

// Both jump components follow one flag, so the button does not look usable while its virtual
// counterpart is off.
void ControllButtonsViewController::RefreshJumpButton() const {
    const bool canJump = !Models().playerWaterDetector->IsSwim();
    View().jumpButton->SetInteractable(canJump);
    View().jumpVirtualButton->SetEnabled(canJump);
}

void ControllButtonsViewController::RefreshAttackButton() const {
    const AttackButtonView& button = *View().attackButtonView;
    // Guards front() below, which needs at least one stack.
    const bool armed = equippedWeaponCollection && !equippedWeaponCollection->IsEmpty();
    const Item* weapon = armed ? &equippedWeaponCollection->Stacks().front().item : nullptr;
    button.weaponIconImage->sprite = weapon ? weapon->Get<Sprite>("Icon") : button.defaultIcon;
    button.weaponIconImage->SetColor(weapon ? Colors::white : button.defaultIconColor);

    const float* durability = weapon ? weapon->Find<float>("Durability") : nullptr;
    const float* durabilityMax = weapon ? weapon->Find<float>("DurabilityMax") : nullptr;
    // A durability of 30 out of 120 fills a quarter of the image; a bare hand, or a weapon lacking
    // either property, shows it full.
    button.durabilityFillImage->SetFillAmount(durability && durabilityMax ? *durability / *durabilityMax : 1);
}

} // namespace Tolvan
