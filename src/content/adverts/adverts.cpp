/*
 * Puts the adverts and the rating prompt into the main scene, and lays out the popup that asks for
 * a rating. AddAdverts registers three models and then three controllers; the advert networks are
 * made along the way, once their model has been filled. Both networks hang under one canvas and
 * carry the same look, taken from the theme. The popup is built apart from all this, under
 * whatever root it is given, and its two answers call straight into its view.
 */
#include "content/adverts/adverts.h"

#include "content/scenes/main_scene_builder.h"
#include "content/screens/control_pieces.h"
#include "content/screens/interface.h"
#include "content/tables/tables.h"
#include "engine/ui/canvas.h"
#include "game/store/ads/ads_controller.h"
#include "game/store/ads/show_interstitial.h"
#include "game/store/ads_model.h"
#include "game/store/rate/rate_game.h"
#include "game/store/rate_game_model.h"

namespace Tolvan {
namespace {

// Above every layer of the interface, the loading screen too.
constexpr int advertsSortingOrder = 1000;

// The lambda carries over only the style and colour of a theme's type, which is all that
// AdvertType is given here.
AdvertLook ThemedLook() {
    const auto type = [](const Theme::Type& themed) { return AdvertType{themed.style, themed.color}; };
    return {
        .wordsTable = "UI Table",
        .shade = WithAlpha(Theme::night, 0.94f),
        .panel = Theme::window,
        .mark = Theme::Rounded(Theme::accentFace),
        .button = Theme::plainFace,
        .track = Theme::Rounded(Theme::well),
        .fill = Theme::Rounded(Theme::accentFace),
        .heading = type(Theme::heading),
        .body = type(Theme::body),
        .caption = type(Theme::caption),
        .onMark = type(Theme::strong.In(Theme::inkOnAccent)),
        .picture = Sprite::Picture("advert_placeholder"),
        // Over the HUD, under the windows, so that a window opened while a banner shows can be used whole.
        .bannerSortingOrder = SortingOrderOf(LayerID::Window) - 1,
    };
}

void AddNetworks(const MainSceneBuilder& scene, const AdsModel& ads) {
    const Element& canvas = AddCanvas(scene.interface.AddChild("Adverts"), advertsSortingOrder);
    const AdvertLook look = ThemedLook();
    canvas.AddChild(std::string(BeaconAds::name)).Add<BeaconAds>().look = look;
    auto& second = canvas.AddChild(std::string(HarbourAds::name)).Add<HarbourAds>();
    second.look = look;
    // Ties each identifier of the model to the format it is asked for. This network is given no
    // banner placement.
    second.placements = {{ads.secondNetworkRewardedId, AdvertFormat::Rewarded},
                         {ads.secondNetworkInterstitialId, AdvertFormat::Interstitial}};
}

void AddAdsModel(MainSceneBuilder& scene) {
    auto& ads = scene.AddModel(&ModelsHolder::adsModel, "AdsModel");
    ads.firstNetworkBannerId = "tolvan-island-banner";
    ads.firstNetworkInterstitialId = "tolvan-island-interstitial";
    ads.firstNetworkRewardedId = "tolvan-island-rewarded";
    ads.firstNetworkBannerTestId = "test-banner";
    ads.firstNetworkInterstitialTestId = "test-interstitial";
    ads.firstNetworkRewardedTestId = "test-rewarded";
    // The real and the test identifiers are both filled in whatever this says, so switching it
    // needs no other change here.
    ads.firstNetworkTestMode = false;
    ads.secondNetworkAndroidGameId = "tolvan-android";
    ads.secondNetworkIOSGameId = "tolvan-ios";
    ads.secondNetworkTestMode = false;
    // Last, because the networks read their placements out of the model as it stands at this call.
    AddNetworks(scene, ads);
}

void AddRateGameModel(MainSceneBuilder& scene) {
    auto& rating = scene.AddModel(&ModelsHolder::rateGameModel, "RateGameModel");
    // Both stores get the same entry of the tables, so a change to it moves both links.
    rating.googlePlayLink = Tables::Instance().links.storeListing;
    rating.appStoreLink = Tables::Instance().links.storeListing;
    rating.runTimesToShowMessage = {3, 10, 25};
}

} // namespace

void AddAdverts(MainSceneBuilder& scene) {
    AddAdsModel(scene);
    scene.AddModel(&ModelsHolder::showInterstitialModel, "ShowInterstitialModel");
    AddRateGameModel(scene);
    scene.AddController<AdsController>(ControllerID::Ads);
    scene.AddController<ShowInterstitialController>(ControllerID::ShowInterstitial);
    scene.AddController<RateGameController>(ControllerID::RateGame);
}

void BuildRateMePopupView(Element& root) {
    auto& view = root.Add<RateMePopupView>();
    const Element& popup = AddPopup(root);
    AddIcon(popup, Sprite::Icon("star"), 112, Theme::accent);
    AddLabel(popup, UiText("Key_Rate_Title"), Theme::title);
    AddLabel(popup, UiText("Key_Rate_Text"), Theme::body.Aligned(Spot::center));

    const Element& answers = AddRow(popup, Spot::center, 2 * Theme::step);
    // The handler must be a const method of the view without parameters. Capturing by reference is
    // enough, as the lambda is used only within this function.
    const auto addAnswer = [&](const char* key, Emphasis emphasis, void (RateMePopupView::*click)() const) {
        const ButtonView& answer = AddButton(answers, UiText(key), emphasis);
        Grow(ElementOf(answer));
        Grow(answer.text->GetElement());
        answer.button->OnClick.Wire(view, click);
    };
    addAnswer("Key_Rate_Cancel", Emphasis::Plain, &RateMePopupView::CancelButton);
    addAnswer("Key_Rate_Yes", Emphasis::Main, &RateMePopupView::YestButton);
}

} // namespace Tolvan
