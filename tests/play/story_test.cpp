// The story by touch on the real island: with the first chapter done, its reward is collected on the quests window,
// and the second chapter's first step ends when the player walks up to the rope bridge.
#include "content/island/trails.h"
#include "content/quests/story_world.h"
#include "engine/render/terrain.h"
#include "engine/ui/button.h"
#include "game/quests/screens/quests_button.h"
#include "game/quests/screens/quests_view.h"
#include "game/quests/story/main_quests_model.h"
#include "game/shell/menu/main_menu.h"
#include "game/tutorial/tutorial_model.h"
#include "kits/localization/localization.h"
#include "stage/walker.h"
#include "support/screen_test.h"

namespace Tolvan {
namespace {

class StoryByTouchTest : public GameTest {
protected:
    StoryByTouchTest() {
        Localization::Instance().SelectLocale("en");
        KeepCreaturesAway();
    }

    static MainQuestsModel& Story() { return *Models().mainQuestsModel; }
    static QuestsView& Window() { return ShownView<QuestsView>(ViewConfigID::Quests); }
};

TEST_F(StoryByTouchTest, TheSecondChapterStartsOnTheWindowAndItsFirstStepAtTheBridge) {
    for (const MainQuestData& quest : Story().ChapterDatas().front().quests) Story().SetQuestIsComplete(quest.id, true);
    Models().TutorialModel->SetIsTutorialComplete(true);
    RunFrames(3);

    Tap(*ShownView<QuestsButtonView>(ViewConfigID::QuestsButton).GetNode().FindBelow<Button>());
    Tap(*Window().storylineButton);
    Tap(*Window().storylineTab.chapterTakeButton);
    ASSERT_EQ(Story().ActiveChapterID(), 2);
    Models().mainMenuViewModel->Hide();
    RunFrames(2);

    // The last stretch of the way from the start, from some 30 m out.
    std::vector<Vec2> way = Route(Places::start, Places::bridge);
    const Vec2 bridge{Places::bridge.position.x, Places::bridge.position.z};
    const auto near = std::ranges::find_if(way, [&bridge](Vec2 point) { return glm::distance(point, bridge) < 30; });
    ASSERT_NE(near, way.end());
    way.erase(way.begin(), near);
    PutPlayerAt({way.front().x, Terrain::Active()->Data().Field().HeightAt(way.front()) + 0.1f, way.front().y});
    RunFrames(5);
    EXPECT_EQ(Story().GetQuestActiveStepIndex(towerQuestID), 0);

    Walker walker(way);
    while (walker.Steer() && Time::Now() < 120) RunFrames();
    EXPECT_EQ(Story().GetQuestActiveStepIndex(towerQuestID), 1) << "the bridge has told the story";
    EXPECT_EQ(Story().GetQuestActiveStepProgress(towerQuestID), 1);
}

} // namespace
} // namespace Tolvan
