#include "kits/services/beacon_ads.h"

#include "engine/core/node.h"
#include "engine/core/scene_tree.h"

namespace Tolvan {
namespace {

enum ErrorCode { internalError = 0, invalidRequest = 1, noFill = 3, notReady = 4, alreadyUsed = 5 };

// Where the work of an advert object runs. It is never resumed once that object is gone.
void Run(const Object& advert, Routine routine) {
    Component& host = BeaconAds::Running() ? *BeaconAds::Running() : SceneTree::Instance().Keeper();
    host.StartRoutineFor(advert, std::move(routine));
}

double LoadSeconds() {
    return BeaconAds::Running() ? BeaconAds::Running()->loadSeconds : 0;
}

// None if it can load.
std::optional<AdError> RefusalToLoad(const std::string& unit) {
    if (!BeaconAds::Running()) return AdError{internalError, "The network is not running."};
    if (unit.empty()) return AdError{invalidRequest, "The request has no unit id."};
    if (BeaconAds::faults.failToLoad) return AdError{noFill, "No advert to show."};
    return std::nullopt;
}

} // namespace

void BeaconAds::Initialize(std::function<void(bool started)> initialized) {
    Run(SceneTree::Instance().Keeper(), After(NextFrame(), [initialized = std::move(initialized)] {
            if (initialized) initialized(Running() && !faults.failToStart);
        }));
}

BannerView::BannerView(std::string unitId, AdSize /*size*/, AdPosition /*position*/) : unit(std::move(unitId)) {}

void BannerView::LoadAd(const AdRequest& /*request*/) {
    Run(*this, Loading());
}

Routine BannerView::Loading() {
    co_await RealSeconds(LoadSeconds());
    if (const std::optional<AdError> refusal = RefusalToLoad(unit)) {
        OnBannerAdLoadFailed.Raise(*refusal);
        co_return;
    }
    if (!strip) {
        BeaconAds& network = *BeaconAds::Running();
        strip = AddBannerAdvert(network.GetNode(), network.look, BeaconAds::name);
    }
    strip->SetActive(!hidden);
    OnBannerAdLoaded.Raise();
}

void BannerView::Show() {
    hidden = false;
    if (strip) strip->SetActive(true);
}

void BannerView::Hide() {
    hidden = true;
    if (strip) strip->SetActive(false);
}

void BannerView::Destroy() {
    if (strip) strip->Destroy();
}

FullScreenAd::~FullScreenAd() {
    if (player) player->GetNode().Destroy();
}

void FullScreenAd::LoadAd(const AdRequest& /*request*/) {
    if (state != State::Empty) return;
    state = State::Loading;
    Run(*this, Loading());
}

Routine FullScreenAd::Loading() {
    co_await RealSeconds(LoadSeconds());
    if (const std::optional<AdError> refusal = RefusalToLoad(unit)) {
        state = State::Empty;
        OnAdFailedToLoad.Raise(*refusal);
        co_return;
    }
    state = State::Loaded;
    OnAdLoaded.Raise();
}

void FullScreenAd::Show() {
    BeaconAds* network = BeaconAds::Running();
    if (state != State::Loaded || !network) {
        const bool spent = state == State::Showing || state == State::Spent;
        Run(*this, FailingToShow(spent ? AdError{alreadyUsed, "The advert has already been shown."}
                                       : AdError{notReady, "The advert is not ready."}));
        return;
    }
    state = State::Spent;
    if (BeaconAds::faults.failToShow) {
        Run(*this, FailingToShow({internalError, "The advert could not be played."}));
        return;
    }
    const bool rewarded = format == AdvertFormat::Rewarded;
    state = State::Showing;
    player = AddFullScreenAdvert(network->GetNode(), network->look, BeaconAds::name, format,
                                 rewarded ? network->rewardedSeconds : network->interstitialWaitSeconds);
    player->OnClosed.Add(this, &FullScreenAd::Closed);
}

Routine FullScreenAd::FailingToShow(AdError error) {
    co_await NextFrame();
    OnAdFailedToShow.Raise(error);
}

// The reward is told as the player comes back to the game, as on a phone, where the game stands still beneath the
// advert until then.
void FullScreenAd::Closed(bool played) {
    state = State::Spent;
    const Ref<FullScreenAd> self = this;
    const bool late = BeaconAds::faults.rewardAfterClose;
    if (played && !late) Earned();
    // A listener may have dropped this advert.
    if (self) OnAdClosed.Raise();
    if (self && played && late) Earned();
}

} // namespace Tolvan
