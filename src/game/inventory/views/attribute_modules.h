// The attribute views of item descriptions beyond the weight line: the lines of bonuses that equipping the item gives,
// and plain values that are left out where they say nothing.
#pragma once

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/inventory/views/item_description.h"

namespace Tolvan {

// One bonus line: its kind's picture, its value and its name.
class EquipmentAttributeView final : public Component, public Cloneable {
public:
    Ref<Image> icon;
    Ref<Label> valueText;
    Ref<Label> nameText;
};

// Fills its line views in order; a list longer than the views shows only as many lines as there are views. Hidden for
// an item without lines.
class EquipmentAttributesAttributeView final : public ItemAttributeView, public Cloneable {
public:
    EquipmentAttributesAttributeView();

    std::vector<Ref<EquipmentAttributeView>> attributeViews;

    void SetValue(const ItemAttributeInfo& attribute) override;
    void Clear() override { GetNode().SetActive(false); }
};

// The attribute's value as text. An item without it hides the view, and so, with hideIfNullOrZeroValue, does an empty
// or zero value.
class HideableValueAttributeView final : public ItemAttributeView, public Cloneable {
public:
    Ref<Label> attributeText;
    bool hideIfNullOrZeroValue = true;

    void SetValue(const ItemAttributeInfo& attribute) override;
    void Clear() override { GetNode().SetActive(false); }
};

} // namespace Tolvan
