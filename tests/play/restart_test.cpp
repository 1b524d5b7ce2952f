#include "game/framework/game_pause_model.h"
#include "game/framework/models_holder.h"
#include "game/world/scenes/scene_transition_model.h"
#include "support/game_test.h"

namespace Tolvan {
namespace {

using RestartTest = GameTest;

TEST_F(RestartTest, OnlyTheSavedGameIsCarriedFromOneRunToTheNext) {
    const std::size_t objectsAtLaunch = ExistingCount();
    for (int scene = 2; scene < 5; ++scene) {
        RunFrames();
        Models().sceneTransitionModel->SetCurrentSceneIndex(scene);
        Models().gamePauseModel->Pause(GamePauseSource::MainMenu);
        const Ref<Node> player = Models().playerGO;

        Restart();

        EXPECT_FALSE(player);
        EXPECT_EQ(ExistingCount(), objectsAtLaunch);
        EXPECT_EQ(Time::Scale(), 1);
        RunFrames();
        EXPECT_EQ(Models().sceneTransitionModel->CurrentSceneIndex(), scene);
    }
    EXPECT_THAT(Contents("slot-1.json"), testing::HasSubstr(R"("SceneTransitionModel":"{\"currentSceneIndex\":4}")"));
}

} // namespace
} // namespace Tolvan
