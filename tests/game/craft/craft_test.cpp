/*
 * Covers crafting by hand, from the window's buttons down to the bag, the craft points and the
 * saved recipes, and ends with the reader of the authored list. The fixture swaps in a short list
 * of four recipes, then most tests open the window, tap a recipe and compare what it shows with
 * what CraftModel and the bag hold. A recipe needs a player level and, if it has a cost, craft
 * points as well. Since the level is what earns points, ReachLevel changes both what is locked and
 * what can be paid for.
 */
#include "content/inventory/craft_tables.h"
#include "content/tables/tables.h"
#include "engine/core/failure.h"
#include "game/inventory/craft/craft_button.h"
#include "game/inventory/craft/craft_model.h"
#include "game/inventory/craft/craft_view.h"
#include "game/player/leveling/leveling_model.h"
#include "game/shell/menu/main_menu.h"
#include "game/shell/messages/question_popup.h"
#include "game/store/coins_model.h"
#include "game/store/screens/store_view.h"
#include "kits/inventory/item_register.h"
#include "kits/localization/localization.h"
#include "support/screen_test.h"

#include <fmt/format.h>

namespace Tolvan {
namespace {

using testing::HasSubstr;

class CraftTest : public GameTest {
protected:
    // English is selected because the tests compare the window's texts word for word.
    CraftTest() {
        Localization::Instance().SelectLocale("en");
        // A list of our own, so that rebalancing the game's leaves these tests as they are.
        Craft().recipeDatas = {Row("Axe Stone", 1, 0), Row("Torch", 1, 0), Row("Spear Wooden", 2, 3),
                               Row("Bow Wooden", 4, 2)};
    }

    // The name must belong to a recipe; level is the player level that opens it and cost the craft
    // points that unlock it, 0 meaning that none are needed.
    static RecipeData Row(std::string_view name, int level, int cost) {
        return {RecipeRegister::Instance().Find(name), level, cost};
    }

    static std::uint32_t Id(std::string_view name) { return RecipeRegister::Instance().Find(name)->id; }
    static const ItemDefinition& Definition(std::string_view name) { return *ItemRegister::Instance().Find(name); }

    static CraftModel& Craft() { return *Models().craftModel; }
    static CraftView& Window() { return ShownView<CraftView>(ViewConfigID::Craft); }
    static ItemCollection& Bag() { return Models().playerGO->FindBelow<Inventory>()->MainItemCollection(); }
    static int Held(std::string_view name) { return Bag().GetItemAmount(Definition(name)); }

    static void ReachLevel(int level) {
        // Frames are run afterwards so that an open window shows the new level before it is looked
        // at.
        Models().levelingModel->SetPlayerLevel(level);
        RunFrames();
    }

    static void OpenByButton() {
        Tap(*ShownView<CraftButtonView>(ViewConfigID::CraftButton).GetNode().FindBelow<Button>());
    }

    static RecipeButtonView& RecipeRow(std::string_view name) {
        // Buttons are kept when the list shrinks, so the inactive ones are passed over and only a
        // row now on show can match.
        for (const Ref<RecipeButtonView>& button : Window().recipeButtons)
            if (button->GetNode().IsActive() && button->RecipeID() == Id(name)) return *button;
        Fail("the list has no such recipe");
    }

