/*
 * Plays short invented chapters through the story model and checks how progress, completion,
 * rewards and saving behave. The helpers raise the same model signals that a player's actions
 * would, and the results are read back from Story(), the coin count and the trace filled by
 * Noting. Chapters and the active chapter ID have to be in place before the tutorial ends, because
 * that is what sets the story going. Chapter and quest rewards are asked for through
 * MainQuestsController, and the coin sums rest on the amounts given by these builders.
 */
#include "game/inventory/actions/item_action_models.h"
#include "game/inventory/craft/craft_model.h"
#include "game/quests/story/main_quests_controller.h"
#include "quests_fixture.h"
#include "support/items.h"

namespace Tolvan {
namespace {

using testing::ElementsAre;

// Goals are compared with the quest's running progress, which isn't reset between steps, so a
// later step with a goal no larger than an earlier one is met by the next report.
MainQuestStepData Step(int goal, IQuestConditionData condition = ExperienceConditionData{}) {
    return {
        .descriptionKey = "Key_Story_Camp_Wood", .completeProgress = goal, .questConditionData = std::move(condition)};
}

// The default of 20 coins is part of the sums expected in the reward test; changing it means
// changing those too.
MainQuestData StoryQuest(int id, std::vector<MainQuestStepData> steps, int coins = 20) {
    return {.id = id,
            .completeDescriptionKey = "Key_Story_Camp_Done",
            .coinsReward = coins,
            .questStepDatas = std::move(steps)};
}

class MainStoryTest : public QuestsTest {
protected:
    // Chapter 1: a quest of three steps counted in experience, and one of a meal. Chapter 2: one quest of a meal.
    static std::vector<ChapterData> TwoChapters() {
        // Quest 11 needs four reports of 1, not five: progress 2 ends the first step, 3 the second
        // and 4 the third.
        return {{.id = 1,
                 .nameKey = "Key_Chapter_1",
                 .coinsReward = 100,
                 .quests = {StoryQuest(11, {Step(2), Step(2), Step(1)}),
                            StoryQuest(12, {Step(1, ConsumeAnyItemConditionData{})})}},
                {.id = 2,
                 .shortName = "II",
                 .nameKey = "Key_Chapter_1",
                 .coinsReward = 200,
                 .quests = {StoryQuest(21, {Step(1, ConsumeAnyItemConditionData{})})}}};
    }

    // Takes the chapters by value, so a test can pass the story's own list back in and keep the
    // authored quests.
    static void StartStory(std::vector<ChapterData> chapters = TwoChapters()) {
        Story().chapterDatas = std::move(chapters);
        Story().SetActiveChapterID(1);
        FinishTutorialAt(afternoon);
    }

