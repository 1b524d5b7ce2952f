#include "content/building/pieces.h"

#include "content/building/beds.h"
#include "content/building/doors.h"
#include "content/building/machines.h"
#include "content/inventory/world_items.h"
#include "content/models/items/items.h"
#include "engine/core/enum_names.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "game/framework/layers.h"
#include "game/inventory/loot/loot_object_settings.h"
#include "game/player/aim/interaction_object.h"
#include "game/world/building/building_health.h"
#include "game/world/building/hide_while_away.h"
#include "game/world/objects/placed_container.h"
#include "kits/building/piece_conditions.h"
#include "kits/inventory/recipes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <optional>

namespace Tolvan {
namespace {

using namespace Building;

// The carried kits are the pieces made small, about this much across.
constexpr float kit = 0.9f;
constexpr float grow = cell / kit;
constexpr float half = cell / 2;
constexpr float wallThickness = 0.2f;

struct Box {
    Vec3 center;
    Vec3 size;
    // Degrees.
    Vec3 turn{0};
};

struct Design {
    WorldObjectID id;
    std::string name;
    MeshPtr mesh;
    std::vector<Box> boxes;
    int layer = Layer::Default;
    bool needsSocket = true;
    std::vector<PieceSocket> sockets;
    // Stands on the bare ground rather than on other pieces.
    bool onGround = false;
    // And on floors too, as furniture does.
    bool onFloors = false;
    LayerMask blocking = LayerMask::All();
    float rotationStep = 90;
    float fullHealth = 100;
    bool container = false;
    float blobRadius = 0;
    std::optional<DoorLook> door;
    // The tongues of a fire, which burn only while it works.
    MeshPtr flames;
};

// Which of a model's faces a mesh takes: a flame glows wholly, and is drawn apart from what it burns in.
enum class Faces { All, Unlit, Flames };

bool IsFlame(const Face& face) {
    return std::ranges::all_of(face.corners, [](const Corner& corner) { return corner.glow >= 1; });
}

MeshPtr MeshFrom(Model::ItemRecipe recipe, Vec3 scale, float turn = 0, Vec3 offset = Vec3{0},
                 Faces faces = Faces::All) {
    MeshPtr mesh;
    for (int level = Form::count - 1; level >= 0; --level) {
        Shape shape = recipe(Form(level));
        if (faces != Faces::All)
            std::erase_if(shape.faces, [&](const Face& face) { return IsFlame(face) != (faces == Faces::Flames); });
        shape.Scale(scale);
        if (turn != 0) shape.Turn(turn);
        shape.Move(offset);
        mesh = MakeMesh(shape.faces, mesh);
    }
    return mesh;
}

constexpr std::array outward{Axis::forward, Axis::right, -Axis::forward, -Axis::right};

// An edge of the kind in the middle of each side of a cell, facing out, and beside it a slot that walls stand in
// and, on a floor, one that stairs come up to: each is taken by one piece, and the same edge may hold all three.
std::vector<PieceSocket> Edges(float height, const std::string& kind, const std::vector<std::string>& accepts,
                               bool takesStairs) {
    std::vector<PieceSocket> sockets;
    for (const Vec3 out : outward) {
        const Vec3 place = out * half + Axis::up * height;
        sockets.push_back({kind, place, LookRotation(out), accepts});
        sockets.push_back({"WallSlot", place, LookRotation(out), {"WallBottom"}});
        if (takesStairs) sockets.push_back({"StairsSlot", place, LookRotation(out), {"StairsTop"}});
    }
    return sockets;
}

// A wall stands in a slot or on another wall; a floor or a roof may rest on its top, on either side.
std::vector<PieceSocket> WallSockets(bool takesAbove) {
    std::vector<PieceSocket> sockets{{"WallBottom", Vec3{0}, noRotation, {}}};
    if (!takesAbove) return sockets;
    const Vec3 top = Axis::up * storey;
    sockets.push_back({"WallTop", top, noRotation, {"WallBottom", "FloorEdge", "RoofEdge"}});
    sockets.push_back({"WallTop", top, LookRotation(-Axis::forward), {"FloorEdge", "RoofEdge"}});
    return sockets;
}

Design FoundationDesign() {
    return {.id = WorldObjectID::Foundation,
            .name = "Foundation",
            .mesh = MeshFrom(Model::Foundation, {grow, 3, grow}, 0, {0, foundationTop - 0.9f, 0}),
            .boxes = {{{0, foundationTop - 0.45f, 0}, {cell, 0.9f, cell}}},
            .needsSocket = false,
            .sockets = Edges(foundationTop, "FoundationEdge", {"FoundationEdge", "FloorEdge"}, false),
            .onGround = true,
            .fullHealth = 200};
}

Design FloorDesign(WorldObjectID id, std::string name, Model::ItemRecipe look) {
    return {.id = id,
            .name = std::move(name),
            .mesh = MeshFrom(look, Vec3{grow}, 0, {0, -0.05f * grow, 0}),
            // A little short of its edges, so that the walls along them stand clear of it.
            .boxes = {{{0, -0.1f, 0}, {cell - wallThickness, 0.2f, cell - wallThickness}}},
            .layer = Layer::Ground,
            .sockets = Edges(0, "FloorEdge", {"FloorEdge"}, true)};
}

Design WallDesign(WorldObjectID id, std::string name, Model::ItemRecipe look, std::vector<Box> boxes) {
    return {.id = id,
            .name = std::move(name),
            .mesh = MeshFrom(look, Vec3{grow}),
            .boxes = std::move(boxes),
            .sockets = WallSockets(true)};
}

// How far a wall reaches each way from its middle: short of the corner, where the wall across it stands.
constexpr float span = half - wallThickness / 2;

// From left to right across the wall, and from the bottom up.
Box Section(float left, float right, float bottom, float top) {
    return {{(left + right) / 2, (bottom + top) / 2, 0}, {right - left, top - bottom, wallThickness}};
}

std::vector<Design> PieceDesigns() {
    std::vector<Design> designs;
    designs.push_back(FoundationDesign());
    designs.push_back(FloorDesign(WorldObjectID::Floor, "Floor", Model::Floor));
    designs.push_back(FloorDesign(WorldObjectID::Ceilinig, "Ceiling", Model::Ceiling));

    designs.push_back(WallDesign(WorldObjectID::Wall, "Wall", Model::Wall, {Section(-span, span, 0, storey)}));
    // The openings of the kits, grown.
    const float door = 0.17f * grow;
    const float doorTop = 0.68f * grow;
    Design doorway = WallDesign(
        WorldObjectID::WallDoor, "Wall Door", Model::Doorway,
        {Section(-span, -door, 0, storey), Section(door, span, 0, storey), Section(-door, door, doorTop, storey)});
    doorway.door = MakeDoorLook(2 * door, doorTop);
    designs.push_back(std::move(doorway));
    const float window = 0.2f * grow;
    const float sill = 0.35f * grow;
    const float lintel = 0.68f * grow;
    designs.push_back(WallDesign(WorldObjectID::WallWindow, "Wall Window", Model::WallWindow,
                                 {Section(-span, span, 0, sill), Section(-span, span, lintel, storey),
                                  Section(-span, -window, sill, lintel), Section(window, span, sill, lintel)}));

    // A gable: solid up to half its height, and then up its high side.
    for (const bool right : {false, true}) {
        const float side = right ? 1.0f : -1.0f;
        Design gable = WallDesign(
            right ? WorldObjectID::SlopedWallR : WorldObjectID::SlopedWallL,
            right ? "Sloped Wall Right" : "Sloped Wall Left", right ? Model::SlopedWallRight : Model::SlopedWallLeft,
            {Section(-span, span, 0, storey / 2),
             Section(std::min(0.0f, side * span), std::max(0.0f, side * span), storey / 2, storey * 0.75f)});
        gable.sockets = WallSockets(false);
        designs.push_back(std::move(gable));
    }

    // A ramp of steps a storey high, its top a little short of the edge that it climbs to, so that it clears the
    // wall beneath that edge.
    constexpr float clearance = 0.2f;
    const float run = cell;
    const float slopeDegrees = glm::degrees(std::atan(storey / run));
    // It runs on below its foot into the ground, so that it is walked onto rather than climbed.
    constexpr float below = 0.8f;
    const Vec3 downhill = glm::normalize(Vec3{0, -storey, -run});
    const Vec3 rampMiddle = Vec3{0, storey / 2, half - clearance - run / 2} + downhill * (below / 2);
    Design stairs{.id = WorldObjectID::Stairs,
                  .name = "Stairs",
                  .mesh = MeshFrom(Model::Stairs, {grow, storey / 0.8f, run}, 180, {0, 0, -clearance}),
                  .boxes = {{rampMiddle - FromEuler({-slopeDegrees, 0, 0}) * Axis::up * 0.1f,
                             {2, 0.2f, std::hypot(storey, run) + below},
                             {-slopeDegrees, 0, 0}}},
                  .layer = Layer::Ground,
                  .sockets = {{"StairsTop", {0, storey, half}, noRotation, {}}},
                  .blocking = ~LayerMask{Layer::Ground}};
    designs.push_back(std::move(stairs));

    designs.push_back({.id = WorldObjectID::Railing,
                       .name = "Railing",
                       .mesh = MeshFrom(Model::Railing, {grow, 1.8f, grow}),
                       .boxes = {{{0, 0.5f, 0}, {2 * span, 1, 0.1f}}},
                       .sockets = WallSockets(false),
                       .fullHealth = 60});

    // A gable of thatch over a cell, resting on the tops of the walls at its eaves.
    const float ridge = 0.6f * grow;
    const float eaves = 0.08f * grow;
    const float pitch = glm::degrees(std::atan((ridge - eaves) / half));
    const float slope = std::hypot(ridge - eaves, half);
    Design roof{.id = WorldObjectID::Roof,
                .name = "Roof",
                .mesh = MeshFrom(Model::Roof, Vec3{grow}),
                .sockets = {{"RoofEdge", {0, 0, half}, noRotation, {}},
                            {"RoofEdge", {0, 0, -half}, LookRotation(-Axis::forward), {}},
                            {"RoofSide", {half, 0, 0}, LookRotation(Axis::right), {"RoofSide"}},
                            {"RoofSide", {-half, 0, 0}, LookRotation(-Axis::right), {"RoofSide"}}}};
    for (const float side : {1.0f, -1.0f})
        roof.boxes.push_back({{0, (ridge + eaves) / 2, side * half / 2}, {cell, 0.1f, slope}, {side * pitch, 0, 0}});
    designs.push_back(std::move(roof));
    return designs;
}

// What stands on the ground as it is carried, with a body around its look.
Design Standing(WorldObjectID id, std::string name, Model::ItemRecipe look, float fullHealth = 100) {
    Shape full = look(Form(0));
    const Bounds extent = full.Extent();
    const Vec3 size = glm::max(extent.Size(), Vec3{0.3f});
    const bool burns = std::ranges::any_of(full.faces, IsFlame);
    return {.id = id,
            .name = std::move(name),
            .mesh = MeshFrom(look, Vec3{1}, 0, Vec3{0}, Faces::Unlit),
            .boxes = {{extent.Center(), size}},
            .needsSocket = false,
            .onGround = true,
            .onFloors = true,
            .rotationStep = 45,
            .fullHealth = fullHealth,
            .blobRadius = 0.5f,
            .flames = burns ? MeshFrom(look, Vec3{1}, 0, Vec3{0}, Faces::Flames) : nullptr};
}

std::vector<Design> StandingDesigns() {
    using enum WorldObjectID;
    std::vector<Design> designs{
        Standing(Fire, "Fire", Model::Fire, 60),
        Standing(Campfire, "Campfire", Model::Campfire),
        Standing(Furnace, "Furnace", Model::Furnace, 200),
        Standing(TanningRack, "Tanning Rack", Model::TanningRack),
        Standing(DryingRack, "Drying Rack", Model::DryingRack),
        Standing(Workbanch, "Workbench", Model::Workbench),
        Standing(WaterCollector, "Water Collector", Model::WaterCollector),
        Standing(Chest, "Chest", Model::Chest),
        Standing(Loom, "Loom", Model::Loom),
        Standing(AlchemyTable, "Alchemy Table", Model::AlchemyTable),
        Standing(SleepingBag, "Sleeping Bag", Model::SleepingBag, 40),
        Standing(Bad, "Bed", Model::Bed),
        Standing(GardenBed, "Garden Bed", Model::GardenBed),
    };
    for (Design& design : designs) design.container = design.id == Chest;
    return designs;
}

void AddColliders(Node& node, const Design& design, BuildingDamageble& damageable) {
    for (const Box& box : design.boxes) {
        Node& part = node.AddChild("Collider");
        part.SetLocal({box.center, FromEuler(box.turn)});
        part.layer = design.layer;
        part.tag = "Building";
        part.Add<BoxCollider>().size = box.size;
        part.Add<BuildingHitBox>().damageable = damageable;
    }
}

// What the player opens, as the chests of the island are.
void AddContainer(Node& node) {
    node.layer = Layer::Zone;
    node.Add<LootObjectSettings>().lootObjectName = "Key_Loot_Placed_Chest";
    auto& interaction = node.Add<InteractionObject>();
    interaction.interactionObjectID = InteractionObjectID::Loot;
    interaction.autoUpdateRenderers = true;
    auto& reach = node.Add<BoxCollider>();
    reach.center = {0, 0.45f, 0};
    reach.size = {1.1f, 0.9f, 0.8f};
    reach.isTrigger = true;
    node.Add<PlacedContainer>().saverKey = "PlacedChest";
}

void BuildPlaceable(Node& node, const Design& design) {
    const std::string kind(EnumName(design.id));
    auto& look = node.Add<MeshRenderer>(design.mesh);
    look.blobRadius = design.blobRadius;
    // A base is hundreds of pieces, most of them seen past the player's hut; their planks and logs go first.
    look.detailScale = 0.75f;

    auto& piece = node.Add<BuildingPiece>();
    // Also for what a saved game puts back, which is made from this recipe and not from the builder's template.
    piece.name = design.name;
    piece.needsSocket = design.needsSocket;
    piece.sockets = design.sockets;
    piece.rotationStepDegrees = design.rotationStep;
    auto& collision = node.Add<CollisionCondition>();
    collision.requiresBuildableSurface = design.onGround;
    collision.alsoOnPieces = design.onFloors;
    collision.buildableLayers = {Layer::Ground};
    collision.blockingLayers = design.blocking;
    node.Add<PhysicsCondition>();

    // Keyed and loaded by the world object once it has its number; a preview is never saved.
    auto& health = node.Add<BuildingHealth>();
    health.key = kind + "Health";
    health.fullHealth = health.data.health = design.fullHealth;
    health.restoreStateOnStart = false;
    health.SetEnabled(false);
    auto& position = node.Add<WorldObjectPositionSever>();
    position.key = kind + "Position";
    position.restoreStateOnStart = false;
    position.SetEnabled(false);

    auto& worldObject = node.Add<WorldObject>();
    worldObject.worldObjectID = design.id;
    worldObject.savers = {health, position};

    const CraftingRecipe* recipe = RecipeRegister::Instance().Find(design.name);
    auto& damageable = node.Add<BuildingDamageble>();
    damageable.buildingHealth = health;
    damageable.worldObject = worldObject;
    damageable.pieceBehaviour = piece;
    damageable.repairItem = recipe && !recipe->ingredients.empty() ? recipe->ingredients.front().definition : nullptr;
    AddColliders(node, design, damageable);

    auto& falls = node.Add<BuildingDestroyByPhysics>();
    falls.pieceBehaviour = piece;
    falls.worldObject = worldObject;
    auto& drops = node.Add<BuildingDestroyDropItems>();
    drops.worldObject = worldObject;
    drops.buildingRecipe = recipe;
    drops.itemPickup = BuildPickupBag;

    auto& away = node.Add<DeactivateBuildingWhileSceneLoading>();
    away.pieceBehaviour = piece;
    away.renderers = {look};

    if (design.container) AddContainer(node);
    if (!design.boxes.empty()) AddBed(node, design.id, design.boxes.front().center, design.boxes.front().size);
    if (design.door) AddDoor(node, *design.door);
    Node* flames = nullptr;
    if (design.flames) {
        flames = &node.AddInactiveChild("Flames");
        auto& tongues = flames->Add<MeshRenderer>(design.flames);
        tongues.castsShadow = false;
        away.renderers.emplace_back(&tongues);
    }
    AddCraftMachine(node, design.name, flames);
}

} // namespace

std::vector<PlaceableKind> PlaceableKinds() {
    std::vector<Design> designs = PieceDesigns();
    for (Design& design : StandingDesigns()) designs.push_back(std::move(design));
    std::vector<PlaceableKind> kinds;
    for (Design& design : designs) {
        const WorldObjectID id = design.id;
        std::string name = design.name;
        kinds.push_back(
            {id, std::move(name), [design = std::move(design)](Node& node) { BuildPlaceable(node, design); }});
    }
    return kinds;
}

} // namespace Tolvan
