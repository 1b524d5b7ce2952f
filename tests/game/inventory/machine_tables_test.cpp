/*
 * Checks that the machine recipe table is read in its authored order and that a faulty one is
 * refused with a message naming the file and the entry. Refusal copies the shipped table, swaps
 * one piece of text, reads the copy and returns either the furnace's first recipe or the error's
 * text.
 */
#include "content/inventory/machine_tables.h"
#include "engine/core/failure.h"
#include "engine/core/files.h"
#include "kits/inventory/item_register.h"
#include "support/engine_test.h"

namespace Tolvan {
namespace {

using testing::HasSubstr;

// The real recipe table, with one fault written into it.
class MachineTablesTest : public EngineTest {
protected:
    // Only the first occurrence of the text is replaced. An empty one is found at position 0 and
    // replaced by nothing, so Refusal("", "") reads the table unchanged.
    std::string Refusal(std::string_view from, std::string_view to) {
        std::string text = ReadFile(assets / "recipes.json").value();
        const std::size_t at = text.find(from);
        // Without this, a case whose text has vanished from the table would test nothing.
        Require(at != std::string::npos, "the table has no such text");
        Put("recipes.json", text.replace(at, from.size(), to));
        try {
            const RecipeRegister recipes(folder / "recipes.json", items);
            const MachineRecipeTable table = ReadMachineRecipes(AuthoredFile(folder / "recipes.json"), recipes);
            return table.Of("Furnace").front().Recipe().name;
        } catch (const StartupError& error) {
            return error.what();
        }
    }

    static inline const std::filesystem::path assets = BuildFolder() / "assets";
    // The real items, so that recipes in the altered copy still refer to known ones.
    ItemRegister items{assets / "items.json"};
};

TEST_F(MachineTablesTest, EachMachineListsRecipesWithTimesInItsOrderAndAFaultNamesItsFileAndEntry) {
    EXPECT_EQ(Refusal("", ""), "Steel Ingot") << "the first that the furnace tries";
    for (const auto& [from, to, refusal] : {
             std::tuple{R"("Meat Baked", "Fish Baked")", R"("Meat Roasted", "Fish Baked")",
                        "machine Fire names no recipe Meat Roasted"},
             std::tuple{R"("machine": "Loom")", R"("machine": "Spinner")", "machine Spinner names no machine"},
             std::tuple{R"(["Leather"])", R"(["Leather", "Torch"])",
                        "machine Tanning Rack names Torch, which has no time"},
             std::tuple{R"(["Cloth"])", R"(["Cloth", "Cloth"])", "machine Loom names Cloth twice"},
             std::tuple{R"(["Cloth"])", "[]", "machine Loom has no recipes"},
         }) {
        const std::string said = Refusal(from, to);
        // The expected refusal is streamed to tell which case failed.
        EXPECT_THAT(said, HasSubstr("recipes.json")) << refusal;
        EXPECT_THAT(said, HasSubstr(refusal));
    }
}

} // namespace
} // namespace Tolvan
