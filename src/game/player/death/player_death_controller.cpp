/*
 * Leads the player from death back into play. When health turns up empty, the game is paused under
 * the Death source and the death view opens; its buttons lead to a restart or to a resurrection
 * paid by video or coins. Each way that succeeds goes through Revive first and ends by raising the
 * death model's event. The deathView reference marks whether the screen is up: ShowDeathView sets
 * it, and the view's hide event clears it.
 */
#include "game/player/death/player_death_controller.h"

#include "game/framework/game_pause_model.h"
#include "game/framework/general_sounds.h"
#include "game/framework/models_holder.h"
#include "game/framework/views/views_system.h"
#include "game/player/bars/bar_models.h"
#include "game/player/damage/player_damageable.h"
#include "game/player/death/player_death_model.h"
#include "game/player/movement/player_abilities.h"
#include "game/store/purchases_model.h"
#include "game/store/store_data_view_controller.h"
#include "game/world/scenes/scene_transition_model.h"

namespace Tolvan {

void PlayerDeathController::Enabled() {
    healthSubscription.Add(Models().playerHealthModel->OnChanged, this, &PlayerDeathController::HealthChanged);
    // Health may already be 0 at this point, as in a loaded game, and then no change would come to
    // report it.
    HealthChanged();
}

void PlayerDeathController::HealthChanged() {
    if (!Models().playerHealthModel->IsEmpty()) return;
    Models().gamePauseModel->Pause(GamePauseSource::Death);
    ShowDeathView();
    Models().generalSoundsModel->PlaySound(Models().generalSoundsModel->sounds.lose);
}

void PlayerDeathController::ShowDeathView() {
    // Health can change again while the screen is up; without this a second view would open and
    // its buttons would be subscribed twice.
    if (deathView) return;
    deathView = Views().Show<DeathView>(ViewConfigID::Death);
    viewSubscriptions.Add(deathView->OnRestartButton, this, &PlayerDeathController::Restart);
    viewSubscriptions.Add(deathView->OnResurectVideoButton, this, &PlayerDeathController::ResurrectByVideo);
    viewSubscriptions.Add(deathView->OnResurectCoinsButton, this, &PlayerDeathController::ResurrectByCoins);
    // Clearing hangs on the view's own event and not on Revive, so the reference is dropped
    // whoever hides the screen, and the next death can open a new one.
    viewSubscriptions.Add(deathView->OnHide, this, [this](IView&) { Forget(); });
}

void PlayerDeathController::Forget() {
    viewSubscriptions.Clear();
    deathView = nullptr;
}

void PlayerDeathController::Revive() {
    Views().Hide(deathView);
    Models().gamePauseModel->Unpause(GamePauseSource::Death);
    // If this raises OnChanged, HealthChanged finds health no longer empty and returns, so the
    // screen does not reopen.
    Models().playerHealthModel->ResetHealth();
    Models().playerFoodModel->ResetFood();
    Models().playerWaterModel->ResetWater();
}

void PlayerDeathController::Restart() {
    Revive();
    const PlayerDeathModel& death = *Models().playerDeathModel;
    const SceneTransitionModel& scenes = *Models().sceneTransitionModel;
    // In the default scene the player only has to be moved; from any other, that scene has to be
    // loaded.
    if (scenes.CurrentSceneIndex() == scenes.DefaultSceneIndex())
        PlayerLocomotion().SetPositionAndRotation(death.RestartPlayerPosition(), Quat{1, 0, 0, 0});
    else
        scenes.TransitScene(scenes.DefaultSceneIndex(), "");
    // Comes last, so the listeners that take the penalties find the player already revived.
    death.Restart();
}

void PlayerDeathController::ResurrectByVideo() {
    Models().purchasesModel->MakePurchase(PurchaseId::ResurrectVideo,
                                          [self = Ref<PlayerDeathController>(this)](bool success, const auto&) {
                                              // The result may arrive after this controller has
                                              // gone, so the callback holds a Ref and tests it. A
                                              // failed purchase leaves the death screen and the
                                              // unused video as they were.
                                              if (!success || !self) return;
                                              // Set before Resurrect, so that listeners to
                                              // OnResurrect already see the video as used.
                                              Models().playerDeathModel->SetVideoResurrectUsed(true);
                                              self->Resurrect();
                                          });
}

void PlayerDeathController::ResurrectByCoins() {
    const PurchasesModel& purchases = *Models().purchasesModel;
    if (!purchases.IsCanMakePurchase(PurchaseId::ResurrectCoins)) {
        // Nothing is hidden or revived here: the death screen stays, and the player can press the
        // button again after a visit to the store.
        Views().Show(ViewConfigID::Store, nullptr, StoreDataViewController(std::string(coinsStoreTab)));
        return;
    }
    purchases.MakePurchase(PurchaseId::ResurrectCoins,
                           [self = Ref<PlayerDeathController>(this)](bool success, const auto&) {
                               if (success && self) self->Resurrect();
                           });
}

void PlayerDeathController::Resurrect() {
    Revive();
    const PlayerDeathModel& death = *Models().playerDeathModel;
    // The time runs in game time, which Revive has just released from the death pause. With the
    // default, the player cannot be hurt for 3 seconds.
    Models().playerGO->FindBelow<PlayerDamageable>()->SetInvulnerability(death.ResurectInvulnerabilityTime());
    death.Resurect();
}

} // namespace Tolvan
