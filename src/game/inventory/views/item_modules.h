// The item view modules that slots carry beyond the icon and the count: the item's name in the player's language, the
// cooldown of eating, the wear of tools and armour, the faded icon of a stack that holds none, and the selection that
// tells an equipped item from the rest.
#pragma once

#include "engine/core/listener.h"
#include "engine/core/routine.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/inventory/views/item_view.h"

namespace Tolvan {

class LocalizedNameItemView final : public ItemViewModule, public Cloneable {
public:
    Ref<Label> m_NameText;
    std::string m_locNameAttributeName = "LocName";
    std::string m_localizationTableName = "Items Table";

    void SetValue(const ItemInfo& itemInfo) override;
    void Clear() override { m_NameText->SetText(""); }
};

// The item's name as the player reads it: its string attribute looked up in the table, else its own name.
std::string LocalizedItemName(const Item& item, std::string_view attributeName, std::string_view tableName);

// A fill that runs down over the slot while nothing can be eaten. The cooldown is one for all food, so every slot that
// carries this shows the same.
class ConsumableCooldownItemView final : public ItemViewModule, public Cloneable {
public:
    Ref<Image> fillImage;
    // Items outside it show no cooldown; empty for every item.
    std::string categoryName;

    void SetValue(const ItemInfo& itemInfo) override;
    void Clear() override;

private:
    void Enabled() override;
    void Disabled() override;
    void Refresh();
    Routine RunDown();

    bool shown = false;
    RoutineHandle cooldownRoutine;
    Subscriptions subscriptions;
};

// How much wear the item has left, as a bar on its slot.
class DurabilityItemView final : public ItemViewModule, public Cloneable {
public:
    Ref<Node> fillBar;
    Ref<Image> fillImage;

    void SetValue(const ItemInfo& itemInfo) override;
    void Clear() override { fillBar->SetActive(false); }
};

// Fades the icon of a stack of none.
class ZeroItemView final : public ItemViewModule, public Cloneable {
public:
    Ref<Image> itemIcon;
    Color normalIconColor = Colors::white;
    Color zeroIconColor = Colors::white;
    // Counts what the given inventory holds of the item in place of the stack's amount: for slots that show what a
    // recipe needs.
    bool countsHeldAmount = false;

    void SetValue(const ItemInfo& itemInfo) override;
    void Clear() override { itemIcon->SetColor(normalIconColor); }
    void SetInventory(Inventory* value) override { inventory = value; }

private:
    Ref<Inventory> inventory;
};

// The slot's background says both whether it is selected and whether its item is equipped: held in an equipment
// collection, or marked so by the item's own attribute.
class MyEquippedSelectItemView final : public ItemViewModule, public Cloneable {
public:
    Ref<Image> backgroundImage;
    Ref<Node> selectedOutline;
    Color defaultColor = Colors::white;
    Color equippedColor = Colors::white;
    Color equippedSelectedColor = Colors::white;
    Color selectedColor = Colors::white;
    std::string equippedAttributeName = "IsEquipped";
    CollectionPurpose equipmentCollectionID = CollectionPurpose::Equipped;

    void SetValue(const ItemInfo& itemInfo) override;
    void Clear() override;
    void Select(bool selected) override;

    bool IsEquipped() const { return isEquipped; }

private:
    bool isEquipped = false;
    bool isSelected = false;
};

} // namespace Tolvan
