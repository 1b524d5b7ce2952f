// The quests window, the main menu's quests tab: the storyline chapter by chapter, with each chapter's quests and its
// reward, and the daily quests with their rewards, the video that finishes one, and the wait for the next set.
#pragma once

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/framework/views/view_controller.h"
#include "game/shell/widgets/button_view.h"

namespace Tolvan {

struct MainQuestData;
struct QuestSaveData;

// A chapter's tab, which shows a lock while the chapter is still ahead.
class QuestsTabsButtonView final : public TabsButtonView {
public:
    Ref<Node> lockGO;
    Ref<Node> selectedActiveObject;

    void SetIsSelected(bool selected) override;
    void SetIsLocked(bool locked) const;
};

// One daily quest.
class QuestView final : public Component, public Cloneable {
public:
    Ref<Image> iconImage;
    Ref<Image> progressFillImage;
    Ref<Label> descriptionText;
    Ref<Label> progressText;
    Ref<Label> coinsRewardText;
    Ref<Label> experienceRewardText;
    Ref<Label> inProgressText;
    Ref<ButtonView> takeButton;
    Ref<ButtonView> completeVideoButton;
};

// One quest of the story.
class MainQuestView final : public Component, public Cloneable {
public:
    Ref<Image> iconImage;
    Ref<Image> progressFillImage;
    Ref<Label> descriptionText;
    Ref<Label> coinsRewardText;
    Ref<Label> completedText;
    Ref<Label> progressText;
    Ref<ButtonView> completeButton;
    Ref<OpacityGroup> canvasGroup;
    Ref<Node> rewardGO;

    // Faded once its reward is taken.
    void SetActive(bool active) const { canvasGroup->SetAlpha(active ? 1 : 0.5f); }
};

struct StorylineTab {
    Ref<Node> tabGO;
    Ref<Label> chapterNameText;
    Ref<Label> chapterCoinsRewardText;
    Ref<Label> chapterStatusText;
    Ref<Node> rewardGO;
    Ref<ButtonView> chapterTakeButton;
    // The first of each is authored; the lists grow by copies of it.
    std::vector<Ref<QuestsTabsButtonView>> chapterButtons;
    std::vector<Ref<MainQuestView>> questViewList;
};

struct DailyQuestsTab {
    Ref<Node> tabGO;
    // As many as the window shows at most.
    std::vector<Ref<QuestView>> questViewList;
    Ref<Node> nextQuestsTimerGO;
    Ref<Label> nextQuestsTimerText;
};

class QuestsView final : public ViewBase {
public:
    Ref<TabsButtonView> storylineButton;
    Ref<TabsButtonView> dailyQuestsButton;
    StorylineTab storylineTab;
    DailyQuestsTab dailyQuestsTab;
};

class QuestsViewController final : public ViewControllerBase<QuestsView> {
public:
    int SelectedChapterIndex() const { return selectedChapterIndex; }

private:
    void Show() override;
    void Hide() override;
    void Frame() override;

    void OpenStoryline();
    void CloseStoryline();
    void RefreshStoryline();
    void FillStoryRow(const MainQuestView& row, const MainQuestData& quest);

    void OpenDaily();
    void CloseDaily();
    void RefreshDaily();
    void FillDailyRow(const QuestView& row, const QuestSaveData& entry);

    int selectedChapterIndex = 0;
    Subscriptions tabButtons;
    // Held once, however often the tab is opened.
    Subscriptions storyline;
    Subscriptions daily;
    bool storylineOpen = false;
    bool dailyOpen = false;
};

} // namespace Tolvan
