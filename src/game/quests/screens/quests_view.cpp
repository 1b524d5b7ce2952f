/*
 * Fills the quests window from the story and daily models and passes its clicks on to the two
 * quest controllers. One of the two tabs is open at a time: opening one subscribes it to its
 * model's events, and closing it drops those subscriptions. Each of these events leads to a full
 * refresh of the tab, so rows are rewritten from the model rather than patched. A reward click
 * changes the model through a controller, and the event this raises brings the new state back to
 * the screen.
 */
#include "game/quests/screens/quests_view.h"

#include "engine/core/formats.h"
#include "engine/core/local_clock.h"
#include "game/framework/models_holder.h"
#include "game/quests/daily/quests_controller.h"
#include "game/quests/daily/quests_model.h"
#include "game/quests/screens/quest_badges.h"
#include "game/quests/story/main_quests_controller.h"
#include "game/quests/story/main_quests_model.h"
#include "game/store/ads_model.h"
#include "kits/localization/localization.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace Tolvan {
namespace {

std::string OtherText(std::string_view key) {
    return Localization::Instance().Text("Other Table", key);
}

std::string UiText(std::string_view key) {
    return Localization::Instance().Text("UI Table", key);
}

void SetShown(Node& node, bool shown) {
    node.SetActive(shown);
}

// Gives the row at the index, cloning the first one until the list is long enough, so the list
// must never be empty. With one row and index 2, two copies are added. Rows are not removed again;
// callers hide the surplus.
template <class Row>
const Row& RowAt(std::vector<Ref<Row>>& rows, std::size_t index) {
    while (rows.size() <= index) rows.emplace_back(CloneOf(*rows.front()));
    return *rows[index];
}

// A goal of zero or less counts as reached, which also avoids dividing by zero: 3 of 4 gives 0.75,
// 0 of 0 gives 1.
float Fraction(int progress, int goal) {
    return goal > 0 ? static_cast<float>(progress) / static_cast<float>(goal) : 1;
}

} // namespace

void QuestsTabsButtonView::SetIsSelected(bool selected) {
    TabsButtonView::SetIsSelected(selected);
    if (selectedActiveObject) selectedActiveObject->SetActive(selected);
}

// The lock is optional decoration; turning off the button's interaction is what keeps the chapter
// from being chosen.
void QuestsTabsButtonView::SetIsLocked(bool locked) const {
    if (lockGO) lockGO->SetActive(locked);
    button->SetInteractable(!locked);
}

// Each tab button closes the other tab before opening its own. The window starts on the storyline,
// whichever tab was open when it was last hidden.
void QuestsViewController::Show() {
    tabButtons.Add(View().storylineButton->AddListener(this, [this] {
        CloseDaily();
        OpenStoryline();
    }));
    tabButtons.Add(View().dailyQuestsButton->AddListener(this, [this] {
        CloseStoryline();
        OpenDaily();
    }));
    CloseDaily();
    OpenStoryline();
}

void QuestsViewController::Hide() {
    tabButtons.Clear();
    CloseStoryline();
    CloseDaily();
}

// The countdown is rewritten only while the daily tab is open and its timer is visible, which
// RefreshDaily arranges when no daily quests are left.
void QuestsViewController::Frame() {
    const DailyQuestsTab& tab = View().dailyQuestsTab;
    if (!dailyOpen || !tab.nextQuestsTimerGO->IsActiveInTree()) return;
    const double left = LocalClock::Now().SecondsUntil(Models().questsModel->ResetQuestsDateTime());
    tab.nextQuestsTimerText->SetText(FormatCountdown(left));
}

