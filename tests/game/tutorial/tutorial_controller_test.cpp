// The tutorial's progress: where it resumes, what a death does to the running step, and how it ends.
#include "game/player/death/death_view.h"
#include "game/player/death/player_death_model.h"
#include "game/shell/menu/main_menu.h"
#include "game/shell/messages/message_feed.h"
#include "game/shell/widgets/button_view.h"
#include "support/fingers.h"
#include "support/screen_test.h"
#include "tutorial_fixture.h"

namespace Tolvan {
namespace {

using testing::ElementsAre;

class TutorialControllerTest : public TutorialTest {
protected:
    // Zero health alone is not enough for the checks that follow: the frame lets the death be
    // handled before they run.
    static void Die() {
        Models().playerHealthModel->SetHealth(0);
        RunFrames();
    }

    // Finds the button by its node's name, not by the words on it, and taps the first match.
    static void PressOnDeathScreen(std::string_view button) {
        for (const Ref<ButtonView>& view :
             ShownView<DeathView>(ViewConfigID::Death).GetNode().FindAllBelow<ButtonView>())
            if (view->GetNode().name == button) return Tap(*view);
        Fail("the death screen shows no such button");
    }

    // Writes the progress events and the shown messages into one trace, so a test can check their
    // order as well as their number. It has to be called after ResumeAfter, whose own progress
    // changes would otherwise be noted too.
    void TraceProgress() {
        Progress().OnTutorialStepCompleteChanged.Add(
            this, [] { Note("step " + std::to_string(Models().TutorialModel->CompletedStep())); });
        Progress().OnIsTutorialCompleteChanged.Add(this, [] { Note("complete"); });
        Models().messageViewModel->OnShowMessage.Add(this, [](std::string_view text, MessageColor color) {
            Note(std::string(text) + (color == MessageColor::Green ? " (green)" : ""));
        });
    }
};

TEST_F(TutorialControllerTest, ASavedGameResumesAtTheNextStepWithItsTopUp) {
    // Given before ResumeAfter, so the wood goes through the save and is there when the step tops
    // up the bag. One more piece makes two, while stone starts from nothing.
    Give("Wood", 1);
    ResumeAfter(3);
    EXPECT_TRUE(IsRunning(4));
    for (const int done : {2, 3}) EXPECT_FALSE(IsRunning(done)) << done;
    // The axe's recipe asks for two of each; the one piece of wood that was carried is made up to two.
    EXPECT_EQ(Carried("Wood"), 2);
    EXPECT_EQ(Carried("Stone"), 2);
}

TEST_F(TutorialControllerTest, AFinishedTutorialRunsNoStepAndADeathChangesNothing) {
    Progress().SetIsTutorialComplete(true);
    // The tutorial is allowed to run, so it is the completed flag that keeps the steps away.
    SetTutorialRuns(true);
    Restart();
    RunFrames(2);
    for (int step = 1; step <= 10; ++step) EXPECT_EQ(Controller().Step(step), nullptr) << step;
    Die();
    PressOnDeathScreen("Restart");
    RunFrames();
    EXPECT_EQ(Controller().Step(2), nullptr);
    // The completed flag and the step count are kept apart: finishing did not raise the count, and
    // the death does not either.
    EXPECT_EQ(Progress().CompletedStep(), 0);
}

// A restart from the death screen and a resurrection are handled alike.
TEST_F(TutorialControllerTest, DeathStopsTheRunningStepAndARevivalStartsItAgainFromItsBeginning) {
    // The lambdas capture nothing, which is what lets them turn into plain function pointers.
    const std::vector<std::pair<const char*, void (*)()>> revivals{{"restart", [] { PressOnDeathScreen("Restart"); }},
                                                                   {"resurrection", [] {
                                                                        Models().playerHealthModel->ResetHealth();
                                                                        Views().HideAll();
                                                                        Models().playerDeathModel->Resurect();
                                                                    }}};
    for (const auto& [name, revive] : revivals) {
        SCOPED_TRACE(name);
        ResumeAfter(5);
        ASSERT_TRUE(IsRunning(6));
        RunFrames(2);
        ASSERT_NE(Bubble(), nullptr);
        // The step's first top-up is taken away, so the three of each found after the revival must
        // come from a second start.
        PlayerInventory().MainItemCollection().RemoveAll();

        Die();
        EXPECT_FALSE(IsRunning(6));
        EXPECT_EQ(Bubble(), nullptr);

        revive();
        RunFrames(2);
        EXPECT_TRUE(IsRunning(6));
        EXPECT_EQ(Carried("Wood"), 3);
        EXPECT_EQ(Carried("Stone"), 3);
        EXPECT_NE(Bubble(), nullptr);
        // The death neither counts the step as done nor sets the tutorial back.
        EXPECT_EQ(Progress().CompletedStep(), 5);
    }
}

TEST_F(TutorialControllerTest, AStepDoneInsideItsOwnStartStillAdvancesTheTutorial) {
    // With the meat already in the bag, step 9 has nothing left to wait for and finishes while it
    // is being started. The count goes from 8 to 9, and step 10 must still begin.
    Give("Meat");
    ResumeAfter(8);
    EXPECT_EQ(Progress().CompletedStep(), 9);
    EXPECT_TRUE(IsRunning(10));
}

// The main menu pauses the game, and the completion line waits a second of game time.
TEST_F(TutorialControllerTest, TheLastStepEndsTheTutorialAndTheGreenLineComesASecondAfterTheMenuCloses) {
    const std::string line = Localization::Instance().Text("UI Table", "Kye_Tutorial_Completed2");
    for (const bool menuOpen : {false, true}) {
        SCOPED_TRACE(menuOpen ? "menu open" : "menu closed");
        // The first round leaves baked meat behind. Emptying the bag lets the second begin alike.
        PlayerInventory().MainItemCollection().RemoveAll();
        ResumeAfter(9);
        ASSERT_TRUE(IsRunning(10));
        TakeTrace();
        TraceProgress();
        if (menuOpen) {
            Models().mainMenuViewModel->Show(MainMenuTabs::Inventory);
            RunFrames();
        }
        Give("Meat Baked");
        EXPECT_THAT(TakeTrace(), ElementsAre("step 10", "complete"));
        EXPECT_TRUE(Progress().IsTutorialComplete());
        EXPECT_FALSE(IsRunning(10));

        // With the menu closed, 0.8 and 0.4 seconds fall on either side of the one-second wait.
        // With it open, three seconds pass without using up any of it, and the same two spans
        // follow once it closes.
        RunSeconds(menuOpen ? 3 : 0.8);
        EXPECT_THAT(TakeTrace(), testing::IsEmpty());
        if (menuOpen) {
            Models().mainMenuViewModel->Hide();
            RunSeconds(0.8);
            EXPECT_THAT(TakeTrace(), testing::IsEmpty());
        }
        RunSeconds(0.4);
        EXPECT_THAT(TakeTrace(), ElementsAre(line + " (green)"));
    }
}

TEST_F(TutorialControllerTest, SavedProgressBeyondTheStepsRunsNothingAndSaysSoEvenAfterADeath) {
    // Ten is the first count with no step after it, and the largest int is the one whose successor
    // does not fit an int.
    for (const int done : {10, std::numeric_limits<int>::max()}) {
        ResumeAfter(done);
        // The sum is made in 64 bits: the largest int gives 2147483648 here, where int arithmetic
        // would overflow.
        EXPECT_THAT(TakeErrors(), ElementsAre(fmt::format("Error: step {} not added", std::int64_t{done} + 1)));
        for (int step = 1; step <= 10; ++step) EXPECT_FALSE(IsRunning(step)) << step;
        Die();
        PressOnDeathScreen("Restart");
        RunFrames();
        // The list holds one error again, so the revival tried to start the step once more and
        // reported it once.
        EXPECT_THAT(TakeErrors(), ElementsAre(fmt::format("Error: step {} not added", std::int64_t{done} + 1)));
        EXPECT_EQ(Progress().CompletedStep(), done);
    }
}

} // namespace
} // namespace Tolvan
