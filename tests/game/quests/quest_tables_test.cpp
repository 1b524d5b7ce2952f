/*
 * Reads the authored quests.json through the game's own reader, once as it stands and then in
 * copies that each carry one altered entry. The altered copies are put in the test's folder, and
 * each must make the reader throw a StartupError that names both the file and the entry at fault.
 * Icons are looked up in the build's assets in both tests, so a copied table still finds its
 * pictures.
 */
#include "content/quests/quest_tables.h"
#include "engine/core/authored_file.h"
#include "engine/core/failure.h"
#include "engine/core/files.h"
#include "support/game_test.h"

namespace Tolvan {
namespace {

using testing::AllOf;
using testing::HasSubstr;

class QuestTablesTest : public GameTest {
protected:
    static std::filesystem::path Assets() { return BuildFolder() / "assets"; }

    static QuestTables Read(const std::filesystem::path& file) {
        return ReadQuestTables(AuthoredFile(file), Assets() / "icons");
    }
};

TEST_F(QuestTablesTest, TheAuthoredTableHasAPoolForEveryLevelAndAChapterToStartWith) {
    const QuestTables tables = Read(Assets() / "quests.json");
    // The asserts stop the test before front() is called on an empty list, which would be
    // undefined.
    ASSERT_GE(tables.levelPools.size(), 3U);
    EXPECT_EQ(tables.levelPools.front().level, 1);
    for (const QuestLevelPoolData& pool : tables.levelPools) EXPECT_GE(pool.quests.size(), 6U);
    ASSERT_FALSE(tables.chapters.empty());
    EXPECT_EQ(tables.chapters.front().id, tables.firstChapterID);
    EXPECT_GE(tables.chapters.front().quests.size(), 2U);
}

TEST_F(QuestTablesTest, AFaultyEntryIsNamedAndRefused) {
    const std::optional<std::string> read = ReadFile(Assets() / "quests.json");
    ASSERT_TRUE(read.has_value());
    const std::string& authored = *read;
    // Works on a fresh copy of the authored text, so no case inherits the change of another. Only
    // the first match is replaced, which decides the quest or pool that the complaint names. If
    // the table is reworded, Require fails here with a clear message instead of the
    // std::out_of_range that replace would throw.
    const auto changed = [&](std::string_view from, std::string_view to) {
        std::string text = authored;
        const std::size_t at = text.find(from);
        Require(at != std::string::npos, "the table has no such text");
        return text.replace(at, from.size(), to);
    };
    // The element type of the list is deduced from the first entry alone, so that one has to spell
    // out std::pair.
    for (const auto& [text, complaint] : {
             std::pair{changed(R"("resourcesItemDefinition": "Wood")", R"("resourcesItemDefinition": "Wod")"),
                       "daily quest 1 condition resourcesItemDefinition names no item"},
             {changed(R"("enemyID": "Rabbit")", R"("enemyID": "Rabit")"), "daily quest 5 condition enemyID names no"},
             {changed(R"("kind": "MineResources")", R"("kind": "Mine")"), "daily quest 1 condition kind names no kind"},
             {changed(R"("buildingName": "Foundation")", R"("buildingName": "Fundament")"),
              "condition buildingName names no building piece"},
             {changed(R"("Key_Daily_Wood")", R"("Key_Nothing")"), "daily quest 1 description names no string"},
             {changed(R"("icon": "logs")", R"("icon": "no_such_icon")"), "daily quest 1 icon names no icon"},
             {changed(R"("maxQuestsCount": 4)", R"("maxQuestsCount": 9)"), "daily pool 1 quests are fewer than 9"},
             {changed(R"("firstChapter": 1)", R"("firstChapter": 7)"), "story firstChapter names no chapter"},
             {changed(R"("completeProgress": 20)", R"("completeProgress": 0)"), "completeProgress is no whole number"},
         }) {
        Put("quests.json", text);
        EXPECT_THAT([&] { Read(folder / "quests.json"); },
                    testing::ThrowsMessage<StartupError>(AllOf(HasSubstr("quests.json"), HasSubstr(complaint))));
    }
}

} // namespace
} // namespace Tolvan