// May run while the tab is already open, since its button can be clicked again. The selection then
// returns to the active chapter, but listeners are added only if storylineOpen is still false.
void QuestsViewController::OpenStoryline() {
    MainQuestsModel& story = *Models().mainQuestsModel;
    StorylineTab& tab = View().storylineTab;
    View().storylineButton->SetIsSelected(true);
    tab.tabGO->SetActive(true);
    story.SetQuestsWatchedByPlayer(true);

    // Without an active chapter the index is -1, so the first chapter is selected instead.
    selectedChapterIndex = std::max(0, story.ActiveChapterIndex());
    const auto& chapters = story.ChapterDatas();
    for (std::size_t index = 0; index < chapters.size(); ++index) {
        const QuestsTabsButtonView& button = RowAt(tab.chapterButtons, index);
        button.GetNode().SetActive(true);
        button.SetText(chapters[index].shortName);
        // The listener keeps the index, not the button, and reads the chapter again on each
        // refresh. Without the check, a second opening would make one click refresh twice.
        if (!storylineOpen)
            storyline.Add(button.AddListener(this, [this, index] {
                selectedChapterIndex = static_cast<int>(index);
                RefreshStoryline();
            }));
        if (auto* badge = button.GetNode().FindBelow<ChapterNotificationActivator>()) badge->Init(chapters[index]);
    }
    // Tabs beyond the current number of chapters stay in the list, hidden.
    for (std::size_t index = chapters.size(); index < tab.chapterButtons.size(); ++index)
        tab.chapterButtons[index]->GetNode().SetActive(false);
    RefreshStoryline();

    // Sets the flag and returns if it was already set, so that the model's events are subscribed
    // once per opening. It must come after the loop above, which still needs the old value.
    if (std::exchange(storylineOpen, true)) return;
    storyline.Add(tab.chapterTakeButton->AddListener(this, &MainQuestsController::TakeChapterReward));
    const auto refresh = &QuestsViewController::RefreshStoryline;
    storyline.Add(story.OnActiveChapterChanged, this, refresh);
    storyline.Add(story.OnActiveChapterRewardTaken, this, refresh);
    storyline.Add(story.OnQuestActiveStepChanged, this, refresh);
    storyline.Add(story.OnQuestActiveStepProgressChanged, this, refresh);
    storyline.Add(story.OnQuestIsCompleteChanged, this, refresh);
    storyline.Add(story.OnQuestIsRewardTakenChanged, this, refresh);
}

void QuestsViewController::CloseStoryline() {
    StorylineTab& tab = View().storylineTab;
    View().storylineButton->SetIsSelected(false);
    tab.tabGO->SetActive(false);
    storyline.Clear();
    // The rows' reward listeners are not held in the storyline subscriptions, so clearing those
    // would leave them in place.
    for (const Ref<MainQuestView>& row : tab.questViewList) row->completeButton->RemoveAllListeners();
    storylineOpen = false;
}

