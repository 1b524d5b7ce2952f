/*
 * Reads the loot tables and the store's tables, and joins their entries by turning names into
 * pointers. The order follows from that: loot tables come first, then purchases, which may name
 * one, then products, which name a purchase, then categories, which list products. The results
 * point into each other's containers, so these must keep their elements in place while they grow
 * and for as long as the store is used. Items and strings are looked up in ItemRegister and
 * Localization, which must be filled before.
 */
#include "content/tables/store_tables.h"

#include "engine/core/authored_file.h"
#include "engine/core/enum_names.h"
#include "kits/inventory/item_register.h"
#include "kits/localization/localization.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace Tolvan {
namespace {

// As many rewards as a product card and the result popup have cells for.
constexpr std::size_t mostRewardCells = 6;
constexpr std::string_view uiTable = "UI Table";

// What a table needs to say about one entry: where it is, so that every fault names it.
struct Entry {
    // Both are references into the file being read, so an Entry is for use during the reading and
    // is not to be kept.
    const AuthoredFile& file;
    const Json& row;
    std::string name;

    const Json& operator[](std::string_view field) const { return row[field]; }

    // The message joins the entry and the field, as in "product coins_video icon".
    [[noreturn]] void Refuse(std::string_view field, std::string_view problem) const {
        file.Refuse(fmt::format("{} {}", name, field), problem);
    }

    const std::string& Text(std::string_view field) const {
        return file.Expect<std::string>(row[field], fmt::format("{} {}", name, field));
    }

    // Without a fallback, it must be there.
    int Integer(std::string_view field, std::optional<int> fallback = std::nullopt) const {
        // The fallback stands in only for a field that is absent. One that is there but holds a
        // wrong value is still refused.
        const Json* value = row.Find(field);
        if (!value && fallback) return *fallback;
        if (!value) Refuse(field, "is missing");
        const std::optional<std::int64_t> number = value->AsInteger();
        // The range is tested on the 64-bit number before the cast, so 5000000000 is refused and
        // not cut down to some other price or count.
        if (!number || !std::in_range<int>(*number) || *number < 0) Refuse(field, "is no whole number from 0");
        return static_cast<int>(*number);
    }

    // Amounts may be 0: a roll of 0 gives nothing, and that is a table's way of saying "sometimes".
    int SignedInteger(std::string_view field) const {
        const std::optional<std::int64_t> number = row[field].AsInteger();
        if (!number || !std::in_range<int>(*number)) Refuse(field, "is no whole number");
        return static_cast<int>(*number);
    }

    // Reads any number from 0 that may have a fraction. The products use it for a period in
    // seconds as well.
    float Weight(std::string_view field, std::optional<float> fallback = std::nullopt) const {
        const Json* value = row.Find(field);
        if (!value && fallback) return *fallback;
        if (!value) Refuse(field, "is missing");
        const std::optional<double> number = value->AsNumber();
        // The test for a finite number is needed beside the one for below 0, because a comparison
        // with NaN is false and would let it through.
        if (!number || *number < 0 || !std::isfinite(*number)) Refuse(field, "is no weight from 0");
        return static_cast<float>(*number);
    }

    template <class Enum>
    Enum Named(std::string_view field) const {
        const std::optional<Enum> value = EnumFromName<Enum>(Text(field));
        if (!value) Refuse(field, "names no such kind");
        return *value;
    }

    const Json::List& List(std::string_view field) const {
        return file.Expect<Json::List>(row[field], fmt::format("{} {}", name, field));
    }

    // Returns the key and not its text, so the words can follow the language chosen later.
    const std::string& UiKey(std::string_view field) const {
        const std::string& key = Text(field);
        if (!Localization::Instance().Has(uiTable, key)) Refuse(field, "names no string of " + std::string(uiTable));
        return key;
    }

