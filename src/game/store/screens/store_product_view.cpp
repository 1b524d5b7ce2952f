/*
 * Draws a store card from the product it points to. SetProduct keeps the pointer and draws
 * everything; later the events for the purchase record, a loaded rewarded ad and a change of
 * language redraw it, while Frame keeps just the countdown and the buy buttons current. The
 * private drawing methods use the product without a check, so they must be reached through
 * SetupView or Frame, which return early when there is none. RewardCells and FillCells also serve
 * the popup that shows a purchase's result.
 */
#include "game/store/screens/store_product_view.h"

#include "engine/core/local_clock.h"
#include "game/framework/models_holder.h"
#include "game/store/ads_model.h"
#include "kits/localization/localization.h"

#include <fmt/format.h>

#include <cmath>

namespace Tolvan {
namespace {

std::string UiString(std::string_view key) {
    return Localization::Instance().Text("UI Table", key);
}

// The remaining time in the card's format. Whole days are left out, and what has passed shows as nothing left.
void ShowTimeLeft(Label& label, double seconds) {
    // Rounded down, then cut into fields: 93784.9 becomes 93784, which is 26 hours, 3 minutes and
    // 4 seconds, and shows as 02:03:04.
    const auto whole = static_cast<long>(std::floor(std::max(seconds, 0.0)));
    std::array<char, 16> text{};
    // Writes no terminator, so the view below takes its length from end.size. Each field is two
    // digits, which makes 8 characters and fits the buffer.
    const auto end =
        fmt::format_to_n(text.data(), text.size(), "{:02}:{:02}:{:02}", whole / 3600 % 24, whole / 60 % 60, whole % 60);
    const std::string_view shown(text.data(), end.size);
    // Runs every frame during a countdown, so the label is touched only when the shown second
    // changes.
    if (label.Text() != shown) label.SetText(shown);
}

StoreProductCellData ItemCell(const ItemDefinition& definition, int amount) {
    return {definition.Icon(), amount};
}

} // namespace

std::vector<StoreProductCellData> RewardCells(const PurchaseReward& reward, const Sprite& coinIcon) {
    std::vector<StoreProductCellData> data;
    data.reserve(reward.items.size() + 1);
    for (const ItemAmount& item : reward.items) data.push_back(ItemCell(*item.definition, item.amount));
    // Zero coins add no cell, so a reward of nothing gives an empty list and FillCells then hides
    // every cell.
    if (reward.coins != 0) data.emplace_back(coinIcon, reward.coins);
    return data;
}

void StoreProductCellView::SetCellData(const StoreProductCellData* data) const {
    iconImage->GetNode().SetActive(data != nullptr);
    if (data) iconImage->sprite = data->icon;
    // A single thing shows its icon alone; the number appears from 2 upwards.
    amountText->SetText(data && data->amount >= 2 ? std::to_string(data->amount) : "");
    backgroundImage->SetColor(data ? hasItemBackgroundColor : emptyBackgroundColor);
}

void FillCells(const std::vector<Ref<StoreProductCellView>>& cells, const std::vector<StoreProductCellData>& data) {
    // Walks the cells, not the data: with 4 cells, 2 entries leave the last two cells switched
    // off, and of 6 entries the first 4 are shown.
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const bool filled = i < data.size();
        cells[i]->GetNode().SetActive(filled);
        cells[i]->SetCellData(filled ? &data[i] : nullptr);
    }
}

void StoreProductView::SetProduct(const StoreProduct& shown) {
    // Kept by address, so the product has to outlive its use by this card.
    product = &shown;
    SetupView();
}

void StoreProductView::BuyButtonClick() const {
    if (product) OnBuyButtonClick.Raise(*product);
}

void StoreProductView::Enabled() {
    // An unlimited product has no text that depends on the purchase record, so only limited ones
    // are redrawn.
    subscriptions.Add(Models().storeModel->OnSaveDataChanged, this, [this] {
        if (product && product->limitation != ProductLimitation::None) SetupView();
    });
    subscriptions.Add(Models().adsModel->OnRewardedLoaded, this, &StoreProductView::SetupView);
    subscriptions.Add(Localization::Instance().OnSelectedLocaleChanged, this, &StoreProductView::SetupView);
}

void StoreProductView::Frame() {
    if (!product) return;
    UpdateTimer();
    UpdateButtonState();
}

void StoreProductView::SetupView() {
    if (!product) return;
    nameText->SetText(UiString(product->nameKey));
    descriptionText->SetText(UiString(product->descriptionKey));
    RefreshLimitation();

    using enum PurchaseRewardType;
    const PurchaseRewardType reward = product->purchase->rewardType;
    // For the random kinds the cells list what may come, so the heading says so. A plain coin
    // product has no cells to head, and its heading is emptied.
    const bool uncertain = reward == RandomItems || reward == RandomCoins;
    containsText->SetText(reward == Coins ? "" : UiString(uncertain ? "Key_Possibly_Contains" : "Key_Contains"));

    RefreshButtons();
    ShowReward();
    UpdateButtonState();
}

