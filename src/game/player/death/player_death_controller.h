// Watches the player's health, and at 0 pauses the game and shows the death screen until the player restarts or is
// resurrected.
#pragma once

#include "game/framework/controllers/controller_base.h"
#include "game/player/death/death_view.h"

namespace Tolvan {

class PlayerDeathController final : public ControllerBase {
public:
    // While it is shown.
    Ref<DeathView> deathView;

private:
    void Enabled() override;
    void Disabled() override { healthSubscription.Clear(); }

    void HealthChanged();
    void ShowDeathView();
    void Forget();

    void Restart();
    void ResurrectByVideo();
    void ResurrectByCoins();
    void Resurrect();
    // Hides the screen, lets time run again and fills health, food and water. Mana and stamina stay as they are.
    void Revive();

    Subscriptions healthSubscription;
    Subscriptions viewSubscriptions;
};

} // namespace Tolvan