    // An icon among the assets' icons.
    Sprite Icon(std::string_view field, const std::filesystem::path& iconsFolder) const {
        // The field gives the file's name without its ending: "coin" needs coin.svg in the folder.
        // The folder serves this check alone, as the sprite is made from the name.
        const std::string& icon = Text(field);
        if (!std::filesystem::exists(iconsFolder / (icon + ".svg"))) Refuse(field, "names no icon");
        return Sprite::Icon(icon);
    }
};

// Looks through the range one by one, comparing the projected member, such as a product's id, with
// the value.
template <class Range, class Value, class Projection>
bool Contains(const Range& range, const Value& value, Projection projection) {
    return std::ranges::find(range, value, projection) != std::ranges::end(range);
}

// Builds the table cell by cell and row by row. A fault throws, so a table that is only partly
// read never reaches the caller.
RandomLootSettings ReadLootTable(const Entry& table) {
    RandomLootSettings loot;
    for (const Json& cellRow : table.List("randomLootCells")) {
        // The name is made before the cell is added, so size() + 1 counts from 1: the first is
        // "cell 1".
        const Entry cell{table.file, cellRow, fmt::format("{} cell {}", table.name, loot.randomLootCells.size() + 1)};
        RandomLootCell& read = loot.randomLootCells.emplace_back();
        // Without this field the weight of getting nothing is 0, so the cell's items share the
        // whole chance.
        read.noItemChanceVeight = cell.Weight("noItemChanceVeight", 0);
        for (const Json& itemRow : cell.List("randomLootItems")) {
            const Entry item{table.file, itemRow, fmt::format("{} row {}", cell.name, read.randomLootItems.size() + 1)};
            const RandomLootItem& row = read.randomLootItems.emplace_back(RandomLootItem{
                .itemDefinition =
                    &ItemRegister::Instance().Expect(table.file, item["itemDefinition"], item.name + " itemDefinition"),
                .minAmaunt = item.SignedInteger("minAmaunt"),
                .maxAmaunt = item.SignedInteger("maxAmaunt"),
                .chanceVeight = item.Weight("chanceVeight"),
            });
            // Equal amounts pass and give a fixed number. With 3 and 2 the row is refused.
            if (row.minAmaunt > row.maxAmaunt) item.Refuse("minAmaunt", "is above maxAmaunt");
        }
    }
    return loot;
}

std::vector<ItemAmount> ReadItems(const Entry& purchase) {
    std::vector<ItemAmount> items;
    const Json* list = purchase.row.Find("itemsRewad");
    // The list may be left out, as a purchase of coins has no items. ReadPurchase refuses an empty
    // one where the reward is made of items.
    if (!list) return items;
    for (const Json& row : purchase.file.Expect<Json::List>(*list, purchase.name + " itemsRewad")) {
        const Entry item{purchase.file, row, fmt::format("{} item {}", purchase.name, items.size() + 1)};
        const ItemDefinition& definition =
            ItemRegister::Instance().Expect(purchase.file, item["itemDefinition"], item.name + " itemDefinition");
        const int amount = item.Integer("amount");
        // Integer lets 0 through, but here the amount is promised outright, so it must be at least
        // 1. Only random loot may roll nothing.
        if (amount < 1) item.Refuse("amount", "gives nothing");
        items.push_back({&definition, amount});
    }
    return items;
}

// Called only for a RandomCoins reward, so the other purchases need no such field.
RandomCoinsSettings ReadCoinTable(const Entry& purchase) {
    RandomCoinsSettings table;
    const Entry settings{purchase.file, purchase["randomCoinsReward"], purchase.name + " randomCoinsReward"};
    table.chanceWeight = settings.Weight("chanceWeight", 0);
    for (const Json& row : settings.List("entries")) {
        const Entry entry{purchase.file, row, fmt::format("{} entry {}", settings.name, table.entries.size() + 1)};
        table.entries.push_back({entry.Integer("coins"), entry.Weight("chanceWeight")});
    }
    return table;
}

// How many cells a card needs to show the reward.
std::size_t RewardCells(const Purchase& purchase) {
    switch (purchase.rewardType) {
    case PurchaseRewardType::RandomCoins: return purchase.randomCoinsReward.entries.size();
    case PurchaseRewardType::Items: return purchase.itemsRewad.size();
    // The coins take a cell of their own: five items with coins fill the six cells, and six items
    // with coins are refused.
    case PurchaseRewardType::ItemsCoins: return purchase.itemsRewad.size() + 1;
    case PurchaseRewardType::RandomItems: {
        const auto& cells = purchase.randomItemsReward->randomLootCells;
        // The larger of two counts: the loot cells, or the rows of the first one. One cell with
        // six rows counts as 6, and three cells whose first has two rows count as 3. The test for
        // an empty list keeps front() from being called on it.
        return std::max(cells.size(), cells.empty() ? 0 : cells.front().randomLootItems.size());
    }
    // The other rewards, plain coins among them, need no cells.
    default: return 0;
    }
}

// Reads the fields first and then demands those that the reward type uses. A purchase of Coins
// without coinsReward gets the default 0 and is refused, while one of Items may leave it out.
Purchase ReadPurchase(const Entry& row, std::string name, const LootTables& loot) {
    Purchase purchase{
        .name = std::move(name),
        .priceType = row.Named<PurchasePriceType>("priceType"),
        .coinsPrice = row.Integer("coinsPrice", 0),
        .rewardType = row.Named<PurchaseRewardType>("rewardType"),
        .coinsReward = row.Integer("coinsReward", 0),
        .itemsRewad = ReadItems(row),
    };
    using enum PurchaseRewardType;
    if (purchase.rewardType == RandomCoins) purchase.randomCoinsReward = ReadCoinTable(row);
    if (purchase.rewardType == RandomItems) {
        // Only the pointer is kept, so purchases that name the same table share it.
        purchase.randomItemsReward = loot.Find(row.Text("randomItemsReward"));
        if (!purchase.randomItemsReward) row.Refuse("randomItemsReward", "names no loot table");
    }
    const bool givesItems = purchase.rewardType == Items || purchase.rewardType == ItemsCoins;
    if (givesItems && purchase.itemsRewad.empty()) row.Refuse("itemsRewad", "is empty");
    const bool givesCoins = purchase.rewardType == Coins || purchase.rewardType == ItemsCoins;
    if (givesCoins && purchase.coinsReward == 0) row.Refuse("coinsReward", "gives nothing");
    // This has to come after the reward is filled in, because RewardCells follows
    // randomItemsReward, which is known not to be null only from here on.
    if (RewardCells(purchase) > mostRewardCells)
        row.Refuse("rewardType", fmt::format("gives more than the {} rewards that a card shows", mostRewardCells));
    return purchase;
}

void ReadPurchases(const AuthoredFile& file, const LootTables& loot, StoreTables& store) {
    for (const Json& row : file.Expect<Json::List>(file.Root()["purchases"], "purchases")) {
        const auto& name = file.Expect<std::string>(row["name"], "a purchase's name");
        const Entry entry{file, row, "purchase " + name};
        if (Contains(store.purchases, name, &Purchase::name)) entry.Refuse("name", "comes twice");
        // Refers to the element inside the store, not to the local copy, because its address goes
        // into the dictionary below.
        const Purchase& purchase = store.purchases.emplace_back(ReadPurchase(entry, name, loot));
        // Only what the rules ask for by id has one; the store's products name the rest.
        if (!row.Find("id")) continue;
        const std::optional<std::int64_t> number = row["id"].AsInteger();
        // A value that is no whole number becomes 0 for the cast, and the next test then refuses
        // it.
        const auto id = static_cast<PurchaseId>(number.value_or(0));
        // EnumName gives back the bare digits for a value that has no name, so a result equal to
        // the number marks an id outside the enum.
        if (!number || EnumName(id) == std::to_string(*number) || id == PurchaseId::None)
            entry.Refuse("id", "is no purchase id");
        if (store.purchasesDictionary.contains(id)) entry.Refuse("id", "comes twice");
        store.purchasesDictionary[id] = &purchase;
    }
    // The rules look purchases up by id, so each id from 1 to EquipmentSet3 must have one. An id
    // added after the last is demanded only once this bound is moved.
    for (int number = 1; number <= static_cast<int>(PurchaseId::EquipmentSet3); ++number)
        if (!store.purchasesDictionary.contains(static_cast<PurchaseId>(number)))
            file.Refuse("purchases", fmt::format("have none for {}", EnumName(static_cast<PurchaseId>(number))));
}

void ReadProducts(const AuthoredFile& file, const std::filesystem::path& iconsFolder, StoreTables& store) {
    for (const Json& row : file.Expect<Json::List>(file.Root()["products"], "products")) {
        const auto& id = file.Expect<std::string>(row["id"], "a product's id");
        const Entry entry{file, row, "product " + id};
        if (Contains(store.products, id, &StoreProduct::id)) entry.Refuse("id", "comes twice");
        const std::string& purchaseName = entry.Text("purchase");
        // Purchases are found by name, which works because ReadPurchases has filled the list and
        // allowed no name twice.
        const auto purchase = std::ranges::find(store.purchases, purchaseName, &Purchase::name);
        if (purchase == store.purchases.end()) entry.Refuse("purchase", "names no purchase");
        const StoreProduct& product = store.products.emplace_back(StoreProduct{
            .id = id,
            .nameKey = entry.UiKey("nameKey"),
            .descriptionKey = entry.UiKey("descriptionKey"),
            .icon = entry.Icon("icon", iconsFolder),
            .purchase = &*purchase,
            .limitation = entry.Named<ProductLimitation>("limitation"),
            .timePeriodSecLimit = entry.Weight("timePeriodSecLimit", 0),
            .countLimit = entry.Integer("countLimit", 0),
        });
        using enum ProductLimitation;
        // Limits are checked only for the limitation that uses them. Both default to 0, so a
        // DailyCount product without a countLimit is refused, while other products may leave it
        // out.
        const bool counted = product.limitation == Count || product.limitation == DailyCount;
        if (counted && product.countLimit < 1) entry.Refuse("countLimit", "never lets it be bought");
        if (product.limitation == TimePeriod && product.timePeriodSecLimit <= 0)
            entry.Refuse("timePeriodSecLimit", "is no period");
    }
}

void ReadCategories(const AuthoredFile& file, const std::filesystem::path& iconsFolder, StoreTables& store) {
    for (const Json& row : file.Expect<Json::List>(file.Root()["categories"], "categories")) {
        const auto& id = file.Expect<std::string>(row["id"], "a category's id");
        const Entry entry{file, row, "category " + id};
        if (Contains(store.categories, id, &StoreCategory::id)) entry.Refuse("id", "comes twice");
        StoreCategory& category = store.categories.emplace_back(
            StoreCategory{.id = id, .nameKey = entry.UiKey("nameKey"), .icon = entry.Icon("icon", iconsFolder)});
        // The order of the list is kept. A product may stand in several categories, which then
        // point to the same one.
        for (const Json& productId : entry.List("products")) {
            const auto& wanted = file.Expect<std::string>(productId, entry.name + " products");
            const auto product = std::ranges::find(store.products, wanted, &StoreProduct::id);
            if (product == store.products.end())
                entry.Refuse("products", "name a product that is not listed: " + wanted);
            category.products.push_back(&*product);
        }
    }
    // An empty list passes Expect, so a store without categories, which would have no tabs, is
    // refused here.
    if (store.categories.empty()) file.Refuse("categories", "are missing");
}

} // namespace

