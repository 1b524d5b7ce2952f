#include "game/shell/controls/controll_buttons_view.h"

#include "game/framework/models_holder.h"
#include "game/player/bars/bar_models.h"
#include "game/world/water/water_detector.h"

namespace Tolvan {

void ControllButtonsViewController::Show() {
    using Self = ControllButtonsViewController;
    View().GetNode().MakeFirstSibling();
    subscriptions.Add(Models().playerStaminaModel->OnChanged, this, &Self::RefreshStamina);
    subscriptions.Add(Models().playerStaminaModel->OnIsRunningChanged, this, &Self::RefreshRunColor);
    subscriptions.Add(Models().playerWaterDetector->OnIsSwimChanged, this, &Self::RefreshJumpButton);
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

void ControllButtonsViewController::RefreshJumpButton() const {
    const bool canJump = !Models().playerWaterDetector->IsSwim();
    View().jumpButton->SetInteractable(canJump);
    View().jumpVirtualButton->SetEnabled(canJump);
}

void ControllButtonsViewController::RefreshAttackButton() const {
    const AttackButtonView& button = *View().attackButtonView;
    button.weaponIconImage->sprite = button.defaultIcon;
    button.durabilityFillImage->SetFillAmount(1);
}

} // namespace Tolvan
