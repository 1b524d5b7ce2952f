/*
 * Builds containers that the player can loot, and sets out the island's chests. AddChests turns
 * its fixed list into LootContainer descriptions, and BuildLootContainer makes each into a node
 * with an inventory, a saver, an interaction and, if asked, a look and a refill. A container built
 * without a look has no renderers of its own; OutlineStandingContainers later ties it to the prop
 * standing at the same spot. Both the props and those containers must therefore be in the scene
 * before that call.
 */
#include "content/world/chests.h"

#include "content/models/breakables.h"
#include "content/tables/tables.h"
#include "content/world/regions.h"
#include "engine/core/scene_tree.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "game/framework/layers.h"
#include "game/inventory/loot/loot_object_settings.h"
#include "game/player/aim/interaction_object.h"
#include "game/world/spawners/loot_box_spawner.h"
#include "game/world/spawners/spawner_savers.h"
#include "kits/inventory/inventory_saver.h"
#include "kits/inventory/item_register.h"

#include <array>

namespace Tolvan {
namespace {

// The lid is a node of its own below the chest, with its origin 0.5 up and 0.3 off the middle.
// Both renderers are given to the interaction, which also keeps OutlineStandingContainers from
// taking this container for a bare one.
void AddLook(Node& node, int look, InteractionObject& interaction) {
    Node& chest = node.AddChild("Chest");
    auto& body = chest.Add<MeshRenderer>(MeshOf(Model::Chest, look));
    body.blobRadius = 0.6f;
    Node& lid = chest.AddChild("Lid");
    lid.SetLocalPosition({0, 0.5f, -0.3f});
    auto& top = lid.Add<MeshRenderer>(MeshOf(Model::ChestLid, look));
    interaction.renderers = {&body, &top};
}

// The place is not shown to the player: it groups the chests for numbering and becomes part of the
// saver key. The table must be a name in loot.json.
struct IslandChest {
    std::string_view place;
    Vec2 spot;
    float heading;
    int look;
    std::string_view table;
    std::string_view nameKey;
};

// Never reorder: the saved game matches each square's refills by their order, and each chest's contents by its key.
constexpr std::array islandChests{
    IslandChest{"Ship", {850.5f, 316}, 200, 0, "Ship Chest", "Key_Loot_Ship_Chest"},
    IslandChest{"Ship", {843, 297.5f}, 30, 0, "Ship Chest", "Key_Loot_Ship_Chest"},
    IslandChest{"Temple", {421.5f, 797}, 180, 1, "Temple Chest", "Key_Loot_Temple_Coffer"},
    IslandChest{"Temple", {449.5f, 781}, 260, 1, "Temple Chest", "Key_Loot_Temple_Coffer"},
    IslandChest{"Camp", {152.5f, 566.5f}, 220, 2, "Camp Chest", "Key_Loot_Camp_Box"},
    IslandChest{"Mine", {432, 588.5f}, 190, 0, "Mine Chest", "Key_Loot_Mine_Chest"},
    IslandChest{"Hidden", {347, 231.5f}, 60, 2, "Hidden Chest", "Key_Loot_Hidden_Chest"},
    IslandChest{"Hidden", {775.5f, 150}, 150, 0, "Hidden Chest", "Key_Loot_Hidden_Chest"},
    IslandChest{"Hidden", {412.5f, 493}, 30, 2, "Hidden Chest", "Key_Loot_Hidden_Chest"},
    IslandChest{"Hidden", {920, 600.5f}, 340, 1, "Hidden Chest", "Key_Loot_Hidden_Chest"},
    IslandChest{"Hidden", {271, 725.5f}, 140, 2, "Hidden Chest", "Key_Loot_Hidden_Chest"},
};

} // namespace

// The look and the refill are optional. Without a refill, the container holds just its listed
// contents and whatever its saver brings back. The saver key also names the node, and must differ
// between containers so that their saved contents stay apart.
Node& BuildLootContainer(Node& parent, const LootContainer& container) {
    Node& node = parent.AddChild(container.saverKey);
    node.SetPosition(container.position);
    node.SetRotation(FromEuler({0, container.heading, 0}));
    node.layer = Layer::Zone;
    auto& inventory = node.Add<Inventory>();
    // Item names must be known to the ItemRegister, which has to be filled before this runs.
    for (const auto& [item, amount] : container.contents)
        inventory.MainItemCollection().AddItem(Item(*ItemRegister::Instance().Find(item)), amount);
    auto& settings = node.Add<LootObjectSettings>();
    settings.lootObjectName = container.nameKey;
    settings.blockDropToLootInventory = container.blockDrop;
    auto& saver = node.Add<MyInventorySaver>();
    saver.key = container.saverKey;
    saver.inventory = inventory;

    auto& interaction = node.Add<InteractionObject>();
    interaction.interactionObjectID = InteractionObjectID::Loot;
    if (container.look) AddLook(node, *container.look, interaction);
    // What the loot cursor finds; the player walks through it.
    auto& collider = node.Add<BoxCollider>();
    // The box reaches from 0.1 below the foot to 1.1 above it, so it still meets ground that is
    // not quite level.
    collider.center = {0, 0.5f, 0};
    collider.size = {1.2f, 1.2f, 1.2f};
    collider.isTrigger = true;

    if (container.refill) {
        auto& refill = node.Add<LootBoxSpawner>();
        refill.respawnDelaySec = container.refillDelay;
        refill.lootBoxInventory = inventory;
        refill.lootSettings = *container.refill;
    }
    return node;
}

// Lets a container that stands in for a visible prop borrow that prop's renderers. It searches
// everything below the scene's top node, not just the children of props.
void OutlineStandingContainers(const Node& props) {
    for (const Ref<InteractionObject>& interaction : SceneTree::Instance().Top().FindAllBelow<InteractionObject>()) {
        // Passes over other kinds of interaction, containers that already have renderers, and loot
        // objects without LootObjectSettings.
        if (interaction->interactionObjectID != InteractionObjectID::Loot || !interaction->renderers.empty() ||
            !interaction->GetNode().Get<LootObjectSettings>())
            continue;
        // Taken before the loop, because the container may be moved inside it; each prop is
        // measured against the place where the container first stood.
        const Vec3 place = interaction->GetNode().Position();
        // Distance is measured on the map alone, so a prop higher or lower still matches. Where
        // several lie within 0.5, the last child wins, as the loop does not stop at the first.
        for (Node* prop : props.Children())
            if (glm::distance(Vec2{prop->Position().x, prop->Position().z}, Vec2{place.x, place.z}) < 0.5f) {
                interaction->rendersHolderObject = *prop;
                interaction->autoUpdateRenderers = true;
                // On the prop's own footing, so that its trigger wraps the prop that is seen rather than lying under
                // the sand or above it.
                interaction->GetNode().SetPosition(prop->Position());
            }
    }
}

void AddChests(Node& root, const HeightField& ground) {
    Regions<SpawnerSaver> regions(root, "Chests");
    // Counts the chests of each place so far. A new place starts at 0 and is raised before use, so
    // the keys run LootChestShip1, LootChestShip2, then LootChestTemple1.
    std::map<std::string_view, int> counts;
    for (const IslandChest& chest : islandChests) {
        // The spot holds x and z; the height is read from the ground, less 0.03 to set the chest
        // slightly into it.
        const Vec3 position{chest.spot.x, ground.HeightAt(chest.spot) - 0.03f, chest.spot.y};
        BuildLootContainer(regions.For(position),
                           {.saverKey = fmt::format("LootChest{}{}", chest.place, ++counts[chest.place]),
                            .nameKey = std::string(chest.nameKey),
                            .position = position,
                            .heading = chest.heading,
                            .look = chest.look,
                            .refill = Tables::Instance().loot.Find(chest.table)});
    }
    regions.Activate();
}

} // namespace Tolvan
