// The first of our own advert networks. It serves banners, interstitials and rewarded adverts through one object for
// each advert, which is made with the unit id that it serves, loaded with a request, and reports through its events.
// Nothing leaves the machine: a load takes a moment of real time, and the advert is a placeholder that it draws itself.
#pragma once

#include "kits/services/advert_display.h"

#include <functional>

namespace Tolvan {

struct AdRequest {};

struct AdError {
    int code = 0;
    std::string message;
};

struct Reward {
    std::string type;
    double amount = 0;
};

enum class AdSize { SmartBanner };
enum class AdPosition { Bottom };

// The network itself, on a node of its own, on whose canvas its adverts are drawn.
class BeaconAds final : public Component {
public:
    static constexpr std::string_view name = "Beacon Ads";
    // For tests. It holds for every network of this kind until it is changed back.
    static inline AdvertFaults faults;

    AdvertLook look;
    double loadSeconds = 1.5;
    // Before an interstitial can be closed.
    double interstitialWaitSeconds = 5;
    double rewardedSeconds = 15;

    // Reports on the next frame whether it has started. Adverts can be loaded meanwhile.
    static void Initialize(std::function<void(bool started)> initialized);

    // None while no network is on a live node.
    static BeaconAds* Running() { return running.Get(); }

private:
    void Enabled() override { running = this; }

    static inline Ref<BeaconAds> running;
};

// Shows itself once it has loaded, across the whole width of the screen.
class BannerView final : public Object {
public:
    BannerView(std::string unitId, AdSize size, AdPosition position);
    BannerView(const BannerView&) = delete;
    ~BannerView() override { Destroy(); }

    void LoadAd(const AdRequest& request);
    void Show();
    void Hide();
    // Takes it off the screen for good.
    void Destroy();

    bool IsShown() const { return strip && strip->IsActive(); }

    Event<> OnBannerAdLoaded;
    Event<const AdError&> OnBannerAdLoadFailed;

private:
    Routine Loading();

    std::string unit;
    Ref<Node> strip;
    bool hidden = false;
};

// What an interstitial and a rewarded advert share: each loads once, is shown once, and closes.
class FullScreenAd : public Object {
public:
    FullScreenAd(const FullScreenAd&) = delete;
    // Takes its advert off the screen, unannounced.
    ~FullScreenAd() override;

    void LoadAd(const AdRequest& request);
    bool IsLoaded() const { return state == State::Loaded; }
    void Show();

    Event<> OnAdLoaded;
    Event<const AdError&> OnAdFailedToLoad;
    Event<const AdError&> OnAdFailedToShow;
    Event<> OnAdClosed;

protected:
    FullScreenAd(std::string unitId, AdvertFormat advertFormat) : unit(std::move(unitId)), format(advertFormat) {}

    virtual void Earned() {}

private:
    enum class State { Empty, Loading, Loaded, Showing, Spent };

    Routine Loading();
    Routine FailingToShow(AdError error);
    void Closed(bool played);

    std::string unit;
    AdvertFormat format;
    State state = State::Empty;
    Ref<AdvertPlayer> player;
};

class InterstitialAd final : public FullScreenAd {
public:
    explicit InterstitialAd(std::string unitId) : FullScreenAd(std::move(unitId), AdvertFormat::Interstitial) {}
};

class RewardedAd final : public FullScreenAd {
public:
    explicit RewardedAd(std::string unitId) : FullScreenAd(std::move(unitId), AdvertFormat::Rewarded) {}

    Event<const Reward&> OnUserEarnedReward;

private:
    void Earned() override { OnUserEarnedReward.Raise({"Reward", 1}); }
};

} // namespace Tolvan
