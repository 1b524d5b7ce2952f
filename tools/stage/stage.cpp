/*
 * Lets a tool advance the game in fixed frames of a sixtieth of a second and take pictures when it
 * likes. Stepping goes through the Engine singleton and drawing through the object's own renderer
 * and window, so frames pass undrawn until Draw or Capture is called.
 */
#include "stage/stage.h"

#include "content/scenes/scene_indices.h"
#include "engine/core/scene_tree.h"
#include "engine/host/host.h"
#include "game/framework/models_holder.h"
#include "game/framework/startup/start_cutscene_controller.h"
#include "game/player/movement/player_abilities.h"
#include "game/tutorial/tutorial_controller.h"
#include "game/world/scenes/scene_transition_model.h"
#include "game/world/sky/day_night_cycle_model.h"
#include "kits/character/first_person_view.h"

#include <cmath>
#include <cstdlib>

namespace Tolvan {

TemporaryFolder::TemporaryFolder() {
    std::string name = std::filesystem::temp_directory_path() / "tolvan-XXXXXX";
    // mkdtemp writes its choice over the X's in place, so name is the real path afterwards.
    if (!mkdtemp(name.data())) throw StartupError("cannot make " + name);
    path = name;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    // The error code keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(path, ignored);
}

// The preset's number is itself the memory given to the game. The folder is declared before the
// game, so it is made first and removed last.
Stage::Stage(glm::ivec2 screenSize, Launch launch, Preset preset)
    : game({.dataFolder = folder.path, .device = {.memoryMegabytes = static_cast<int>(preset)}}, Host::AssetsFolder()),
      window("Tolvan", Window::Kind::Offscreen, screenSize),
      renderer(Host::AssetsFolder()) {
    Screen::Instance().SetSize(screenSize);
    if (launch == Launch::Later) Preferences::Instance().SetInt(StartCutsceneController::finishedPreference, 1);
}

void Stage::Run(double seconds) {
    // Rounds to whole frames and runs at least one: 0.5 s gives 30, and 0 still gives 1.
    for (long left = std::max(std::lround(seconds / frameSeconds), 1L); left > 0; --left)
        Engine::Instance().RunFrame(frameSeconds);
}

void Stage::RunUntilControl() {
    while (Scenes::Instance().CurrentIndex() <= SceneIndex::Start ||
           Models().sceneTransitionModel->IsSceneTransition()) {
        Run(frameSeconds);
        // Its controller waits a frame after it is switched on before it starts a step.
        if (auto* tutorial = SceneTree::Instance().Top().FindBelow<TutorialController>(); tutorial && !tutorialRuns)
            tutorial->GetNode().SetActive(false);
    }
    Run(0.5);
}

void Stage::StandAt(Vec3 feet, float heading, float pitch) {
    CharacterLocomotion& player = PlayerLocomotion();
    // Still 0 on return: a caller that wants the player to walk again sets it back to 1.
    player.SetTimeScale(0);
    player.SetPositionAndRotation(feet, FromEuler({0, heading, 0}));
    player.GetNode().FindBelow<FirstPersonView>()->SetPitch(pitch);
    Run(frameSeconds);
}

void Stage::SetTimeOfDay(float fraction) {
    Models().dayNightCycleModel->SetTime(fraction);
    Run(frameSeconds);
}

void Stage::Draw() {
    renderer.Draw();
    window.Present();
}

Picture Stage::Capture() {
    renderer.AllowSmoothEdges();
    renderer.Draw();
    return window.Capture();
}

} // namespace Tolvan
