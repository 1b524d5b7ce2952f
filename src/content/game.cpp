#include "content/game.h"

#include "content/scenes/main_scene.h"

namespace Tolvan {
namespace {

constexpr int saveSlot = 1;

} // namespace

Game::Game(const EngineSettings& settings, const std::filesystem::path& assetsFolder)
    : engine(settings), localization(assetsFolder / "strings"), saveSystem(saveSlot) {
    Scenes& scenes = Scenes::Instance();
    scenes.Define(mainSceneIndex, {"Main", BuildMainScene});
    scenes.Load(mainSceneIndex, LoadMode::InPlace);
}

} // namespace Tolvan
