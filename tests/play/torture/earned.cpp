/*
 * Gathers the earned records as text by key, either from the running game's savers or from a
 * slot's text, and compares two such gatherings. Both ways in filter by the same list of keys and
 * pass each record through the same levelling step, so that a live record and a saved one can be
 * set side by side. That step asks the running game's store model about products, so even a slot's
 * text can only be read while the game's models exist. The comparison walks the earlier gathering
 * and picks a rule by key, or plain equality of text where no rule is given.
 */
#include "play/torture/earned.h"

#include "engine/core/json.h"
#include "engine/core/record.h"
#include "engine/core/scene_tree.h"
#include "game/framework/models_holder.h"
#include "game/inventory/craft/craft_model.h"
#include "game/player/leveling/leveling_model.h"
#include "game/player/talents/player_attributes_model.h"
#include "game/quests/story/main_quests_model.h"
#include "game/store/coins_model.h"
#include "game/store/store_model.h"
#include "game/tutorial/tutorial_model.h"
#include "kits/inventory/inventory_saver.h"
#include "kits/saving/saver.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <functional>
#include <tuple>

namespace Tolvan {
namespace {

// PurchasesModel and StoreModel have no entry in Comparisons(), so their text must come back
// exactly the same. A key added here without a rule there is held to that too, and even a gain
// would then count as a loss.
constexpr std::array<std::string_view, 9> earnedKeys{
    "LevelingModel",   "CoinsModel",     "PlayerInventory", "PlayerAttributesModel", "CraftModel",
    "MainQuestsModel", "PurchasesModel", "StoreModel",      "TutorialModel",
};

bool IsEarned(std::string_view key) {
    return std::ranges::find(earnedKeys, key) != earnedKeys.end();
}

// A count of so many a day goes back to 0 when the game starts on a later day than the last purchase, which a turned
// clock can bring about: that is no loss.
std::string AsEarned(std::string_view key, const std::string& record) {
    if (key != "StoreModel") return record;
    std::optional<StoreData> store = Deserialize<StoreData>(record);
    // A record that can't be read stays as it is, to be compared as raw text.
    if (!store) return record;
    // Both sides get the same -1, so 3 bought before midnight and 0 after it compare as equal.
    // Counts under other limitations, and those of products the store doesn't know, stay as they
    // were and still have to match.
    for (ProductSaveData& product : store->saveDatas)
        if (const StoreProduct* sold = Models().storeModel->GetProduct(product.id);
            sold && sold->limitation == ProductLimitation::DailyCount)
            product.purchasedCount = -1;
    return Serialize(*store);
}

// Sums over all stacks and collections, so moving, splitting or merging stacks is no loss: 5 in
// one collection and 3 in another are 8 wherever they lie later.
std::map<std::uint32_t, std::int64_t> ItemsIn(const InventorySaveData& inventory) {
    std::map<std::uint32_t, std::int64_t> items;
    for (const auto& collection : inventory.collections)
        for (const auto& stack : collection.stacks) items[stack.id] += stack.amount;
    return items;
}

// Empty when `after` holds at least what `before` did; one record type each.
using Comparison = std::function<std::string(const std::string& before, const std::string& after)>;

template <class Record>
Comparison Comparing(const std::function<std::string(const Record& before, const Record& after)>& compare) {
    // Holds its own copy of `compare`, since the returned function outlives the call that made it.
    return [compare](const std::string& before, const std::string& after) {
        const std::optional<Record> earlier = Deserialize<Record>(before);
        const std::optional<Record> later = Deserialize<Record>(after);
        // With either side unreadable there is nothing to weigh, so only identical text passes.
        if (!earlier || !later) return std::string(before == after ? "" : "the record");
        return compare(*earlier, *later);
    };
}

const std::map<std::string_view, Comparison>& Comparisons() {
    static const std::map<std::string_view, Comparison> comparisons{
        {"CoinsModel", Comparing<CoinsData>([](const CoinsData& before, const CoinsData& after) {
             return after.coins < before.coins ? fmt::format("{} coins", before.coins - after.coins) : "";
         })},
        {"LevelingModel", Comparing<LevelingData>([](const LevelingData& before, const LevelingData& after) {
             // The level decides first and experience only breaks a tie: level 4 with 10
             // experience is more than level 3 with 900.
             return std::tie(after.playerLevel, after.playerExperience) <
                            std::tie(before.playerLevel, before.playerExperience)
                        ? std::string("experience")
                        : "";
         })},
        {"PlayerInventory",
         Comparing<InventorySaveData>([](const InventorySaveData& before, const InventorySaveData& after) {
             const auto had = ItemsIn(before);
             const auto has = ItemsIn(after);
             // Stops at the first item that falls short: 5 before and 2 after gives "3 of item"
             // and its id. Items found only in the later bag are not looked at.
             for (const auto& [id, amount] : had)
                 if (const auto now = has.find(id); now == has.end() || now->second < amount)
                     return fmt::format("{} of item {}", amount - (now == has.end() ? 0 : now->second), id);
             return std::string();
         })},
        {"PlayerAttributesModel",
         Comparing<PlayerAttributesData>([](const PlayerAttributesData& before, const PlayerAttributesData& after) {
             // Each talent is held to its own points, so points shifted from one talent to another
             // count as lost, even if the sum is the same.
             for (const auto& [type, points] : before.attributeSpendedPoints)
                 if (const auto now = after.attributeSpendedPoints.find(type);
                     now == after.attributeSpendedPoints.end() || now->second < points)
                     return fmt::format("points of talent {}", static_cast<int>(type));
             return std::string();
         })},
        {"CraftModel", Comparing<CraftData>([](const CraftData& before, const CraftData& after) {
             for (const std::uint32_t recipe : before.openRecipes)
                 if (std::ranges::find(after.openRecipes, recipe) == after.openRecipes.end())
                     return fmt::format("recipe {}", recipe);
             return std::string();
         })},
        {"TutorialModel", Comparing<TutorialData>([](const TutorialData& before, const TutorialData& after) {
             // False sorts before true, so a completed tutorial outranks an uncompleted one,
             // whatever step either records.
             return std::tie(after.isTutorialComplete, after.completedStep) <
                            std::tie(before.isTutorialComplete, before.completedStep)
                        ? std::string("tutorial steps")
                        : "";
         })},
        {"MainQuestsModel", Comparing<MainQuestsData>([](const MainQuestsData& before, const MainQuestsData& after) {
             if (after.activeChapterID < before.activeChapterID) return std::string("a chapter");
             // Checked even when the chapter has moved on: a quest once listed must stay listed.
             for (const MainQuestSaveData& quest : before.questSaveDataList) {
                 const auto now =
                     std::ranges::find(after.questSaveDataList, quest.questID, &MainQuestSaveData::questID);
                 // Ranks a quest by its weightiest field first, so step 2 with progress 0 stands
                 // above step 1 with progress 7, and a reward taken outranks everything after it.
                 const auto standing = [](const MainQuestSaveData& entry) {
                     return std::tuple(entry.isRewardTaken, entry.isComplete, entry.activeStepIndex,
                                       entry.stepProgress);
                 };
                 if (now == after.questSaveDataList.end() || standing(*now) < standing(quest))
                     return fmt::format("progress in quest {}", quest.questID);
             }
             return std::string();
         })},
    };
    return comparisons;
}

} // namespace

Earned EarnedNow() {
    Earned earned;
    for (const Ref<Saver>& saver : SceneTree::Instance().Top().FindAllBelow<Saver>())
        if (IsEarned(saver->Key())) earned[saver->Key()] = AsEarned(saver->Key(), saver->RecordData());
    return earned;
}

Earned EarnedIn(const std::string& slot) {
    Earned earned;
    const std::optional<Json> parsed = Json::Parse(slot);
    // Text that doesn't parse, or whose records are no object, leaves the result empty, and a
    // comparison that starts from an empty one finds nothing lost. An entry that isn't a string is
    // passed over.
    if (const auto* records = parsed ? (*parsed)["records"].As<Json::Members>() : nullptr)
        for (const auto& [key, record] : *records)
            if (const auto* text = record.As<std::string>(); text && IsEarned(key)) earned[key] = AsEarned(key, *text);
    return earned;
}

std::string WhatWasLost(const Earned& before, const Earned& after) {
    std::string lost;
    // Only the earlier keys are walked, so a record that first appears later is never reported.
    for (const auto& [key, record] : before) {
        const auto kept = after.find(key);
        const auto comparison = Comparisons().find(key);
        // The missing record has to be ruled out first, since the other cases read through `kept`.
        const std::string missing = kept == after.end()                 ? "the record"
                                    : comparison != Comparisons().end() ? comparison->second(record, kept->second)
                                    : record == kept->second            ? ""
                                                                        : "the record";
        if (!missing.empty())
            lost += fmt::format("\n    {} lost {}:\n      before {}\n      after  {}", key, missing, record,
                                kept == after.end() ? "(none)" : kept->second);
    }
    return lost;
}

} // namespace Tolvan
