/*
 * Drives the auto save through simulated seconds and scene transitions made by hand, and judges
 * each stretch by whether a save file for slot 1 turned up. Asking deletes the file, so an answer
 * covers only what happened since the last question, and the order of the questions matters.
 */
#include "game/framework/game_pause_model.h"
#include "game/framework/models_holder.h"
#include "game/world/scenes/scene_transition_model.h"
#include "game/world/scenes/time_auto_save.h"
#include "support/game_test.h"

namespace Tolvan {
namespace {

class TimeAutoSaveTest : public GameTest {
protected:
    bool SavedSinceLastAsked() const { return std::filesystem::remove(folder / "slot-1.json"); }

    bool SavesWithin(double seconds) const {
        RunSeconds(seconds);
        return SavedSinceLastAsked();
    }

    bool SavesOnTransition(int from, int to) const {
        SceneTransitionModel& transition = *Models().sceneTransitionModel;
        transition.SetPreviousSceneIndex(from);
        transition.SetLoadingSceneIndex(to);
        transition.SceneTransitionStarted();
        return SavedSinceLastAsked();
    }

    TimeAutoSave& autoSave = *Top().FindBelow<TimeAutoSave>();
};

TEST_F(TimeAutoSaveTest, ItSavesEveryMinuteEvenInAPause) {
    Models().gamePauseModel->Pause(GamePauseSource::MainMenu);
    // What the launch has already used is taken off: with 0.5 s gone, 59 s are run and the clock
    // stands at 59.5.
    EXPECT_FALSE(SavesWithin(59.5 - Time::RealNow())) << "the first minute counts from the launch";
    EXPECT_TRUE(SavesWithin(1));
    EXPECT_FALSE(SavesWithin(59));
    EXPECT_TRUE(SavesWithin(1));
}

TEST_F(TimeAutoSaveTest, LeavingASceneSavesAndRestartsTheMinuteButTheFirstLoadDoesNot) {
    RunSeconds(30);
    EXPECT_FALSE(SavesOnTransition(2, 2));
    EXPECT_TRUE(SavesOnTransition(2, 3));
    // 30 s had passed before the transition, so a minute that was not restarted would end in here.
    EXPECT_FALSE(SavesWithin(59));
    EXPECT_TRUE(SavesWithin(2));

    autoSave.SetEnabled(false);
    EXPECT_FALSE(SavesOnTransition(3, 2));
}

TEST_F(TimeAutoSaveTest, AListedSceneIsNotSavedInButStillRestartsTheMinute) {
    autoSave.dontSaveInScenes = {*Scenes::Instance().CurrentIndex()};
    EXPECT_FALSE(SavesWithin(90));
    EXPECT_FALSE(SavesOnTransition(2, 3));
    autoSave.dontSaveInScenes.clear();
    EXPECT_FALSE(SavesWithin(59));
    EXPECT_TRUE(SavesWithin(2));
}

} // namespace
} // namespace Tolvan