// For DailyCount, UpdateTimer has to come first: with a limit of 3, a count of 2 then replaces the
// text with one ending in (2/3), while at 3 the countdown just written is left alone.
void StoreProductView::RefreshLimitation() const {
    UpdateTimer();
    const int count = Models().storeModel->GetPurchasedCount(product->id);
    const auto counted = fmt::format("{} ({}/{})", UiString("Key_Limited"), count, product->countLimit);
    switch (product->limitation) {
    case ProductLimitation::Count: limitationsText->SetText(counted); break;
    case ProductLimitation::DailyCount:
        // At the limit, the countdown to midnight stays.
        if (count < product->countLimit) limitationsText->SetText(counted);
        break;
    default: limitationsText->SetText("");
    }
}

void StoreProductView::RefreshButtons() const {
    using enum PurchasePriceType;
    const PurchasePriceType price = product->purchase->priceType;
    // A free product takes the plain button too, so that a card from the pool never shows the last one's price.
    const bool plain = price == RealPaiement || price == Free;
    // All three are set each time, because a reused card still carries the buttons of its last
    // product.
    buyCoinsButton->GetNode().SetActive(price == Coins);
    buyVideoButton->GetNode().SetActive(price == Ads);
    buyRealButton->GetNode().SetActive(plain);
    coinsPriceText->SetText(std::to_string(product->purchase->coinsPrice));
    // No money changes hands in this edition, and the button says so.
    realPriceText->SetText(UiString(price == Free ? "Key_Take_Free" : "Key_Free_In_This_Edition"));
}

void StoreProductView::UpdateTimer() const {
    const StoreModel& model = *Models().storeModel;
    const LocalTime now = LocalClock::Now();
    const LocalTime bought = model.GetPurchasedDateTime(product->id);
    const bool available = model.IsProductAvailable(product->id);
    switch (product->limitation) {
    case ProductLimitation::TimePeriod:
        if (available) return limitationsText->SetText("");
        // Bought at 10:00 with a limit of 3600 seconds, at 10:45 there are 900 left, shown as
        // 00:15:00.
        return ShowTimeLeft(*limitationsText, now.SecondsUntil(bought.PlusSeconds(product->timePeriodSecLimit)));
    case ProductLimitation::Daily:
        if (available) return limitationsText->SetText("");
        // Counts to the midnight after the purchase, not a full day: bought at 22:30, at 23:00 it
        // shows 01:00:00.
        return ShowTimeLeft(*limitationsText, now.SecondsUntil(bought.Date().PlusDays(1)));
    case ProductLimitation::DailyCount:
        // Below the limit the text belongs to RefreshLimitation, so nothing is written here. The
        // reset of the count changes the record, and that redraws the card.
        if (model.GetPurchasedCount(product->id) >= product->countLimit)
            ShowTimeLeft(*limitationsText, now.SecondsUntil(bought.Date().PlusDays(1)));
        return;
    default: return;
    }
}

void StoreProductView::ShowReward() const {
    const Purchase& purchase = *product->purchase;
    const bool coinsOnly = purchase.rewardType == PurchaseRewardType::Coins;
    cellsContainer->SetActive(!coinsOnly);
    iconImage->GetNode().SetActive(coinsOnly);
    if (coinsOnly) {
        iconImage->sprite = product->icon;
        return;
    }
    std::vector<StoreProductCellData> data;
    switch (purchase.rewardType) {
    case PurchaseRewardType::RandomCoins:
        for (const RandomCoinsSettings::Entry& entry : purchase.randomCoinsReward.entries)
            data.emplace_back(coinIcon, entry.coins);
        break;
    case PurchaseRewardType::Items:
    case PurchaseRewardType::ItemsCoins:
        for (const ItemAmount& item : purchase.itemsRewad) data.push_back(ItemCell(*item.definition, item.amount));
        if (purchase.rewardType == PurchaseRewardType::ItemsCoins) data.emplace_back(coinIcon, purchase.coinsReward);
        break;
    case PurchaseRewardType::RandomItems:
        // Shows the candidates of the first loot cell only, each with its minAmaunt; without
        // settings or loot cells the list stays empty and the cells are hidden.
        if (purchase.randomItemsReward && !purchase.randomItemsReward->randomLootCells.empty())
            for (const RandomLootItem& row : purchase.randomItemsReward->randomLootCells.front().randomLootItems)
                data.push_back(ItemCell(*row.itemDefinition, row.minAmaunt));
        break;
    default: return;
    }
    FillCells(cells, data);
}

void StoreProductView::UpdateButtonState() const {
    const bool available = Models().storeModel->IsProductAvailable(product->id);
    // Only a product priced in ads waits for a loaded ad. The coin balance plays no part in this
    // state.
    const bool paid = product->purchase->priceType != PurchasePriceType::Ads || Models().adsModel->IsRewardedLoaded();
    for (const Ref<ButtonView>& button : {buyCoinsButton, buyVideoButton, buyRealButton})
        if (button->Interactable() != (available && paid)) button->SetInteractable(available && paid);
}

} // namespace Tolvan
