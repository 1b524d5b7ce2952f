/*
 * Writes the weight model's numbers into labels and a fill bar, and sells more capacity for coins.
 * A purchase changes the model, whose event then refreshes the bar, so the button never touches
 * the labels itself. The two item modules work from the "Weight" attribute of the item they are
 * given and do not use the model.
 */
#include "game/inventory/weight/weight_views.h"

#include "engine/core/formats.h"
#include "game/framework/models_holder.h"
#include "game/inventory/weight/items_weight.h"
#include "game/shell/messages/question_popup.h"
#include "game/store/purchases_model.h"
#include "game/store/store_data_view_controller.h"
#include "kits/localization/localization.h"

#include <fmt/format.h>

namespace Tolvan {
namespace {

ItemsWeightModel& Weight() {
    return *Models().itemsWeightModel;
}

std::string UiString(std::string_view key) {
    return Localization::Instance().Text("UI Table", key);
}

} // namespace

void InventoryItemsWeightView::Enabled() {
    // Both events matter, because the text and the fill depend on the carried weight and on the
    // capacity alike.
    subscriptions.Add(Weight().OnWeightChanged, this, &InventoryItemsWeightView::Refresh);
    subscriptions.Add(Weight().OnMaxWeightChanged, this, &InventoryItemsWeightView::Refresh);
    plusWeightText->SetText(fmt::format("+{}", Weight().IncreaseWeightStep()));
    const Purchase* purchase = Models().purchasesModel->GetPurchase(PurchaseId::InventoryWeightCoins);
    // The price stays blank when the purchase is not found.
    priceText->SetText(purchase ? std::to_string(purchase->coinsPrice) : "");
    Refresh();
}

// The question goes away together with the view that asked it.
void InventoryItemsWeightView::Disabled() {
    subscriptions.Clear();
    questionPopup.Hide();
}

// Carrying 65 of 130 fills half the bar. At exactly the maximum the colour is still the normal
// one, which agrees with the model, where only a weight above the maximum counts as overloaded.
void InventoryItemsWeightView::Refresh() const {
    const float carried = Weight().AllItemsWeight();
    const float maximum = Weight().MaxItemsWeight();
    weightText->SetText(FormatUpToTwoDecimals(carried) + " / " + FormatNumber(maximum));
    weightFillImage->SetFillAmount(carried / maximum);
    weightFillImage->SetColor(carried <= maximum ? normalFillColor : overloadedFillColor);
}

void InventoryItemsWeightView::IncreaseWeightButton() {
    const PurchasesModel& purchases = *Models().purchasesModel;
    // When the purchase cannot be made, the store opens at its coins tab in place of the question.
    if (!purchases.IsCanMakePurchase(PurchaseId::InventoryWeightCoins)) {
        Views().Show(ViewConfigID::Store, nullptr, StoreDataViewController(std::string(coinsStoreTab)));
        return;
    }
    QuestionPopupViewControllerData question;
    question.questionText = UiString("Key_Increase_Max_Weight");
    question.yesButtonText = UiString("Key_Yes");
    question.noButtonText = UiString("Key_No");
    // The callbacks capture nothing and look the models up when they run, so they do not depend on
    // this view still being there.
    question.yesClickCallback = [] {
        Models().purchasesModel->MakePurchase(PurchaseId::InventoryWeightCoins,
                                              [](bool success, const std::optional<PurchaseReward>&) {
                                                  // Capacity grows only once the purchase reports
                                                  // success.
                                                  if (success) Weight().IncreaseWeight();
                                              });
    };
    questionPopup.Show(ViewConfigID::QuestionPopup, nullptr, std::move(question));
}

// Shown only for stacks of two or more with a weight: 3 pieces at 0.5 show a total of 1.5, while a
// single piece shows nothing.
void WeightItemView::SetValue(const ItemInfo& itemInfo) {
    const auto* weight = itemInfo.item ? itemInfo.item->Find<float>("Weight") : nullptr;
    const bool shown = itemInfo.amount > 1 && weight;
    weightText->GetNode().SetActive(shown);
    if (shown) weightText->SetText(FormatTwoDecimals(*weight * static_cast<float>(itemInfo.amount)) + " kg");
}

// An attribute without a value, or with one that is not a float, clears the line. For 3 pieces at
// 0.5 the text gives 0.5 first and the total of 1.5 in brackets.
void WeightAttributeView::SetValue(const ItemAttributeInfo& attribute) {
    const float* weight = attribute.value ? std::get_if<float>(attribute.value) : nullptr;
    if (!weight) return Clear();
    const int amount = attribute.itemInfo.amount;
    attributeText->SetText(amount > 1 ? fmt::format("{}  ({})", FormatUpToTwoDecimals(*weight),
                                                    FormatUpToTwoDecimals(*weight * static_cast<float>(amount)))
                                      : FormatUpToTwoDecimals(*weight));
}

} // namespace Tolvan