// The pointer leads into the map itself and lasts as long as this LootTables stays put. An unknown
// name gives null, which the readers turn into a refusal that names their own entry.
const RandomLootSettings* LootTables::Find(std::string_view name) const {
    const auto found = byName.find(name);
    return found == byName.end() ? nullptr : &found->second;
}

// The openable items come second because they point to tables by name, and all of these must be in
// the map by then.
LootTables ReadLootTables(const AuthoredFile& file) {
    LootTables loot;
    for (const Json& row : file.Expect<Json::List>(file.Root()["tables"], "tables")) {
        const auto& name = file.Expect<std::string>(row["name"], "a table's name");
        const Entry table{file, row, "table " + name};
        if (loot.byName.contains(name)) table.Refuse("name", "comes twice");
        loot.byName.emplace(name, ReadLootTable(table));
    }
    // This part may be left out, and then no item can be opened for loot.
    if (const Json* openable = file.Root().Find("openable")) {
        for (const Json& row : file.Expect<Json::List>(*openable, "openable")) {
            const ItemDefinition& item = ItemRegister::Instance().Expect(file, row["item"], "an openable item");
            const Entry entry{file, row, "openable " + item.name};
            const RandomLootSettings* table = loot.Find(entry.Text("table"));
            if (!table) entry.Refuse("table", "names no table");
            // An item opens one table only, so a second row for it is refused. Several items may
            // share a table.
            if (!loot.openable.emplace(&item, table).second) entry.Refuse("item", "comes twice");
        }
    }
    return loot;
}

StoreTables ReadStoreTables(const AuthoredFile& file, const std::filesystem::path& iconsFolder,
                            const LootTables& loot) {
    StoreTables store;
    // Each step looks up what the one before it has stored, so the three calls can't change
    // places.
    ReadPurchases(file, loot, store);
    ReadProducts(file, iconsFolder, store);
    ReadCategories(file, iconsFolder, store);
    return store;
}

} // namespace Tolvan
