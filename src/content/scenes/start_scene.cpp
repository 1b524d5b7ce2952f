/*
 * Builds the opening scene as two branches: a node of initializers and a canvas with the title
 * picture. The cutscene controller joins them. It is listed among the loader's initializables,
 * AddTitle gives it the ship, and AddCutscene receives it with the title's group.
 */
#include "content/scenes/start_scene.h"

#include "content/scenes/cutscene.h"
#include "content/scenes/illustration.h"
#include "content/scenes/scene_indices.h"
#include "content/screens/pieces.h"
#include "game/services/analytics_events.h"
#include "game/shell/widgets/info_labels.h"

namespace Tolvan {
namespace {

OpacityGroup& AddTitle(const Element& screen, StartCutsceneController& controller) {
    const Illustration title(screen, "Title");
    title.AddLayer("title_sky");
    Element& ship = title.AddShip("title_ship", 2.5f, 1.3f);
    // The ship begins inactive, and its node goes to the controller because this function returns
    // only the title's group.
    ship.GetNode().SetActive(false);
    controller.ship = ship.GetNode();
    Drift(title.AddLayer("title_waves"), {26, 5}, 1.9f);
    Drift(title.AddLayer("title_name"), {0, 5}, 1.6f);

    Element& corner =
        title.Root().AddChild("Version").Pin(Spot::bottomRight, {400, 48}, {-Theme::Hud::margin, Theme::step});
    corner.Add<ShowVersion>().text = AddLabel(corner, "", Theme::caption.Aligned(Spot::right).In(Theme::ink));
    return title.Group();
}

} // namespace

Routine BuildStartScene(SceneLoad& load) {
    Node& initializers = load.Root().AddChild("Initializers");
    auto& localization = initializers.Add<LocalizationInitialization>();
    auto& cutscene = initializers.Add<StartCutsceneController>();
    cutscene.localizationInitialization = localization;
    auto& loader = initializers.Add<LoadMainScene>();
    // The cutscene stands after localization in the list and also holds its own reference to it.
    loader.initializables = {localization, cutscene};
    loader.mainSceneIndex = SceneIndex::Main;
    // Beside them, and nothing waits for it.
    initializers.Add<AnalyticsInitialization>();

    Element& screen = AddCanvas(load.Root().AddChild("Screen"));
    OpacityGroup& title = AddTitle(screen, cutscene);
    // Later runs are spared reading its pictures and making its sounds.
    if (!StartCutsceneController::HasBeenSeen()) AddCutscene(screen, title, cutscene);
    // Nothing is awaited above; this statement is what makes the function a coroutine, as its
    // Routine result requires.
    co_return;
}

} // namespace Tolvan
