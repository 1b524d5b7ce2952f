/*
 * Reads the real creature table, then reads altered copies of it to check that each fault is
 * refused with a message naming the file and the entry or value at fault. The altered text goes
 * through the same reader and the same loot tables as the real one, so the single replacement is
 * the only difference.
 */
#include "content/tables/creatures.h"
#include "content/tables/store_tables.h"
#include "engine/core/authored_file.h"
#include "engine/core/failure.h"
#include "engine/core/files.h"
#include "kits/inventory/item_register.h"
#include "support/engine_test.h"

namespace Tolvan {
namespace {

using testing::HasSubstr;

// The real creatures.json, with one fault written into it.
class CreatureTableTest : public EngineTest {
protected:
    // Replaces the first match of `from` and returns the reader's error text, or "accepted" when
    // it raises none. Failures in preparing the copy happen outside the try block, so they end the
    // test instead of passing for a refusal.
    std::string Refusal(std::string_view from, std::string_view to) {
        std::optional<std::string> read = ReadFile(assets / "creatures.json");
        if (!read) Fail("the table cannot be read");
        std::string text = std::move(*read);
        const std::size_t at = text.find(from);
        Require(at != std::string::npos, "the table has no such text");
        Put("creatures.json", text.replace(at, from.size(), to));
        try {
            ReadCreatures(AuthoredFile(folder / "creatures.json"), loot);
        } catch (const StartupError& error) {
            return error.what();
        }
        return "accepted";
    }

    static inline const std::filesystem::path assets = BuildFolder() / "assets";
    ItemRegister items{assets / "items.json"};
    LootTables loot = ReadLootTables(AuthoredFile(assets / "loot.json"));
};

TEST_F(CreatureTableTest, EveryKindOfEnemyIsThereOnceWithALootTable) {
    EXPECT_EQ(Refusal("", ""), "accepted");
    const CreatureTable table = ReadCreatures(AuthoredFile(assets / "creatures.json"), loot);
    // A fixed count, to be changed along with the table whenever a kind is added or removed.
    EXPECT_EQ(table.kinds.size(), 27);
    EXPECT_EQ(table.Of(TargetID::Troll).temper, Temper::Boss);
    EXPECT_EQ(table.Of(TargetID::SkeletonArcher).attack, AttackKind::Archer);
    EXPECT_EQ(table.Of(TargetID::Rabbit).loot, loot.Find("Rabbit"));
}

TEST_F(CreatureTableTest, AFaultNamesItsEntry) {
    // Each row holds the text to find, its replacement and the expected message. Since the first
    // match is the one changed, row order in the table matters: the health row expects that match
    // to lie in the Rabbit's entry. Renaming Wolf to Boar leaves two Boars, hence "comes twice".
    for (const auto& [from, to, refusal] : std::initializer_list<std::array<std::string_view, 3>>{
             {R"("name": "Wolf",)", R"("name": "Dragon",)", "Dragon is no kind of enemy"},
             {R"("name": "Wolf",)", R"("name": "Boar",)", "Boar comes twice"},
             {R"("group": "Wolves")", R"("group": "Dragons")", "Wolf group is no group"},
             {R"("loot": "Panther")", R"("loot": "Panthers")", "Panther loot names no loot table"},
             {R"("temper": "Timid")", R"("temper": "Shy")", "Rabbit temper names no such choice"},
             {R"("health": 20,)", R"("health": 0,)", "Rabbit health must be above 0"},
             {R"("armor": 20,)", R"("armor": -1,)", "armor is no number of 0 or more"},
         }) {
        const std::string said = Refusal(from, to);
        EXPECT_THAT(said, HasSubstr("creatures.json")) << refusal;
        EXPECT_THAT(said, HasSubstr(refusal));
    }
}

} // namespace
} // namespace Tolvan
