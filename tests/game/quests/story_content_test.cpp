// The authored story as a whole: its chapters and their rewards, goals written as running totals, quests that never
// share a saved record, and a pointer on the island for every step that sends the player somewhere.
#include "game/guidance/pointers_model.h"
#include "quests_fixture.h"

#include <set>

namespace Tolvan {
namespace {

class StoryContentTest : public QuestsTest {};

TEST_F(StoryContentTest, FiveChaptersOfTwentyQuestsEachRewardedWithGoalsThatRunOn) {
    const std::vector<ChapterData>& chapters = Story().ChapterDatas();
    ASSERT_EQ(chapters.size(), 5U);
    std::set<int> ids;
    std::size_t quests = 0;
    for (const ChapterData& chapter : chapters) {
        EXPECT_GT(chapter.coinsReward, 0) << "chapter " << chapter.id;
        for (const MainQuestData& quest : chapter.quests) {
            ++quests;
            EXPECT_TRUE(ids.insert(quest.id).second) << "quest " << quest.id << " would share a saved record";
            EXPECT_GT(quest.coinsReward, 0) << "quest " << quest.id;
            // A step starts from the progress of the one before it, unless it counts what stands in the world.
            for (std::size_t step = 1; step < quest.questStepDatas.size(); ++step)
                if (!std::holds_alternative<PlacedBuildingPieceConditionData>(
                        quest.questStepDatas[step].questConditionData))
                    EXPECT_GT(quest.questStepDatas[step].completeProgress,
                              quest.questStepDatas[step - 1].completeProgress)
                        << "quest " << quest.id << " step " << step;
        }
    }
    EXPECT_GE(quests, 20U);
}

TEST_F(StoryContentTest, EveryStepThatWaitsForTheWorldIsPointedOutOnTheIsland) {
    FinishTutorialAt(afternoon);
    const std::vector<ChapterData> chapters = Story().ChapterDatas();
    for (const ChapterData& chapter : chapters)
        for (const MainQuestData& quest : chapter.quests)
            for (std::size_t step = 0; step < quest.questStepDatas.size(); ++step) {
                if (!std::holds_alternative<QuestsWorldEventItemConditionData>(
                        quest.questStepDatas[step].questConditionData))
                    continue;
                // This step alone runs.
                for (const MainQuestData& other : chapter.quests)
                    Story().SetQuestIsComplete(other.id, other.id != quest.id);
                Story().SetActiveChapterID(chapter.id);
                Story().SetQuestActiveStepIndex(quest.id, static_cast<int>(step));
                RunFrames(2);
                EXPECT_FALSE(Models().pointersModel->ActivePointerDatas().empty())
                    << "quest " << quest.id << " step " << step;
            }
}

} // namespace
} // namespace Tolvan
