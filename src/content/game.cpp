#include "content/game.h"

#include "content/scenes/main_scene.h"
#include "content/scenes/scene_indices.h"
#include "content/scenes/start_scene.h"

namespace Tolvan {
namespace {

constexpr int saveSlot = 1;

} // namespace

Game::Game(const EngineSettings& settings, const std::filesystem::path& assetsFolder)
    : engine(settings), ui(assetsFolder), localization(assetsFolder / "strings"), saveSystem(saveSlot) {
    Scenes& scenes = Scenes::Instance();
    scenes.Define(SceneIndex::Start, {"Start", BuildStartScene});
    scenes.Define(SceneIndex::Main, {"Main", BuildMainScene});
    scenes.Load(SceneIndex::Start, LoadMode::InPlace);
}

} // namespace Tolvan
