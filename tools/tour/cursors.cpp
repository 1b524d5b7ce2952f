/*
 * Pictures what the screen shows when the player looks at nothing, at a chest, at dropped wood and
 * at a dungeon door. The props are made by hand around one spot on the beach: the chest and the
 * wood on the side of the heading, the door on the opposite side. Each is cleared away or turned
 * from before the next, and the stage runs after each change so that the aim can catch up. The
 * chest and the wood are taken once in every locale.
 */
#include "content/models/items/items.h"
#include "engine/core/local_clock.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/mesh_renderer.h"
#include "game/framework/layers.h"
#include "game/framework/models_holder.h"
#include "game/inventory/actions/action_sets.h"
#include "game/inventory/actions/item_actions.h"
#include "game/inventory/loot/loot_object_settings.h"
#include "game/inventory/views/item_action_panel.h"
#include "game/player/aim/interaction_object.h"
#include "game/world/scenes/dungeon_saves.h"
#include "game/world/scenes/scene_passages.h"
#include "kits/character/first_person_view.h"
#include "kits/inventory/item_register.h"
#include "kits/localization/localization.h"
#include "tour/tour.h"

namespace Tolvan {
namespace {

// On the start beach, facing inland, with the crates of the wreck behind.
constexpr Vec3 beach{462, 11.4f, 80};
constexpr float heading = 200;

// Casts from 5 above the place to 15 below it and sees only the ground layer. If nothing is hit,
// the place comes back unchanged.
Vec3 OnTheSand(Vec3 place) {
    const auto ground = Physics::Raycast(place + Axis::up * 5.0f, -Axis::up, 20, {{Layer::Ground}, Triggers::Ignore});
    return ground ? ground->point : place;
}

// Turns about the vertical only, so the result keeps the beach's height and may need OnTheSand.
// Negative metres lie behind, as for the door at -2.
Vec3 Ahead(float metres) {
    return beach + FromEuler({0, heading, 0}) * Axis::forward * metres;
}

// A camp chest of the kind that the player finds, with something in it.
Node& PutChest(Node& world) {
    // Inactive until its box, contents and interaction are all set, so that it wakes up complete.
    Node& chest = world.AddInactiveChild("Tour Chest");
    chest.layer = Layer::Zone;
    chest.SetPosition(OnTheSand(Ahead(2.2f)));
    // A turn of 180 would face the player squarely; 160 shows it a little from the side.
    chest.SetRotation(FromEuler({0, heading + 160, 0}));
    MeshPtr mesh;
    // Counts down so that the mesh kept at the end is that of form 0, each one having been given
    // the mesh made before it.
    for (int level = Form::count - 1; level >= 0; --level) mesh = MakeMesh(Model::Chest(Form(level)).faces, mesh);
    chest.AddChild("Look").Add<MeshRenderer>(mesh);
    auto& box = chest.Add<BoxCollider>();
    // Half the box's height, so that its bottom lies level with the node's origin on the sand.
    box.center = {0, 0.3f, 0};
    box.size = {1, 0.6f, 0.6f};
    box.isTrigger = true;
    chest.Add<Inventory>().MainItemCollection().AddItem(Item(*ItemRegister::Instance().Find("Rope")), 2);
    chest.Add<LootObjectSettings>();
    auto& object = chest.Add<InteractionObject>();
    object.interactionObjectID = InteractionObjectID::Loot;
    object.autoUpdateRenderers = true;
    chest.SetActive(true);
    return chest;
}

// The bag is emptied first so that the wood is sure to be stack 0, which is the one looked up
// below. The drop goes through the item's own bag actions, and nothing falls if none of them is a
// drop action.
void DropWood() {
    Inventory& bag = *Models().playerGO->FindBelow<Inventory>();
    bag.MainItemCollection().RemoveAll();
    bag.MainItemCollection().AddItem(Item(*ItemRegister::Instance().Find("Wood")), 8);
    const ItemInfo wood = ItemInfo::Of(bag.MainItemCollection(), 0);
    for (const auto& action : *FindItemActionSets(ItemActionsOf::Bag)->For(*wood.Definition()))
        if (auto* drop = dynamic_cast<DropAtPositionItemAction*>(action.get())) drop->Drop(wood, PlayerItemUser(), 5);
}

void ShootCursors(const Tour& tour, Stage& stage) {
    Stage::SetTimeOfDay(0.4f);
    Node& world = *Models().playerGO->Parent();

    // The sea behind: nothing is at hand.
    Stage::StandAt(beach, heading + 180, 0);
    Stage::Run(0.3);
    tour.Shoot(stage, "cursors-default");

    Node& chest = PutChest(world);
    Stage::StandAt(beach, heading, 28);
    Stage::Run(0.3);
    for (const Locale& locale : Localization::Instance().Locales()) {
        Localization::Instance().SelectLocale(locale.code);
        Stage::Run(0.1);
        tour.Shoot(stage, "cursors-loot-" + locale.code);
    }
    // Removed before the wood is dropped, as the player goes on facing the same way and would
    // still have the chest in view.
    chest.Destroy();

    Stage::StandAt(beach, heading, 47);
    DropWood();
    Stage::Run(0.3);
    for (const Locale& locale : Localization::Instance().Locales()) {
        Localization::Instance().SelectLocale(locale.code);
        // A moment for the texts to change over to the new locale.
        Stage::Run(0.1);
        tour.Shoot(stage, "cursors-pickup-" + locale.code);
    }

    // A door whose dungeon was cleared an hour and a half ago.
    constexpr int dungeon = 3;
    // Counted from the present moment, so the time left is the same whenever the tour is run. The
    // locale is still the last one of the loops above.
    Models().dungeonSavesModel->SetDungeonResetDateTime(dungeon, LocalClock::Now().PlusHours(8.5));
    Stage::StandAt(beach, heading + 180, 0);
    Node& door = world.AddInactiveChild("Tour Door");
    door.layer = Layer::Default;
    door.SetPosition(Ahead(-2));
    door.Add<BoxCollider>().size = {2, 3, 0.3f};
    door.Add<InteractionObject>().interactionObjectID = InteractionObjectID::DungeonEntrance;
    door.Add<DungeonEntrance>().dungeonSceneIndex = dungeon;
    door.SetActive(true);
    Stage::Run(0.3);
    tour.Shoot(stage, "cursors-dungeon");
    door.Get<DungeonEntrance>()->dungeonSceneIndex = -1;
    // Looks away and back, so that the door is aimed at afresh with its new index.
    Stage::StandAt(beach, heading, 0);
    Stage::Run(0.1);
    Stage::StandAt(beach, heading + 180, 0);
    Stage::Run(0.3);
    tour.Shoot(stage, "cursors-dungeon-coming-soon");
    door.Destroy();
}

} // namespace

void TourCursors(const Tour& tour) {
    Stage stage;
    Stage::RunUntilControl();
    ShootCursors(tour, stage);
}

} // namespace Tolvan
