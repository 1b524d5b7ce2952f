#include "content/store/store.h"

#include "content/scenes/main_scene_builder.h"
#include "content/screens/pieces.h"
#include "content/store/offers.h"
#include "content/tables/tables.h"
#include "game/store/coins_model.h"
#include "game/store/purchases_controller.h"
#include "game/store/purchases_model.h"
#include "game/store/screens/coins_view.h"
#include "game/store/screens/store_buttons.h"
#include "game/store/store_controller.h"

namespace Tolvan {
namespace {

// Enough for a first pack, or a few resurrections, before the player has earned any.
constexpr int startingCoins = 150;

// The balance's place among the HUD's menu buttons. The main menu and the store give it places of their own.
Node& AddCoinsSlot(const MainSceneBuilder& scene) {
    const Node& layer = *scene.interface.Get<ViewsSystem>()->layers.at(LayerID::ButtonsSafeArea);
    return AddArea(*layer.Get<Element>(), "CoinsSlot", Theme::Hud::MenuButtonArea(Theme::Hud::MenuButton::Coins))
        .GetNode();
}

} // namespace

void AddStore(MainSceneBuilder& scene) {
    const StoreTables& tables = Tables::Instance().store;
    scene.AddModel(&ModelsHolder::coinsModel, "CoinsModel").data.coins = startingCoins;
    scene.AddModel(&ModelsHolder::purchasesModel, "PurchasesModel").purchasesDictionary = tables.purchasesDictionary;
    scene.AddModel(&ModelsHolder::storeModel, "StoreModel").categories = tables.categories;

    scene.AddController<PurchasesController>(ControllerID::Purchases);
    scene.AddController<StoreController>(ControllerID::Store);
    scene.AddController<ActivateCoinsViewController>(ControllerID::ActivateCoinsView).container = AddCoinsSlot(scene);
    scene.AddController<ActivateStoreButtonController>(ControllerID::ActivateStoreButton);
    scene.AddController<ActivateFreeCoinsButtonController>(ControllerID::ActivateFreeCoinsButton);
    AddOffers(scene);
}

} // namespace Tolvan
