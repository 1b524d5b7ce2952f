/*
 * Each frame turns the run button and the end of movement into the model's running flag, then
 * spends or restores stamina by that flag. Speed follows through the subscription made in Enabled,
 * so code here sets the flag and not the speed.
 */
#include "game/player/bars/stamina_controller.h"

#include "engine/core/time.h"
#include "game/framework/models_holder.h"
#include "game/player/bars/bar_models.h"
#include "game/player/movement/player_abilities.h"

namespace Tolvan {

void StaminaController::Enabled() {
    playerInput = Models().playerGO->Get<PlayerInput>();
    characterLocomotion = PlayerLocomotion();
    subscriptions.Add(Models().playerStaminaModel->OnIsRunningChanged, this,
                      [] { SetSpeedChange(AbilityIndex::Run, Models().playerStaminaModel->IsRuning()); });
}

void StaminaController::Frame() {
    PlayerStaminaModel& model = *Models().playerStaminaModel;
    const bool moving = characterLocomotion->IsMoving();
    // Coming to a halt wins over the button: a press in that same frame is dropped.
    if (movingLastFrame && !moving)
        model.SetIsRuning(false);
    else if (playerInput->WentDown(runButtonName))
        model.SetIsRuning(!model.IsRuning());

    // Running may be switched on while standing still, and stamina then comes back instead of
    // being spent.
    if (model.IsRuning() && moving) {
        model.SetStamina(model.Stamina() - model.RunConsumptionSpeed() * Time::Delta());
        if (model.Stamina() <= 0) model.SetIsRuning(false);
    } else if (!model.IsFull()) {
        model.SetStamina(model.Stamina() + model.RestoreSpeed() * Time::Delta());
    }
    movingLastFrame = moving;
}

} // namespace Tolvan
