// Our own advert networks as a player meets them: adverts that load and play in real time, which runs on in a pause.
#pragma once

#include "engine/ui/button.h"
#include "kits/services/beacon_ads.h"
#include "kits/services/harbour_ads.h"
#include "support/fingers.h"

namespace Tolvan {

// The networks count real time, so it is stepped in long frames.
inline void RunRealSeconds(double seconds) {
    constexpr double frame = 0.25;
    for (double left = seconds; left > Time::tolerance; left -= frame)
        Engine::Instance().RunFrame(std::min(frame, left));
}

// Long enough for either network to load what it was asked for.
inline void RunUntilAdvertsLoad() {
    RunRealSeconds(3);
}

// The full-screen advert that network is showing, or none.
template <class Network>
AdvertPlayer* Shown() {
    return Network::Running()->GetNode().template FindBelow<AdvertPlayer>();
}

// Whether the first network's strip is on the screen. Only that network serves banners.
inline bool BannerShows() {
    const AdvertBanner* banner = BeaconAds::Running()->GetNode().FindBelow<AdvertBanner>();
    return banner && banner->GetNode().IsActiveInTree();
}

// Plays the advert on the screen to its end, or skips it at once, and closes it by its button.
inline void Watch(AdvertPlayer& advert, bool toTheEnd) {
    if (toTheEnd) RunRealSeconds(advert.seconds);
    Tap(*advert.close);
    RunFrames(2);
}

// Every network fails to load while it lives, as when the phone is offline.
struct OfflineAdverts {
    OfflineAdverts() {
        BeaconAds::faults.failToLoad = true;
        HarbourAds::faults.failToLoad = true;
    }
    OfflineAdverts(const OfflineAdverts&) = delete;
    ~OfflineAdverts() {
        BeaconAds::faults = {};
        HarbourAds::faults = {};
    }
};

} // namespace Tolvan
