// A product's card, in the store window and in the offers: its name, what it gives, its limit and its buy button.
#pragma once

#include "game/shell/widgets/button_view.h"
#include "game/store/store_model.h"

namespace Tolvan {

struct StoreProductCellData {
    StoreProductCellData(Sprite cellIcon, int cellAmount) : icon(std::move(cellIcon)), amount(cellAmount) {}

    Sprite icon;
    int amount = 0;
};

// The cells that show what a reward gave: its items, in order, and then its coins.
std::vector<StoreProductCellData> RewardCells(const PurchaseReward& reward, const Sprite& coinIcon);

// One thing that a product gives, or may give.
class StoreProductCellView final : public Component, public Cloneable {
public:
    Ref<Image> iconImage;
    Ref<Image> backgroundImage;
    Ref<Label> amountText;
    Color hasItemBackgroundColor = Colors::white;
    Color emptyBackgroundColor = Colors::white;

    // None empties it.
    void SetCellData(const StoreProductCellData* data) const;
};

// Fills the cells from the data, and hides or empties the rest.
void FillCells(const std::vector<Ref<StoreProductCellView>>& cells, const std::vector<StoreProductCellData>& data);

class StoreProductView final : public Component, public Cloneable {
public:
    // Hours, minutes and seconds; whole days are not shown.
    static constexpr std::string_view timeFormat = "hh\\:mm\\:ss";

    Ref<Label> nameText;
    Ref<Label> descriptionText;
    Ref<Label> limitationsText;
    Ref<Label> containsText;
    Ref<Label> realPriceText;
    Ref<Label> coinsPriceText;
    Ref<ButtonView> buyCoinsButton;
    Ref<ButtonView> buyVideoButton;
    Ref<ButtonView> buyRealButton;
    Ref<Node> cellsContainer;
    std::vector<Ref<StoreProductCellView>> cells;
    Ref<Image> iconImage;
    Sprite coinIcon;

    const StoreProduct* Product() const { return product; }
    void SetProduct(const StoreProduct& shown);

    void BuyButtonClick() const;
    Event<const StoreProduct&> OnBuyButtonClick;

private:
    void Enabled() override;
    void Disabled() override { subscriptions.Clear(); }
    void Frame() override;

    void SetupView();
    void RefreshLimitation() const;
    void RefreshButtons() const;
    void UpdateTimer() const;
    void ShowReward() const;
    void UpdateButtonState() const;

    const StoreProduct* product = nullptr;
    Subscriptions subscriptions;
};

} // namespace Tolvan
