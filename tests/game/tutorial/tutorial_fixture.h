// The real game with its tutorial running, resumed from a save in which some of its steps are done.
#pragma once

#include "game/framework/views/views_system.h"
#include "game/player/bars/bar_models.h"
#include "game/player/death/player_death_model.h"
#include "game/tutorial/hints/tutorial_messages_view.h"
#include "game/tutorial/steps/gathering_steps.h"
#include "game/tutorial/tutorial_controller.h"
#include "game/tutorial/tutorial_model.h"
#include "kits/localization/localization.h"
#include "support/game_test.h"
#include "support/items.h"

namespace Tolvan {

class TutorialTest : public GameTest {
protected:
    TutorialTest() {
        KeepCreaturesAway();
        Localization::Instance().SelectLocale("en");
    }

    // The next launch resumes the tutorial there; what else is to be in the save is set up by the test beforehand.
    void ResumeAfter(int completedStep) {
        Progress().SetCompletedStep(completedStep);
        Progress().SetIsTutorialComplete(false);
        SetTutorialRuns(true);
        Restart();
        KeepCreaturesAway();
    }

    static TutorialModel& Progress() { return *Models().TutorialModel; }
    static TutorialController& Controller() { return *Top().FindBelow<TutorialController>(Search::All); }
    static bool IsRunning(int step) {
        const TutorialStepBase* running = Controller().Step(step);
        return running && running->IsActive();
    }

    static void Give(std::string_view item, int amount = 1) {
        PlayerInventory().MainItemCollection().AddItem(Item(Definition(item)), amount);
    }
    static int Carried(std::string_view item) {
        return PlayerInventory().MainItemCollection().GetItemAmount(Definition(item));
    }

    // The bubble shown now, if any.
    static TutorialMessagesView* Bubble() {
        const auto shown = Views().ActiveViews(ViewConfigID::TutorialMessages);
        return shown.empty() ? nullptr : dynamic_cast<TutorialMessagesView*>(shown.front().Get());
    }
    static std::string BubbleText() {
        const TutorialMessagesView* bubble = Bubble();
        return bubble && bubble->bubble->GetNode().IsActiveInTree() ? bubble->textMessage->Text() : "";
    }
    static std::string Text(std::string_view key) { return Localization::Instance().Text("Other Table", key); }
};

} // namespace Tolvan
