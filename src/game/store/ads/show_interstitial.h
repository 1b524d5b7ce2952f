// When an interstitial is shown: as the main menu opens, once the tutorial is complete, never after a real-money
// purchase, and only after a first wait and then a longer one between adverts. Both waits count unscaled time, so time
// in the menus counts too, and they begin again with each run of the game.
#pragma once

#include "engine/core/listener.h"
#include "game/framework/controllers/controller_base.h"

namespace Tolvan {

class ShowInterstitialModel final : public Component {
public:
    float firstShowDelaySec = 180;
    float delayBetweenShowsSec = 600;
};

class ShowInterstitialController final : public ControllerBase {
    void Enabled() override;
    void Disabled() override;

    void TutorialCompleteChanged();
    void Init();
    void MainMenuShown();

    double showAfterTime = 0;
    Subscriptions subscriptions;
};

} // namespace Tolvan