    // Asks about the whole tree, as a button may be active itself and still be hidden by a parent.
    static bool Shows(const Ref<ButtonView>& button) { return button->GetNode().IsActiveInTree(); }
};

TEST_F(CraftTest, CraftingTakesTheIngredientsAndGivesTheMainOutputOnce) {
    // The axe takes two wood and two stone, so the bag starts with one wood to spare and one stone
    // too few.
    Bag().AddItem({&Definition("Wood"), 3});
    Bag().AddItem({&Definition("Stone"), 1});
    Craft().OnItemCrafted.Add(
        this, [](const ItemAmount& made) { Note(fmt::format("{} {}", made.definition->name, made.amount)); });
    OpenByButton();
    EXPECT_TRUE(RecipeRow("Axe Stone").selectionGO->IsActive());
    EXPECT_EQ(Window().itemDescription->itemName->Text(), "Stone axe");
    // Held by reference to see the same view go from 1/2 to 2/2 when the bag changes, without
    // opening the window again.
    const ItemView& stone = *Window().craftIngredientsView->itemViewInredients[1]->itemView;
    EXPECT_EQ(stone.GetItemInfo().item->Definition().name, "Stone");
    EXPECT_EQ(stone.Module<IngredientAmountView>()->amountText->Text(), "1/2");
    // The axe has two ingredients, so the third place is switched off.
    EXPECT_FALSE(Window().craftIngredientsView->itemViewInredients[2]->GetNode().IsActive());
    ASSERT_TRUE(Shows(Window().craftButton));
    EXPECT_FALSE(Window().craftButton->Interactable());

    Bag().AddItem({&Definition("Stone"), 1});
    EXPECT_EQ(stone.Module<IngredientAmountView>()->amountText->Text(), "2/2");
    EXPECT_TRUE(Window().craftButton->Interactable());
    Tap(*Window().craftButton);
    EXPECT_EQ(Held("Axe Stone"), 1);
    EXPECT_EQ(Held("Wood"), 1);
    EXPECT_EQ(Held("Stone"), 0);
    EXPECT_FALSE(Window().craftButton->Interactable());
    EXPECT_TRUE(Window().craftAnimationGO->IsActive());
    // No stone is left, so the button is disabled and a second tap must make nothing.
    Tap(*Window().craftButton);
    EXPECT_EQ(Held("Axe Stone"), 1);

    // The torch's recipe makes two.
    Bag().AddItem({&Definition("Wood"), 1});
    Bag().AddItem({&Definition("Fiber"), 1});
    Tap(RecipeRow("Torch"));
    // Selecting the torch must take the mark off the axe, which the window had chosen by itself on
    // opening.
    EXPECT_FALSE(RecipeRow("Axe Stone").selectionGO->IsActive());
    Tap(*Window().craftButton);
    EXPECT_EQ(Held("Torch"), 2);
    // One note for each craft, carrying the amount made: the two torches are told of once, as 2.
    EXPECT_EQ(TakeTrace(), (Lines{"Axe Stone 1", "Torch 2"}));

    // The paused game does not hold the animation back.
    RunSeconds(0.6);
    EXPECT_FALSE(Window().craftAnimationGO->IsActive());
}

TEST_F(CraftTest, ALevelLocksARecipeAndPointsUnlockItOnceTheLevelIsReached) {
    OpenByButton();
    // The spear needs level 2 and 3 points. At level 1 the level is the obstacle, so its text is
    // shown in place of both buttons.
    Tap(RecipeRow("Spear Wooden"));
    EXPECT_EQ(Window().craftPointsText->Text(), "Craft points: 0");
    EXPECT_FALSE(Shows(Window().craftButton));
    EXPECT_FALSE(Shows(Window().unlockButton));
    EXPECT_TRUE(Window().lockedDescriptionGO->IsActive());
    EXPECT_EQ(Window().lockedDescriptionText->Text(), "Unlocks at level 2");
    EXPECT_FLOAT_EQ(RecipeRow("Spear Wooden").canvasGroup->Alpha(), 0.5f);
    EXPECT_TRUE(RecipeRow("Spear Wooden").lockGO->IsActive());
    EXPECT_FALSE(RecipeRow("Torch").lockGO->IsActive());

    // Two points a level: 2 are too few for a recipe of 3.
    ReachLevel(2);
    EXPECT_EQ(Window().craftPointsText->Text(), "Craft points: 2");
    EXPECT_FLOAT_EQ(RecipeRow("Spear Wooden").canvasGroup->Alpha(), 1);
    EXPECT_FALSE(Window().lockedDescriptionGO->IsActive());
    ASSERT_TRUE(Shows(Window().unlockButton));
    EXPECT_EQ(Window().unlockCraftPointsText->Text(), "3");
    EXPECT_FALSE(Window().unlockButton->Interactable());
    // Tapped while disabled: with 2 points for a cost of 3, nothing may be unlocked.
    Tap(*Window().unlockButton);
    EXPECT_TRUE(Craft().OpenRecipes().empty());

    // Level 1 gives no points and each level after it two, so level 4 gives 3 * 2 = 6; the spear
    // takes 3 and leaves 3.
    ReachLevel(4);
    EXPECT_EQ(Window().craftPointsText->Text(), "Craft points: 6");
    Tap(*Window().unlockButton);
    EXPECT_EQ(Craft().OpenRecipes(), (std::vector{Id("Spear Wooden")}));
    EXPECT_FALSE(RecipeRow("Spear Wooden").lockGO->IsActive());
    EXPECT_TRUE(Shows(Window().craftButton));
    EXPECT_FALSE(Shows(Window().unlockButton));
    EXPECT_EQ(Window().craftPointsText->Text(), "Craft points: 3");

    // An unlocked recipe is still locked by a level that is lost.
    ReachLevel(1);
    EXPECT_FALSE(Shows(Window().craftButton));
    EXPECT_EQ(Window().lockedDescriptionText->Text(), "Unlocks at level 2");
}

TEST_F(CraftTest, ResettingAsksAndThenTakesACoinForEachSpentPoint) {
    // Level 6 gives (6 - 1) * 2 = 10 points. The spear's 3 and the bow's 2 make 5 spent, which is
    // also the price in coins.
    ReachLevel(6);
    OpenByButton();
    EXPECT_FALSE(Shows(Window().resetButton));
    Craft().AddOpenRecipe(Id("Spear Wooden"));
    Craft().AddOpenRecipe(Id("Bow Wooden"));
    ASSERT_TRUE(Shows(Window().resetButton));
    EXPECT_EQ(Window().resetPriceText->Text(), "5");
    // Noted before the reset so that the test rests on the difference and not on how many coins a
    // new game gives.
    const int coins = Models().coinsModel->Coins();

    Tap(*Window().resetButton);
    auto& question = ShownView<QuestionPopupView>(ViewConfigID::QuestionPopup);
    EXPECT_EQ(question.questionText->Text(), Localization::Instance().Text("UI Table", "Key_Reset_Craft_Points"));
    // Refusing must leave the spent points as they are; the same button then asks again.
    Tap(*question.noButtonText);
    EXPECT_EQ(Craft().GetSpendedCraftPoints(), 5);

    Tap(*Window().resetButton);
    Tap(*ShownView<QuestionPopupView>(ViewConfigID::QuestionPopup).yesButtonText);
    EXPECT_EQ(Models().coinsModel->Coins(), coins - 5);
    EXPECT_TRUE(Craft().OpenRecipes().empty());
    EXPECT_FALSE(Shows(Window().resetButton));
    // All 10 points are free again, as the level that earned them has not changed.
    EXPECT_EQ(Window().craftPointsText->Text(), "Craft points: 10");
}

TEST_F(CraftTest, WithTooFewCoinsTheResetOpensTheStoreOnCoins) {
    ReachLevel(6);
    Craft().AddOpenRecipe(Id("Spear Wooden"));
    // The spear's 3 points cost 3 coins to reset, one more than the player has, so the store comes
    // up in place of the question.
    Models().coinsModel->SetCoins(2);
    OpenByButton();
    Tap(*Window().resetButton);
    EXPECT_FALSE(Views().IsShow(ViewConfigID::QuestionPopup));
    const TabsButtonView& coins = *ShownView<StoreView>(ViewConfigID::Store).tabButtons.at("Coins");
    // The chosen tab is known by its background colour.
    EXPECT_EQ(coins.backgound->GetColor(), coins.selectedBGColor);
    EXPECT_EQ(Craft().GetSpendedCraftPoints(), 3);
    EXPECT_EQ(Models().coinsModel->Coins(), 2);
}

TEST_F(CraftTest, TheMenuOpensOnTheRecipeAskedForAndAnUnknownOneOffersNothing) {
    Models().mainMenuViewModel->Show(MainMenuTabs::Craft, Id("Bow Wooden"));
    RunFrames();
    EXPECT_TRUE(RecipeRow("Bow Wooden").selectionGO->IsActive());
    EXPECT_FALSE(RecipeRow("Axe Stone").selectionGO->IsActive());
    EXPECT_EQ(Window().itemDescription->CurrentItemInfo().item->Definition().name, "Bow Wooden");
    Models().mainMenuViewModel->Hide();
    RunFrames();

    // Far down the game's own list, it is scrolled into reach.
    Craft().recipeDatas = Tables::Instance().craft.recipes;
    const std::uint32_t last = Craft().recipeDatas.back().recipe->id;
    Models().mainMenuViewModel->Show(MainMenuTabs::Craft, last);
    RunFrames(2);
    const RecipeButtonView& far = *Window().recipeButtons.back();
    EXPECT_EQ(far.RecipeID(), last);
    // Being selected is not enough: a touch at the row's place must land on it, which fails if it
    // lies outside the visible part of the list.
    EXPECT_TRUE(TouchGoesTo(far, far.GetNode()));
    Models().mainMenuViewModel->Hide();
    RunFrames();

    // An id that no recipe has shows nothing to do, and no item.
    Models().mainMenuViewModel->Show(MainMenuTabs::Craft, 9999);
    RunFrames();
    EXPECT_FALSE(Shows(Window().craftButton));
    EXPECT_FALSE(Shows(Window().unlockButton));
    EXPECT_FALSE(Window().lockedDescriptionGO->IsActive());
    EXPECT_FALSE(Window().itemDescription->CurrentItemInfo());
    EXPECT_EQ(Window().itemDescription->itemName->Text(), "");
}

TEST_F(CraftTest, TheListGrowsFromItsFirstButtonAndKeepsWhatItMade) {
    OpenByButton();
    // A copy of the references, to compare with the window's list after it has been opened again
    // with fewer recipes.
    const std::vector<Ref<RecipeButtonView>> made = Window().recipeButtons;
    ASSERT_EQ(made.size(), 4);
    EXPECT_EQ(made[3]->GetNode().Parent(), Window().recipesHolder.Get());
    EXPECT_EQ(made[3]->itemName->Text(), "Wooden bow");
    Models().mainMenuViewModel->Hide();
    RunFrames();

    // Two recipes now have four buttons: the same four must be there, with the last two switched
    // off and not destroyed.
    Craft().recipeDatas.resize(2);
    OpenByButton();
    EXPECT_EQ(Window().recipeButtons, made);
    EXPECT_TRUE(made[1]->GetNode().IsActive());
    EXPECT_FALSE(made[2]->GetNode().IsActive());
    EXPECT_FALSE(made[3]->GetNode().IsActive());

    // A tapped ingredient is described over the recipe, and a tap puts it away.
    Tap(*Window().craftIngredientsView->itemViewInredients[0]);
    const CraftIngredientsView& ingredients = *Window().craftIngredientsView;
    ASSERT_TRUE(ingredients.itemDescriptionPanel->IsActive());
    EXPECT_EQ(ingredients.itemDescription->itemName->Text(), "Wood");
    EXPECT_EQ(ingredients.itemDescription->CurrentItemInfo().amount, 1);
    Tap(*ingredients.itemDescriptionPanel);
    EXPECT_FALSE(ingredients.itemDescriptionPanel->IsActive());
}

TEST_F(CraftTest, UnlockedRecipesAreSavedOnceEach) {
    ReachLevel(6);
    Craft().AddOpenRecipe(Id("Bow Wooden"));
    // Added twice on purpose: the saved list must hold it once.
    Craft().AddOpenRecipe(Id("Bow Wooden"));
    Restart();
    // The restart brings back the game's own list, so a short one is set again; the points spent
    // are reckoned from its costs.
    Craft().recipeDatas = {Row("Spear Wooden", 2, 3), Row("Bow Wooden", 4, 2)};
    EXPECT_EQ(Craft().OpenRecipes(), (std::vector{Id("Bow Wooden")}));

    const std::uint32_t bow = Id("Bow Wooden");
    // The data names the bow twice and an id, 77, that the list lacks. Only the bow's 2 and the
    // spear's 3 may count, so 5 are spent, and level 6 leaves 10 - 5 = 5.
    Craft().ApplyData(fmt::format(R"({{"openRecipes": [{0}, {1}, {0}, 77]}})", bow, Id("Spear Wooden")));
    EXPECT_EQ(Craft().GetSpendedCraftPoints(), 5);
    EXPECT_EQ(Craft().GetNotSpendedCraftPoints(6), 5);
}

TEST_F(CraftTest, AFaultyHandListIsRefused) {
    // Doubled braces are how fmt writes a single one, so each call gives one JSON object.
    const auto row = [](std::string_view name, int level, int cost) {
        return fmt::format(R"({{"recipe": "{}", "openLevel": {}, "pointsCost": {}}})", name, level, cost);
    };
    // The axe, the pickaxe and the fire are the rows that the list must have, so a list built on
    // them has no fault but the one added after.
    const std::string first = row("Axe Stone", 1, 0) + "," + row("PickaxeStone", 1, 0) + "," + row("Fire", 1, 0);
    // The first element names its type, and the bare braces after it are read as the same pair.
    // The last two cases leave out the pickaxe, and open the fire at level 2, which counts as
    // missing it.
    for (const auto& [rows, complaint] : {
             std::pair{first + "," + row("Ash", 1, 0), "hand recipe Ash names no recipe"},
             {first + "," + row("Torch", 1, 0) + "," + row("Torch", 2, 1), "hand recipe Torch comes twice"},
             {first + "," + row("Torch", 0, 0), "hand recipe Torch openLevel is no whole number from 1"},
             {first + "," + row("Torch", 1, -2), "hand recipe Torch pointsCost"},
             {row("Axe Stone", 1, 0) + "," + row("Fire", 1, 0), "hand recipe PickaxeStone must be in the list"},
             {row("Axe Stone", 1, 0) + "," + row("PickaxeStone", 1, 0) + "," + row("Fire", 2, 0),
              "hand recipe Fire must be in the list"},
         }) {
        Put("recipes.json",
            fmt::format(R"({{"craftPointsPerLevel": 2, "resetOnePointPrice": 1, "handCraft": [{}]}})", rows));
        // The message must name both the file and the faulty row, so that whoever edits the list
        // can find the mistake.
        EXPECT_THAT([&] { ReadHandCraft(AuthoredFile(folder / "recipes.json"), RecipeRegister::Instance()); },
                    testing::ThrowsMessage<StartupError>(AllOf(HasSubstr("recipes.json"), HasSubstr(complaint))))
            << rows;
    }
}

} // namespace
} // namespace Tolvan
