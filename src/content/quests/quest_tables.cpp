/*
 * Turns the parsed quests file into QuestTables and checks each value as it is read, so that a
 * fault ends in a refusal that names the file and the entry. ReadQuestTables wraps the root in a
 * Row, reads the number of quests first because the pools are measured against it, then the pools,
 * then the story. Nested entries get their own Row through Within, and the conditions of daily
 * quests and story steps alike go through one table of readers, keyed by kind. Items, building
 * pieces and strings are looked up in their registers, which must be filled before the reading
 * starts.
 */
#include "content/quests/quest_tables.h"

#include "engine/core/authored_file.h"
#include "engine/core/enum_names.h"
#include "kits/inventory/item_register.h"
#include "kits/localization/localization.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <set>

namespace Tolvan {
namespace {

constexpr std::string_view otherTable = "Other Table";

// One entry of the table, which every fault names.
struct Row {
    // The file, the entry and the folder are only borrowed, so a row must not outlive them; the
    // name is its own.
    const AuthoredFile& file;
    const Json& json;
    // Grows with the nesting in the story: a bad kind there is reported as "chapter 1 quest 2 step
    // 3 condition kind". The numbers count from 1.
    std::string name;
    const std::filesystem::path& iconsFolder;

    // The new name replaces the old one whole, so a caller that wants the outer name in a fault
    // has to put it into innerName.
    Row Within(const Json& inner, std::string innerName) const {
        return {file, inner, std::move(innerName), iconsFolder};
    }

    // Never returns, so that a reader can test for the bad case and then use the value at once.
    [[noreturn]] void Refuse(std::string_view field, std::string_view problem) const {
        file.Refuse(fmt::format("{} {}", name, field), problem);
    }

    // An empty string passes; the readers that cannot use one test for it themselves.
    const std::string& Text(std::string_view field) const {
        return file.Expect<std::string>(json[field], fmt::format("{} {}", name, field));
    }

    const Json::List& List(std::string_view field) const {
        return file.Expect<Json::List>(json[field], fmt::format("{} {}", name, field));
    }

    bool Flag(std::string_view field) const {
        return file.Expect<bool>(json[field], fmt::format("{} {}", name, field));
    }

    int Integer(std::string_view field, int least) const {
        // The range is tested on the 64-bit number, before the cast. Cast first, 4294967297 would
        // turn into 1 and pass where the least is 1.
        const std::optional<std::int64_t> number = json[field].AsInteger();
        if (!number || !std::in_range<int>(*number) || *number < least)
            Refuse(field, fmt::format("is no whole number from {}", least));
        return static_cast<int>(*number);
    }

    // Gives back the key and not the text behind it; the lookup only proves that the string
    // exists.
    const std::string& OtherKey(std::string_view field) const {
        const std::string& key = Text(field);
        if (!Localization::Instance().Has(otherTable, key))
            Refuse(field, fmt::format("names no string of {}", otherTable));
        return key;
    }

    Sprite Icon(std::string_view field) const {
        // The table's name has no extension: "logs" is looked for as logs.svg in the icons folder.
        const std::string& icon = Text(field);
        if (!std::filesystem::exists(iconsFolder / (icon + ".svg"))) Refuse(field, "names no icon");
        return Sprite::Icon(icon);
    }

    // The conditions keep the address of the register's definition, not a copy, so the definition
    // has to stay where it is for as long as a quest uses it.
    const ItemDefinition* Item(std::string_view field) const {
        return &ItemRegister::Instance().Expect(file, json[field], fmt::format("{} {}", name, field));
    }

    // A name that some building item places.
    std::string Building(std::string_view field) const {
        const std::string& building = Text(field);
        const auto& items = ItemRegister::Instance().Definitions();
        // Compares the name with the BuildingPieceName of the item definitions, one after another.
        // The quest keeps the name alone, not the item that matched.
        if (std::ranges::none_of(items, [&](const ItemDefinition& item) {
                return item.Get<std::string>("BuildingPieceName") == building;
            }))
            Refuse(field, "names no building piece");
        return building;
    }

