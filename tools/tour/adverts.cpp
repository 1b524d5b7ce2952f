/*
 * Photographs the banner, both full-screen adverts and the rating prompt in each language. One
 * stage serves all the languages, so every step puts away what it has shown before the next
 * begins, and the language code keeps the picture names apart.
 */
#include "game/framework/models_holder.h"
#include "game/framework/views/views_system.h"
#include "game/store/ads_model.h"
#include "kits/localization/localization.h"
#include "kits/services/beacon_ads.h"
#include "kits/services/harbour_ads.h"
#include "tour/tour.h"

namespace Tolvan {
namespace {

void ShootFullScreen(const Tour& tour, Stage& stage, const std::string& language) {
    const AdsModel& ads = *Models().adsModel;
    ads.ShowInterstitial();
    Stage::Run(1);
    tour.Shoot(stage, "advert-interstitial-" + language);
    // Used without a check, so an advert must be up by now. The wait below is the advert's own
    // length, on top of the second already run.
    AdvertPlayer& interstitial = *BeaconAds::Running()->GetNode().FindBelow<AdvertPlayer>();
    Stage::Run(interstitial.seconds);
    tour.Shoot(stage, "advert-interstitial-closable-" + language);
    interstitial.Close();

    ads.ShowRewarded([](bool) {});
    Stage::Run(6);
    tour.Shoot(stage, "advert-rewarded-" + language);
    // Looked up again, since this is the second advert and the first has been closed.
    AdvertPlayer& rewarded = *BeaconAds::Running()->GetNode().FindBelow<AdvertPlayer>();
    Stage::Run(rewarded.seconds);
    tour.Shoot(stage, "advert-rewarded-earned-" + language);
    rewarded.Close();
    Stage::Run(3);
}

} // namespace

void TourAdverts(const Tour& tour) {
    Stage stage;
    Stage::RunUntilControl();
    Stage::Run(3);
    for (const Locale& locale : Localization::Instance().Locales()) {
        // Chosen before anything is shown, so that each view opens in this language.
        Localization::Instance().SelectLocale(locale.code);
        Models().adsModel->ShowBanner();
        Stage::Run(3);
        tour.Shoot(stage, "advert-banner-" + locale.code);
        Models().adsModel->HideBanner();

        ShootFullScreen(tour, stage, locale.code);

        IView& prompt = Views().Show(ViewConfigID::RateMePopup);
        Stage::Run(0.5);
        tour.Shoot(stage, "advert-rate-" + locale.code);
        Views().Hide(prompt);
    }
}

} // namespace Tolvan