    static void Experience(int amount) { Models().levelingModel->AddExperience(amount); }
    // Raises the signal directly, so the player needs no berries in the inventory.
    static void Eat() { Models().consumeItemModel->OnItemConsumed.Raise(Definition("Berries")); }
};

TEST_F(MainStoryTest, TheStoryStartsAFrameAfterTheTutorialWithEveryQuestOfTheChapterCounting) {
    Story().chapterDatas = TwoChapters();
    Story().SetActiveChapterID(1);
    Story().OnIsInitializedChanged.Add(this, Noting("initialized"));
    Models().TutorialModel->SetIsTutorialComplete(true);
    // Comes before the story has started, so these 5 points must be lost: the single point added
    // after the frame gives a progress of 1, not 6.
    Experience(5);
    EXPECT_FALSE(Story().IsInitialized());
    RunFrames();
    EXPECT_TRUE(Story().IsInitialized());
    EXPECT_THAT(TakeTrace(), ElementsAre("initialized"));
    Experience(1);
    Eat();
    EXPECT_EQ(Story().GetQuestActiveStepProgress(11), 1);
    EXPECT_TRUE(Story().GetQuestIsComplete(12));
}

TEST_F(MainStoryTest, AStepsProgressCarriesIntoTheNextStep) {
    StartStory();
    std::vector<std::pair<int, int>> steps;
    // Collects pairs of quest ID and new step index. Finishing the last step adds no pair, which
    // is why the list expected below ends at step 2.
    Story().OnQuestActiveStepChanged.Add(this, [&](int quest, int step) { steps.emplace_back(quest, step); });
    // Set to true so that the fall back to false when the quest completes can be seen.
    Story().SetQuestsWatchedByPlayer(true);
    Experience(1);
    Experience(1);
    EXPECT_EQ(Story().GetQuestActiveStepIndex(11), 1);
    EXPECT_EQ(Story().GetQuestActiveStepProgress(11), 2);
    // 3 meets the second step's goal of 2 at once.
    Experience(1);
    EXPECT_EQ(Story().GetQuestActiveStepIndex(11), 2);
    EXPECT_FALSE(Story().GetQuestIsComplete(11));
    TakeTrace();
    Experience(1);
    EXPECT_TRUE(Story().GetQuestIsComplete(11));
    EXPECT_THAT(TakeTrace(), ElementsAre("Quest complete!"));
    EXPECT_FALSE(Story().QuestsWatchedByPlayer());
    EXPECT_THAT(steps, ElementsAre(std::pair{11, 1}, std::pair{11, 2}));
    Experience(1);
    EXPECT_EQ(Story().GetQuestActiveStepProgress(11), 4) << "a complete quest counts no more";
}

TEST_F(MainStoryTest, AStepsProgressStopsAtTheLargestNumber) {
    StartStory();
    // Leaves the quest on an unfinished step with its progress at the limit, so the next point is
    // still counted and has to be held there; a plain int addition would overflow, which is
    // undefined in C++.
    Story().AddQuestActiveStepProgress(11, std::numeric_limits<int>::max());
    Experience(1);
    EXPECT_EQ(Story().GetQuestActiveStepProgress(11), std::numeric_limits<int>::max());
}

TEST_F(MainStoryTest, OnlyTheTakenChapterRewardMovesTheStoryOnAndTheLastChapterStays) {
    StartStory();
    int chapterChanges = 0;
    Story().OnActiveChapterChanged.Add(this, [&] { ++chapterChanges; });
    const int coins = Coins();
    // One report moves a quest on by one step at most, however large it is, so three steps take
    // three reports: progress 5, then 10, then 15.
    for (int report = 0; report < 3; ++report) Experience(5);
    Eat();
    EXPECT_TRUE(Story().IsActiveChapterComplete());
    EXPECT_EQ(Story().ActiveChapterID(), 1);
    EXPECT_EQ(chapterChanges, 0);

    MainQuestsController::TakeChapterReward();
    EXPECT_EQ(Story().ActiveChapterID(), 2);
    EXPECT_EQ(chapterChanges, 1);
    EXPECT_FALSE(Story().IsActiveChapterRewardTaken());
    EXPECT_EQ(Coins(), coins + 100);
    // Quests of a passed chapter still pay, once, and count no more.
    const MainQuestData& first = Story().ChapterDatas()[0].quests[0];
    // Asked for twice, paid once: the chapter's 100 plus a single 20 makes 120.
    MainQuestsController::TakeQuestReward(first);
    MainQuestsController::TakeQuestReward(first);
    EXPECT_EQ(Coins(), coins + 120);
    // Quest 12 belongs to the passed chapter; its signal must leave the active chapter and the
    // checks below as they are.
    Story().OnQuestActiveStepProgressChanged.Raise(12, 5);

    Eat();
    EXPECT_TRUE(Story().GetQuestIsComplete(21));
    // With no chapter to follow, the reward of 200 is paid (120 + 200 = 320), but the active ID
    // stays at 2 and no change is announced. The taken flag then keeps a second request from
    // paying.
    MainQuestsController::TakeChapterReward();
    EXPECT_EQ(Story().ActiveChapterID(), 2);
    EXPECT_TRUE(Story().IsActiveChapterRewardTaken());
    EXPECT_EQ(chapterChanges, 1);
    EXPECT_EQ(Coins(), coins + 320);
    MainQuestsController::TakeChapterReward();
    EXPECT_EQ(Coins(), coins + 320);
}

TEST_F(MainStoryTest, TheStoryIsSavedAndAnEmptyRecordStillAnnouncesTheChapter) {
    StartStory(Story().chapterDatas);
    const MainQuestData& first = Story().ActiveChapterData()->quests.front();
    // Copied because the ID is still needed after Restart, when the reference into the earlier
    // chapter list is no longer used.
    const int id = first.id;
    ASSERT_TRUE(std::holds_alternative<CraftItemConditionData>(first.questStepDatas.front().questConditionData));
    // The authored first step asks for torches.
    ASSERT_TRUE(Story().IsInitialized());
    Models().craftModel->ItemCrafted({&Definition("Torch"), 2});
    EXPECT_EQ(Story().GetQuestActiveStepProgress(id), 2) << "a craft makes two";
    EXPECT_EQ(Story().GetQuestActiveStepIndex(id), 1);
    // The tutorial isn't finished a second time here: the story has to come back started, on the
    // same step, from what was saved.
    Restart();
    EXPECT_TRUE(Story().IsInitialized());
    EXPECT_EQ(Story().GetQuestActiveStepIndex(id), 1);
    EXPECT_EQ(Story().ActiveChapterID(), 1);

    Story().OnActiveChapterChanged.Add(this, Noting("chapter"));
    Story().OnQuestsWatchedByPlayerChanged.Add(this, Noting("watched"));
    // An empty record keeps the step reached, yet both signals go out, the chapter first, so that
    // listeners can refresh themselves.
    Story().ApplyData("");
    EXPECT_THAT(TakeTrace(), ElementsAre("chapter", "watched"));
    EXPECT_EQ(Story().GetQuestActiveStepIndex(id), 1);
}

} // namespace
} // namespace Tolvan
