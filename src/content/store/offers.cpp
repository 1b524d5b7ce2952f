/*
 * Sets up the store offers and the popup that shows them. AddOffers looks up each pack by its id
 * in the store's table, gives the models pointers to the packs along with levels and delays, and
 * registers the controllers. BuildOfferPopupView lays out the window and fills in the parts that
 * the view refers to.
 */
#include "content/store/offers.h"

#include "content/scenes/main_scene_builder.h"
#include "content/screens/control_pieces.h"
#include "content/store/store_screens.h"
#include "content/tables/tables.h"
#include "game/store/offers/offer_popup.h"
#include "game/store/offers/offers.h"

#include <fmt/format.h>

namespace Tolvan {
namespace {

using Theme::step;

// From the store's table, which names the packs.
const StoreProduct& Pack(std::string_view id) {
    // Returns a reference into the table itself, whose address the models below keep. The product
    // list must therefore neither move nor be refilled while they are in use. If an id occurs
    // twice, the first entry wins.
    for (const StoreProduct& product : Tables::Instance().store.products)
        if (product.id == id) return product;
    // A misspelt or removed id stops the game at startup, so the models never hold a null pack
    // from here.
    throw StartupError(fmt::format("store.json: the offered pack \"{}\" is missing", id));
}

} // namespace

void AddOffers(MainSceneBuilder& scene) {
    scene.AddModel(&ModelsHolder::offerPopupViewModel, "OfferPopupViewModel");

    // The model comes back by reference, so the settings below change the one in the scene.
    auto& starter = scene.AddModel(&ModelsHolder::showStarterPackOfferModel, "ShowStarterPackOfferModel");
    starter.startShowDelaySec = 1;
    starter.starterPackTier1 = &Pack("starter_pack");
    starter.starterPackTier2 = &Pack("mega_pack");
    starter.tier2PackPlayerLevel = 8;

    auto& equipment = scene.AddModel(&ModelsHolder::showEquipmentPackOfferModel, "ShowEquipmentPackOfferModel");
    // The tiers rise with the player's level, with 8 and 14 as the thresholds for the second and
    // third; keep them ascending.
    equipment.equipmentPackTier1 = &Pack("equipment_set_1");
    equipment.equipmentPackTier2 = &Pack("equipment_set_2");
    equipment.equipmentPackTier3 = &Pack("equipment_set_3");
    equipment.tier2PackPlayerLevel = 8;
    equipment.tier3PackPlayerLevel = 14;
    equipment.showDelaySec = 4;

    scene.AddController<ActivateOfferPopupController>(ControllerID::ActivateOfferPopup);
    scene.AddController<ShowStarterPackOfferController>(ControllerID::ShowStarterPackOffer);
    scene.AddController<ShowEquipmentPackOfferController>(ControllerID::ShowEquipmentPackOffer);
}

// The card at the left; at the right, a word on the offer and the way on to the store.
void BuildOfferPopupView(Element& root) {
    auto& view = root.Add<OfferPopupView>();
    constexpr float sideWidth = 520;
    // The card, the side box and 8 steps of room: 3 of those go to the gap between the two, which
    // leaves 5 for the margins.
    const WindowParts window =
        AddWindow(root, UiText("Key_Offer_Title"), {productCardSize.x + sideWidth + 8 * step, 0});
    window.close.button->OnClick.Wire(view, &OfferPopupView::Close);
    const Element& body = AddRow(window.body, Spot::center, 3 * step);

    const Element& cards = AddRow(body, Spot::center, 2 * step);
    // Sized as in the store's grid; a clone for a second product keeps the size.
    StoreProductView& card = AddProductCard(cards);
    ElementOf(card).Pin(Spot::center, productCardSize);
    // Only one card is built here, so the list starts with a single entry.
    view.productViews.emplace_back(card);

    // As tall as the card, so that the two halves line up.
    const Element& side = AddBox(body, "Side", {sideWidth, productCardSize.y});
    Element& column = AddColumn(side, Spot::center, 3 * step);
    // The column is to fill the side box, not shrink round its contents, so that they are centred
    // against the height of the card.
    column.fitsContent = glm::bvec2{false};
    column.Stretch();
    AddIcon(column, Sprite::Icon("star"), 112, Theme::accent);
    AddLabel(column, UiText("Key_Offer_Text"), Theme::body.Aligned(Spot::center));
    view.moreOffersButton = AddButton(column, UiText("Key_More_Offers"), Emphasis::Plain);
}

} // namespace Tolvan
