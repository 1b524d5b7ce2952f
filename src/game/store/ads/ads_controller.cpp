/*
 * Serves the game's banners, interstitials and rewarded adverts from two networks, the first being
 * preferred when both have one loaded. While enabled, it plugs its methods into the hooks of
 * AdsModel, through which the rest of the game asks for adverts. Loading starts on creation,
 * repeats after an advert is closed or completed, and is retried after a delay when it fails. A
 * rewarded request stores one callback, which is answered by WaitRewarded() for the first network
 * and by the show handlers for the second.
 */
#include "game/store/ads/ads_controller.h"

#include "engine/core/enum_names.h"
#include "engine/core/log.h"
#include "game/framework/models_holder.h"
#include "game/store/ads_model.h"

namespace Tolvan {
namespace {

const AdsModel& Ads() {
    return *Models().adsModel;
}

} // namespace

void AdsController::Created() {
    InitializeFirstNetwork();
    InitializeSecondNetwork();
}

// The hooks capture this controller, so Disabled() has to empty the same six; a hook added here
// needs its line there.
void AdsController::Enabled() {
    AdsModel& ads = *Models().adsModel;
    ads.OnShowBanner = [this] { ShowBanner(); };
    ads.OnHideBanner = [this] { HideBanner(); };
    ads.OnIsInterstitialLoaded = [this] { return IsInterstitialLoaded(); };
    ads.OnShowInterstitial = [this] { ShowInterstitial(); };
    ads.OnIsRewardedLoaded = [this] { return IsRewardedLoaded(); };
    ads.OnShowRewarded = [this](std::function<void(bool)> callback) { ShowRewarded(std::move(callback)); };
}

void AdsController::Disabled() {
    AdsModel& ads = *Models().adsModel;
    ads.OnShowBanner = nullptr;
    ads.OnHideBanner = nullptr;
    ads.OnIsInterstitialLoaded = nullptr;
    ads.OnShowInterstitial = nullptr;
    ads.OnIsRewardedLoaded = nullptr;
    ads.OnShowRewarded = nullptr;
}

// The first network's handlers only take note, so that the retries start here, in the main loop.
void AdsController::Frame() {
    // Reading the flag also clears it, so one failure schedules one retry and not one in every
    // frame.
    if (std::exchange(interstitialFailedToLoad, false))
        RetryLater(loadInterstitialRoutine, &AdsController::CreateLoadInterstitial);
    if (std::exchange(rewardedFailedToLoad, false)) RetryLater(loadRewardedRoutine, &AdsController::CreateLoadRewarded);
}

void AdsController::RetryLater(RoutineHandle& retry, void (AdsController::*load)()) {
    // Each kind of advert has its own handle. Stopping the earlier wait means that several
    // failures in a row still lead to a single load, counted from the last of them.
    retry.Stop();
    retry = StartRoutine(LoadAfterDelay(load));
}

Routine AdsController::LoadAfterDelay(void (AdsController::*load)()) {
    // Counted in real time, not game time.
    co_await RealSeconds(loadAfterFailedDelay);
    (this->*load)();
}

void AdsController::InitializeFirstNetwork() {
    // The result is not used: the first loads are requested right away, without waiting for it.
    BeaconAds::Initialize([](bool /*started*/) {});
    CreateLoadInterstitial();
    CreateLoadRewarded();
}

void AdsController::InitializeSecondNetwork() {
    // This object is passed as the listener, so the network's On... methods below are called on
    // it. Loading waits for OnInitializationComplete().
    HarbourAds::Initialize(Ads().SecondNetworkGameId(), Ads().SecondNetworkTestMode(), this);
}

void AdsController::CreateLoadInterstitial() {
    // A new advert object is made for each load, so the handlers have to be added again each time.
    interstitial = std::make_unique<InterstitialAd>(Ads().FirstNetworkInterstitialId());
    interstitial->OnAdLoaded.Add(this, [] { Ads().InterstitialLoaded(); });
    interstitial->OnAdFailedToLoad.Add(this, [this] { interstitialFailedToLoad = true; });
    interstitial->OnAdFailedToShow.Add(this, [this] { interstitialFailedToLoad = true; });
    interstitial->OnAdClosed.Add(this, &AdsController::CreateLoadInterstitial);
    // Comes last, so that the handlers are in place before any outcome can arrive.
    interstitial->LoadAd({});
}

void AdsController::CreateLoadRewarded() {
    rewardedAd = std::make_unique<RewardedAd>(Ads().FirstNetworkRewardedId());
    rewardedAd->OnAdLoaded.Add(this, [] { Ads().RewardedLoaded(); });
    rewardedAd->OnAdFailedToLoad.Add(this, [this] { rewardedFailedToLoad = true; });
    // An advert that could not be shown counts as no reward, and a new one is loaded after the
    // delay.
    rewardedAd->OnAdFailedToShow.Add(this, [this] {
        RecordRewardedResult(false);
        rewardedFailedToLoad = true;
    });
    rewardedAd->OnAdClosed.Add(this, [this] {
        RecordRewardedResult(false);
        CreateLoadRewarded();
    });
    // The only handler here that reports a reward as earned.
    rewardedAd->OnUserEarnedReward.Add(this, [this] { RecordRewardedResult(true); });
    rewardedAd->LoadAd({});
}

void AdsController::LoadSecondNetworkRewarded() {
    HarbourAds::Load(Ads().SecondNetworkRewardedId(), this);
}

void AdsController::LoadSecondNetworkInterstitial() {
    HarbourAds::Load(Ads().SecondNetworkInterstitialId(), this);
}

// Makes the first requests to the second network; later ones follow a finished show or a failure.
void AdsController::OnInitializationComplete() {
    LoadSecondNetworkRewarded();
    LoadSecondNetworkInterstitial();
}

void AdsController::OnInitializationFailed(HarbourAdsInitializationError error, std::string_view message) {
    // Only logged: no adverts are requested from this network, and the first one goes on alone.
    Log::Error("the second advert network did not start: {} - {}", EnumName(error), message);
}

void AdsController::OnAdvertLoaded(std::string_view placementId) {
    // Both kinds report here and are told apart by placement. These flags are all that the loaded
    // checks know of the second network.
    if (placementId == Ads().SecondNetworkRewardedId()) isSecondNetworkRewardedLoaded = true;
    if (placementId == Ads().SecondNetworkInterstitialId()) isSecondNetworkInterstitialLoaded = true;
}

void AdsController::OnAdvertFailedToLoad(std::string_view placementId, HarbourAdsLoadError /*error*/,
                                         std::string_view /*message*/) {
    if (placementId == Ads().SecondNetworkRewardedId()) {
        isSecondNetworkRewardedLoaded = false;
        // Starts the retry directly, where the first network's handlers leave a flag for Frame().
        RetryLater(loadSecondNetworkRewardedRoutine, &AdsController::LoadSecondNetworkRewarded);
    }
    if (placementId == Ads().SecondNetworkInterstitialId()) {
        isSecondNetworkInterstitialLoaded = false;
        RetryLater(loadSecondNetworkInterstitialRoutine, &AdsController::LoadSecondNetworkInterstitial);
    }
}

void AdsController::OnShowFailure(std::string_view placementId, HarbourAdsShowError /*error*/,
                                  std::string_view message) {
    // The callback is moved out before it is called, so one request is answered once, and the
    // member is already empty while the callback runs.
    if (placementId == Ads().SecondNetworkRewardedId() && rewardedCallbac) std::exchange(rewardedCallbac, {})(false);
    // A failed show is handled like a failed load: the flag is cleared and a retry is scheduled.
    // The error passed on is a placeholder that the other method ignores.
    OnAdvertFailedToLoad(placementId, HarbourAdsLoadError::Unknown, message);
}

void AdsController::OnShowComplete(std::string_view placementId, HarbourAdsShowCompletionState state) {
    if (placementId == Ads().SecondNetworkRewardedId()) {
        // Only a fully completed advert earns the reward; any other state answers false.
        if (rewardedCallbac) std::exchange(rewardedCallbac, {})(state == HarbourAdsShowCompletionState::Completed);
        isSecondNetworkRewardedLoaded = false;
        LoadSecondNetworkRewarded();
    }
    if (placementId == Ads().SecondNetworkInterstitialId()) {
        // The shown advert is used up, so the flag stays false until OnAdvertLoaded() reports the
        // next one.
        isSecondNetworkInterstitialLoaded = false;
        LoadSecondNetworkInterstitial();
    }
}

void AdsController::ShowBanner() {
    // Takes down an earlier banner first, so repeated calls never leave two.
    HideBanner();
    bannerView = std::make_unique<BannerView>(Ads().FirstNetworkBannerId(), AdSize::SmartBanner, AdPosition::Bottom);
    bannerView->LoadAd({});
}

void AdsController::HideBanner() {
    // Hiding with no banner up is normal: the settings window asks for it each time it closes.
    if (!bannerView) return;
    bannerView->Hide();
    bannerView.reset();
}

bool AdsController::IsInterstitialLoaded() const {
    return IsFirstNetworkInterstitialLoaded() || isSecondNetworkInterstitialLoaded;
}

void AdsController::ShowInterstitial() {
    // The same order of preference as in ShowRewarded(). With nothing loaded the call does
    // nothing.
    if (IsFirstNetworkInterstitialLoaded())
        interstitial->Show();
    else if (isSecondNetworkInterstitialLoaded)
        HarbourAds::Show(Ads().SecondNetworkInterstitialId(), this);
}

bool AdsController::IsRewardedLoaded() const {
    return IsFirstNetworkRewardedLoaded() || isSecondNetworkRewardedLoaded;
}

void AdsController::ShowRewarded(std::function<void(bool)> callback) {
    // Stored before either network is asked to show, because their handlers and the waiting
    // routine look for it here.
    rewardedCallbac = std::move(callback);
    if (IsFirstNetworkRewardedLoaded()) {
        // An outcome left from an earlier advert would end the new wait at once and answer with
        // the old result.
        rewardedResult.reset();
        rewardedWaitRoutine.Stop();
        // For this network the wait is already running when the advert opens. The second network
        // needs none, as its show handlers call the callback themselves.
        rewardedWaitRoutine = StartRoutine(WaitRewarded());
        rewardedAd->Show();
    } else if (isSecondNetworkRewardedLoaded) {
        HarbourAds::Show(Ads().SecondNetworkRewardedId(), this);
    }
}

// The first network's outcome reaches the caller from here, in the main loop, and not from inside its handlers.
Routine AdsController::WaitRewarded() {
    // Holds until one of the first network's handlers has left an outcome, be it a reward, a close
    // or a failed show.
    co_await Until([this] { return rewardedResult.has_value(); });
    const bool earned = rewardedResult.value_or(false);
    // Taken out of the member before the call, as in OnShowFailure(). An empty callback is
    // skipped.
    if (std::function<void(bool)> callback = std::exchange(rewardedCallbac, {})) callback(earned);
    rewardedResult.reset();
}

} // namespace Tolvan
