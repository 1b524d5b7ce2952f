/*
 * Turns the trees, canes and rocks of the island into nodes that the player can mine. A table says
 * what each kind yields and what it is made of; AddNode reads it, sets the tool, amount, loot and
 * sounds, and leaves the collider and the visible parts to AddTree or AddRock. Those return the
 * part that is seen while the node is whole, which AddNode then registers and may mark as a
 * target. Chips, dust and rubble are made once in the constructor and shared by the nodes.
 */
#include "content/world/gathering.h"

#include "content/guidance/guidance.h"
#include "content/island/island_scene.h"
#include "content/island/places.h"
#include "content/models/rocks.h"
#include "content/shapes/palette.h"
#include "content/shapes/parts.h"
#include "content/tables/tables.h"
#include "engine/audio/audio.h"
#include "engine/physics/collider.h"
#include "engine/physics/mesh_collider.h"
#include "engine/render/mesh_renderer.h"
#include "game/framework/layers.h"
#include "game/framework/models_holder.h"
#include "game/world/spawners/destroyed_parts.h"
#include "kits/inventory/item_register.h"
#include "kits/tween/tweens.h"

#include <algorithm>

namespace Tolvan {
namespace {

using enum PropKind;

// AddNode uses the value as an index into its three hit sounds, so the order here and the order
// there must change together.
enum class Material { Wood, Cane, Stone };

struct NodeKind {
    PropKind kind;
    std::string_view item;
    // Units for a node of scale 1.
    float amount;
    Material material;
    // How wide its stump is, against the model's own.
    float stumpSize = 0;
    // The key of a loot table for something extra, besides the item itself.
    std::string_view bonusLoot = {};
};

// A kind can be mined only if it has a row here, and the search stops at the first match, so give
// each kind one row. The item of an ore seam is not read from its row: AddNode asks OreOf for it.
constexpr auto nodeKinds = std::to_array<NodeKind>({
    {Palm, "Wood", 5, Material::Wood, 0.55f, "Palm Felled"},
    {Oak, "Wood", 7.5f, Material::Wood, 1},
    {Birch, "Wood", 5, Material::Wood, 0.6f},
    {Pine, "Wood", 6, Material::Wood, 0.75f},
    {JungleTree, "Wood", 7, Material::Wood, 0.9f},
    {AmberTree, "Wood", 6, Material::Wood, 0.85f},
    {BlossomTree, "Wood", 5, Material::Wood, 0.7f},
    {Willow, "Wood", 6, Material::Wood, 0.9f},
    {DeadTree, "Wood", 4, Material::Wood, 0.7f},
    {Bamboo, "Bamboo", 4, Material::Cane, 0.45f},
    {Boulder, "Stone", 5, Material::Stone, 0, "Boulder Broken"},
    {MossyBoulder, "Stone", 5, Material::Stone, 0, "Boulder Broken"},
    {OreSeam, "", 7, Material::Stone, 0, "Ore Seam Broken"},
});

// What the tutorial and the story may point the player to, and how high over the node the pointer floats.
struct Guided {
    WorldTargetType type;
    float lift;
};

// A kind that gets None is never pointed out, as AddNode then adds no target.
Guided GuidedAs(PropKind kind) {
    switch (kind) {
    case Palm: return {WorldTargetType::Palm, 3};
    case Bamboo: return {WorldTargetType::Bamboo, 3};
    case Boulder:
    case MossyBoulder: return {WorldTargetType::Stone, 1.6f};
    default: return {WorldTargetType::None, 0};
    }
}

// Null for a kind without a row, which is how IsNode tells. AddNode, AddTree and AddRock use the
// result unchecked, so they may be given only placements whose kind IsNode accepts.
const NodeKind* NodeKindOf(PropKind kind) {
    const auto found = std::ranges::find(nodeKinds, kind, &NodeKind::kind);
    return found == nodeKinds.end() ? nullptr : &*found;
}

// The mine's seams hold copper, coal or iron, as their crystals show; a seam out in the hills is coal.
std::string_view OreOf(const Placement& placement) {
    if (glm::distance(OnMap(placement.transform.position), OnMap(Places::mine.position)) > 80) return "Coal";
    // The order must follow that of the variants' crystals. Higher variants wrap round: 4 % 3 = 1
    // is coal.
    return std::array<std::string_view, 3>{"Copper Ore", "Coal", "Iron Ore"}[placement.variant % 3];
}

int AmountOf(const NodeKind& kind, const Placement& placement) {
    // An oak at scale 1.2 gives 7.5 * 1.2 = 9. A bamboo at 0.3 comes to 1.2, is rounded to 1 and
    // then raised to the least amount, 2.
    return std::max(2, static_cast<int>(std::lround(kind.amount * placement.transform.scale.x)));
}

// A few stones where a rock stood.
Shape Scree(Form form) {
    Shape heap;
    for (int stone = 0; stone < 6; ++stone) {
        // Before the wobble, the sizes fall from 0.45 to 0.25. The first and largest stone stays
        // in the middle, and the other five lie round it in steps of 60 degrees.
        const float size = 0.45f - 0.04f * static_cast<float>(stone) + 0.1f * Wobble(stone, 7);
        const float angle = glm::radians(60.0f * static_cast<float>(stone) + 25 * Wobble(stone, 8));
        const float reach = stone == 0 ? 0 : 0.45f + 0.2f * Wobble(stone, 9);
        heap += Model::Stone(Vec3{size, size * 0.7f, size}, stone + 3, form)
                    .Move({reach * std::cos(angle), 0, reach * std::sin(angle)});
    }
    return heap.Paint(Shaded(Palette::darkRock, 0.85f), Palette::rock);
}

MeshPtr RubbleMesh() {
    MeshPtr mesh;
    // From the last level down to 0, because each mesh is given the one made before it; what is
    // returned is level 0 with the others chained behind it.
    for (int level = Form::count - 1; level >= 0; --level) mesh = MakeMesh(Scree(Form(level)).faces, mesh);
    return mesh;
}

ParticleEmitter& AddChips(Node& root, std::string name, Color dark, Color light) {
    Node& node = root.AddChild(std::move(name));
    auto& chips = node.Add<ParticleEmitter>(ParticleStyle{.shape = ParticleShape::Chip,
                                                          .count = 14,
                                                          .lifetime = 0.8f,
                                                          .area = Vec3{0.1f},
                                                          .velocity = {0, 2.2f, 0},
                                                          .scatter = 2.4f,
                                                          .acceleration = {0, -9.8f, 0},
                                                          .startSize = 0.09f,
                                                          .endSize = 0.06f,
                                                          .startColor = light,
                                                          .endColor = dark},
                                            Emission::Burst);
    // Until the first hit: it bursts each time it is switched on.
    chips.SetEnabled(false);
    return chips;
}

// Level, from the player towards the node.
Vec3 AwayFromPlayer(const Node& node) {
    // There are two fallbacks: the node's own forward where there is no player, and the world's
    // forward where the level distance is under 0.01, since normalising so short a vector would
    // give a wild direction or none.
    Vec3 away = node.Rotation() * Axis::forward;
    if (const Ref<Node>& player = Models().playerGO) away = node.Position() - player->Position();
    away.y = 0;
    return glm::length(away) < 0.01f ? Axis::forward : glm::normalize(away);
}

// In the node's own space, about which it leans that way.
Vec3 TippingAxis(const Node& node, Vec3 away) {
    // A turn about up x away carries the top towards away: for away along +X the axis is -Z, which
    // takes +Y to +X. The direction must be level and not zero, as AwayFromPlayer returns it, or
    // the cross product could vanish.
    return glm::normalize(glm::cross(Axis::up, glm::inverse(node.Rotation()) * away));
}

// A tree shudders at each blow, leaning a little away from it and springing back.
void Flinch(const Object& owner, Node& tree) {
    // The tree springs back to noRotation because that is its rest: the placement's own turn is on
    // the spot above it, not on the tree.
    const Quat leaning = glm::angleAxis(glm::radians(2.5f), TippingAxis(tree, AwayFromPlayer(tree)));
    StartTween(owner)
        .To(tree, localRotation, leaning, 0.07f, Ease::OutQuad)
        .To(tree, localRotation, noRotation, 0.45f, Ease::InOutSine);
}

// A felled tree's copy, which tips away from whoever felled it and then sinks into the ground.
class FallingTree final : public Component, public Cloneable {
public:
    // Set by the template that AddTree hands to PartsSpawner. Without dust, the tree still falls
    // and sinks, just with no puff.
    AudioClip crash;
    Ref<ParticleEmitter> dust;

private:
    // With the wait of 1.2 s and the 2 s of sinking, the whole comes to 4.8 s. Keep the sum below
    // the partsLifetime of 5 s in AddTree, or the copy is removed before it has sunk.
    static constexpr float fallSeconds = 1.6f;

