/*
 * Turns reports from quest conditions into story progress. A condition adds to or sets its step's
 * progress in the model, the model raises an event, and the handler here moves the quest to its
 * next step or completes it. Taking the reward of a complete chapter raises another event, which
 * activates the next chapter and its conditions. Counting starts one frame after the controller is
 * enabled, or after the tutorial ends.
 */
#include "game/quests/story/main_quests_controller.h"

#include "game/framework/models_holder.h"
#include "game/quests/quest_feedback.h"
#include "game/quests/story/main_quests_model.h"
#include "game/store/coins_model.h"
#include "game/tutorial/tutorial_model.h"

#include <algorithm>

namespace Tolvan {

void MainQuestsController::TakeQuestReward(const MainQuestData& quest) {
    MainQuestsModel& story = *Models().mainQuestsModel;
    // A second click finds the reward marked as taken and pays nothing.
    if (!story.GetQuestIsComplete(quest.id) || story.GetQuestIsRewardTaken(quest.id)) return;
    Models().coinsModel->AddCoins(quest.coinsReward);
    story.SetQuestIsRewardTaken(quest.id, true);
}

void MainQuestsController::TakeChapterReward() {
    MainQuestsModel& story = *Models().mainQuestsModel;
    if (!story.IsActiveChapterComplete() || story.IsActiveChapterRewardTaken()) return;
    // The coins come first because marking the reward as taken can move the story to the next
    // chapter at once, and ActiveChapterData would then give that chapter's reward. The pointer is
    // not null here: without an active chapter, the check above has already returned.
    Models().coinsModel->AddCoins(story.ActiveChapterData()->coinsReward);
    story.SetIsActiveChapterRewardTaken(true);
}

void MainQuestsController::Enabled() {
    if (Models().TutorialModel->IsTutorialComplete()) {
        StartRoutine(Initialize());
        return;
    }
    tutorial.Add(Models().TutorialModel->OnIsTutorialCompleteChanged, this,
                 &MainQuestsController::StartOnceTheTutorialIsOver);
}

void MainQuestsController::Disabled() {
    tutorial.Clear();
    story.Clear();
}

void MainQuestsController::StartOnceTheTutorialIsOver() {
    if (!Models().TutorialModel->IsTutorialComplete()) return;
    tutorial.Clear();
    StartRoutine(Initialize());
}

Routine MainQuestsController::Initialize() {
    co_await NextFrame();
    // Catches up if the saved chapter was complete and its reward taken, but the story had not
    // moved on. This may already activate the next chapter's quests; the call below then only
    // replaces their conditions.
    CheckChapterCompletion();
    ActivateChapterQuests();
    MainQuestsModel& model = *Models().mainQuestsModel;
    story.Add(model.OnQuestActiveStepProgressChanged, this, &MainQuestsController::OnStepProgressChanged);
    story.Add(model.OnActiveChapterRewardTaken, this, &MainQuestsController::CheckChapterCompletion);
    model.Initialized();
}

void MainQuestsController::ActivateChapterQuests() {
    const MainQuestsModel& model = *Models().mainQuestsModel;
    const ChapterData* chapter = model.ActiveChapterData();
    if (!chapter) return;
    for (const MainQuestData& quest : chapter->quests)
        if (!model.GetQuestIsComplete(quest.id)) ActivateQuestCondition(quest);
}

void MainQuestsController::ActivateQuestCondition(const MainQuestData& quest) {
    // Drops the quest's earlier condition first, so that a quest never counts through two at once.
    DiscardQuestCondition(quest.id);
    const MainQuestStepData& step = Models().mainQuestsModel->ActiveStepOf(quest);
    std::shared_ptr<IQuestCondition> condition = factory.GetQuestCondition(&step.questConditionData);
    // The table allows no step without a known condition.
    if (!condition) return;
    const int id = quest.id;
    condition->OnAddProgress.Add(
        this, [id](int amount) { Models().mainQuestsModel->AddQuestActiveStepProgress(id, amount); });
    condition->OnSetProgress.Add(this,
                                 [id](int value) { Models().mainQuestsModel->SetQuestActiveStepProgress(id, value); });
    activeStepConditions[id] = std::move(condition);
}

void MainQuestsController::DiscardQuestCondition(int questID) {
    const auto found = activeStepConditions.find(questID);
    if (found == activeStepConditions.end()) return;
    // Erasing releases only this map's share of the condition. Muting it first matters if another
    // owner keeps it alive.
    found->second->Mute();
    activeStepConditions.erase(found);
}

void MainQuestsController::OnStepProgressChanged(int questID, int progress) {
    MainQuestsModel& model = *Models().mainQuestsModel;
    const ChapterData* chapter = model.ActiveChapterData();
    if (model.GetQuestIsComplete(questID) || !chapter) return;
    const auto quest = std::ranges::find(chapter->quests, questID, &MainQuestData::id);
    if (quest == chapter->quests.end()) return;
    const int index = model.ActiveStepIndexOf(*quest);
    if (progress < quest->questStepDatas[static_cast<std::size_t>(index)].completeProgress) return;
    // With goals of 3 and 5, reaching 3 opens the second step with progress still at 3; a further
    // 2 brings it to 5 and completes the quest.
    if (index + 1 < static_cast<int>(quest->questStepDatas.size())) {
        // The progress carries into the next step, which weighs it at its next report.
        model.SetQuestActiveStepIndex(questID, index + 1);
        ActivateQuestCondition(*quest);
        return;
    }
    model.SetQuestIsComplete(questID, true);
    // Completion marks the quests as unseen, until the player next opens the storyline tab.
    model.SetQuestsWatchedByPlayer(false);
    DiscardQuestCondition(questID);
    ShowQuestCompleteFeedback();
}

void MainQuestsController::CheckChapterCompletion() {
    MainQuestsModel& model = *Models().mainQuestsModel;
    if (!model.IsActiveChapterComplete() || !model.IsActiveChapterRewardTaken()) return;
    const int index = model.ActiveChapterIndex();
    // The last chapter has no successor, so it stays active with its reward marked as taken.
    if (index < 0 || index + 1 >= static_cast<int>(model.ChapterDatas().size())) return;
    // Cleared before the chapter changes, so that listeners to the change find the new chapter's
    // reward untaken. Clearing it raises no event.
    model.SetIsActiveChapterRewardTaken(false);
    model.SetActiveChapterID(model.ChapterDatas()[static_cast<std::size_t>(index) + 1].id);
    ActivateChapterQuests();
}

} // namespace Tolvan
