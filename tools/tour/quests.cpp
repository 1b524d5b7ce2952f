/*
 * Shoots the quest messages and the quests window, from a tutorial line to a finished chapter, in
 * every shape and language. ShootQuests gets a stage and a name suffix and takes its pictures in
 * story order, each on the model state that the steps before it left. The first call makes the
 * progress through the models, and later calls load the record of it, so they all start from the
 * same quests.
 */
#include "engine/core/local_clock.h"
#include "engine/ui/button.h"
#include "game/framework/models_holder.h"
#include "game/inventory/craft/craft_model.h"
#include "game/quests/daily/quests_controller.h"
#include "game/quests/daily/quests_model.h"
#include "game/quests/panel/quests_messages.h"
#include "game/quests/screens/quests_view.h"
#include "game/quests/story/main_quests_model.h"
#include "game/shell/menu/main_menu.h"
#include "game/tutorial/tutorial_model.h"
#include "kits/inventory/item_register.h"
#include "kits/localization/localization.h"
#include "tour/tour.h"

#include <optional>

namespace Tolvan {
namespace {

// Leaves the window open, so that ShowDailyTab can follow; ShootQuests hides it when done.
void OpenQuests(Stage& stage, const Tour& tour, const std::string& name) {
    Models().mainMenuViewModel->Show(MainMenuTabs::Quests);
    Stage::Run(0.5);
    tour.Shoot(stage, name);
}

// The quests window must be open already: the view is looked up in the scene tree and used at
// once. The click is raised on the button itself, without a touch.
void ShowDailyTab() {
    const auto* view = SceneTree::Instance().Top().FindBelow<QuestsView>();
    view->dailyQuestsButton->button->OnClick.Raise();
    Stage::Run(0.3);
}

// The player a little way into the story and the day: the axe made, some wood chopped, a daily quest finished.
void ShootQuests(const Tour& tour, Stage& stage, const std::string& suffix) {
    QuestsModel& daily = *Models().questsModel;
    MainQuestsModel& story = *Models().mainQuestsModel;
    const QuestsMessagesModel& panel = *Models().questsMessagesModel;

    panel.ShowTutorialMessage(Localization::Instance().Text("Other Table", "Key_Story_Camp_Torch"));
    Stage::Run(0.6);
    tour.Shoot(stage, "quests-tutorial-line-" + suffix);

    // Half past two in the afternoon of a fixed day, so that what reads this clock does not depend
    // on when the tour is run.
    LocalClock::Set(LocalTime::FromDate(2027, 5, 13).PlusHours(14.5));
    Models().TutorialModel->SetIsTutorialComplete(true);
    Stage::Run(0.2);
    // Every shape and language shows the same moment, which the first one makes.
    static std::optional<std::pair<std::string, std::string>> records;
    // The static outlives the call and its stage, so the making branch runs once per process. The
    // pair holds the daily quests' record first and the story's second.
    if (records) {
        daily.ApplyData(records->first);
        story.ApplyData(records->second);
    } else {
        Models().craftModel->ItemCrafted({ItemRegister::Instance().Find("Axe Stone"), 1});
        story.AddQuestActiveStepProgress(1, 2);
        // Both ids are copied before any progress is added, so the second still names the same
        // quest whatever finishing the first does to the active list. At least two daily quests
        // must be active.
        const std::string first = daily.ActiveQuestSaveDatas()[0].questID;
        const std::string second = daily.ActiveQuestSaveDatas()[1].questID;
        daily.AddActiveQuestProgress(first, daily.GetQuestData(first)->CompleteProgress);
        // Half of the target, rounded down, but never nothing: a target of 5 gives 2, and a target
        // of 1 would give 0, which the max lifts to 1.
        daily.AddActiveQuestProgress(second, std::max(1, daily.GetQuestData(second)->CompleteProgress / 2));
        records.emplace(daily.RecordData(), story.RecordData());
    }
    Stage::Run(0.6);
    tour.Shoot(stage, "quests-hud-" + suffix);

    OpenQuests(stage, tour, "quests-storyline-" + suffix);
    ShowDailyTab();
    tour.Shoot(stage, "quests-daily-" + suffix);
    Models().mainMenuViewModel->Hide();

    // The whole chapter done, one quest's reward taken and the chapter's still to collect.
    for (const MainQuestData& quest : story.ActiveChapterData()->quests) story.SetQuestIsComplete(quest.id, true);
    story.SetQuestIsRewardTaken(story.ActiveChapterData()->quests[0].id, true);
    Stage::Run(0.6);
    tour.Shoot(stage, "quests-chapter-line-" + suffix);
    OpenQuests(stage, tour, "quests-chapter-complete-" + suffix);

    // The loop walks its own copy, because RemoveActiveQuest changes the model's list as it goes.
    const std::vector<QuestSaveData> taken = daily.ActiveQuestSaveDatas();
    for (const QuestSaveData& entry : taken) daily.RemoveActiveQuest(entry);
    // The window is still open from the chapter picture, so only the tab has to change.
    ShowDailyTab();
    tour.Shoot(stage, "quests-daily-all-taken-" + suffix);
    Models().mainMenuViewModel->Hide();
    // The next language may come on this same stage, so the window gets time to close first.
    Stage::Run(0.3);
}

} // namespace

void TourQuests(const Tour& tour) {
    Tour::InEveryShapeAndLanguage([&](Stage& stage, const std::string& suffix) { ShootQuests(tour, stage, suffix); });
}

} // namespace Tolvan