// Relies on OpenStoryline having made a tab for each chapter, as it indexes the buttons without
// growing the list.
void QuestsViewController::RefreshStoryline() {
    const MainQuestsModel& story = *Models().mainQuestsModel;
    StorylineTab& tab = View().storylineTab;
    const auto& chapters = story.ChapterDatas();
    if (chapters.empty()) return;
    const int active = story.ActiveChapterIndex();
    for (std::size_t index = 0; index < chapters.size(); ++index) {
        const int at = static_cast<int>(index);
        tab.chapterButtons[index]->SetIsSelected(at == selectedChapterIndex);
        // Chapters after the active one are locked. With index 1 active out of four, the first two
        // are open and the last two locked; with -1, all are locked.
        tab.chapterButtons[index]->SetIsLocked(at > active);
    }

    const ChapterData& chapter =
        chapters[static_cast<std::size_t>(std::clamp(selectedChapterIndex, 0, static_cast<int>(chapters.size()) - 1))];
    tab.chapterNameText->SetText(OtherText(chapter.nameKey));
    tab.chapterCoinsRewardText->SetText(
        std::to_string(story.ActiveChapterData() ? story.ActiveChapterData()->coinsReward : 0));
    // Only the active chapter can have a reward waiting. The others that can be selected lie
    // before it, so they read as complete. The take button and the status text exclude each other:
    // the button shows while a finished chapter's reward is untaken, the text otherwise.
    const bool isActive = selectedChapterIndex == active;
    const bool complete = isActive && story.IsActiveChapterComplete();
    const bool taken = story.IsActiveChapterRewardTaken();
    SetShown(tab.chapterTakeButton->GetNode(), complete && !taken);
    SetShown(tab.chapterStatusText->GetNode(), !complete || taken);
    SetShown(*tab.rewardGO, isActive && (!complete || !taken));
    tab.chapterStatusText->SetText(UiText(!isActive || complete ? "Key_Complete" : "Key_In_Progress"));

    // The chapter shown before may have had more quests. All rows are hidden first, and
    // FillStoryRow shows those it fills.
    for (const Ref<MainQuestView>& row : tab.questViewList) row->GetNode().SetActive(false);
    // Finished storyline quests lead, then the rest, each in chapter order.
    std::vector<std::size_t> order;
    for (const bool leading : {true, false})
        for (std::size_t index = 0; index < chapter.quests.size(); ++index) {
            const MainQuestData& quest = chapter.quests[index];
            if ((quest.isStoryLineQuest && story.GetQuestIsComplete(quest.id)) == leading) order.push_back(index);
        }
    // Rows are filled by quest index and keep that place in the list; only their order among the
    // siblings on screen changes below.
    for (std::size_t index = 0; index < chapter.quests.size(); ++index)
        FillStoryRow(RowAt(tab.questViewList, index), chapter.quests[index]);
    // Each row moves to the front in turn, so going backwards leaves the first of the order on
    // top. If only the third of three quests is a finished storyline quest, the order is 2, 0, 1;
    // moving 1, then 0, then 2 to the front shows 2, 0, 1.
    for (auto index = order.rbegin(); index != order.rend(); ++index)
        tab.questViewList[*index]->GetNode().MakeFirstSibling();
}

void QuestsViewController::FillStoryRow(const MainQuestView& row, const MainQuestData& quest) {
    const MainQuestsModel& story = *Models().mainQuestsModel;
    const MainQuestStepData& step = story.ActiveStepOf(quest);
    const int progress = story.GetQuestActiveStepProgress(quest.id);
    row.iconImage->sprite = quest.icon;
    row.coinsRewardText->SetText(std::to_string(quest.coinsReward));
    row.progressFillImage->SetFillAmount(Fraction(progress, step.completeProgress));
    // Rows are reused on each refresh and for different chapters. Old listeners must go first, or
    // one click would also collect for a quest shown here earlier.
    row.completeButton->RemoveAllListeners();
    if (story.GetQuestIsComplete(quest.id)) {
        const bool taken = story.GetQuestIsRewardTaken(quest.id);
        row.descriptionText->SetText(OtherText(quest.completeDescriptionKey));
        SetShown(row.completedText->GetNode(), taken);
        row.SetActive(!taken);
        SetShown(row.progressText->GetNode(), false);
        SetShown(*row.rewardGO, !taken);
        SetShown(row.completeButton->GetNode(), !taken);
        // The quest is captured by reference into the model's chapter list, so that list must not
        // be rebuilt while the row can be clicked.
        if (!taken) row.completeButton->AddListener(this, [&quest] { MainQuestsController::TakeQuestReward(quest); });
    } else {
        row.descriptionText->SetText(OtherText(step.descriptionKey));
        row.SetActive(true);
        // A step with a goal of one is either done or not, so its counter is hidden.
        SetShown(row.progressText->GetNode(), step.completeProgress > 1);
        row.progressText->SetText(fmt::format("{}/{}", progress, step.completeProgress));
        // A step's own icon replaces the quest's, set above, only where it has one.
        if (step.icon) row.iconImage->sprite = step.icon;
        SetShown(*row.rewardGO, true);
        SetShown(row.completedText->GetNode(), false);
        SetShown(row.completeButton->GetNode(), false);
    }
    row.GetNode().SetActive(true);
}