    void Enabled() override {
        Node& tree = GetNode();
        // Taken once, before the tree moves: the steps below hold copies, so neither a player who
        // walks on nor the tree's own turning can swing the fall aside.
        const Vec3 away = AwayFromPlayer(tree);
        const Vec3 axis = TippingAxis(tree, away);
        Audio::Instance().PlayOneShot(crash, tree);
        // The tween itself runs evenly from 0 to 1 and the setter squares it: at half time the
        // tree leans 86 * 0.25 = 21.5 degrees.
        StartTween(*this)
            .To(
                tree, [] { return 0.0f; },
                [&tree, axis](float fallen) {
                    // Slow at first, as a trunk gives way, and fast at the end.
                    tree.SetLocalRotation(glm::angleAxis(glm::radians(86.0f) * fallen * fallen, axis));
                },
                1.0f, fallSeconds, Ease::Linear)
            // Where the crown meets the ground.
            .Call([this, &tree, away] {
                if (!dust) return;
                // The emitter bursts on being switched on, and it may still be on from an earlier
                // felling, so it goes off, is moved and comes on again.
                dust->SetEnabled(false);
                dust->GetNode().SetPosition(tree.Position() + away * 3.0f);
                dust->SetEnabled(true);
            })
            .Wait(1.2f)
            .To(tree, localPosition, tree.LocalPosition() - Axis::up * 1.6f, 2, Ease::InOutSine);
    }
};

} // namespace

Gathering::Gathering(Node& root, const Island& landscape)
    : island(landscape),
      nodes(root, "ResourceNodes"),
      pickups(root, "Pickups"),
      barkChips(&AddChips(root, "BarkChips", Palette::darkWood, Palette::cutWood)),
      stoneChips(&AddChips(root, "StoneChips", Palette::darkRock, Palette::paleRock)),
      rubble(RubbleMesh()) {
    Node& puff = root.AddChild("FellingDust");
    auto& emitter = puff.Add<ParticleEmitter>(ParticleStyle{.count = 16,
                                                            .lifetime = 1.6f,
                                                            .area = {2.5f, 0.2f, 2.5f},
                                                            .velocity = {0, 0.6f, 0},
                                                            .scatter = 0.8f,
                                                            .startSize = 0.6f,
                                                            .endSize = 2.2f,
                                                            .startColor = WithAlpha(Palette::dirt, 0.5f),
                                                            .endColor = WithAlpha(Palette::sand, 0)},
                                              Emission::Burst);
    // Off until a tree or a rock first needs it, or it would burst at the root straight away.
    emitter.SetEnabled(false);
    dust = &emitter;
}

bool Gathering::IsNode(PropKind kind) {
    return NodeKindOf(kind) != nullptr;
}

Node& Gathering::AddNode(const Placement& placement) {
    const NodeKind& kind = *NodeKindOf(placement.kind);
    Node& spot = nodes.For(placement.transform.position).AddChild(std::string(TypeOf(placement.kind).name));
    // The spot carries the placement's turn and scale, so what is put under it is given in the
    // model's own measure.
    spot.SetLocal(placement.transform);
    // Must come before AddTree or AddRock, which look this component up on the spot to add its
    // hitbox, regrowth delay and remains.
    auto& node = spot.Add<MineableResources>();
    node.toolType = kind.material == Material::Stone ? ToolType::Pickaxe : ToolType::Hatchet;
    node.startAmaunt = AmountOf(kind, placement);
    node.resourcesItemDefinition =
        ItemRegister::Instance().Find(placement.kind == OreSeam ? OreOf(placement) : kind.item);
    // A key without a table behind it is passed over, and the node keeps its default bonus
    // settings.
    if (!kind.bonusLoot.empty()) {
        if (const RandomLootSettings* bonus = Tables::Instance().loot.Find(kind.bonusLoot))
            node.bonusLootSettings = *bonus;
    }
    node.hitParticles = kind.material == Material::Stone ? stoneChips : barkChips;

    Node& whole = kind.material == Material::Stone ? AddRock(spot, placement) : AddTree(spot, placement);
    node.resourcesVisibleObjects = {&whole};
    node.renderers = {whole.Get<MeshRenderer>()};
    // On what is seen, so that a felled tree or a broken rock is no longer pointed out.
    if (const Guided guided = GuidedAs(placement.kind); guided.type != WorldTargetType::None)
        AddWorldTarget(whole, guided.type, node.renderers, guided.lift);
    // Listed in the order of Material: wood, cane, stone. The handler keeps its own copy of the
    // clip.
    const AudioClip hit = std::array{clips.chop, clips.bambooKnock, clips.clink}[static_cast<int>(kind.material)];
    node.onToolUse.Add(&node, [hit, &spot] { Audio::Instance().PlayOneShot(hit, spot); });
    return spot;
}

// The trunk is both what stops a walker and what the axe hits, so it is on the node, upright even under a leaning palm.
Node& Gathering::AddTree(Node& spot, const Placement& placement) {
    const NodeKind& kind = *NodeKindOf(placement.kind);
    const Prop& prop = island.PropOf(placement);
    auto& node = *spot.Get<MineableResources>();
    node.respawnDelaySec = treeRegrowth;

    auto& trunk = spot.Add<CapsuleCollider>();
    const auto post = std::ranges::find(prop.obstacles, Obstacle::Kind::Post, &Obstacle::kind);
    const Transform box = post == prop.obstacles.end() ? Transform{Axis::up, noRotation, {0.6f, 2, 0.6f}} : post->box;
    trunk.center = box.position;
    trunk.radius = std::max(box.scale.x, box.scale.z) / 2;
    trunk.height = box.scale.y;
    node.hitboxCollider = &trunk;

    // A child apart from the spot, so that Flinch can lean what is seen while the trunk's collider
    // stays still.
    Node& tree = spot.AddChild(std::string(TypeOf(placement.kind).name));
    auto& look = tree.Add<MeshRenderer>(prop.mesh);
    look.tint = placement.tint;
    look.isTree = true;
    look.blobRadius = TypeOf(placement.kind).blobRadius;
    node.onToolUse.Add(&node, [&node, &tree] { Flinch(node, tree); });

    // The variant wraps round because stumps may have fewer looks than trees. The stump's size is
    // multiplied by the spot's: a palm at scale 1.2 leaves one of 0.55 * 1.2 = 0.66.
    Node& stump =
        AddProp(spot, island,
                {Stump, placement.variant % TypeOf(Stump).variants, {.scale = Vec3{kind.stumpSize}}, placement.tint});
    stump.SetActive(false);
    node.emptyResourcesVisibleObjects = {&stump};

    // A separate copy with the same mesh and tint does the falling, so the standing tree is never
    // turned over or sunk and is ready to grow back.
    auto& fall = spot.Add<PartsSpawner>();
    fall.partsLifetime = 5;
    fall.partsTemplate = [mesh = prop.mesh, tint = placement.tint, crash = clips.treeFall, dust = dust](Node& made) {
        auto& falling = made.Add<MeshRenderer>(mesh);
        falling.tint = tint;
        falling.isTree = true;
        auto& fallen = made.Add<FallingTree>();
        fallen.crash = crash;
        fallen.dust = dust;
    };
    node.onDepleted.Add(&fall, &PartsSpawner::SpawnParts);
    return tree;
}

// The rock's own faces are what the pickaxe hits; what is left of it lets a walker by.
Node& Gathering::AddRock(Node& spot, const Placement& placement) {
    const Prop& prop = island.PropOf(placement);
    auto& node = *spot.Get<MineableResources>();
    node.respawnDelaySec = rockRegrowth;
    node.hitboxCollider = &spot.Add<MeshCollider>(prop.solidFaces);

    Node& rock = spot.AddChild(std::string(TypeOf(placement.kind).name));
    rock.Add<MeshRenderer>(prop.mesh).tint = placement.tint;
    rock.Get<MeshRenderer>()->blobRadius = TypeOf(placement.kind).blobRadius;

    // One rubble mesh serves all the rocks; only the tint is the placement's own.
    Node& left = spot.AddInactiveChild("Rubble");
    left.Add<MeshRenderer>(rubble).tint = placement.tint;
    node.emptyResourcesVisibleObjects = {&left};
    node.onDepleted.Add(&node, [crumble = clips.rockBreak, dust = dust, &spot] {
        Audio::Instance().PlayOneShot(crumble, spot);
        if (!dust) return;
        // Off, moved and on again, as in FallingTree, since the same puff serves trees and rocks
        // and may still be on elsewhere.
        dust->SetEnabled(false);
        dust->GetNode().SetPosition(spot.Position());
        dust->SetEnabled(true);
    });
    return rock;
}

void Gathering::Activate() {
    nodes.Activate();
    pickups.Activate();
}

} // namespace Tolvan
