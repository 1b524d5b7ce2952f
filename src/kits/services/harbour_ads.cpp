/*
 * The static calls act on whichever network was enabled last and, except for a show that succeeds,
 * hand the work to a routine on it. A load marks its placement in a set and a show takes the mark
 * away again, so a placement must be loaded anew before each show. Listeners pass into the
 * routines as Ref and are tested before they are called, because they may go during the wait.
 */
#include "kits/services/harbour_ads.h"

#include "engine/core/node.h"

namespace Tolvan {

// With no network running this does nothing, and the listener hears nothing. Test mode is set at
// once, but the network counts as started only when the routine succeeds.
void HarbourAds::Initialize(std::string gameId, bool testMode, IHarbourAdsInitializationListener* listener) {
    if (HarbourAds* network = Running()) {
        network->testMode = testMode;
        network->StartRoutine(network->Starting(std::move(gameId), listener));
    }
}

Routine HarbourAds::Starting(std::string gameId, Ref<IHarbourAdsInitializationListener> listener) {
    co_await RealSeconds(loadSeconds / 2);
    using enum HarbourAdsInitializationError;
    if (gameId.empty()) {
        if (listener) listener->OnInitializationFailed(InvalidArgument, "No game id was given.");
    } else if (faults.failToStart) {
        if (listener) listener->OnInitializationFailed(InternalError, "The network could not start.");
    } else {
        initialized = true;
        if (listener) listener->OnInitializationComplete();
    }
}

void HarbourAds::Load(std::string placementId, IHarbourAdsLoadListener* listener) {
    if (HarbourAds* network = Running()) network->StartRoutine(network->Loading(std::move(placementId), listener));
}

Routine HarbourAds::Loading(std::string placementId, Ref<IHarbourAdsLoadListener> listener) {
    // The wait comes before the checks, so they see the state at its end. With the default of 2
    // seconds, a load asked for together with Initialize is checked at 2 seconds, when the start
    // has been over since 1.
    co_await RealSeconds(loadSeconds);
    const auto fail = [&](HarbourAdsLoadError error, std::string_view message) {
        // A failed load also withdraws an earlier load of the same placement.
        loaded.erase(placementId);
        if (listener) listener->OnAdvertFailedToLoad(placementId, error, message);
    };
    using enum HarbourAdsLoadError;
    if (!initialized)
        fail(InitializeFailed, "The network has not started.");
    else if (!placements.contains(placementId))
        fail(InvalidArgument, "There is no such placement.");
    else if (faults.failToLoad)
        fail(NoFill, "No advert to show.");
    else {
        loaded.insert(placementId);
        if (listener) listener->OnAdvertLoaded(placementId);
    }
}

void HarbourAds::Show(std::string placementId, IHarbourAdsShowListener* listener) {
    HarbourAds* network = Running();
    if (!network) return;
    // The id is moved into the routine, so nothing may use it after this, and callers return at
    // once.
    const auto fail = [&](HarbourAdsShowError error, std::string message) {
        network->StartRoutine(network->FailingToShow(std::move(placementId), listener, error, std::move(message)));
    };
    using enum HarbourAdsShowError;
    if (!network->initialized) return fail(NotInitialized, "The network has not started.");
    if (network->shown) return fail(AlreadyShowing, "An advert is already showing.");
    const auto placement = network->placements.find(placementId);
    if (placement == network->placements.end() || !network->loaded.contains(placementId))
        return fail(NotReady, "The placement is not ready.");
    // The load is spent before the fault is looked at, so an advert that fails to play must be
    // loaded again.
    network->loaded.erase(placementId);
    if (faults.failToShow) return fail(VideoPlayerError, "The advert could not be played.");
    network->Play(placementId, placement->second, listener);
}

Routine HarbourAds::FailingToShow(std::string placementId, Ref<IHarbourAdsShowListener> listener,
                                  HarbourAdsShowError error, std::string message) {
    // Waiting a frame keeps the failure from reaching the listener inside its own call to Show.
    co_await NextFrame();
    if (listener) listener->OnShowFailure(placementId, error, message);
}

void HarbourAds::Play(const std::string& placementId, AdvertFormat format, Ref<IHarbourAdsShowListener> listener) {
    const bool rewarded = format == AdvertFormat::Rewarded;
    AdvertPlayer& player =
        AddFullScreenAdvert(GetNode(), look, name, format, rewarded ? rewardedSeconds : interstitialWaitSeconds);
    shown = player;
    // The id is captured by value: the reference is to Show's parameter, which is gone when the
    // handlers run.
    player.OnClicked.Add(this, [listener, placementId] {
        if (listener) listener->OnShowClick(placementId);
    });
    player.OnClosed.Add(this, [listener, placementId](bool played) {
        using enum HarbourAdsShowCompletionState;
        if (listener) listener->OnShowComplete(placementId, played ? Completed : Skipped);
    });
    if (listener) listener->OnShowStart(placementId);
}

} // namespace Tolvan
