// The panel that describes one item: its name, its description and a view for each attribute worth showing. The
// craft window shows what a recipe makes in one, and the tooltips show a pressed slot's item in another.
#pragma once

#include "engine/core/event.h"
#include "game/inventory/views/item_view.h"

#include <string>

namespace Tolvan {

class Label;

// An attribute as the item has it: its own value, else its definition's, else its categories'. None without one.
const ItemAttributeValue* FindAttribute(const Item& item, std::string_view name);
// Numbers with at most two decimals and no trailing zeros, truth as "True" or "False", texts as they are; a list or a
// picture has no text.
std::string AttributeValueText(const ItemAttributeValue& value);

// One attribute of the described item, as an attribute view is given it.
struct ItemAttributeInfo {
    std::string_view name;
    // None when the item has no such attribute.
    const ItemAttributeValue* value = nullptr;
    const ItemInfo& itemInfo;
};

// Shows one attribute of the described item. The template names the attribute and lists the view in its panel.
class ItemAttributeView : public Component {
public:
    std::string attributeName;

    virtual void SetValue(const ItemAttributeInfo& attribute) = 0;
    virtual void Clear() = 0;
};

class ItemDescription : public Component, public Cloneable {
public:
    // Each may be none.
    Ref<Label> itemName;
    Ref<Label> descriptionText;
    // The item's icon and count, through the modules of a slot.
    Ref<ItemView> itemView;
    std::vector<Ref<ItemAttributeView>> attributeViews;
    // The string attribute that holds the description.
    std::string descriptionAttributeName = "Description";
    // Shown for an item without a description.
    std::string noDescriptionText;

    // Once: shows no item until it is given one.
    void Initialize();
    const ItemInfo& CurrentItemInfo() const { return itemInfo; }
    // An empty info clears it.
    void SetValue(const ItemInfo& value);
    void Clear();

protected:
    // After a new item info is stored, to fill the two texts.
    virtual void OnSetValue();

private:
    void ShowAttributes() const;

    ItemInfo itemInfo;
    bool initialized = false;
};

// A description whose texts are keys of a string table.
class LocalizedItemDescription final : public ItemDescription {
public:
    std::string m_locNameAttributeName = "LocName";
    std::string m_localizationTableName = "Items Table";

    // Each time it has been given an item info, or cleared.
    Event<> OnSetValueEvent;

private:
    void OnSetValue() override;
};

// Shows its description's item again each time it is switched on, so that what changed meanwhile is seen.
class ItemDescriptionValueSeter final : public Component, public Cloneable {
public:
    Ref<ItemDescription> itemDescription;

private:
    void Enabled() override;
};

} // namespace Tolvan
