// A fixture with the real game, started as far as its main scene by a player who has seen the cut-scene.
#pragma once

#include "content/game.h"
#include "content/scenes/scene_indices.h"
#include "game/framework/startup/start_cutscene_controller.h"
#include "support/engine_test.h"

namespace Tolvan {

class GameTest : public SandboxTest {
protected:
    GameTest() { Launch(); }

    // A game that is still running is dropped unsaved, as in a crash. Returns before the scene's first frame.
    void Launch() {
        game.emplace(EngineSettings{.dataFolder = folder}, BuildFolder() / "assets");
        Preferences::Instance().SetInt(StartCutsceneController::finishedPreference, 1);
        // In long frames, to be done with the title's wait.
        while (Scenes::Instance().CurrentIndex() != SceneIndex::Main)
            Engine::Instance().RunFrame(10 * Time::physicsStepSeconds);
    }

    void Restart() {
        Engine::Instance().Quit();
        Launch();
    }

    static Node& Top() { return SceneTree::Instance().Top(); }

private:
    std::optional<Game> game;
};

} // namespace Tolvan