    template <class Enum>
    Enum Choice(std::string_view field) const {
        const std::optional<Enum> value = EnumFromName<Enum>(Text(field));
        if (!value) Refuse(field, "names no such choice");
        return *value;
    }
};

using ConditionReader = IQuestConditionData (*)(const Row&);

// For kinds without fields of their own. The row is not looked at, so further fields in such a
// condition go unnoticed.
template <class Data>
IQuestConditionData Plain(const Row& /*row*/) {
    return Data{};
}

// Built at the first call and kept. A new kind of condition needs an entry here, or ReadCondition
// refuses it. The lambdas capture nothing, which is what lets them be stored as plain function
// pointers.
const std::map<std::string, ConditionReader, std::less<>>& ConditionReaders() {
    static const std::map<std::string, ConditionReader, std::less<>> readers{
        {"KillEnemy",
         [](const Row& row) -> IQuestConditionData {
             // None and Player are proper names of the enum, so Choice lets them through and they
             // have to be refused here.
             const auto enemy = row.Choice<TargetID>("enemyID");
             if (enemy == TargetID::None || enemy == TargetID::Player) row.Refuse("enemyID", "is no kind of enemy");
             return KillEnemyConditionData{.enemyID = enemy};
         }},
        {"MineResources",
         [](const Row& row) -> IQuestConditionData {
             return MineResourcesConditionData{.resourcesItemDefinition = row.Item("resourcesItemDefinition")};
         }},
        {"CraftItem",
         [](const Row& row) -> IQuestConditionData {
             return CraftItemConditionData{.itemDefinition = row.Item("itemDefinition")};
         }},
        {"Experience", Plain<ExperienceConditionData>},
        {"TimeInGame", Plain<TimeInGameConditionData>},
        {"PlaceBuildingPiece",
         [](const Row& row) -> IQuestConditionData {
             return PlaceBuildingPieceConditionData{.buildingName = row.Building("buildingName")};
         }},
        {"KillAnyEnemy", Plain<KillAnyEnemyConditionData>},
        {"ConsumeItem",
         [](const Row& row) -> IQuestConditionData {
             return ConsumeItemConditionData{.itemDefinition = row.Item("itemDefinition")};
         }},
        {"ConsumeAnyItem", Plain<ConsumeAnyItemConditionData>},
        {"QuestsWorldEventItem",
         [](const Row& row) -> IQuestConditionData {
             // Only emptiness is refused; whether anything in the world reports this event is not
             // looked up.
             const std::string& eventID = row.Text("eventID");
             if (eventID.empty()) row.Refuse("eventID", "is empty");
             return QuestsWorldEventItemConditionData{.eventID = eventID};
         }},
        {"GetOneItem",
         [](const Row& row) -> IQuestConditionData {
             return GetOneItemConditionData{.itemDefinition = row.Item("itemDefinition")};
         }},
        {"PlacedBuildingPiece",
         [](const Row& row) -> IQuestConditionData {
             // Both fields must name something that exists, but they are not compared with each
             // other.
             return PlacedBuildingPieceConditionData{.worldObjectID = row.Choice<WorldObjectID>("worldObjectID"),
                                                     .buildingName = row.Building("buildingName")};
         }},
        {"DestroyBarrelOrVase", Plain<DestroyBarrelOrVaseConditionData>},
        {"PickupSpawnerItem",
         [](const Row& row) -> IQuestConditionData {
             return PickupSpawnerItemConditionData{.itemDefinition = row.Item("itemDefinition")};
         }},
    };
    return readers;
}

IQuestConditionData ReadCondition(const Row& owner) {
    // The owner is the quest or step that holds the condition. Something other than an object has
    // no fields to read, so that is tested before the kind and blamed on the owner.
    const Row row = owner.Within(owner.json["condition"], owner.name + " condition");
    if (!row.json.As<Json::Members>()) owner.Refuse("condition", "is no object with a kind");
    const auto& readers = ConditionReaders();
    const auto reader = readers.find(row.Text("kind"));
    if (reader == readers.end()) row.Refuse("kind", "names no kind of condition");
    return reader->second(row);
}

QuestData ReadDailyQuest(const Row& row) {
    // Braced values are evaluated from top to bottom, so where several fields are wrong the
    // topmost is the one reported. Rewards may be 0, but the progress to reach is at least 1.
    QuestData quest{.Id = row.Text("id"),
                    .Description = row.OtherKey("description"),
                    .Icon = row.Icon("icon"),
                    .CompleteProgress = row.Integer("completeProgress", 1),
                    .CoinsReward = row.Integer("coinsReward", 0),
                    .ExperienceReward = row.Integer("experienceReward", 0),
                    .QuestConditionData = ReadCondition(row)};
    if (quest.Id.empty()) row.Refuse("id", "is empty");
    return quest;
}

std::vector<QuestLevelPoolData> ReadPools(const Row& root, int maxQuestsCount) {
    std::vector<QuestLevelPoolData> pools;
    // Shared by all the pools, so an id may not come back in a later pool either.
    std::set<std::string, std::less<>> ids;
    for (const Json& json : root.List("daily")) {
        const Row row = root.Within(json, fmt::format("daily pool {}", pools.size() + 1));
        QuestLevelPoolData pool{.level = row.Integer("level", 1)};
        // Levels 1, 5, 10 pass, while 1, 5, 5 is refused at the third pool. The first pool is
        // tested apart because there is no earlier one to compare it with, and back() needs one.
        if (pools.empty() ? pool.level != 1 : pool.level <= pools.back().level)
            row.Refuse("level", "must be 1 for the first pool and rise from pool to pool");
        for (const Json& questJson : row.List("quests")) {
            const Row questRow = row.Within(questJson, fmt::format("daily quest {}", pool.quests.size() + 1));
            QuestData quest = ReadDailyQuest(questRow);
            // The set takes a copy of the id, and must do so before the next line moves the quest
            // away.
            if (!ids.insert(quest.Id).second) questRow.Refuse("id", "comes twice");
            pool.quests.push_back(std::move(quest));
        }
        // With a maxQuestsCount of 4, a pool of three quests is refused and one of four passes.
        if (static_cast<int>(pool.quests.size()) < maxQuestsCount)
            row.Refuse("quests", fmt::format("are fewer than {}", maxQuestsCount));
        pools.push_back(std::move(pool));
    }
    // An empty list runs through the loop without a fault, so it is caught here.
    if (pools.empty()) root.Refuse("daily", "has no pool");
    return pools;
}

MainQuestStepData ReadStep(const Row& row) {
    return {.descriptionKey = row.OtherKey("descriptionKey"),
            .completeProgress = row.Integer("completeProgress", 1),
            .icon = row.Icon("icon"),
            .worldTargetType = row.Choice<WorldTargetType>("worldTargetType"),
            .questConditionData = ReadCondition(row)};
}

MainQuestData ReadStoryQuest(const Row& row) {
    // Ids start at 1, which leaves 0 free for StoryStep to mean no quest.
    MainQuestData quest{.id = row.Integer("id", 1),
                        .isStoryLineQuest = row.Flag("isStoryLineQuest"),
                        .completeDescriptionKey = row.OtherKey("completeDescriptionKey"),
                        .icon = row.Icon("icon"),
                        .coinsReward = row.Integer("coinsReward", 0)};
    // The steps keep the file's order. StoryStep names a step by its place in its quest, so moving
    // a step in the file also changes which marks in the world belong to it.
    for (const Json& json : row.List("steps"))
        quest.questStepDatas.push_back(
            ReadStep(row.Within(json, fmt::format("{} step {}", row.name, quest.questStepDatas.size() + 1))));
    if (quest.questStepDatas.empty()) row.Refuse("steps", "are empty");
    return quest;
}

void ReadStory(const Row& root, QuestTables& tables) {
    const Row story = root.Within(root.json["story"], "story");
    // Read here but tested only at the end, when the ids of the chapters are known; it need not be
    // the first in the list.
    tables.firstChapterID = story.Integer("firstChapter", 1);
    // Chapters and quests are counted apart, so chapter 1 and quest 1 can stand side by side.
    std::set<int> chapterIds;
    std::set<int> questIds;
    for (const Json& json : story.List("chapters")) {
        const Row row = story.Within(json, fmt::format("chapter {}", tables.chapters.size() + 1));
        ChapterData chapter{.id = row.Integer("id", 1),
                            .shortName = row.Text("shortName"),
                            .nameKey = row.OtherKey("nameKey"),
                            .coinsReward = row.Integer("coinsReward", 0)};
        if (!chapterIds.insert(chapter.id).second) row.Refuse("id", "comes twice");
        // A chapter may have an empty list of quests, unlike a quest, which needs at least one
        // step.
        for (const Json& questJson : row.List("quests")) {
            const Row questRow = row.Within(questJson, fmt::format("{} quest {}", row.name, chapter.quests.size() + 1));
            MainQuestData quest = ReadStoryQuest(questRow);
            // Quests share a saved record by id, across chapters too.
            if (!questIds.insert(quest.id).second) questRow.Refuse("id", "comes twice");
            chapter.quests.push_back(std::move(quest));
        }
        tables.chapters.push_back(std::move(chapter));
    }
    // This also refuses a story without chapters, since the set is then empty.
    if (!chapterIds.contains(tables.firstChapterID)) story.Refuse("firstChapter", "names no chapter");
}

} // namespace

QuestTables ReadQuestTables(const AuthoredFile& file, const std::filesystem::path& iconsFolder) {
    const Row root{file, file.Root(), "quests", iconsFolder};
    QuestTables tables{.maxQuestsCount = root.Integer("maxQuestsCount", 1)};
    tables.levelPools = ReadPools(root, tables.maxQuestsCount);
    ReadStory(root, tables);
    return tables;
}

} // namespace Tolvan
