/*
 * Fills the offer popup with product cards, pauses the game while it is shown and sends a click on
 * a card to the store. ActivateOfferPopupController opens and closes it on the events of
 * OfferPopupViewModel. The cards are read from that model, which therefore stores the products
 * before it raises OnShow.
 */
#include "game/store/offers/offer_popup.h"

#include "game/framework/game_pause_model.h"
#include "game/framework/models_holder.h"
#include "game/store/screens/purchase_result_popup.h"
#include "game/store/store_data_view_controller.h"

namespace Tolvan {

void OfferPopupViewController::Show() {
    subscriptions.Add(View().moreOffersButton->AddListener(this, &OfferPopupViewController::OnMoreOffers));
    subscriptions.Add(View().OnClose, this, &OfferPopupViewController::Close);
    ShowCards();
    Models().gamePauseModel->Pause(GamePauseSource::OfferPopup);
}

void OfferPopupViewController::Hide() {
    for (const Ref<StoreProductView>& card : View().productViews)
        card->OnBuyButtonClick.Remove(this, &OfferPopupViewController::OnBuyButtonClick);
    Models().gamePauseModel->Unpause(GamePauseSource::OfferPopup);
}

// Every product gets a card, whether or not it can still be bought: the card itself says so.
void OfferPopupViewController::ShowCards() {
    std::vector<Ref<StoreProductView>>& cards = View().productViews;
    std::size_t index = 0;
    for (const StoreProduct* product : Models().offerPopupViewModel->Products()) {
        // With one card and three products, two clones are added.
        if (index == cards.size()) cards.emplace_back(CloneOf(*cards.front()));
        StoreProductView& card = *cards[index++];
        card.GetNode().SetActive(true);
        card.SetProduct(*product);
        // Removed first, so that a card used in an earlier showing holds the handler once and a
        // click buys once.
        card.OnBuyButtonClick.Remove(this, &OfferPopupViewController::OnBuyButtonClick);
        card.OnBuyButtonClick.Add(this, &OfferPopupViewController::OnBuyButtonClick);
    }
    // Cards left over from a longer offer are hidden, not destroyed, and serve again later.
    for (; index < cards.size(); ++index) cards[index]->GetNode().SetActive(false);
}

void OfferPopupViewController::OnBuyButtonClick(const StoreProduct& product) const {
    // The answer may come late, so the callback holds a Ref to the view and not the controller,
    // and hides the view only if it is still shown as the offer popup. A failed purchase closes it
    // too.
    const Ref<OfferPopupView> popup = &View();
    Models().storeModel->BuyProduct(product.id, [popup](bool success, const std::optional<PurchaseReward>& reward) {
        if (success)
            Views().Show(ViewConfigID::PurchaseResultPopup, nullptr, PurchaseResultPopupDataViewController(reward));
        if (popup && Views().IsShownAs(popup, ViewConfigID::OfferPopup)) Views().Hide(popup);
    });
}

void OfferPopupViewController::OnMoreOffers() const {
    Views().Show(ViewConfigID::Store, nullptr, StoreDataViewController(std::string(bestStoreTab)));
    Close();
}

void OfferPopupViewController::Close() const {
    Views().Hide(View());
}

void ActivateOfferPopupController::Enabled() {
    OfferPopupViewModel& offers = *Models().offerPopupViewModel;
    subscriptions.Add(offers.OnShow, this, &ActivateOfferPopupController::Show);
    subscriptions.Add(offers.OnHide, this, &ActivateOfferPopupController::Hide);
}

void ActivateOfferPopupController::Disabled() {
    subscriptions.Clear();
    // With the subscriptions gone OnHide could no longer close the popup, so it is closed here.
    view.Hide();
}

} // namespace Tolvan
