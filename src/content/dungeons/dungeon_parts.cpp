/*
 * Assembles the working parts of a dungeon from nodes, props and components, wired together by
 * references. Saved parts get the caller's key and are handed to KeepFresh, so they have to be
 * added before the builder's Build. Levers and gongs return their switch, which the caller passes
 * on to AddGate; gates share AddClosing for the thing that moves and RebuildWhenMoved to keep
 * navigation in step with it. Keys also serve as node names and must differ within a dungeon.
 */
#include "content/dungeons/dungeon_parts.h"

#include "content/dungeons/dungeon_sounds.h"
#include "content/scenes/scene_indices.h"
#include "content/scenes/zones.h"
#include "content/shapes/palette.h"
#include "content/tables/tables.h"
#include "content/world/chests.h"
#include "engine/core/enum_names.h"
#include "engine/physics/collider.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "game/framework/layers.h"
#include "game/player/aim/interaction_object.h"
#include "game/world/enemies/enemies_spawner.h"
#include "game/world/navigation/world_navigation.h"
#include "game/world/scenes/scene_passages.h"
#include "game/world/spawners/spawner_savers.h"
#include "kits/inventory/inventory_saver.h"
#include "kits/inventory/item_register.h"

namespace Tolvan {
namespace {

using Model::dungeonCell;
using Model::dungeonHeight;

// As long as a dungeon stays as the player left it: what is taken or killed comes back with its reset.
constexpr float untilReset = 36'000;
// Sets both how long a gate moves and when navigation is rebuilt after it, so the two cannot drift
// apart.
constexpr float gateSeconds = 1.2f;

// The transform is relative to the parent. Callers that pass dungeon.Facing therefore use the
// dungeon's root, or a group under it that has no transform of its own.
Node& AddAt(Node& parent, std::string name, const Transform& transform) {
    Node& node = parent.AddChild(std::move(name));
    node.SetLocal(transform);
    return node;
}

// What the aim finds, and what is outlined when it does.
InteractionObject& MakeUsable(Node& node, InteractionObjectID kind, Vec3 size, Vec3 center) {
    auto& object = node.Add<InteractionObject>();
    object.interactionObjectID = kind;
    object.autoUpdateRenderers = true;
    auto& box = node.Add<BoxCollider>();
    box.size = size;
    box.center = center;
    // Reads the layer now, so the caller must set it first, as AddLever does; set later, the box
    // would stay solid.
    box.isTrigger = node.layer == Layer::Zone;
    return object;
}

// Creatures find their way through the opening once the gate has risen out of it, and not before it has closed.
void RebuildWhenMoved(Component& gate, Event<>& moved, Vec3 middle) {
    // One cell to every side of the edge, which takes in the cells on both sides of the opening,
    // from 1 below the floor up to the roof.
    const Bounds region{middle - Vec3{dungeonCell, 1, dungeonCell},
                        middle + Vec3{dungeonCell, dungeonHeight, dungeonCell}};
    // Rebuilds at once and again after 1.2 + 0.1 = 1.3 seconds, when the gate has come to rest.
    // The region is captured by value because this function has long returned by then.
    moved.Add(&gate, [&gate, region] {
        RebuildNavigation(region);
        gate.StartRoutine(After(Seconds(gateSeconds + 0.1f), [region] { RebuildNavigation(region); }));
    });
}

// The slab, bars or timbers that close an opening, and rise into the roof to open it.
PuzzleMovingObject& AddClosing(DungeonBuilder& dungeon, Node& node, int look) {
    Node& closing = dungeon.Place(node, PropKind::Portcullis, {}, look);
    // The collider sits on the piece that moves, so it rises with it and clears the opening.
    auto& solid = closing.Add<BoxCollider>();
    solid.size = {dungeonCell, dungeonHeight, 0.6f};
    solid.center = {0, dungeonHeight / 2, 0};
    auto& moving = node.Add<PuzzleMovingObject>();
    moving.movingObject = closing;
    moving.playMovingAnimation = true;
    // Stops 0.35 short of the full height, so that the lower edge still shows below the roof.
    moving.onPosition = {0, dungeonHeight - 0.35f, 0};
    moving.animationDuration = gateSeconds;
    moving.loopSound = true;
    moving.switchSound = DungeonSounds::Grind();
    auto& sound = node.Add<AudioSource>();
    sound.range = 25;
    moving.audioSource = sound;
    return moving;
}

} // namespace

void AddWayOut(DungeonBuilder& dungeon, const WayOut& way) {
    Node& root = dungeon.Root();
    auto& exit = root.AddChild(way.arrivalID).Add<SceneExit>();
    exit.exitID = way.arrivalID;
    exit.exitPoint = AddAt(exit.GetNode(), "Point", dungeon.Facing(way.arrival, way.arrivalHeading));
    // The recorder is given this one exit, so a dungeon is meant to have a single way out made
    // here.
    root.Add<SceneExitRecorder>().allSceneExits = {exit};

    auto& entrance = root.AddChild("WayOut").Add<SceneEntrance>();
    entrance.entranceToSceneIndex = SceneIndex::Island;
    entrance.transitToExitID = way.islandExitID;
    // Passage names a cell's corner, so 0.5 is added to reach its middle, whereas arrival is used
    // as an exact point. The zone is 0.6 narrower than the cell, which keeps it 0.3 clear of each
    // wall.
    entrance.detectPlayerZone = AddZone(entrance.GetNode(), "Zone", dungeon.At(way.passage + 0.5f) + Vec3{0, 1, 0},
                                        {dungeonCell - 0.6f, 3, dungeonCell - 0.6f});
    // The day, far above.
    auto& daylight =
        AddAt(entrance.GetNode(), "Daylight", {dungeon.At(way.passage + 0.5f) + Vec3{0, 4.5f, 0}}).Add<Light>();
    daylight.color = Rgb(0xcfe6ff);
    daylight.intensity = 1.6f;
    daylight.range = 9;
}

void AddTeleport(DungeonBuilder& dungeon, Vec2 ring, Vec2 arrival, float arrivalHeading) {
    Node& node = dungeon.Place(PropKind::Portal, ring);
    auto& glow = AddAt(node, "Glow", {{0, 0.6f, 0}}).Add<Light>();
    glow.color = Palette::crystal;
    glow.intensity = 1.4f;
    glow.range = 7;
    glow.flicker = 0.1f;
    auto& teleport = node.Add<Teleport>();
    teleport.teleportPoint = AddAt(node, "Arrival", {});
    // The arrival point is a child of the ring, but its place is given on the dungeon's plan. It
    // is therefore set by position and rotation afterwards, not as an offset from the ring.
    teleport.teleportPoint->SetPosition(dungeon.At(arrival));
    teleport.teleportPoint->SetRotation(FromEuler({0, arrivalHeading, 0}));
    teleport.detectPlayerZone = AddZone(node, "Zone", {0, 1, 0}, {1.8f, 2.5f, 1.8f});
}

void AddEnemies(DungeonBuilder& dungeon, const std::string& key, const std::vector<EnemyPost>& posts) {
    Node& group = dungeon.Root().AddChild(key);
    // One saver under one key serves the whole group, with the spawners as its children.
    auto& saver = group.Add<SpawnerSaver>();
    saver.key = key;
    dungeon.KeepFresh(saver);
    float heading = 0;
    for (const EnemyPost& post : posts) {
        // Each creature is turned 97 degrees further than the last, so a group does not stand in
        // rank: 97, 194, 291, then 388, which is 28.
        Node& node = AddAt(group, std::string(EnumName(post.kind)), dungeon.Facing(post.cells, heading += 97));
        auto& spawner = node.Add<EnemiesSpawner>();
        spawner.enemyTargetID = post.kind;
        spawner.patrolRadius = post.patrolRadius;
        // 36,000 seconds is ten hours, long enough that the reset, not this delay, is what brings
        // a creature back.
        spawner.respawnDelaySec = untilReset;
    }
}

void AddTreasure(DungeonBuilder& dungeon, const std::string& key, Vec2 cells, float heading, int look,
                 std::string_view table, std::string nameKey) {
    Node& group = dungeon.Root().AddChild(key);
    auto& refills = group.Add<SpawnerSaver>();
    refills.key = key;
    dungeon.KeepFresh(refills);
    // The chest saves its contents apart from the refill record, so it needs a second key: "Vault"
    // also takes up "VaultChest", and no other part may use that.
    Node& chest = BuildLootContainer(group, {.saverKey = key + "Chest",
                                             .nameKey = std::move(nameKey),
                                             .position = dungeon.At(cells),
                                             .heading = heading,
                                             .look = look,
                                             .refill = Tables::Instance().loot.Find(table),
                                             .refillDelay = untilReset});
    // Both records must be reset together; if only one were, the chest's contents and its refill
    // timer would disagree. The dereference relies on BuildLootContainer having added the
    // inventory saver to the node it returns.
    dungeon.KeepFresh(*chest.Get<MyInventorySaver>());
}

PuzzleSwitch& AddLever(DungeonBuilder& dungeon, const std::string& key, Vec2 cells, float heading, bool useOnce) {
    Node& node = AddAt(dungeon.Root(), key, dungeon.Facing(cells, heading));
    node.layer = Layer::Zone;
    dungeon.Place(node, PropKind::LeverBase, {});
    // The base hangs on the node and stays still, while the handle hangs on this pivot, so it
    // swings about a point 0.5 above the floor and not about its foot.
    Node& pivot = AddAt(node, "Pivot", {{0, 0.5f, 0}});
    dungeon.Place(pivot, PropKind::LeverHandle, {});

    auto& moving = node.Add<PuzzleMovingObject>();
    moving.movingObject = pivot;
    moving.playRotationAnimation = true;
    moving.offRotation = {-35, 0, 0};
    moving.onRotation = {35, 0, 0};
    moving.animationDuration = 0.3f;
    moving.switchSound = DungeonSounds::Clunk();
    moving.audioSource = node.Add<AudioSource>();
    // Puts the handle at its off angle straight away. The pivot is created upright, and would
    // otherwise stand halfway between -35 and 35 until first used.
    moving.SeIsOnWithoutAnimation(false);

    auto& lever = node.Add<PuzzleSwitch>();
    lever.key = key;
    lever.useOnce = useOnce;
    lever.puzzleMovingObject = moving;
    // The switch is what gets saved and reset; the moving object only shows its state.
    dungeon.KeepFresh(lever);
    MakeUsable(node, InteractionObjectID::PuzzleSwitch, {1, 1.8f, 1}, {0, 0.9f, 0});
    return lever;
}

PuzzleSwitch& AddGong(DungeonBuilder& dungeon, const std::string& key, Vec2 cells, float heading) {
    Node& node = AddAt(dungeon.Root(), key, dungeon.Facing(cells, heading));
    Node& gong = dungeon.Place(node, PropKind::Gong, {});
    auto& moving = node.Add<PuzzleMovingObject>();
    moving.movingObject = gong;
    moving.playRotationAnimation = true;
    // A small swing of the whole prop about its foot, enough to show that the blow counted.
    moving.onRotation = {-9, 0, 0};
    moving.animationDuration = 0.25f;
    moving.switchSound = DungeonSounds::Gong();
    auto& sound = node.Add<AudioSource>();
    sound.range = 40;
    moving.audioSource = sound;

    auto& target = node.Add<PuzzleSwitch>();
    target.key = key;
    target.puzzleMovingObject = moving;
    dungeon.KeepFresh(target);
    // Struck by blades, fists and arrows alike.
    Node& disc = AddAt(node, "Disc", {{0, 1.35f, 0}});
    // The target is a child of its own at the height of the disc, from 0.6 to 2.1 above the floor,
    // so a blow to the foot of the stand misses it. It passes hits on to the switch on the parent.
    auto& box = disc.Add<BoxCollider>();
    box.size = {1.5f, 1.5f, 0.3f};
    disc.Add<DamageablePuzzleSwitch>().puzzleSwitch = target;
    return target;
}

PuzzleMovingMechanism& AddGate(DungeonBuilder& dungeon, const std::string& key, Vec2 edge, float heading, int look,
                               std::vector<Ref<PuzzleSwitch>> switches, std::vector<bool> values, bool useOnce) {
    Node& node = AddAt(dungeon.Root(), key, dungeon.Facing(edge, heading));
    PuzzleMovingObject& moving = AddClosing(dungeon, node, look);
    auto& gate = node.Add<PuzzleMovingMechanism>();
    gate.key = key;
    gate.useOnce = useOnce;
    // The two lists go together by position: values[i] is the state wanted of switches[i], so
    // {true, false} asks for the first on and the second off. Keep them equally long and in the
    // same order.
    gate.puzzleSwitches = std::move(switches);
    gate.onSwitchValues = std::move(values);
    gate.puzzleMovingObject = moving;
    dungeon.KeepFresh(gate);
    RebuildWhenMoved(gate, gate.OnIsOnChanged, dungeon.At(edge));
    return gate;
}

ActivateByItems& AddItemGate(DungeonBuilder& dungeon, const std::string& key, Vec2 edge, float heading, int look,
                             const std::vector<std::pair<std::string, int>>& items, std::string message) {
    Node& node = AddAt(dungeon.Root(), key, dungeon.Facing(edge, heading));
    PuzzleMovingObject& moving = AddClosing(dungeon, node, look);
    // The gate's logic goes on the moving piece, not on its parent, because that piece already
    // carries the collider the aim has to find. MakeUsable would add a second box, so the
    // interaction object is added by hand below.
    Node& closing = *moving.movingObject;

    auto& gate = closing.Add<ActivateByItems>();
    gate.key = key;
    for (const auto& [item, amount] : items)
        gate.requiredItems.push_back({ItemRegister::Instance().Find(item), amount});
    gate.message = std::move(message);
    // Handing over the items plays the opening, while deactivation puts the gate back without
    // animation.
    gate.onActivated.Wire(moving, &PuzzleMovingObject::SetIsOn, true);
    gate.onDeactivated.Wire(moving, &PuzzleMovingObject::SeIsOnWithoutAnimation, false);
    dungeon.KeepFresh(gate);
    RebuildWhenMoved(gate, gate.onActivated, dungeon.At(edge));

    auto& object = closing.Add<InteractionObject>();
    object.interactionObjectID = InteractionObjectID::ActivateByItems;
    object.autoUpdateRenderers = true;
    return gate;
}

void AddRoomLights(DungeonBuilder& dungeon, CellArea room, std::vector<Ref<Node>> lights) {
    Node& node = dungeon.Root().AddChild("RoomLights");
    auto& activator = node.Add<ObjectsActivator>();
    // Converted to float before halving, so that odd sizes keep their middle: a room 3 wide
    // starting at cell 2 is centred on 3.5, not 3.
    const Vec2 size{static_cast<float>(room.width), static_cast<float>(room.depth)};
    activator.detectPlayerZone =
        AddZone(node, "Zone", dungeon.At(Vec2{room.x, room.z} + size / 2.0f) + Vec3{0, 1.5f, 0},
                {size.x * dungeonCell, 4, size.y * dungeonCell});
    activator.objectsToActivate = std::move(lights);
}

void AddAmbience(DungeonBuilder& dungeon, AudioClip loop, float volume) {
    auto& sound = dungeon.Root().AddChild("Ambience").Add<AudioSource>();
    sound.clip = std::move(loop);
    sound.loop = sound.playsWhenEnabled = true;
    // The node stays at the root while the player moves about, so the sound must not depend on the
    // distance to it.
    sound.isPlaced = false;
    sound.SetVolume(volume);
}

} // namespace Tolvan
