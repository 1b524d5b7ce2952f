// The three places that show weights: the inventory window's bar with its button that buys more capacity, the total
// weight of a stack on its slot, and the weight line of an item's description.
#pragma once

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/framework/views/held_view.h"
#include "game/inventory/views/item_description.h"

namespace Tolvan {

class InventoryItemsWeightView final : public Component, public Cloneable {
public:
    Ref<Label> weightText;
    Ref<Label> plusWeightText;
    Ref<Label> priceText;
    Ref<Image> weightFillImage;
    Color normalFillColor = Colors::white;
    Color overloadedFillColor = Colors::white;

    // The buy button's.
    void IncreaseWeightButton();

private:
    void Enabled() override;
    void Disabled() override;
    void Refresh() const;

    Subscriptions subscriptions;
    HeldView questionPopup;
};

class WeightItemView final : public ItemViewModule, public Cloneable {
public:
    Ref<Label> weightText;

    void SetValue(const ItemInfo& itemInfo) override;
    void Clear() override { weightText->GetNode().SetActive(false); }
};

class WeightAttributeView final : public ItemAttributeView, public Cloneable {
public:
    WeightAttributeView() { attributeName = "Weight"; }

    Ref<Label> attributeText;

    void SetValue(const ItemAttributeInfo& attribute) override;
    void Clear() override { attributeText->SetText(""); }
};

} // namespace Tolvan
