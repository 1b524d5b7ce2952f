// What the story points out: the current step of the first quest of the active chapter that is not complete, and
// nothing of its own while the tutorial still runs.
#include "game/guidance/world_targets.h"
#include "game/guidance/world_targets_controller.h"
#include "game/quests/quests_fixture.h"

namespace Tolvan {
namespace {

class StoryTargetsTest : public QuestsTest {
protected:
    static WorldTargetType Shown() { return Top().FindBelow<WorldTargetsController>()->TypeToShow(); }
};

TEST_F(StoryTargetsTest, TheFirstUnfinishedQuestsStepDecidesOnceTheTutorialIsOver) {
    // The tutorial's own request stands until the story starts.
    Models().worldTargetsModel->ShowTarget(WorldTargetType::Stone);
    Story().SetQuestActiveStepIndex(1, 1);
    EXPECT_EQ(Shown(), WorldTargetType::Stone);

    FinishTutorialAt(afternoon);
    ASSERT_TRUE(Story().IsInitialized());
    // The camp's second step is to cut wood.
    EXPECT_EQ(Shown(), WorldTargetType::Palm);

    Story().SetQuestActiveStepIndex(1, 2);
    EXPECT_EQ(Shown(), WorldTargetType::None);

    Story().SetQuestIsComplete(1, true);
    Story().SetQuestActiveStepIndex(2, 1);
    EXPECT_EQ(Shown(), WorldTargetType::EasyAnimal);

    for (const MainQuestData& quest : Story().ActiveChapterData()->quests) Story().SetQuestIsComplete(quest.id, true);
    EXPECT_EQ(Shown(), WorldTargetType::None);
}

} // namespace
} // namespace Tolvan
