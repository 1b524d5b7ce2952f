/*
 * Opens the main menu on a chosen tab and checks which tab buttons it shows, which of them is
 * selected, and how it stops and releases the game's time. Tabs turns the row of buttons into
 * short lines, so one comparison covers presence, order and selection.
 */
#include "engine/core/enum_names.h"
#include "engine/ui/button.h"
#include "game/framework/game_pause_model.h"
#include "game/player/bars/bar_models.h"
#include "game/player/leveling/experience_view.h"
#include "game/shell/menu/main_menu.h"
#include "game/tutorial/tutorial_model.h"
#include "support/screen_test.h"

namespace Tolvan {
namespace {

using enum MainMenuTabs;
using testing::ElementsAre;

class MainMenuTest : public GameTest {
protected:
    static MainMenuViewModel& Menu() { return *Models().mainMenuViewModel; }
    static MainMenuView& View() { return ShownView<MainMenuView>(ViewConfigID::MainMenu); }
    static TabsButtonView& TabButton(MainMenuTabs tab) { return *View().tabButtons.at(tab); }

    // The tabs whose buttons can be seen, and the selected one in brackets.
    static Lines Tabs() {
        Lines seen;
        for (const auto& [tab, button] : View().tabButtons) {
            if (!button->GetNode().IsActiveInTree()) continue;
            // Selection is read from the colour on the button and not from the model, so a tab
            // that is chosen but not repainted fails.
            const bool selected = button->backgound->GetColor() == button->selectedBGColor;
            seen.push_back(selected ? fmt::format("[{}]", EnumName(tab)) : std::string(EnumName(tab)));
        }
        return seen;
    }
};

// The Loot button is there because the menu was opened on it. It stays when Craft is tapped, and
// is gone when the menu is opened anew on Talents.
TEST_F(MainMenuTest, ItOpensOnATabWhoseButtonStaysUntilTheMenuCloses) {
    Menu().Show(Loot);
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_TRUE(View().coinsContainer->FindBelow<IView>()) << "the balance stands in the frame";
    EXPECT_THAT(Tabs(), ElementsAre("Inventory", "Craft", "Talents", "[Loot]"));
    Tap(TabButton(Craft));
    EXPECT_THAT(Tabs(), ElementsAre("Inventory", "[Craft]", "Talents", "Loot"));

    Tap(*View().GetNode().FindBelow<ButtonView>());
    EXPECT_FALSE(Views().IsShow(ViewConfigID::MainMenu));
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(Views().ActiveViews(ViewConfigID::Coins).size(), 1) << "only the HUD's balance is left";
    Menu().Show(Talents);
    EXPECT_THAT(Tabs(), ElementsAre("Inventory", "Craft", "[Talents]"));
}

TEST_F(MainMenuTest, TheExperienceStripOpensItOnTheTalents) {
    Tap(*ShownView<ExperienceView>(ViewConfigID::Experience).GetNode().FindBelow<Button>());
    EXPECT_THAT(Tabs(), ElementsAre("Inventory", "Craft", "[Talents]"));
}

// Before the tutorial ends the request still opens the menu, but no button is in brackets, as the
// one for Quests is hidden. Completing the tutorial brings it up in the open menu, already
// selected.
TEST_F(MainMenuTest, TheQuestsButtonComesWithTheEndOfTheTutorial) {
    Menu().Show(Quests);
    EXPECT_THAT(Tabs(), ElementsAre("Inventory", "Craft", "Talents"));
    Models().TutorialModel->SetIsTutorialComplete(true);
    EXPECT_THAT(Tabs(), ElementsAre("Inventory", "Craft", "Talents", "[Quests]"));
}

TEST_F(MainMenuTest, ASecondRequestWhileItIsOpenChangesNothing) {
    Menu().Show(Inventory);
    // Must neither stack a second window nor move the selection.
    Menu().Show(CraftMachine);
    EXPECT_EQ(Views().ActiveViews(ViewConfigID::MainMenu).size(), 1);
    EXPECT_THAT(Tabs(), ElementsAre("[Inventory]", "Craft", "Talents"));
}

TEST_F(MainMenuTest, DeathClosesItAndReleasesItsPause) {
    Menu().Show(Craft);
    Models().gamePauseModel->Pause(GamePauseSource::SettingsWindow);
    Models().playerHealthModel->SetHealth(0);
    EXPECT_FALSE(Views().IsShow(ViewConfigID::MainMenu));
    // A pause lasts until each source has let go. The menu's own is not released here, so time
    // runs at the end only if death did that when it closed the menu.
    Models().gamePauseModel->Unpause(GamePauseSource::SettingsWindow);
    Models().gamePauseModel->Unpause(GamePauseSource::Death);
    EXPECT_EQ(Time::Scale(), 1);

    // A menu that still believed itself open after the death would ignore this request.
    Menu().Show(Craft);
    EXPECT_THAT(Tabs(), ElementsAre("Inventory", "[Craft]", "Talents"));
}

} // namespace
} // namespace Tolvan
