/*
 * Turns an item info into the name, cooldown, wear, fading and selection colours of a slot. Most
 * modules work out their look within SetValue and fall back to Clear when the item gives them
 * nothing to show. The cooldown also changes between those calls, so its module listens to the
 * shared consume model while enabled and animates through a routine. The selection module keeps
 * two flags and repaints from both.
 */
#include "game/inventory/views/item_modules.h"

#include "game/framework/models_holder.h"
#include "game/inventory/actions/item_action_models.h"
#include "kits/localization/localization.h"

namespace Tolvan {

// The definition's name stands in only when the item has no key attribute.
std::string LocalizedItemName(const Item& item, std::string_view attributeName, std::string_view tableName) {
    const auto* key = item.Find<std::string>(attributeName);
    return key ? Localization::Instance().Text(tableName, *key) : item.Definition().name;
}

void LocalizedNameItemView::SetValue(const ItemInfo& itemInfo) {
    if (!itemInfo.item) return Clear();
    m_NameText->SetText(LocalizedItemName(*itemInfo.item, m_locNameAttributeName, m_localizationTableName));
}

void ConsumableCooldownItemView::SetValue(const ItemInfo& itemInfo) {
    const ItemDefinition* definition = itemInfo.Definition();
    if (!definition || (!categoryName.empty() && !definition->InCategory(categoryName))) return Clear();
    // Refresh reads this flag, so it must be set first.
    shown = true;
    Refresh();
}

// Lowering the flag keeps a later consumed event from bringing the fill back, and stopping the
// routine ends its updates.
void ConsumableCooldownItemView::Clear() {
    shown = false;
    cooldownRoutine.Stop();
    fillImage->GetNode().SetActive(false);
}

void ConsumableCooldownItemView::Enabled() {
    if (!Models().consumeItemModel) return;
    subscriptions.Add(Models().consumeItemModel->OnItemConsumed, this, [this](const ItemDefinition&) { Refresh(); });
    // Catches up with a cooldown that began while this was disabled.
    Refresh();
}

void ConsumableCooldownItemView::Disabled() {
    subscriptions.Clear();
}

void ConsumableCooldownItemView::Refresh() {
    // Stopped before a new one may start, so repeated refreshes never leave two routines driving
    // one fill.
    cooldownRoutine.Stop();
    const bool running = shown && Models().consumeItemModel && Models().consumeItemModel->IsInCooldown();
    fillImage->GetNode().SetActive(running);
    if (running) cooldownRoutine = StartRoutine(RunDown());
}

Routine ConsumableCooldownItemView::RunDown() {
    const ConsumeItemModel& cooldown = *Models().consumeItemModel;
    while (cooldown.IsInCooldown()) {
        // The fill shows what remains: a progression of 0.25 gives 0.75.
        fillImage->SetFillAmount(1 - cooldown.CooldownProgression());
        co_await NextFrame();
    }
    // The routine hides the fill itself when the cooldown ends.
    fillImage->GetNode().SetActive(false);
}

void DurabilityItemView::SetValue(const ItemInfo& itemInfo) {
    const std::optional<Item>& item = itemInfo.item;
    const float* durability = item ? item->Find<float>("Durability") : nullptr;
    const float* most = item ? item->Find<float>("DurabilityMax") : nullptr;
    // Both attributes must be there as floats; 30 of 120 then fills a quarter of the bar.
    if (!durability || !most) return Clear();
    fillBar->SetActive(true);
    fillImage->SetFillAmount(*durability / *most);
}

// The held amount is read here and SetInventory repaints nothing, so the inventory must be given
// before the value. Without an inventory or an item, the stack's own amount decides.
void ZeroItemView::SetValue(const ItemInfo& itemInfo) {
    const int amount =
        countsHeldAmount && inventory && itemInfo ? inventory->GetItemAmount(*itemInfo.Definition()) : itemInfo.amount;
    itemIcon->SetColor(amount <= 0 ? zeroIconColor : normalIconColor);
}

void MyEquippedSelectItemView::SetValue(const ItemInfo& itemInfo) {
    if (!itemInfo.item) return Clear();
    // The item's own mark outranks its collection: one marked false looks unequipped even inside
    // the equipment collection.
    if (const bool* marked = itemInfo.item->Find<bool>(equippedAttributeName)) {
        isEquipped = *marked;
    } else {
        const ItemCollection* collection = itemInfo.Collection();
        if (!collection) return Clear();
        isEquipped = collection->Purpose() == equipmentCollectionID;
    }
    // Repaints with the new equipped flag and leaves the selection as it was.
    Select(isSelected);
}

void MyEquippedSelectItemView::Clear() {
    isEquipped = false;
    Select(false);
}

void MyEquippedSelectItemView::Select(bool selected) {
    isSelected = selected;
    if (backgroundImage) {
        const Color color = selected && isEquipped ? equippedSelectedColor
                            : selected             ? selectedColor
                            : isEquipped           ? equippedColor
                                                   : defaultColor;
        backgroundImage->SetColor(color);
    }
    if (selectedOutline) selectedOutline->SetActive(selected);
}

} // namespace Tolvan
