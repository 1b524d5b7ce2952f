/*
 * Restarts the game twice within one process and checks that the old objects and the pause are
 * gone while the saved day stays.
 */
#include "game/framework/game_pause_model.h"
#include "game/framework/models_holder.h"
#include "game/world/sky/day_night_cycle_model.h"
#include "support/game_test.h"

namespace Tolvan {
namespace {

using RestartTest = GameTest;

TEST_F(RestartTest, OnlyTheSavedGameIsCarriedFromOneRunToTheNext) {
    // Counted before the first restart and compared after both, so objects left over from either
    // run would show.
    const std::size_t objectsAtLaunch = ExistingCount();
    for (int day = 2; day < 4; ++day) {
        Models().dayNightCycleModel->SetDay(day);
        Models().gamePauseModel->Pause(GamePauseSource::MainMenu);
        const Ref<Node> player = Models().playerGO;

        Restart();

        EXPECT_FALSE(player);
        EXPECT_EQ(ExistingCount(), objectsAtLaunch);
        EXPECT_EQ(Time::Scale(), 1);
        EXPECT_EQ(Models().dayNightCycleModel->Day(), day);
    }
    EXPECT_THAT(Contents("slot-1.json"), testing::HasSubstr(R"("SceneTransitionModel":"{\"currentSceneIndex\":2}")"));
}

} // namespace
} // namespace Tolvan
