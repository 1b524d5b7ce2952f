#include "content/game.h"

#include "content/island/island_scene.h"
#include "content/scenes/main_scene.h"
#include "content/scenes/scene_indices.h"

namespace Tolvan {
namespace {

constexpr int saveSlot = 1;

Routine PrepareAndBuild(SceneLoad& load, Island& island) {
    if (!island.IsPrepared()) co_await island.Prepare();
    co_await BuildIslandScene(load, island);
}

} // namespace

Game::Game(const EngineSettings& settings, const std::filesystem::path& assetsFolder)
    : engine(settings), ui(assetsFolder), localization(assetsFolder / "strings"), saveSystem(saveSlot) {
    Scenes& scenes = Scenes::Instance();
    scenes.Define(SceneIndex::Main, {"Main", BuildMainScene});
    scenes.Define(SceneIndex::Island, {"Island", [this](SceneLoad& load) { return PrepareAndBuild(load, island); }});
    scenes.Load(SceneIndex::Main, LoadMode::InPlace);
    scenes.Load(SceneIndex::Island, LoadMode::Additive);
}

} // namespace Tolvan
