#include "content/game.h"

#include "content/dungeons/dungeons.h"
#include "content/island/island_scene.h"
#include "content/models/items/item_icons.h"
#include "content/scenes/main_scene.h"
#include "content/scenes/scene_indices.h"
#include "content/scenes/start_scene.h"
#include "content/screens/control_pieces.h"
#include "content/tables/item_catalogue.h"

namespace Tolvan {
namespace {

constexpr int saveSlot = 1;

// The start scene has two seconds to wait anyway. Its title comes first.
Routine PrepareBehindTitle(Island& island) {
    co_await Until([] { return Scenes::Instance().CurrentIndex().has_value(); });
    co_await NextFrame();
    co_await NextFrame();
    co_await island.Prepare();
    // The bag's icons are costly to paint, and the first opening of the bag would stutter. On a screen of another size
    // they are painted as they are first drawn.
    if (Graphics::Instance().IsDrawn()) co_await Model::PaintItemIconsAhead(SlotIconPixels());
}

} // namespace

Game::Game(const EngineSettings& settings, const std::filesystem::path& assetsFolder)
    : engine(settings),
      ui(assetsFolder),
      localization(assetsFolder / "strings"),
      items(assetsFolder / "items.json", [](const ItemDefinition& item) { return Model::ItemIcon(item.name); }),
      recipes(assetsFolder / "recipes.json", items),
      tables(assetsFolder),
      saveSystem(saveSlot) {
    CheckItemCatalogue(items, assetsFolder / "items.json");
    Scenes& scenes = Scenes::Instance();
    scenes.Define(SceneIndex::Start, {"Start", BuildStartScene});
    scenes.Define(SceneIndex::Main, {"Main", BuildMainScene});
    scenes.Define(SceneIndex::Island, {"Island", [this](SceneLoad& load) { return BuildIslandScene(load, island); }});
    DefineDungeons(scenes, island);
    scenes.Load(SceneIndex::Start, LoadMode::InPlace);
    SceneTree::Instance().Keeper().StartRoutine(PrepareBehindTitle(island));
}

} // namespace Tolvan
