/*
 * Puts the main scene together by passing one builder through every topic in turn, each of which
 * adds its own part. Controllers added to the default group are switched on in the order they were
 * added, so the list of calls is also a starting order. The whole scene is built without a pause
 * in between.
 */
#include "content/scenes/main_scene.h"

#include "content/adverts/adverts.h"
#include "content/building/building.h"
#include "content/creatures/relations.h"
#include "content/guidance/guidance.h"
#include "content/inventory/bag.h"
#include "content/inventory/craft.h"
#include "content/inventory/item_actions.h"
#include "content/inventory/item_icons.h"
#include "content/inventory/loot.h"
#include "content/inventory/machine_window.h"
#include "content/inventory/monitor.h"
#include "content/inventory/world_items.h"
#include "content/player/equipment.h"
#include "content/player/player.h"
#include "content/player/progress.h"
#include "content/player/talents.h"
#include "content/quests/quests.h"
#include "content/scenes/main_scene_builder.h"
#include "content/scenes/transitions.h"
#include "content/screens/interface.h"
#include "content/services/services.h"
#include "content/shell/debug.h"
#include "content/shell/menu.h"
#include "content/shell/settings.h"
#include "content/sky/sky.h"
#include "content/sky/sleep.h"
#include "content/sounds/interface_sounds.h"
#include "content/store/store.h"
#include "content/tutorial/lessons.h"
#include "content/tutorial/tutorial.h"
#include "content/world/spawners.h"
#include "game/framework/controllers/controllers_model.h"
#include "game/framework/frame_events_model.h"
#include "game/framework/game_pause_model.h"
#include "game/framework/views/views_system.h"
#include "game/world/navigation/world_navigation.h"

namespace Tolvan {
namespace {

void AddFramework(MainSceneBuilder& scene) {
    scene.AddModel(&ModelsHolder::controllersModel, "ControllersModel");
    scene.AddModel(&ModelsHolder::frameEventsModel, "FrameEventsModel");
    // The model is already in its node and in the holder when it is returned, so its sounds can be
    // set on the spot.
    scene.AddModel(&ModelsHolder::generalSoundsModel, "GeneralSoundsModel").sounds = InterfaceSounds();
    scene.AddModel(&ModelsHolder::gamePauseModel, "GamePauseModel");
}

} // namespace

// Moving a call here also moves its controllers in the starting order: those that the sky adds to
// the default group come before those of sleeping.
Routine BuildMainScene(SceneLoad& load) {
    // Lives only as long as this routine, while the nodes it makes stay under the root, so a topic
    // must not keep a reference to the builder itself.
    MainSceneBuilder scene(load.Root());
    AddFramework(scene);
    AddTransitions(scene);
    AddSettings(scene);
    AddMainMenu(scene);
    AddDebugCommands(scene);
    AddTutorial(scene);
    AddLessons(scene);
    AddSky(scene);
    AddSleeping(scene);
    AddInterface(scene);
    AddGuidance(scene);
    AddAdverts(scene);
    AddTargets(scene);
    AddPlayer(scene);
    // Hangs directly from the root, so it is active from the start and has no place in the
    // controllers' order.
    load.Root().AddChild("Navigation").Add<NavigationFollower>();
    AddWorldItems(scene);
    // Before the pieces, whose gardens borrow its plants.
    AddMachines(scene);
    AddBuilding(scene);
    AddSpawners(scene);
    AddItemActions(scene);
    AddLoot(scene);
    AddStore(scene);
    // Last, since the death screen asks the store and the adverts.
    AddProgress(scene);
    AddTalents(scene);
    AddEquipment(scene);
    AddCraft(scene);
    AddBag(scene);
    AddItemIcons(scene);
    AddInventoryMonitor(scene);
    AddQuests(scene);
    AddServices(scene);
    // Nothing above waits, so this alone makes the function a coroutine.
    co_return;
}

} // namespace Tolvan
