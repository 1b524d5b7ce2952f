/*
 * Decides when the notification badges of the quest screens are lit. Each activator subscribes to
 * the model events that can alter its answer and then works that answer out again in full, so it
 * keeps no state that could drift from the models. The two free functions hold the shared tests
 * for a waiting daily reward and a waiting chapter reward. The chapter badge additionally needs
 * Init before it shows anything.
 */
#include "game/quests/screens/quest_badges.h"

#include "game/framework/models_holder.h"
#include "game/quests/daily/quests_model.h"
#include "game/quests/story/main_quests_model.h"

#include <algorithm>

namespace Tolvan {

bool AnyDailyQuestToCollect() {
    const QuestsModel& quests = *Models().questsModel;
    return std::ranges::any_of(quests.ActiveQuestSaveDatas(), [&](const QuestSaveData& entry) {
        const QuestData* quest = quests.GetQuestData(entry.questID);
        // Progress is not clamped, hence the comparison with at least the goal: 7 of 5 counts. An
        // id without data never lights a badge.
        return quest && !entry.rewardTaken && entry.progress >= quest->CompleteProgress;
    });
}

bool StoryChapterToCollect() {
    const MainQuestsModel& story = *Models().mainQuestsModel;
    // Looks at the chapter's own reward only, not at the rewards of its single quests.
    return story.IsActiveChapterComplete() && !story.IsActiveChapterRewardTaken();
}

void QuestsNotificationActivator::Enabled() {
    const auto refresh = &QuestsNotificationActivator::Refresh;
    QuestsModel& quests = *Models().questsModel;
    MainQuestsModel& story = *Models().mainQuestsModel;
    // The daily model raises this event for progress as well as for additions and removals, so a
    // quest reaching its goal also refreshes the badge.
    subscriptions.Add(quests.OnActiveQuestsChanged, this, refresh);
    subscriptions.Add(quests.OnQuestsWatchedByPlayerChanged, this, refresh);
    subscriptions.Add(story.OnQuestsWatchedByPlayerChanged, this, refresh);
    subscriptions.Add(story.OnActiveChapterChanged, this, refresh);
    subscriptions.Add(story.OnActiveChapterRewardTaken, this, refresh);
    subscriptions.Add(story.OnQuestActiveStepChanged, this, refresh);
    subscriptions.Add(story.OnQuestIsCompleteChanged, this, refresh);
    subscriptions.Add(story.OnQuestIsRewardTakenChanged, this, refresh);
    // Events report only later changes, so the badge is set once from the present state.
    Refresh();
}

void QuestsNotificationActivator::Refresh() const {
    // All four must hold for the badge to go out. One list not yet watched, or one reward waiting,
    // is enough to light it.
    const bool quiet = Models().questsModel->QuestsWatchedByPlayer() &&
                       Models().mainQuestsModel->QuestsWatchedByPlayer() && !StoryChapterToCollect() &&
                       !AnyDailyQuestToCollect();
    Show(!quiet);
}

void DailyQuestsNotificationActivator::Enabled() {
    subscriptions.Add(Models().questsModel->OnActiveQuestsChanged, this, &DailyQuestsNotificationActivator::Refresh);
    subscriptions.Add(Models().questsModel->OnQuestsWatchedByPlayerChanged, this,
                      &DailyQuestsNotificationActivator::Refresh);
    Refresh();
}

void DailyQuestsNotificationActivator::Refresh() const {
    Show(!Models().questsModel->QuestsWatchedByPlayer() || AnyDailyQuestToCollect());
}

void MainQuestsNotificationActivator::Enabled() {
    const auto refresh = &MainQuestsNotificationActivator::Refresh;
    MainQuestsModel& story = *Models().mainQuestsModel;
    subscriptions.Add(story.OnQuestsWatchedByPlayerChanged, this, refresh);
    subscriptions.Add(story.OnActiveChapterChanged, this, refresh);
    subscriptions.Add(story.OnActiveChapterRewardTaken, this, refresh);
    subscriptions.Add(story.OnQuestIsCompleteChanged, this, refresh);
    subscriptions.Add(story.OnQuestIsRewardTakenChanged, this, refresh);
    Refresh();
}

void MainQuestsNotificationActivator::Refresh() const {
    // A single quest's waiting reward does not count here. The chapter's own badge shows that.
    Show(!Models().mainQuestsModel->QuestsWatchedByPlayer() || StoryChapterToCollect());
}

void ChapterNotificationActivator::Init(const ChapterData& chapter) {
    chapterData = &chapter;
    isInitialized = true;
    // Init may come after Enabled, whose Refresh then did nothing, so the badge is brought up to
    // date here.
    Refresh();
}

void ChapterNotificationActivator::Enabled() {
    const auto refresh = &ChapterNotificationActivator::Refresh;
    MainQuestsModel& story = *Models().mainQuestsModel;
    subscriptions.Add(story.OnActiveChapterChanged, this, refresh);
    subscriptions.Add(story.OnActiveChapterRewardTaken, this, refresh);
    subscriptions.Add(story.OnQuestIsCompleteChanged, this, refresh);
    subscriptions.Add(story.OnQuestIsRewardTakenChanged, this, refresh);
    Refresh();
}

void ChapterNotificationActivator::Refresh() const {
    // Enabled may run before Init, while there is no chapter to read yet.
    if (!isInitialized) return;
    const MainQuestsModel& story = *Models().mainQuestsModel;
    // Compares addresses, so Init must be given the story's own chapter object. An equal copy
    // would never match.
    const bool chapterToCollect = story.ActiveChapterData() == chapterData && StoryChapterToCollect();
    // Applies to any chapter, active or not, so a reward left in another one still lights its
    // badge. A chapter without quests gives false.
    const bool questToCollect = std::ranges::any_of(chapterData->quests, [&](const MainQuestData& quest) {
        return story.GetQuestIsComplete(quest.id) && !story.GetQuestIsRewardTaken(quest.id);
    });
    Show(chapterToCollect || questToCollect);
}

} // namespace Tolvan
