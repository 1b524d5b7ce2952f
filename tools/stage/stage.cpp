#include "stage/stage.h"

#include "content/scenes/scene_indices.h"
#include "engine/host/host.h"
#include "engine/render/camera.h"
#include "game/framework/models_holder.h"
#include "game/world/sky/day_night_cycle_model.h"

#include <cmath>
#include <cstdlib>

namespace Tolvan {

Stage::TemporaryFolder::TemporaryFolder() {
    std::string name = std::filesystem::temp_directory_path() / "tolvan-XXXXXX";
    if (!mkdtemp(name.data())) throw StartupError("cannot make " + name);
    path = name;
}

Stage::TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

Stage::Stage(glm::ivec2 screenSize)
    : game({.dataFolder = folder.path, .device = {.memoryMegabytes = 8192}}, Host::AssetsFolder()),
      window("Tolvan", Window::Kind::Offscreen, screenSize),
      renderer(Host::AssetsFolder()) {
    Screen::Instance().SetSize(screenSize);
}

void Stage::Run(double seconds) {
    for (long left = std::max(std::lround(seconds / frameSeconds), 1L); left > 0; --left)
        Engine::Instance().RunFrame(frameSeconds);
}

void Stage::RunUntilControl() {
    while (Scenes::Instance().CurrentIndex() != SceneIndex::Island) Run(frameSeconds);
    Run(0.1);
}

void Stage::StandAt(Vec3 feet, float heading, float pitch) {
    Models().playerGO->SetPosition(feet);
    Camera::Main()->GetNode().SetRotation(FromEuler({pitch, heading, 0}));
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
    renderer.Draw();
    return window.Capture();
}

} // namespace Tolvan
