// What the item actions share: the cooldown of eating, the two inventories between which Move works, and what the
// openable items hold.
#pragma once

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "game/world/loot/random_loot_settings.h"
#include "kits/inventory/inventory.h"

#include <map>
#include <optional>

namespace Tolvan {

// One cooldown for all food: while it runs, nothing can be eaten. It counts real time.
class ConsumeItemModel final : public Component {
public:
    float cooldownTime = 1;

    bool IsInCooldown() const;
    float CooldownProgression() const;
    void ItemConsumed(const ItemDefinition& definition);

    Event<const ItemDefinition&> OnItemConsumed;

private:
    // Real seconds.
    double lastItemConsumeTime = 0;
};

// Set by the windows that show the player's inventory beside another, and cleared when they hide.
class MoveToOtherInventoryActionModel final : public Component {
public:
    Inventory* Inventory1() const { return inventory1.Get(); }
    void SetInventory1(Inventory* value) { inventory1 = value; }
    Inventory* Inventory2() const { return inventory2.Get(); }
    void SetInventory2(Inventory* value) { inventory2 = value; }

private:
    Ref<Inventory> inventory1;
    Ref<Inventory> inventory2;
};

using ItemDefinationLootSettingsDictionary = std::map<const ItemDefinition*, const RandomLootSettings*>;

class ItemsWithLootModel final : public Component {
public:
    ItemDefinationLootSettingsDictionary itemDefinationLootSettingsDictionary;

    // None for an item that opens into nothing.
    std::optional<std::vector<ItemAmount>> GetRandomLootFromItem(const ItemDefinition& definition) const;
};

} // namespace Tolvan
