/*
 * Resolves an item's attributes and fills a panel that describes one item. SetValue and Clear both
 * store the item info first, then pass it to the item view and the attribute views, and call the
 * virtual OnSetValue last to fill the texts. The localized panel replaces just that last step, so
 * its texts follow the same path whether an item is set or cleared.
 */
#include "game/inventory/views/item_description.h"

#include "engine/core/formats.h"
#include "engine/ui/label.h"
#include "kits/localization/localization.h"

namespace Tolvan {
namespace {

// The result points into the attributes' own storage, so it must not outlive them.
const ItemAttributeValue* FindIn(const ItemAttributes& attributes, std::string_view name) {
    const auto& all = attributes.All();
    const auto found = all.find(name);
    return found == all.end() ? nullptr : &found->second;
}

} // namespace

// The nearest value wins: with 50 on the item and 100 on its definition, the answer is 50.
// Categories are climbed from the definition's own one towards the root, so a child category
// overrides its parent.
const ItemAttributeValue* FindAttribute(const Item& item, std::string_view name) {
    if (const ItemAttributeValue* own = FindIn(item.OwnValues(), name)) return own;
    const ItemDefinition& definition = item.Definition();
    if (const ItemAttributeValue* value = FindIn(definition.attributes, name)) return value;
    for (const ItemCategory* category = definition.category; category; category = category->parent)
        if (const ItemAttributeValue* value = FindIn(category->attributes, name)) return value;
    return nullptr;
}

std::string AttributeValueText(const ItemAttributeValue& value) {
    if (const auto* truth = std::get_if<bool>(&value)) return *truth ? "True" : "False";
    if (const auto* whole = std::get_if<int>(&value)) return std::to_string(*whole);
    if (const auto* number = std::get_if<float>(&value)) return FormatUpToTwoDecimals(*number);
    if (const auto* text = std::get_if<std::string>(&value)) return *text;
    return "";
}

// Later calls do nothing, since another Clear would wipe an item set in the meantime.
void ItemDescription::Initialize() {
    if (initialized) return;
    initialized = true;
    Clear();
}

// The member is stored before anything is shown, because ShowAttributes and OnSetValue read it and
// not the argument.
void ItemDescription::SetValue(const ItemInfo& value) {
    if (!value) return Clear();
    itemInfo = value;
    if (itemView) itemView->SetValue(itemInfo);
    ShowAttributes();
    OnSetValue();
}

void ItemDescription::Clear() {
    itemInfo = {};
    if (itemView) itemView->Clear();
    ShowAttributes();
    OnSetValue();
}

void ItemDescription::OnSetValue() {
    const Item* item = itemInfo.item ? &*itemInfo.item : nullptr;
    if (itemName) itemName->SetText(item ? item->Definition().name : "");
    if (!descriptionText) return;
    const auto* description = item ? item->Find<std::string>(descriptionAttributeName) : nullptr;
    // Without an item the text is empty; the placeholder is for an item that lacks the attribute.
    descriptionText->SetText(description ? *description : item ? noDescriptionText : "");
}

void ItemDescription::ShowAttributes() const {
    for (const Ref<ItemAttributeView>& view : attributeViews) {
        if (!view) continue;
        if (!itemInfo.item) {
            view->Clear();
            continue;
        }
        // An attribute that the item lacks arrives as a null value, not as a Clear, so views must
        // handle null. The info refers to this panel's member and is meant for the call alone.
        view->SetValue({view->attributeName, FindAttribute(*itemInfo.item, view->attributeName), itemInfo});
    }
}

void LocalizedItemDescription::OnSetValue() {
    const Localization& strings = Localization::Instance();
    const std::optional<Item>& shown = CurrentItemInfo().item;
    const Item* item = shown ? &*shown : nullptr;
    const auto lookUp = [&](std::string_view attribute) -> std::optional<std::string> {
        const auto* key = item ? item->Find<std::string>(attribute) : nullptr;
        if (!key) return std::nullopt;
        return strings.Text(m_localizationTableName, *key);
    };
    if (itemName) itemName->SetText(item ? lookUp(m_locNameAttributeName).value_or(item->Definition().name) : "");
    if (descriptionText) {
        // The placeholder may be a table key or plain text; without an entry it is shown as
        // written.
        const std::string none = strings.Has(m_localizationTableName, noDescriptionText)
                                     ? strings.Text(m_localizationTableName, noDescriptionText)
                                     : noDescriptionText;
        descriptionText->SetText(item ? lookUp(descriptionAttributeName).value_or(none) : "");
    }
    // Raised last, so listeners find both texts filled.
    OnSetValueEvent.Raise();
}

void ItemDescriptionValueSeter::Enabled() {
    if (itemDescription) itemDescription->SetValue(itemDescription->CurrentItemInfo());
}

} // namespace Tolvan
