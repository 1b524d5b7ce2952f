/*
 * Checks that recipes are read and found, that faulty tables are refused, and that crafting takes
 * all its ingredients or none. The fixture reads the items first, since recipes are resolved
 * against their register, and gives each test an empty bag. A test then reads its own recipes,
 * fills the bag and compares the amounts before and after crafting.
 */
#include "engine/core/failure.h"
#include "kits/inventory/inventory.h"
#include "kits/inventory/item_register.h"
#include "kits/inventory/recipes.h"
#include "support/engine_test.h"

#include <fmt/format.h>

namespace Tolvan {
namespace {

using testing::HasSubstr;

constexpr std::string_view items = R"({
    "categories": [{"name": "Items"}],
    "items": [{"id": 1, "name": "Wood", "category": "Items"}, {"id": 2, "name": "Stone", "category": "Items"},
              {"id": 3, "name": "Axe", "category": "Items"}, {"id": 4, "name": "Chips", "category": "Items"}]})";

// A recipe that names wood twice, and makes an axe and chips.
constexpr std::string_view axe = R"({"id": 7, "name": "Axe",
    "ingredients": [{"item": "Wood", "amount": 2}, {"item": "Stone", "amount": 1}, {"item": "Wood", "amount": 1}],
    "output": [{"item": "Axe", "amount": 1}, {"item": "Chips", "amount": 2}]})";

class RecipesTest : public EngineTest {
protected:
    // Stands above everything that looks items up, and outlives the recipe registers that the
    // tests make from it.
    ItemRegister register_{[this] {
        Put("items.json", items);
        return folder / "items.json";
    }()};

    // Wraps the given entries in the outer object, so several recipes can be passed with commas
    // between them. The doubled braces come out of fmt as single ones.
    RecipeRegister Read(std::string_view recipes) {
        Put("recipes.json", fmt::format(R"({{"recipes": [{}]}})", recipes));
        return RecipeRegister(folder / "recipes.json", register_);
    }

    const ItemDefinition& Definition(std::string_view name) const { return *register_.Find(name); }

    Inventory& bag = root.AddChild("Bag").Add<Inventory>();
    ItemCollection& main = bag.MainItemCollection();
};

TEST_F(RecipesTest, RecipesAreFoundByNameAndId) {
    const RecipeRegister recipes = Read(std::string(axe) + R"(, {"id": 8, "name": "Fire", "time": 30,
        "ingredients": [{"item": "Wood", "amount": 5}], "output": [{"item": "Chips", "amount": 1}]})");
    ASSERT_EQ(recipes.Recipes().size(), 2);
    EXPECT_EQ(recipes.Find("Fire"), recipes.FindById(8));
    EXPECT_FLOAT_EQ(recipes.Find("Fire")->time, 30);
    // The main output is the first one listed, so the axe and not the chips.
    EXPECT_EQ(recipes.Find("Axe")->MainOutput(), (ItemAmount{&Definition("Axe"), 1}));
    EXPECT_EQ(recipes.Find("Ash"), nullptr);
    EXPECT_EQ(recipes.FindById(9), nullptr);
}

TEST_F(RecipesTest, AFaultyTableIsRefused) {
    // Fills in the four parts that the cases vary; the output stays valid, so that only the
    // intended fault is met.
    const auto recipe = [](std::string_view id, std::string_view name, std::string_view item, std::string_view amount) {
        return fmt::format(R"({{"id": {}, "name": "{}", "ingredients": [{{"item": "{}", "amount": {}}}],
                                "output": [{{"item": "Axe", "amount": 1}}]}})",
                           id, name, item, amount);
    };
    // The first entry spells out std::pair because the element type is deduced from it; the bare
    // braces after it could not be deduced by themselves.
    for (const auto& [table, complaint] : {
             std::pair{recipe("1", "Axe", "Bark", "1"), "recipe Axe ingredients item"},
             {recipe("1", "Axe", "Wood", "0"), "from 1 to 10000"},
             {recipe("-1", "Axe", "Wood", "1"), "32 bits"},
             {recipe("1", "Axe", "Wood", "1") + "," + recipe("2", "Axe", "Wood", "1"), "comes twice"},
             {recipe("1", "Axe", "Wood", "1") + "," + recipe("1", "Hoe", "Wood", "1"), "shares its id"},
             {R"({"id": 1, "name": "Axe", "ingredients": [], "output": []})", "needs ingredients and output"},
         })
        EXPECT_THAT([&] { Read(table); },
                    testing::ThrowsMessage<StartupError>(AllOf(HasSubstr("recipes.json"), HasSubstr(complaint))))
            << table;
}

// Wood is listed as 2 and as 1, so one axe needs 3. Two wood would satisfy each entry taken alone,
// which is the mistake this guards against.
TEST_F(RecipesTest, AnIngredientNamedTwiceIsNeededInBothAmounts) {
    const RecipeRegister recipes = Read(axe);
    // Refers into the register above, which has to stay alive as long as the recipe is used.
    const CraftingRecipe& recipe = *recipes.Find("Axe");
    const CraftingProcessor processor;
    main.AddItem({&Definition("Wood"), 2});
    main.AddItem({&Definition("Stone"), 5});
    EXPECT_FALSE(processor.CanCraft(recipe, bag));
    EXPECT_FALSE(processor.Craft(recipe, bag));
    // A refused craft must not have taken the stone or part of the wood before it found out.
    EXPECT_EQ(main.GetItemAmount(Definition("Wood")), 2);
    EXPECT_EQ(main.GetItemAmount(Definition("Stone")), 5);
    EXPECT_EQ(main.GetItemAmount(Definition("Axe")), 0);

    // The third wood completes the need: 3 wood and 1 stone go, which leaves 0 and 4.
    main.AddItem({&Definition("Wood"), 1});
    EXPECT_TRUE(processor.Craft(recipe, bag));
    EXPECT_EQ(main.GetItemAmount(Definition("Wood")), 0);
    EXPECT_EQ(main.GetItemAmount(Definition("Stone")), 4);
    EXPECT_EQ(main.GetItemAmount(Definition("Axe")), 1);
    EXPECT_EQ(main.GetItemAmount(Definition("Chips")), 2);
}

// Three rounds need 9 wood and 3 stone, which the bag of 10 and 3 can give; four would need 12 and
// 4. Three rounds leave 1 wood and yield 3 axes and 6 chips.
TEST_F(RecipesTest, CraftingManyTakesAndGivesThatManyTimesOrNothing) {
    const RecipeRegister recipes = Read(axe);
    const CraftingRecipe& recipe = *recipes.Find("Axe");
    const CraftingProcessor processor;
    main.AddItem({&Definition("Wood"), 10});
    main.AddItem({&Definition("Stone"), 3});
    // Crafting zero times counts as impossible, not as trivially done.
    EXPECT_FALSE(processor.CanCraft(recipe, bag, 0));
    // The bag would do for three of the four rounds, but nothing is taken.
    EXPECT_FALSE(processor.Craft(recipe, bag, 4));
    EXPECT_EQ(main.GetItemAmount(Definition("Wood")), 10);

    EXPECT_TRUE(processor.Craft(recipe, bag, 3));
    EXPECT_EQ(main.GetItemAmount(Definition("Wood")), 1);
    EXPECT_EQ(main.GetItemAmount(Definition("Stone")), 0);
    EXPECT_EQ(main.GetItemAmount(Definition("Axe")), 3);
    EXPECT_EQ(main.GetItemAmount(Definition("Chips")), 6);
}

} // namespace
} // namespace Tolvan
