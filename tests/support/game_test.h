// A fixture with the real game, started as far as its main scene.
#pragma once

#include "content/game.h"
#include "content/scenes/scene_indices.h"
#include "support/engine_test.h"

namespace Tolvan {

class GameTest : public SandboxTest {
protected:
    GameTest() { Launch(); }

    // A game that is still running is dropped unsaved, as in a crash. Returns before the scene's first frame.
    void Launch() {
        game.emplace(EngineSettings{.dataFolder = folder}, BuildFolder() / "assets");
        while (Scenes::Instance().CurrentIndex() != SceneIndex::Main) RunFrames();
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
