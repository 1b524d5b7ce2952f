/*
 * Runs the store window: while shown it holds a pause and the coin balance, and lays out the
 * chosen category as cards. OpenTab remembers the category and marks its tab, and
 * UpdateProductsList fills the cards, again whenever the purchase record changes. Buy passes the
 * product to the store model, and a success opens the result popup.
 */
#include "game/store/screens/store_view.h"

#include "game/framework/game_pause_model.h"
#include "game/framework/models_holder.h"
#include "game/player/bars/bar_models.h"
#include "game/store/screens/purchase_result_popup.h"

namespace Tolvan {

void StoreViewController::Show() {
    StoreView& view = View();
    subscriptions.Add(view.OnClose, this, &StoreViewController::Close);
    subscriptions.Add(Models().storeModel->OnSaveDataChanged, this, &StoreViewController::UpdateProductsList);
    subscriptions.Add(Models().playerHealthModel->OnDeath, this, &StoreViewController::Close);
    coinsView.Show(ViewConfigID::Coins, view.subViewsContainer.Get());
    for (const auto& [id, tab] : view.tabButtons) tab->AddListener(this, [this, id] { OpenTab(id); });

    const StoreDataViewController data = Data();
    // OpenTab ignores an id that has no button, so an empty or unknown request is turned into the
    // default tab first.
    OpenTab(view.tabButtons.contains(data.tabId) ? data.tabId : defaultTabId);
    Models().gamePauseModel->Pause(GamePauseSource::StoreWindow);
}

void StoreViewController::Hide() {
    coinsView.Hide();
    for (const auto& [id, tab] : View().tabButtons) tab->RemoveAllListeners();
    // These listeners are added card by card outside the subscriptions, so they are taken off by
    // hand.
    for (const Ref<StoreProductView>& card : View().productViews)
        card->OnBuyButtonClick.Remove(this, &StoreViewController::Buy);
    Models().gamePauseModel->Unpause(GamePauseSource::StoreWindow);
}

void StoreViewController::Close() const {
    Views().Hide(View());
}

void StoreViewController::OpenTab(const std::string& id) {
    const StoreTabsDictionary& tabs = View().tabButtons;
    if (!tabs.contains(id)) return;
    selectedCtegoryId = id;
    for (const auto& [tabId, tab] : tabs) tab->SetIsSelected(tabId == id);
    UpdateProductsList();
}

void StoreViewController::UpdateProductsList() {
    const std::vector<StoreCategory>& categories = Models().storeModel->Categories();
    const auto category = std::ranges::find(categories, selectedCtegoryId, &StoreCategory::id);
    if (category == categories.end()) return;
    std::vector<Ref<StoreProductView>>& cards = View().productViews;
    std::size_t index = 0;
    for (const StoreProduct* product : category->products) {
        if (index == cards.size()) cards.emplace_back(CloneOf(*cards.front()));
        // What has sold out for good leaves the shelf; what comes back stays, with its countdown.
        if (product->limitation == ProductLimitation::Count && !Models().storeModel->IsProductAvailable(product->id))
            continue;
        // The index moves on only for a product that is shown, so skipped ones leave no gap: of 5
        // products with 2 sold out, cards 0 to 2 are used and the rest are switched off below.
        StoreProductView& card = *cards[index++];
        card.GetNode().SetActive(true);
        card.SetProduct(*product);
        // Removed before it is added, so a card that is filled again keeps one listener and a
        // click buys once.
        card.OnBuyButtonClick.Remove(this, &StoreViewController::Buy);
        card.OnBuyButtonClick.Add(this, &StoreViewController::Buy);
    }
    for (; index < cards.size(); ++index) cards[index]->GetNode().SetActive(false);
}

void StoreViewController::Buy(const StoreProduct& product) const {
    // The callback captures nothing, so it does not depend on this controller when the answer
    // comes.
    Models().storeModel->BuyProduct(product.id, [](bool success, const std::optional<PurchaseReward>& reward) {
        if (success)
            Views().Show(ViewConfigID::PurchaseResultPopup, nullptr, PurchaseResultPopupDataViewController(reward));
    });
}

} // namespace Tolvan
