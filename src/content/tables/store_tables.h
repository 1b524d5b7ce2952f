// The loot tables and the store, as loot.json and store.json author them. Purchases name loot tables, products name
// purchases, and categories name products; every name is checked before the first frame.
#pragma once

#include "game/store/purchases_model.h"
#include "game/store/store_model.h"

#include <deque>
#include <filesystem>
#include <map>

namespace Tolvan {

class AuthoredFile;

// loot.json: {"tables": [{"name": "Driftwood", "randomLootCells": [{"noItemChanceVeight": 1, "randomLootItems":
// [{"itemDefinition": "Wood", "minAmaunt": 2, "maxAmaunt": 4, "chanceVeight": 3}]}]}]}
// "openable": [{"item": "Bag Small", "table": "Small Bag"}] names the table that an item opens into.
struct LootTables {
    std::map<std::string, RandomLootSettings, std::less<>> byName;
    std::map<const ItemDefinition*, const RandomLootSettings*> openable;

    // None for a name that no table has.
    const RandomLootSettings* Find(std::string_view name) const;
};

// store.json: "purchases", one for every PurchaseId; "products"; and "categories", the store's tabs in order.
struct StoreTables {
    std::deque<Purchase> purchases;
    PurchasesDictionary purchasesDictionary;
    std::deque<StoreProduct> products;
    std::vector<StoreCategory> categories;
};

// Throw StartupError, naming the file and the entry, for anything wrong.
LootTables ReadLootTables(const AuthoredFile& file);
// Icons are named as Sprite::Icon takes them.
StoreTables ReadStoreTables(const AuthoredFile& file, const std::filesystem::path& iconsFolder, const LootTables& loot);

} // namespace Tolvan
