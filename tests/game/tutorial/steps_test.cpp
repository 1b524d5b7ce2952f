// The steps' own rules: how long the bars' hint stays, what counts as eating the berries, how much wood is enough, the
// free bake that lasts exactly as long as the last step, and a hint whose target has gone.
#include "game/inventory/actions/item_action_models.h"
#include "game/inventory/craft/craft_view.h"
#include "game/inventory/machines/craft_machine_model.h"
#include "game/shell/menu/main_menu.h"
#include "support/fingers.h"
#include "support/hud.h"
#include "support/screen_test.h"
#include "tutorial_fixture.h"

namespace Tolvan {
namespace {

using testing::ElementsAre;

class TutorialStepsTest : public TutorialTest {};

TEST_F(TutorialStepsTest, TheBarsHintIgnoresAnEarlyTapAndOtherwiseGoesAfterSixteenSecondsAndTheStepASecondLater) {
    ResumeAfter(1);
    ASSERT_TRUE(IsRunning(2));
    RunFrames(2);
    EXPECT_EQ(BubbleText(), Text("Kye_Tutorial_Indicators"));
    Finger().Press(Hud::Pad()).Lift();
    RunSeconds(0.5);
    EXPECT_NE(Bubble(), nullptr) << "a tap within the first second is not taken for a dismissal";

    RunSeconds(15);
    EXPECT_NE(Bubble(), nullptr);
    RunSeconds(1);
    EXPECT_EQ(Bubble(), nullptr);
    EXPECT_TRUE(IsRunning(2));
    RunSeconds(1.1);
    EXPECT_EQ(Progress().CompletedStep(), 2);
}

TEST_F(TutorialStepsTest, OnlyEatingBerriesEndsTheBerriesStepWhateverHintIsShown) {
    ResumeAfter(2);
    ASSERT_TRUE(IsRunning(3));
    Models().consumeItemModel->ItemConsumed(Definition("Mushroom"));
    EXPECT_TRUE(IsRunning(3));
    Models().consumeItemModel->ItemConsumed(Definition("Berries"));
    EXPECT_EQ(Progress().CompletedStep(), 3);
}

// The wood of the pickaxe and of the fire: three and five.
TEST_F(TutorialStepsTest, ThePalmsStepEndsAtTheFirstArrivalThatMakesTheWoodOfBothRecipes) {
    ResumeAfter(4);
    ASSERT_TRUE(IsRunning(5));
    EXPECT_EQ(CutTreeTutorialStep::GetNeededWoodAmount(), 8);
    EXPECT_EQ(MineStoneTutorialStep::GetNeededStoneAmount(), 4);
    Give("Wood", 7);
    EXPECT_TRUE(IsRunning(5));
    Give("Wood", 1);
    EXPECT_EQ(Progress().CompletedStep(), 5);
    EXPECT_TRUE(IsRunning(6));
}

TEST_F(TutorialStepsTest, BakingIsFreeExactlyWhileTheLastStepRuns) {
    ResumeAfter(9);
    ASSERT_TRUE(IsRunning(10));
    EXPECT_EQ(Carried("Meat"), 1) << "the top-up";
    EXPECT_TRUE(Models().craftMachineModel->IsTutorialFireFreeSkip);
    Models().playerHealthModel->SetHealth(0);
    RunFrames();
    EXPECT_FALSE(Models().craftMachineModel->IsTutorialFireFreeSkip) << "not while the player is dead";
    Models().playerHealthModel->ResetHealth();
    Models().playerDeathModel->Restart();
    EXPECT_TRUE(Models().craftMachineModel->IsTutorialFireFreeSkip);
    Give("Meat Baked");
    EXPECT_TRUE(Progress().IsTutorialComplete());
    EXPECT_FALSE(Models().craftMachineModel->IsTutorialFireFreeSkip);
}

// A recipe button that has gone from the list leaves the hint where it was, and says so once.
TEST_F(TutorialStepsTest, AHintWhoseTargetHasGoneWritesOneErrorAndLeavesThePreviousHint) {
    ResumeAfter(3);
    ASSERT_TRUE(IsRunning(4));
    Models().mainMenuViewModel->Show(MainMenuTabs::Craft);
    RunFrames(3);
    const CraftView& craft = ShownView<CraftView>(ViewConfigID::Craft);
    const auto button = [&craft](std::string_view name) -> const RecipeButtonView& {
        for (const Ref<RecipeButtonView>& found : craft.RecipeButtons())
            if (found->itemName->Text() == name) return *found;
        Fail("the list has no such recipe");
    };
    Tap(button("Torch"));
    RunFrames(3);
    ASSERT_EQ(BubbleText(), Text("Key_Tutorial_Select_Axe"));
    const TutorialMessagesView* before = Bubble();

    button("Stone axe").GetNode().SetActive(false);
    Tap(button("Rope"));
    RunFrames(3);
    EXPECT_THAT(TakeErrors(), ElementsAre("Can't find axe recipe button"));
    EXPECT_EQ(Bubble(), before);
    EXPECT_EQ(BubbleText(), Text("Key_Tutorial_Select_Axe"));
}

} // namespace
} // namespace Tolvan
