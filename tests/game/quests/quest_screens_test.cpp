/*
 * Works the quest screens the way a player does: taps the HUD button, the tabs, the rows and the
 * message panel, then reads the texts and what is visible. Progress is mostly made on the models
 * while a view is up, so the tests also show that the views follow without being reopened.
 * StartStory has to come first, since the HUD button appears only with the end of the tutorial,
 * and Window() is used after OpenByButton has brought the menu up. Story and daily quests share
 * the window and the HUD badge but have separate models and reward controllers.
 */
#include "engine/ui/button.h"
#include "game/inventory/actions/item_action_models.h"
#include "game/quests/panel/quests_messages.h"
#include "game/quests/screens/quest_badges.h"
#include "game/quests/screens/quests_button.h"
#include "game/quests/screens/quests_view.h"
#include "game/quests/story/main_quests_controller.h"
#include "game/shell/menu/main_menu.h"
#include "kits/inventory/recipes.h"
#include "quests_fixture.h"
#include "support/adverts.h"
#include "support/items.h"
#include "support/screen_test.h"

namespace Tolvan {
namespace {

// The steps share one key, which shows as "Chop wood from the palms". The expected texts therefore
// tell open quests from finished ones, not one quest from another.
MainQuestStepData Step(int goal, IQuestConditionData condition = ExperienceConditionData{}) {
    return {
        .descriptionKey = "Key_Story_Camp_Wood", .completeProgress = goal, .questConditionData = std::move(condition)};
}

// Each quest pays 20 coins and shares one completion text, "The camp is set: a fire burns on the
// beach".
MainQuestData StoryQuest(int id, bool storyline, std::vector<MainQuestStepData> steps) {
    return {.id = id,
            .isStoryLineQuest = storyline,
            .completeDescriptionKey = "Key_Story_Camp_Done",
            .coinsReward = 20,
            .questStepDatas = std::move(steps)};
}

// Chapter 1: a side quest counted in meals, a storyline quest in experience, and one that asks for a spear and then a
// fire. Chapter 2: one meal.
std::vector<ChapterData> TwoChapters() {
    // Quests 11, 12 and 13 sit at indexes 0, 1 and 2. The tests use the index to fetch a quest or
    // its row and the ID for calls on the story, so a change of order here shifts both kinds of
    // lookup apart.
    return {
        {.id = 1,
         .nameKey = "Key_Chapter_1",
         .coinsReward = 100,
         .quests = {StoryQuest(11, false, {Step(2, ConsumeAnyItemConditionData{})}), StoryQuest(12, true, {Step(1)}),
                    StoryQuest(13, true,
                               {Step(1, CraftItemConditionData{.itemDefinition = &Definition("Spear Wooden")}),
                                Step(1, PlacedBuildingPieceConditionData{.worldObjectID = WorldObjectID::Fire,
                                                                         .buildingName = "Fire"})})}},
        {.id = 2,
         .shortName = "II",
         .nameKey = "Key_Chapter_1",
         .coinsReward = 200,
         .quests = {StoryQuest(21, true, {Step(1, ConsumeAnyItemConditionData{})})}}};
}

class QuestScreensTest : public QuestsTest {
protected:
    // Also sets up four daily quests, the number of rows that the daily tab is expected to show.
    static void StartStory() {
        Story().chapterDatas = TwoChapters();
        Story().SetActiveChapterID(1);
        FinishTutorialAt(afternoon, FourQuests());
    }

    static void Eat() { Models().consumeItemModel->OnItemConsumed.Raise(Definition("Berries")); }

    static QuestsView& Window() { return ShownView<QuestsView>(ViewConfigID::Quests); }
    static QuestsMessagesView& Panel() { return ShownView<QuestsMessagesView>(ViewConfigID::QuestsMessages); }
    static bool Shows(const Ref<Node>& node) { return node->IsActiveInTree(); }
    static bool Shows(const Component& component) { return component.GetNode().IsActiveInTree(); }

    // The frames give the menu time to open before the caller reads Window().
    static void OpenByButton() {
        Tap(*ShownView<QuestsButtonView>(ViewConfigID::QuestsButton).GetNode().FindBelow<Button>());
        RunFrames();
    }

    static void CloseMenu() {
        Models().mainMenuViewModel->Hide();
        RunFrames();
    }

    // The tab's list also holds hidden rows, such as one whose reward was taken, so only the
    // visible ones are returned. The pointers belong to the window and are good only while its
    // rows exist.
    static std::vector<const QuestView*> DailyRows() {
        std::vector<const QuestView*> rows;
        for (const Ref<QuestView>& row : Window().dailyQuestsTab.questViewList)
            if (Shows(*row)) rows.push_back(row.Get());
        return rows;
    }

