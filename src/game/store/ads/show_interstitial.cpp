/*
 * Waits for the tutorial to end, then sets a time threshold and tests it whenever the main menu
 * finishes showing. Enabled starts this at once or leaves it to the tutorial event. Both
 * subscriptions sit in one list, which Disabled clears, so switching on again begins the first
 * wait anew.
 */
#include "game/store/ads/show_interstitial.h"

#include "engine/core/time.h"
#include "game/framework/models_holder.h"
#include "game/framework/views/views_system.h"
#include "game/store/ads_model.h"
#include "game/store/purchases_model.h"
#include "game/tutorial/tutorial_model.h"

namespace Tolvan {

void ShowInterstitialController::Enabled() {
    if (Models().TutorialModel->IsTutorialComplete())
        Init();
    else
        subscriptions.Add(Models().TutorialModel->OnIsTutorialCompleteChanged, this,
                          &ShowInterstitialController::TutorialCompleteChanged);
}

void ShowInterstitialController::Disabled() {
    subscriptions.Clear();
}

void ShowInterstitialController::TutorialCompleteChanged() {
    if (!Models().TutorialModel->IsTutorialComplete()) return;
    // Removed before Init, so that a further raise cannot subscribe to the menu twice or restart
    // the first wait.
    Models().TutorialModel->OnIsTutorialCompleteChanged.Remove(this,
                                                               &ShowInterstitialController::TutorialCompleteChanged);
    Init();
}

void ShowInterstitialController::Init() {
    showAfterTime = Time::RealNow() + Models().showInterstitialModel->firstShowDelaySec;
    subscriptions.Add(
        Views().OnEndShow().AddListener(ViewConfigID::MainMenu, this, &ShowInterstitialController::MainMenuShown));
}

void ShowInterstitialController::MainMenuShown() {
    if (Models().purchasesModel->AnyRealMoneyPurchaseWasMade() || !Models().TutorialModel->IsTutorialComplete()) return;
    const AdsModel& ads = *Models().adsModel;
    // With no advert loaded the threshold stays as it is, so the next opening of the menu tries
    // again instead of waiting out another delay.
    if (Time::RealNow() > showAfterTime && ads.IsInterstitialLoaded()) {
        ads.ShowInterstitial();
        showAfterTime = Time::RealNow() + Models().showInterstitialModel->delayBetweenShowsSec;
    }
}

} // namespace Tolvan
