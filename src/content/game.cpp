#include "content/game.h"

#include "content/scenes/main_scene.h"
#include "content/scenes/scene_indices.h"

namespace Tolvan {
namespace {

constexpr int saveSlot = 1;

} // namespace

Game::Game(const EngineSettings& settings, const std::filesystem::path& assetsFolder)
    : engine(settings), ui(assetsFolder), localization(assetsFolder / "strings"), saveSystem(saveSlot) {
    Scenes& scenes = Scenes::Instance();
    scenes.Define(SceneIndex::Main, {"Main", BuildMainScene});
    scenes.Load(SceneIndex::Main, LoadMode::InPlace);
}

} // namespace Tolvan
