/*
 * Shoots the store in two screen shapes and every language: the HUD, each tab, the result of a
 * purchase and an offer. ShootSize makes the stage and calls SellOut once, ahead of the language
 * loop, so the packs bought there are already sold in every language. ShootStore works the view
 * through touches fed by Tap, and hides its views again before ShootOffer puts up the popup.
 */
#include "game/framework/models_holder.h"
#include "game/framework/views/views_system.h"
#include "game/store/coins_model.h"
#include "game/store/offers/offer_popup.h"
#include "game/store/screens/purchase_result_popup.h"
#include "game/store/screens/store_view.h"
#include "game/store/store_data_view_controller.h"
#include "tour/tour.h"

#include <fmt/format.h>

namespace Tolvan {
namespace {

void Tap(const Component& component) {
    // Read once, so the release lands where the press did even if the press moves the element. The
    // component's node must carry an Element itself.
    const Vec2 pixel = component.GetNode().Get<Element>()->ScreenRect().Center();
    for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended}) {
        Input::Instance().Feed({0, phase, pixel});
        Stage::Run(Stage::frameSeconds);
    }
}

// A pack that comes back tomorrow, sold out for today, and a pack that was sold once and is gone for good.
void SellOut() {
    // Enough coins for the purchases. The count is set again at the end, so the 1240 does not
    // depend on what the packs cost.
    Models().coinsModel->SetCoins(5000);
    for (int i = 0; i < 3; ++i) Models().storeModel->BuyProduct("resource_crate", [](bool, const auto&) {});
    Models().storeModel->BuyProduct("starter_pack", [](bool, const auto&) {});
    Models().coinsModel->SetCoins(1240);
}

void ShootStore(const Tour& tour, Stage& stage, const std::string& suffix) {
    // The reference is used until the store is hidden at the end of this function.
    auto& store =
        Views().Show<StoreView>(ViewConfigID::Store, nullptr, StoreDataViewController(std::string(bestStoreTab)));
    // The tabs come from the view and their ids name the pictures, so a new tab gets its picture
    // without a change here.
    for (const auto& [id, tab] : store.tabButtons) {
        Tap(*tab);
        Stage::Run(0.3);
        tour.Shoot(stage, fmt::format("store-{}-{}", id, suffix));
    }
    // The loop leaves its last tab open. Going back to "Building" settles which products are
    // listed, and so which one front() buys.
    Tap(*store.tabButtons.at("Building"));
    Tap(*store.productViews.front()->buyCoinsButton);
    Stage::Run(0.3);
    tour.Shoot(stage, "store-result-" + suffix);
    // The result popup must be up by now. It goes first, then the store beneath it.
    Views().Hide(Views().ActiveViews(ViewConfigID::PurchaseResultPopup).front());
    Views().Hide(store);
}

// The popup as the equipment offer puts it up after a restart.
void ShootOffer(const Tour& tour, Stage& stage, const std::string& suffix) {
    OfferPopupViewModel& offers = *Models().offerPopupViewModel;
    offers.ShowOfferPopup({Models().storeModel->GetProduct("equipment_set_1")});
    Stage::Run(0.3);
    tour.Shoot(stage, "store-offer-" + suffix);
    offers.ideOfferPopup();
}

void ShootSize(const Tour& tour, glm::ivec2 size, std::string_view shape) {
    Stage stage(size);
    Stage::RunUntilControl();
    SellOut();
    for (const Locale& locale : Localization::Instance().Locales()) {
        Localization::Instance().SelectLocale(locale.code);
        // Lets the HUD settle after the change of language and, the first time round, after the
        // purchases.
        Stage::Run(2);
        const std::string suffix = fmt::format("{}-{}", locale.code, shape);
        tour.Shoot(stage, "store-hud-" + suffix);
        ShootStore(tour, stage, suffix);
        ShootOffer(tour, stage, suffix);
    }
}

} // namespace

void TourStore(const Tour& tour) {
    ShootSize(tour, Screen::startingSize, "16x9");
    ShootSize(tour, {960, 720}, "4x3");
}

} // namespace Tolvan
