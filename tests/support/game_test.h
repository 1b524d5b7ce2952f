// A fixture with the real game, started by a player who has seen the cut-scene and now stands on the island.
#pragma once

#include "content/game.h"
#include "content/scenes/scene_indices.h"
#include "engine/core/local_clock.h"
#include "game/framework/models_holder.h"
#include "game/framework/startup/start_cutscene_controller.h"
#include "game/player/movement/player_abilities.h"
#include "game/tutorial/tutorial_controller.h"
#include "game/world/enemies/enemies_spawner.h"
#include "game/world/scenes/scene_transition_model.h"
#include "support/engine_test.h"

namespace Tolvan {

class GameTest : public SandboxTest {
protected:
    // The tutorial would lead every test by the hand, so it runs only in the tests that ask for it.
    enum class TutorialPlay { Held, Runs };

    // A run that is to replay exactly needs its own seed and a set clock from the first frame.
    explicit GameTest(TutorialPlay tutorial = TutorialPlay::Held, std::uint64_t seed = 0,
                      std::optional<LocalTime> moment = {})
        : randomSeed(seed) {
        tutorialRuns = tutorial == TutorialPlay::Runs;
        Start();
        if (moment) LocalClock::Set(*moment);
        RunUntilControl();
    }

    // A game that is still running is dropped unsaved, as in a crash. Returns before the first frame.
    void Start() {
        game.emplace(EngineSettings{.dataFolder = folder, .randomSeed = randomSeed, .device = device},
                     BuildFolder() / "assets");
        Preferences::Instance().SetInt(StartCutsceneController::finishedPreference, 1);
    }

    // Unsaved, as in a crash.
    void Drop() { game.reset(); }

    // Through the title and any loading, and the first frame after.
    static void RunUntilControl() {
        while (Scenes::Instance().CurrentIndex() <= SceneIndex::Start) {
            Engine::Instance().RunFrame(0.1);
            HoldTutorial();
        }
        while (Models().sceneTransitionModel->IsSceneTransition()) {
            RunFrames();
            HoldTutorial();
        }
        RunFrames();
    }

    void Launch() {
        Start();
        RunUntilControl();
    }

    void Restart() {
        Engine::Instance().Quit();
        Launch();
    }

    // With a save, and the local clock at that moment from before the first frame of the new game.
    void RestartAt(LocalTime moment) {
        Engine::Instance().Quit();
        Start();
        LocalClock::Set(moment);
        RunUntilControl();
    }

    static Node& Top() { return SceneTree::Instance().Top(); }

    // Until the ground that creatures walk is mapped around the player, a tile a frame, which allocates.
    static void SettleNavigation() {
        while (!Navigation::Instance().IsSettled()) RunFrames();
    }

    static void PutPlayerAt(Vec3 feet, float heading = 0) {
        PlayerLocomotion().SetPositionAndRotation(feet, FromEuler({0, heading, 0}));
    }

    // For a test of something else on the island, which its creatures would get in the way of: every one goes back
    // to its pool, and none comes out again until the next launch.
    static void KeepCreaturesAway() {
        for (const Ref<EnemiesSpawner>& spawner : Top().FindAllBelow<EnemiesSpawner>())
            spawner->GetNode().SetActive(false);
    }

    // For the next launch.
    DeviceInfo device;
    std::uint64_t randomSeed;

    // For the next launch.
    static void SetTutorialRuns(bool runs) { tutorialRuns = runs; }

    // Its controller waits a frame after it is switched on before it starts a step, and is switched off before then.
    static void HoldTutorial() {
        if (tutorialRuns) return;
        if (auto* tutorial = Top().FindBelow<TutorialController>()) tutorial->GetNode().SetActive(false);
    }

private:
    static inline bool tutorialRuns = false;

    std::optional<Game> game;
};

} // namespace Tolvan