    // Finds the row by position: the n-th saved entry is shown by the n-th view. The ID must be
    // one of the active set.
    static const QuestView& DailyRow(const std::string& id) {
        const auto& entries = Daily().ActiveQuestSaveDatas();
        const auto at = std::ranges::find(entries, id, &QuestSaveData::questID);
        return *Window().dailyQuestsTab.questViewList[static_cast<std::size_t>(at - entries.begin())];
    }

    // The shown story rows from the top.
    static std::vector<std::string> StoryRowTexts() {
        // The list order says nothing about where a row is drawn, so rows are sorted by their
        // place on screen. The height is negated because y grows upwards: centers at 600 and 400
        // become -600 and -400, and an ascending sort puts the upper one first.
        std::vector<std::pair<float, std::string>> rows;
        for (const Ref<MainQuestView>& row : Window().storylineTab.questViewList)
            if (Shows(*row)) rows.emplace_back(-ElementOf(*row).ScreenRect().Center().y, row->descriptionText->Text());
        std::ranges::sort(rows);
        std::vector<std::string> texts;
        texts.reserve(rows.size());
        for (const auto& row : rows) texts.push_back(row.second);
        return texts;
    }

    // True when the button's notification mark is visible, which stands for something unseen or
    // waiting to be collected.
    static bool HudBadge() {
        const Node& button = ShownView<QuestsButtonView>(ViewConfigID::QuestsButton).GetNode();
        return Shows(button.FindBelow<QuestsNotificationActivator>()->notificationObject);
    }
};

TEST_F(QuestScreensTest, TheButtonComesWithTheEndOfTheTutorialAndOpensTheStorylineOfTheActiveChapter) {
    EXPECT_FALSE(Views().IsShow(ViewConfigID::QuestsButton));
    StartStory();
    // Lit from the start, because neither the story nor the daily quests have been looked at yet.
    EXPECT_TRUE(HudBadge());
    // Quest 11 is still unfinished, so this asks too early; the chapter must go on reading as in
    // progress.
    MainQuestsController::TakeQuestReward(Story().ChapterDatas()[0].quests[0]);
    OpenByButton();
    EXPECT_EQ(Models().mainMenuViewModel->StartTab(), MainMenuTabs::Quests);
    EXPECT_TRUE(Shows(Window().storylineTab.tabGO));
    EXPECT_FALSE(Shows(Window().dailyQuestsTab.tabGO));
    // Opening the storyline marks only the story's quests as seen.
    EXPECT_TRUE(Story().QuestsWatchedByPlayer());
    EXPECT_EQ(Window().storylineTab.chapterNameText->Text(), "Chapter I: Washed Ashore");
    EXPECT_EQ(Window().storylineTab.chapterStatusText->Text(), "In progress");
    EXPECT_FALSE(Shows(*Window().storylineTab.chapterTakeButton));
    EXPECT_FALSE(Window().storylineTab.chapterButtons[1]->button->Interactable()) << "the next chapter is locked";

    // The daily tab has to be opened as well: the badge goes out only when both sets have been
    // seen and no reward is waiting.
    Tap(*Window().dailyQuestsButton);
    EXPECT_TRUE(Shows(Window().dailyQuestsTab.tabGO));
    EXPECT_FALSE(Shows(Window().storylineTab.tabGO));
    CloseMenu();
    EXPECT_FALSE(HudBadge()) << "both seen, nothing to collect";
}

TEST_F(QuestScreensTest, FinishedStorylineQuestsLeadAndPayOnceFromTheirRows) {
    StartStory();
    OpenByButton();
    EXPECT_EQ(StoryRowTexts().size(), 3U);
    // One point finishes quest 12 and two meals finish quest 11, while quest 13 stays open. That
    // gives two completion texts above one step text.
    Models().levelingModel->AddExperience(1);
    Eat();
    Eat();
    // The side quest finished first, but the storyline's finished quest comes before it.
    EXPECT_EQ(StoryRowTexts(),
              (std::vector<std::string>{"The camp is set: a fire burns on the beach",
                                        "The camp is set: a fire burns on the beach", "Chop wood from the palms"}));
    // The view list keeps the chapter's order, so index 1 is quest 12 wherever its row is drawn.
    const MainQuestView& storyline = *Window().storylineTab.questViewList[1];
    EXPECT_FALSE(Shows(*storyline.progressText)) << "a goal of one shows no count";
    const int coins = Coins();
    Tap(*storyline.completeButton);
    EXPECT_EQ(Coins(), coins + 20);
    // A paid row stays in the list, dimmed to half, with a label in place of the button. Daily
    // rows behave differently and disappear.
    EXPECT_TRUE(Shows(*storyline.completedText));
    EXPECT_FALSE(Shows(*storyline.completeButton));
    EXPECT_FLOAT_EQ(storyline.canvasGroup->Alpha(), 0.5f);
}

TEST_F(QuestScreensTest, TheChapterRewardPaysOnceHoweverOftenTheTabIsOpenedAndTheEarlierChapterStaysComplete) {
    StartStory();
    Models().levelingModel->AddExperience(1);
    Eat();
    Eat();
    // Completed by hand to spare crafting the spear and placing the fire. With it the last of the
    // three quests is done and the chapter reward is on offer.
    Story().SetQuestIsComplete(13, true);
    OpenByButton();
    // Opens the tab twice more while it is already up. The single tap on the take button must
    // still pay once.
    Tap(*Window().storylineButton);
    Tap(*Window().storylineButton);
    ASSERT_TRUE(Shows(*Window().storylineTab.chapterTakeButton));
    const int coins = Coins();
    Tap(*Window().storylineTab.chapterTakeButton);
    // Only the chapter's 100: the quests' own rewards haven't been taken and aren't paid along
    // with it.
    EXPECT_EQ(Coins(), coins + 100);
    EXPECT_EQ(Story().ActiveChapterID(), 2);
    EXPECT_EQ(Window().storylineTab.chapterButtons[1]->Text(), "II");

    // Looks back at the passed chapter. Its own reward is gone, but quest 11 still offers its 20
    // coins.
    Tap(*Window().storylineTab.chapterButtons[0]);
    EXPECT_EQ(Window().storylineTab.chapterStatusText->Text(), "Complete");
    EXPECT_FALSE(Shows(*Window().storylineTab.chapterTakeButton));
    EXPECT_TRUE(Shows(*Window().storylineTab.questViewList[0]->completeButton)) << "its rewards can still be taken";
}

TEST_F(QuestScreensTest, DailyRowsShowTheGoalReachedTheRewardsAndTheVideoOncePerSet) {
    StartStory();
    // The video buttons need a loaded advert, so without this wait the check on the "Time" row
    // would fail.
    RunUntilAdvertsLoad();
    OpenByButton();
    Tap(*Window().dailyQuestsButton);
    EXPECT_EQ(DailyRows().size(), 4U);
    EXPECT_TRUE(Daily().QuestsWatchedByPlayer());

    // Goes past the goal of 2 on purpose: the row has to show "2 / 2", not "7 / 2".
    Daily().AddActiveQuestProgress("Hunt", 7);
    const QuestView& hunt = DailyRow("Hunt");
    EXPECT_EQ(hunt.progressText->Text(), "2 / 2");
    EXPECT_EQ(hunt.experienceRewardText->Text(), "100 经验");
    // A finished row offers the reward alone; the video and the progress label are for unfinished
    // ones.
    EXPECT_TRUE(Shows(*hunt.takeButton));
    EXPECT_FALSE(Shows(*hunt.completeVideoButton));
    EXPECT_FALSE(Shows(*hunt.inProgressText));

    const QuestView& time = DailyRow("Time");
    ASSERT_TRUE(Shows(*time.completeVideoButton));
    Tap(*time.completeVideoButton);
    Watch(*Shown<BeaconAds>(), true);
    // Waits until an advert is ready again. Otherwise the buttons could be hidden merely for want
    // of one, and the check wouldn't show that the set's single video is used up.
    RunUntilAdvertsLoad();
    for (const QuestView* row : DailyRows()) EXPECT_FALSE(Shows(*row->completeVideoButton));

    // Read after the video, so that only the payment for "Hunt" is measured.
    const int coins = Coins();
    Tap(*DailyRow("Hunt").takeButton);
    EXPECT_EQ(Coins(), coins + 10);
    // Only "Hunt" has left the list; the "Time" row is still there after its video.
    EXPECT_EQ(DailyRows().size(), 3U);
}

TEST_F(QuestScreensTest, WithEveryDailyRewardTakenTheWaitForTheNextSetShows) {
    StartStory();
    OpenByButton();
    Tap(*Window().dailyQuestsButton);
    EXPECT_FALSE(Shows(Window().dailyQuestsTab.nextQuestsTimerGO));
    // More than a day ahead, of which the days are not shown.
    Daily().SetResetQuestsDateTime(LocalClock::Now().PlusHours(26.5).PlusSeconds(0.5));
    for (const std::string& id : ActiveIds()) {
        // 10 is enough for the goal of whichever daily quest comes up, so each reward can be taken
        // on the next line.
        Daily().AddActiveQuestProgress(id, 10);
        QuestsController::TakeReward(id);
    }
    RunFrames();
    EXPECT_TRUE(DailyRows().empty());
    EXPECT_TRUE(Shows(Window().dailyQuestsTab.nextQuestsTimerGO));
    EXPECT_EQ(Window().dailyQuestsTab.nextQuestsTimerText->Text(), "02:30:00");
}

TEST_F(QuestScreensTest, ThePanelShowsARewardToCollectBeforeTheNextGoalAndThenTheChapter) {
    StartStory();
    EXPECT_EQ(Panel().textMessage->Text(), "Chop wood from the palms");
    // Finishes quest 12. Its uncollected reward takes the panel over from the open goal, with the
    // bar full.
    Models().levelingModel->AddExperience(1);
    EXPECT_EQ(Panel().textMessage->Text(), "Quest complete: collect your reward");
    EXPECT_FLOAT_EQ(Panel().progressFillImage->FillAmount(), 1);

    // Only once the reward is collected does the panel go back to a goal, here quest 11 with one
    // of its two meals: 1 / 2 = 0.5.
    MainQuestsController::TakeQuestReward(Story().ChapterDatas()[0].quests[1]);
    Eat();
    EXPECT_EQ(Panel().textMessage->Text(), "Chop wood from the palms") << "a step of goal 2 fills by halves";
    EXPECT_FLOAT_EQ(Panel().progressFillImage->FillAmount(), 0.5f);
    Eat();
    MainQuestsController::TakeQuestReward(Story().ChapterDatas()[0].quests[0]);
    Story().SetQuestIsComplete(13, true);
    // The last quest reward of the chapter. Until it is taken the panel speaks of quests; after
    // it, of the chapter.
    MainQuestsController::TakeQuestReward(Story().ChapterDatas()[0].quests[2]);
    EXPECT_EQ(Panel().textMessage->Text(), "Chapter complete: collect your reward");

    // Moves the story to chapter 2, so the panel shows a step again, now that of quest 21.
    MainQuestsController::TakeChapterReward();
    EXPECT_EQ(Panel().textMessage->Text(), "Chop wood from the palms");
    Eat();
    MainQuestsController::TakeQuestReward(Story().ChapterDatas()[1].quests[0]);
    MainQuestsController::TakeChapterReward();
    EXPECT_FALSE(Shows(Panel().panel->GetNode())) << "the story has nothing left";
}

TEST_F(QuestScreensTest, ATapOnThePanelLeadsWhereTheGoalIsWorkedOn) {
    StartStory();
    Models().questsMessagesModel->ShowTutorialMessage("Chop a palm");
    // Once it has slid in.
    RunSeconds(0.5);
    Tap(*Panel().panel);
    EXPECT_FALSE(Views().IsShow(ViewConfigID::MainMenu)) << "a tutorial line leads nowhere";

    // Shows the quest on the panel, taps it and returns the tab and recipe that the menu was
    // opened with. Both are read before the menu is closed, so that each call starts from a closed
    // menu without losing them. If the tap opened nothing the result is Loot, a tab that no check
    // below expects, so the failure can't pass for a success.
    const auto tapFor = [&](const MainQuestData& quest) {
        Models().questsMessagesModel->ShowMainQuestMessage(quest);
        RunSeconds(0.5);
        Tap(*Panel().panel);
        const bool open = Views().IsShow(ViewConfigID::MainMenu);
        const MainMenuTabs tab = Models().mainMenuViewModel->StartTab();
        const std::optional<std::uint32_t> recipe = Models().mainMenuViewModel->SelectCraftRecipeID();
        CloseMenu();
        return open ? std::pair{tab, recipe} : std::pair{MainMenuTabs::Loot, recipe};
    };
    const auto& quests = Story().ChapterDatas()[0].quests;
    // Eating just anything has no screen of its own, so the tap leads to the quest list.
    EXPECT_EQ(tapFor(quests[0]).first, MainMenuTabs::Quests);
    const auto spear = tapFor(quests[2]);
    EXPECT_EQ(spear.first, MainMenuTabs::Craft);
    // The craft tab must open on the spear's recipe; an empty optional would compare unequal to
    // the ID.
    EXPECT_EQ(spear.second, RecipeRegister::Instance().Find("Spear Wooden")->id);

    // Moves quest 13 to its second step, the placed fire. The same quest now leads to crafting
    // while the player has no fire, and to the inventory once one is there to be placed.
    Story().SetQuestActiveStepIndex(13, 1);
    EXPECT_EQ(tapFor(quests[2]).first, MainMenuTabs::Craft) << "a fire that the player has not made";
    PlayerInventory().MainItemCollection().AddItem(Item(Definition("Fire")), 1);
    EXPECT_EQ(tapFor(quests[2]).first, MainMenuTabs::Inventory);
}

} // namespace
} // namespace Tolvan
