// The face of the adverts that the rest of the game sees. AdsController fills the handlers while it is switched on;
// without them a question answers false and a request does nothing.
#pragma once

#include "engine/core/component.h"
#include "engine/core/event.h"

#include <functional>

namespace Tolvan {

// Requests go in through the handlers, and news of finished loads goes out through the two events.
class AdsModel final : public Component {
public:
    std::string firstNetworkBannerId;
    std::string firstNetworkInterstitialId;
    std::string firstNetworkRewardedId;
    std::string firstNetworkBannerTestId;
    std::string firstNetworkInterstitialTestId;
    std::string firstNetworkRewardedTestId;
    // While true, the three id getters of the first network return the test ids. The second
    // network's flag swaps no id and is only passed on by its getter.
    bool firstNetworkTestMode = true;
    std::string secondNetworkAndroidGameId;
    std::string secondNetworkIOSGameId;
    std::string secondNetworkRewardedId = "Rewarded";
    std::string secondNetworkInterstitialId = "Interstitial";
    bool secondNetworkTestMode = true;

    // Each std::function holds one target, so assigning a handler replaces the one before it.
    std::function<void()> OnShowBanner;
    std::function<void()> OnHideBanner;
    std::function<bool()> OnIsInterstitialLoaded;
    std::function<void()> OnShowInterstitial;
    std::function<bool()> OnIsRewardedLoaded;
    // Answers true when the reward was earned.
    std::function<void(std::function<void(bool)>)> OnShowRewarded;

    void ShowBanner() const { Call(OnShowBanner); }
    void HideBanner() const { Call(OnHideBanner); }
    // Tested for a handler first, because calling an empty std::function throws.
    bool IsInterstitialLoaded() const { return OnIsInterstitialLoaded && OnIsInterstitialLoaded(); }
    void ShowInterstitial() const { Call(OnShowInterstitial); }
    bool IsRewardedLoaded() const { return OnIsRewardedLoaded && OnIsRewardedLoaded(); }
    // Without a handler the result callback is dropped uncalled, so a caller that waits for an
    // answer should ask IsRewardedLoaded first, as PurchasesController does before it marks an
    // advert as playing.
    void ShowRewarded(std::function<void(bool)> result) const {
        if (OnShowRewarded) OnShowRewarded(std::move(result));
    }

    // Only tells the listeners. No loaded flag is kept here, so IsInterstitialLoaded still asks
    // its handler.
    void InterstitialLoaded() const { OnInterstitialLoaded.Raise(); }
    void RewardedLoaded() const { OnRewardedLoaded.Raise(); }
    Event<> OnInterstitialLoaded;
    Event<> OnRewardedLoaded;

    // A reference into the model: it must not outlive the model, and one kept by a caller does not
    // follow a later change of the test flag.
    const std::string& FirstNetworkBannerId() const {
        return firstNetworkTestMode ? firstNetworkBannerTestId : firstNetworkBannerId;
    }
    const std::string& FirstNetworkInterstitialId() const {
        return firstNetworkTestMode ? firstNetworkInterstitialTestId : firstNetworkInterstitialId;
    }
    const std::string& FirstNetworkRewardedId() const {
        return firstNetworkTestMode ? firstNetworkRewardedTestId : firstNetworkRewardedId;
    }
    const std::string& SecondNetworkGameId() const { return secondNetworkAndroidGameId; }
    const std::string& SecondNetworkRewardedId() const { return secondNetworkRewardedId; }
    const std::string& SecondNetworkInterstitialId() const { return secondNetworkInterstitialId; }
    bool SecondNetworkTestMode() const { return secondNetworkTestMode; }

private:
    static void Call(const std::function<void()>& handler) {
        if (handler) handler();
    }
};

} // namespace Tolvan
