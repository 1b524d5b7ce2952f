// Drives both advert networks, and answers for them through AdsModel while it is switched on. Interstitials and
// rewarded adverts come from the first network when it has one ready, and otherwise from the second; only the first
// serves banners. A failed load is tried again 30 s of real time later, without end.
#pragma once

#include "game/framework/controllers/controller_base.h"
#include "kits/services/beacon_ads.h"
#include "kits/services/harbour_ads.h"

#include <memory>
#include <optional>

namespace Tolvan {

class AdsController final : public ControllerBase,
                            public IHarbourAdsInitializationListener,
                            public IHarbourAdsLoadListener,
                            public IHarbourAdsShowListener {
public:
    static constexpr float loadAfterFailedDelay = 30;

    void OnInitializationComplete() override;
    void OnInitializationFailed(HarbourAdsInitializationError error, std::string_view message) override;
    void OnAdvertLoaded(std::string_view placementId) override;
    void OnAdvertFailedToLoad(std::string_view placementId, HarbourAdsLoadError error,
                              std::string_view message) override;
    void OnShowFailure(std::string_view placementId, HarbourAdsShowError error, std::string_view message) override;
    void OnShowStart(std::string_view /*placementId*/) override {}
    void OnShowClick(std::string_view /*placementId*/) override {}
    void OnShowComplete(std::string_view placementId, HarbourAdsShowCompletionState state) override;

private:
    // The networks start once, however often the controller is switched on.
    void Created() override;
    void Enabled() override;
    void Disabled() override;
    void Frame() override;

    void InitializeFirstNetwork();
    void InitializeSecondNetwork();

    void CreateLoadInterstitial();
    void CreateLoadRewarded();
    void LoadSecondNetworkRewarded();
    void LoadSecondNetworkInterstitial();

    // Stops the one that is waiting, if any.
    void RetryLater(RoutineHandle& retry, void (AdsController::*load)());
    Routine LoadAfterDelay(void (AdsController::*load)());

    void ShowBanner();
    void HideBanner();
    bool IsInterstitialLoaded() const;
    void ShowInterstitial();
    bool IsRewardedLoaded() const;
    void ShowRewarded(std::function<void(bool)> callback);
    Routine WaitRewarded();

    bool IsFirstNetworkInterstitialLoaded() const { return interstitial && interstitial->IsLoaded(); }
    bool IsFirstNetworkRewardedLoaded() const { return rewardedAd && rewardedAd->IsLoaded(); }
    void RecordRewardedResult(bool earned) {
        if (!rewardedResult) rewardedResult = earned;
    }

    std::unique_ptr<BannerView> bannerView;
    std::unique_ptr<InterstitialAd> interstitial;
    std::unique_ptr<RewardedAd> rewardedAd;
    std::function<void(bool)> rewardedCallbac;
    std::optional<bool> rewardedResult;
    bool interstitialFailedToLoad = false;
    bool rewardedFailedToLoad = false;
    RoutineHandle rewardedWaitRoutine;
    RoutineHandle loadInterstitialRoutine;
    RoutineHandle loadRewardedRoutine;
    RoutineHandle loadSecondNetworkRewardedRoutine;
    RoutineHandle loadSecondNetworkInterstitialRoutine;
    bool isSecondNetworkInterstitialLoaded = false;
    bool isSecondNetworkRewardedLoaded = false;
};

} // namespace Tolvan
