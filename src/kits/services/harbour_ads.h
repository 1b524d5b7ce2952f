// The second of our own advert networks. It serves interstitials and rewarded adverts by placement id, once it has
// been started with a game id, and reports to listeners. Nothing leaves the machine: a load takes a moment of real
// time, and the advert is a placeholder that it draws itself.
#pragma once

#include "kits/services/advert_display.h"

#include <map>
#include <set>

namespace Tolvan {

enum class HarbourAdsInitializationError { Unknown, InternalError, InvalidArgument };
enum class HarbourAdsLoadError { Unknown, InitializeFailed, InternalError, InvalidArgument, NoFill };
enum class HarbourAdsShowError { Unknown, NotInitialized, NotReady, VideoPlayerError, AlreadyShowing };
enum class HarbourAdsShowCompletionState { Skipped, Completed, Unknown };

class IHarbourAdsInitializationListener {
public:
    virtual void OnInitializationComplete() = 0;
    virtual void OnInitializationFailed(HarbourAdsInitializationError error, std::string_view message) = 0;

protected:
    ~IHarbourAdsInitializationListener() = default;
};

class IHarbourAdsLoadListener {
public:
    virtual void OnAdvertLoaded(std::string_view placementId) = 0;
    virtual void OnAdvertFailedToLoad(std::string_view placementId, HarbourAdsLoadError error,
                                      std::string_view message) = 0;

protected:
    ~IHarbourAdsLoadListener() = default;
};

class IHarbourAdsShowListener {
public:
    virtual void OnShowFailure(std::string_view placementId, HarbourAdsShowError error, std::string_view message) = 0;
    virtual void OnShowStart(std::string_view placementId) = 0;
    virtual void OnShowClick(std::string_view placementId) = 0;
    virtual void OnShowComplete(std::string_view placementId, HarbourAdsShowCompletionState state) = 0;

protected:
    ~IHarbourAdsShowListener() = default;
};

// The network itself, on a node of its own, on whose canvas its adverts are drawn. Listeners are objects, and one
// that is gone by the time of its answer is not told.
class HarbourAds final : public Component {
public:
    static constexpr std::string_view name = "Harbour Ads";
    // For tests. It holds for every network of this kind until it is changed back.
    static inline AdvertFaults faults;

    // What each placement serves. Any other cannot be loaded.
    std::map<std::string, AdvertFormat, std::less<>> placements;
    AdvertLook look;
    double loadSeconds = 2;
    // Before an interstitial can be closed.
    double interstitialWaitSeconds = 5;
    double rewardedSeconds = 15;

    // Each answers on a later frame. Nothing can be loaded before the network has started.
    static void Initialize(std::string gameId, bool testMode, IHarbourAdsInitializationListener* listener);
    static void Load(std::string placementId, IHarbourAdsLoadListener* listener);
    static void Show(std::string placementId, IHarbourAdsShowListener* listener);

    static bool IsInitialized() { return Running() && Running()->initialized; }
    bool IsTestMode() const { return testMode; }

    // None while no network is on a live node.
    static HarbourAds* Running() { return running.Get(); }

private:
    void Enabled() override { running = this; }

    Routine Starting(std::string gameId, Ref<IHarbourAdsInitializationListener> listener);
    Routine Loading(std::string placementId, Ref<IHarbourAdsLoadListener> listener);
    Routine FailingToShow(std::string placementId, Ref<IHarbourAdsShowListener> listener, HarbourAdsShowError error,
                          std::string message);
    void Play(const std::string& placementId, AdvertFormat format, Ref<IHarbourAdsShowListener> listener);

    static inline Ref<HarbourAds> running;

    std::set<std::string, std::less<>> loaded;
    Ref<AdvertPlayer> shown;
    bool initialized = false;
    bool testMode = false;
};

} // namespace Tolvan