void QuestsViewController::OpenDaily() {
    QuestsModel& quests = *Models().questsModel;
    View().dailyQuestsButton->SetIsSelected(true);
    View().dailyQuestsTab.tabGO->SetActive(true);
    // Subscribes on the first opening only; a click on the tab while it is open just refreshes it.
    if (!std::exchange(dailyOpen, true)) {
        daily.Add(quests.OnActiveQuestsChanged, this, &QuestsViewController::RefreshDaily);
        daily.Add(quests.OnCompleteVideoUsedChanged, this, &QuestsViewController::RefreshDaily);
        // Whether a quest can be finished by video is asked again when a rewarded ad has loaded,
        // so the button can appear while the tab is open.
        daily.Add(Models().adsModel->OnRewardedLoaded, this, &QuestsViewController::RefreshDaily);
    }
    quests.SetQuestsWatchedByPlayer(true);
    RefreshDaily();
}

void QuestsViewController::CloseDaily() {
    View().dailyQuestsButton->SetIsSelected(false);
    View().dailyQuestsTab.tabGO->SetActive(false);
    daily.Clear();
    dailyOpen = false;
}

void QuestsViewController::RefreshDaily() {
    const auto& entries = Models().questsModel->ActiveQuestSaveDatas();
    DailyQuestsTab& tab = View().dailyQuestsTab;
    std::size_t shown = 0;
    for (const QuestSaveData& entry : entries) {
        // The window has a fixed number of daily rows and does not clone more; further entries are
        // left out.
        if (shown == tab.questViewList.size()) break;
        // An entry whose quest is not known takes up no row. FillDailyRow relies on this check, as
        // it dereferences the same lookup.
        if (!Models().questsModel->GetQuestData(entry.questID)) continue;
        FillDailyRow(*tab.questViewList[shown++], entry);
    }
    for (std::size_t index = shown; index < tab.questViewList.size(); ++index)
        tab.questViewList[index]->GetNode().SetActive(false);
    tab.nextQuestsTimerGO->SetActive(entries.empty());
    // Writes the countdown at once, so the timer does not show old text until the next frame.
    Frame();
}

void QuestsViewController::FillDailyRow(const QuestView& row, const QuestSaveData& entry) {
    const QuestData& quest = *Models().questsModel->GetQuestData(entry.questID);
    const int goal = quest.CompleteProgress;
    // Progress may run past the goal, so the display is capped while completion is judged on the
    // raw value: 7 of 5 reads "5 / 5", fills the bar and counts as finished. The goal must not be
    // negative, or the clamp's bounds would be reversed.
    const int shown = std::clamp(entry.progress, 0, goal);
    const bool finished = entry.progress >= goal;
    row.GetNode().SetActive(true);
    row.descriptionText->SetText(OtherText(quest.Description));
    row.iconImage->sprite = quest.Icon;
    row.progressText->SetText(fmt::format("{} / {}", shown, goal));
    row.progressFillImage->SetFillAmount(Fraction(shown, goal));
    row.coinsRewardText->SetText(std::to_string(quest.CoinsReward));
    row.experienceRewardText->SetText(fmt::format("{} 经验", quest.ExperienceReward));
    SetShown(row.inProgressText->GetNode(), !finished);
    SetShown(row.takeButton->GetNode(), finished);
    row.takeButton->RemoveAllListeners();
    // The id is copied, so the listener does not depend on the save entry staying where it is.
    row.takeButton->AddListener(this, [id = entry.questID] { QuestsController::TakeReward(id); });
    SetShown(row.completeVideoButton->GetNode(), QuestsController::CanCompleteByVideo(entry.questID));
    row.completeVideoButton->RemoveAllListeners();
    row.completeVideoButton->AddListener(this, [id = entry.questID] { QuestsController::CompleteByVideo(id); });
}

} // namespace Tolvan
