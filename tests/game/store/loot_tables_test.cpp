/*
 * Checks how loot and coin tables are rolled and how faults in the authored tables are reported.
 * The rolling tests build small tables in code, roll them thousands of times and compare the share
 * of each outcome with its weight. The table tests copy the real files into the test folder, write
 * one fault into a copy and compare the error text that comes back. The real tables must also load
 * as they are.
 */
#include "content/tables/store_tables.h"
#include "engine/core/authored_file.h"
#include "engine/core/failure.h"
#include "engine/core/files.h"
#include "engine/ui/ui.h"
#include "kits/inventory/item_register.h"
#include "kits/localization/localization.h"
#include "support/engine_test.h"

#include <fmt/format.h>

#include <map>

namespace Tolvan {
namespace {

using testing::HasSubstr;

ItemDefinition Named(std::string name) {
    ItemDefinition definition;
    definition.name = std::move(name);
    return definition;
}

// Rows hold pointers to these two, so they live at namespace scope and outlast every table built
// from them.
const ItemDefinition wood = Named("Wood");
const ItemDefinition stone = Named("Stone");

// How often each outcome of a roll came up, an outcome being its stacks in order: "Wood 2, Stone 1", or "" for none.
std::map<std::string, double> Outcomes(const RandomLootSettings& table, int rolls = 8000) {
    std::map<std::string, double> seen;
    for (int i = 0; i < rolls; ++i) {
        std::string outcome;
        for (const ItemAmount& pair : table.GetRandomLoot())
            outcome += fmt::format("{}{} {}", outcome.empty() ? "" : ", ", pair.definition->name, pair.amount);
        // Adds up shares instead of counts: an outcome seen in 2000 of 8000 rolls ends near 0.25.
        seen[outcome] += 1.0 / rolls;
    }
    return seen;
}

// The row keeps the pointer, so the item must outlive it. Null is allowed and makes a row without
// an item.
RandomLootItem Row(const ItemDefinition* item, int least, int most, float weight) {
    return {.itemDefinition = item, .minAmaunt = least, .maxAmaunt = most, .chanceVeight = weight};
}

// The expected map has to list all possible outcomes with their shares, as its size is compared
// too.
struct LootCase {
    const char* name;
    std::vector<RandomLootCell> cells;
    std::map<std::string, double> expected;
};

class LootTest : public EngineTest {};

TEST_F(LootTest, EachCellGivesOneStackAtMostByWeight) {
    // The number behind a cell's rows is the weight of getting nothing. Rows of 1 and 1 beside a
    // nothing of 2 share a total of 4, hence 0.25, 0.25 and 0.5. Amounts are drawn evenly with
    // both bounds included, so 0 to 2 gives three outcomes of a third each.
    const std::vector<LootCase> cases{
        {"weights of nothing but 0 give the first row",
         {{{Row(&wood, 1, 1, 0), Row(&stone, 1, 1, 0)}, 0}},
         {{"Wood 1", 1}}},
        {"a row of weight 0 behind another is never picked",
         {{{Row(&wood, 1, 1, 1), Row(&stone, 1, 1, 0)}, 0}},
         {{"Wood 1", 1}}},
        {"weights are shares of the cell and its nothing",
         {{{Row(&wood, 1, 1, 1), Row(&stone, 1, 1, 1)}, 2}},
         {{"Wood 1", 0.25}, {"Stone 1", 0.25}, {"", 0.5}}},
        {"an amount of 0 gives nothing",
         {{{Row(&wood, 0, 2, 1)}, 0}},
         {{"Wood 1", 1 / 3.0}, {"Wood 2", 1 / 3.0}, {"", 1 / 3.0}}},
        {"equal bounds give that amount", {{{Row(&stone, 4, 4, 1)}, 0}}, {{"Stone 4", 1}}},
        {"a cell without rows or a row without an item gives nothing",
         {{{}, 0}, {{Row(nullptr, 1, 1, 1)}, 0}},
         {{"", 1}}},
        {"cells are rolled in order and never merged",
         {{{Row(&wood, 1, 1, 1)}, 0}, {{Row(&stone, 2, 2, 1)}, 0}, {{Row(&wood, 3, 3, 1)}, 0}},
         {{"Wood 1, Stone 2, Wood 3", 1}}},
        {"a table without cells gives nothing", {}, {{"", 1}}},
    };
    for (const LootCase& test : cases) {
        SCOPED_TRACE(test.name);
        const std::map<std::string, double> seen = Outcomes(RandomLootSettings{test.cells});
        // Catches an outcome that was not expected, which the loop below would pass over since it
        // visits the expected ones alone.
        ASSERT_EQ(seen.size(), test.expected.size());
        // Over 8000 rolls a share of 0.5 strays by about 0.0056 as a standard deviation, so 0.02
        // leaves room for more than three of them.
        for (const auto& [outcome, share] : test.expected) EXPECT_NEAR(seen.at(outcome), share, 0.02) << outcome;
    }
}

TEST_F(LootTest, ACoinTableGivesItsEntriesByWeightAndNothingWithoutEntries) {
    // Two entries of weight 1 beside a nothing of 2: each comes up in a quarter of the rolls, and
    // half of them give 0 coins.
    const RandomCoinsSettings table{{{10, 1}, {20, 1}}, 2};
    std::map<int, double> seen;
    constexpr int rolls = 8000;
    for (int i = 0; i < rolls; ++i) seen[table.GetRandomCoins()] += 1.0 / rolls;
    EXPECT_NEAR(seen[10], 0.25, 0.02);
    EXPECT_NEAR(seen[20], 0.25, 0.02);
    EXPECT_NEAR(seen[0], 0.5, 0.02);
    EXPECT_EQ((RandomCoinsSettings{{}, 5}.GetRandomCoins()), 0);
}

// The real tables, each with one fault written into it.
class StoreTablesTest : public EngineTest {
protected:
    // Replaces the first occurrence of one text in a copy of the file, reads the tables and
    // returns the error's message, or "accepted" if nothing was thrown.
    std::string Refusal(const std::string& file, std::string_view from, std::string_view to) {
        // The intact loot table goes in first, because store tables refer to it. If the loot table
        // is itself the file under test, the second Put overwrites this copy.
        Put(lootFile, ReadFile(assets / lootFile).value());
        std::string text = ReadFile(assets / file).value();
        const std::size_t at = text.find(from);
        // If the tables change and the quoted text is gone, the test stops here with a reason;
        // replace would throw on npos.
        Require(at != std::string::npos, "the table has no such text");
        Put(file, text.replace(at, from.size(), to));
        try {
            const LootTables loot = ReadLootTables(AuthoredFile(folder / (file == "loot.json" ? file : lootFile)));
            ReadStoreTables(AuthoredFile(folder / file), assets / "icons", loot);
        } catch (const StartupError& error) {
            // Other kinds of exception are not caught, so a fault reported as anything but a
            // StartupError fails the test.
            return error.what();
        }
        return "accepted";
    }

