// The request that opens a loot container in the main menu's loot tab.
#pragma once

#include "engine/core/listener.h"
#include "game/framework/controllers/controller_base.h"
#include "game/inventory/loot/loot_object_settings.h"
#include "kits/inventory/inventory.h"

namespace Tolvan {

class LootViewModel final : public Component {
public:
    Inventory* LootInventory() const { return lootInventory.Get(); }
    // Setting a reference here raises nothing; only ShowLootView asks for the window.
    void SetLootInventory(Inventory* value) { lootInventory = value; }
    LootObjectSettings* GetLootObjectSettings() const { return lootObjectSettings.Get(); }
    void SetLootObjectSettings(LootObjectSettings* value) { lootObjectSettings = value; }

    // The loot cursor's tap.
    void ShowLootView(Inventory& inventory, LootObjectSettings* settings);

    Event<> OnShowLootView;

private:
    Ref<Inventory> lootInventory;
    // May be null: ShowLootView takes the settings as a pointer but the inventory as a reference.
    Ref<LootObjectSettings> lootObjectSettings;
};

class ActivateLootViewController final : public ControllerBase {
    void Enabled() override;
    // Drops the subscription made in Enabled, so that enabling again does not answer one request
    // twice.
    void Disabled() override { subscriptions.Clear(); }

    Subscriptions subscriptions;
};

} // namespace Tolvan