    static inline const std::filesystem::path assets = BuildFolder() / "assets";
    static constexpr const char* lootFile = "loot.json";
    // These are built in the order written and destroyed in reverse, afresh for each test.
    Ui ui{assets};
    ItemRegister items{assets / "items.json"};
    Localization strings{assets / "strings"};
};

TEST_F(StoreTablesTest, AFaultNamesItsFileAndEntry) {
    struct Case {
        const char* file;
        std::string_view from;
        std::string_view to;
        const char* refusal;
    };
    // Just the first match is replaced, so the quoted text must occur first in the entry that the
    // refusal names. Raising minAmaunt from 3 to 7 beside a maxAmaunt of 6, for example, puts the
    // lower bound above the upper one.
    for (const auto& [file, from, to, refusal] : {
             Case{"loot.json", R"("itemDefinition": "Torch")", R"("itemDefinition": "Lantern")",
                  "table Daily Gift cell 3 row 1 itemDefinition names no item"},
             Case{"loot.json", R"("minAmaunt": 3, "maxAmaunt": 6)", R"("minAmaunt": 7, "maxAmaunt": 6)",
                  "table Daily Gift cell 1 row 1 minAmaunt is above maxAmaunt"},
             Case{"store.json", R"({"id": 7, )", "{", "purchases have none for InventoryWeightCoins"},
             Case{"store.json", R"("randomItemsReward": "Resource Crate")", R"("randomItemsReward": "Crate")",
                  "purchase BestResources randomItemsReward names no loot table"},
             Case{"store.json", R"("purchase": "BestFood")", R"("purchase": "BestDrink")",
                  "product food_pack purchase names no purchase"},
             Case{"store.json", "Key_Product_Food_Description", "Key_Product_Drink",
                  "product food_pack descriptionKey names no string of UI Table"},
             Case{"store.json", R"("limitation": "TimePeriod", "timePeriodSecLimit": 14400)",
                  R"("limitation": "TimePeriod")", "product food_pack timePeriodSecLimit is no period"},
             Case{"store.json", R"(["building_set_1", )", R"(["building_set_9", )",
                  "category Building products name a product that is not listed: building_set_9"},
         }) {
        const std::string said = Refusal(file, from, to);
        // The message has to name the file as well as the entry; the refusal is printed to tell
        // which case failed.
        EXPECT_THAT(said, HasSubstr(file)) << refusal;
        EXPECT_THAT(said, HasSubstr(refusal));
    }
}

TEST_F(StoreTablesTest, TheRealTablesGiveEveryPurchaseAndTheStoresFourTabs) {
    EXPECT_EQ(Refusal("store.json", "", ""), "accepted");
    const StoreTables store = ReadStoreTables(AuthoredFile(assets / "store.json"), assets / "icons",
                                              ReadLootTables(AuthoredFile(assets / lootFile)));
    EXPECT_EQ(store.purchasesDictionary.size(), 29);
    std::vector<std::string> tabs;
    // The ids are collected in the order of the table, and ElementsAre checks that order too.
    for (const StoreCategory& category : store.categories) tabs.push_back(category.id);
    EXPECT_THAT(tabs, testing::ElementsAre("Best", "Coins", "Building", "Equipment"));
}

} // namespace
} // namespace Tolvan
