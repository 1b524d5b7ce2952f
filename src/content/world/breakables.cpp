/*
 * Builds barrels and vases that can be broken, and sets them out over the island. AddBreakables
 * walks the fixed list of places and calls BuildBreakable, which takes its looks, health, sounds
 * and loot table name from the shared entry that TypeOf returns. The parts of a breakable meet in
 * its DestroyableItemsDroper: damage plays the crack, and destruction sets off the flung pieces,
 * the dust, the loot bag and the burst sound. Tables must exist before anything is built here,
 * since the loot is looked up at once.
 */
#include "content/world/breakables.h"

#include "content/guidance/guidance.h"
#include "content/inventory/world_items.h"
#include "content/models/breakables.h"
#include "content/shapes/palette.h"
#include "content/shapes/parts.h"
#include "content/tables/tables.h"
#include "content/world/find_sounds.h"
#include "content/world/regions.h"
#include "engine/audio/audio.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particles.h"
#include "game/framework/layers.h"
#include "game/world/spawners/destroyable_items_droper.h"
#include "game/world/spawners/destroyed_parts.h"
#include "game/world/spawners/pickup_bag_spawner.h"
#include "game/world/spawners/spawner_savers.h"

#include <array>

namespace Tolvan {
namespace {

// What sets one kind apart from the other. Radius and height are the measures that the hitbox,
// shadow, dust and pieces are worked out from, so they should fit the whole model. The sounds are
// functions, so a clip is asked for only when it is played.
struct BreakableType {
    Recipe whole;
    Recipe piece;
    std::string_view lootTable;
    float health;
    float radius;
    float height;
    Color dust;
    const AudioClip& (*crack)();
    const AudioClip& (*burst)();
};

// The entries stand in the order of BreakableKind, whose value is the index; a new kind needs its
// entry at the same position. The array is static because templates and BreakSounds keep
// references and pointers to its entries long after the call returns.
const BreakableType& TypeOf(BreakableKind kind) {
    static const std::array types{
        BreakableType{Model::Barrel, Model::BarrelStave, "Barrel", 30, 0.32f, 0.9f, Palette::dirt,
                      FindSounds::WoodCrack, FindSounds::WoodBurst},
        BreakableType{Model::Vase, Model::VaseShard, "Vase", 15, 0.28f, 0.85f, Palette::sandstone, FindSounds::PotCrack,
                      FindSounds::PotShatter},
    };
    return types[static_cast<std::size_t>(kind)];
}

// The knock of each blow and the sound of giving way, played where it stands.
class BreakSounds final : public Component, public Cloneable {
public:
    // Must be set before the first blow, because both handlers read it without a test.
    // BuildBreakable points it at the entry from TypeOf.
    const BreakableType* type = nullptr;

    void Crack() const { Audio::Instance().PlayOneShot(type->crack(), GetNode()); }
    void Burst() const { Audio::Instance().PlayOneShot(type->burst(), GetNode()); }
};

// Returns a builder that fills a node later, once the thing breaks, so it holds type by reference
// and needs an entry that lives on. The cloud starts at two fifths of the height: 0.36 above the
// foot for a barrel of 0.9.
Template DustCloud(const BreakableType& type) {
    return [&type](Node& node) {
        node.SetLocalPosition({0, type.height * 0.4f, 0});
        node.Add<ParticleEmitter>(ParticleStyle{.count = 14,
                                                .lifetime = 1.4f,
                                                .area = Vec3{type.radius, type.height * 0.4f, type.radius},
                                                .velocity = {0, 0.5f, 0},
                                                .scatter = 0.8f,
                                                .startSize = 0.3f,
                                                .endSize = 0.9f,
                                                .startColor = WithAlpha(type.dust, 0.8f),
                                                .endColor = WithAlpha(type.dust, 0)},
                                  Emission::Burst);
        // Chips start upwards at 2.5 and are pulled down at 9, so they hop and fall while the dust
        // above drifts up. They keep their full colour to the end instead of fading.
        node.Add<ParticleEmitter>(ParticleStyle{.shape = ParticleShape::Chip,
                                                .count = 12,
                                                .lifetime = 0.9f,
                                                .area = Vec3{type.radius * 0.6f},
                                                .velocity = {0, 2.5f, 0},
                                                .scatter = 2,
                                                .acceleration = {0, -9, 0},
                                                .startSize = 0.08f,
                                                .endSize = 0.06f,
                                                .startColor = type.dust,
                                                .endColor = type.dust},
                                  Emission::Burst);
    };
}

// The variant is captured by value because the callers pass a loop counter, which is gone by the
// time a flung piece is built.
Template Piece(const BreakableType& type, int variant) {
    return [&type, variant](Node& node) { node.Add<MeshRenderer>(MeshOf(type.piece, variant)).castsShadow = false; };
}

// Pieces flung out around the foot, and the few that stay there until it is whole again.
void AddPieces(Node& node, const BreakableType& type, DestroyableItemsDroper& droper) {
    auto& flung = node.Add<DestroyedObjectParts>();
    flung.partsParent = &node.AddChild("Pieces");
    flung.disablePartsDelay = 4;
    for (int i = 0; i < 7; ++i) {
        // Seven steps of 51.4 degrees make about a full circle, from 0 to 308.4, so the pieces
        // land all around. A different number of pieces needs a step of 360 divided by that
        // number.
        const float angle = static_cast<float>(i) * 51.4f;
        // The base reach is 1.6 radii, about 0.51 for a barrel of radius 0.32, which Wobble then
        // varies from piece to piece so that the ring looks uneven.
        const float reach = type.radius * (1.6f + 0.5f * Wobble(i, 2));
        flung.partsSettings.push_back({.partTemplate = Piece(type, i),
                                       .position = FromEuler({0, angle, 0}) * Vec3{0, 0, reach},
                                       .rotation = {0, angle + 90 + 25 * Wobble(i), 0}});
    }
    Node& remains = node.AddChild("Remains");
    for (int i = 0; i < 3; ++i) {
        Node& piece = remains.AddChild("Piece");
        // Three pieces stand at 0, 120 and 240 degrees, half a radius from the middle, inside the
        // ring of flung ones.
        piece.SetLocalPosition(FromEuler({0, 120.0f * static_cast<float>(i), 0}) * Vec3{0, 0, type.radius * 0.5f});
        piece.SetLocalRotation(FromEuler({0, 120.0f * static_cast<float>(i) + 70, 0}));
        // Runs the builder on this node at once, unlike the flung pieces, which only store it.
        // Variants 3 to 5 are used here.
        Piece(type, i + 3)(piece);
    }
    droper.notActiveObjects = {&remains};
    droper.OnDestroyed.Wire(flung, &DestroyedObjectParts::PlaceParts);
}

// The place is a spot on the map: its second number is the world's z, not a height. The height
// comes from the ground when the breakable is built.
struct Standing {
    BreakableKind kind;
    Vec2 place;
    float heading = 0;
    int variant = 0;
};

// By hand, where people kept their stores. Never reorder: saved games match them by place in this list.
constexpr std::array standing{
    // The wreck on the start beach.
    Standing{BreakableKind::Barrel, {466, 85.4f}, 10},
    Standing{BreakableKind::Barrel, {476.6f, 80.4f}, 80, 1},
    Standing{BreakableKind::Barrel, {472.8f, 100.3f}, 140},
    // The ship.
    Standing{BreakableKind::Barrel, {846.5f, 317.5f}, 30, 1},
    Standing{BreakableKind::Barrel, {847.3f, 318.6f}, 100},
    Standing{BreakableKind::Barrel, {849.5f, 309}, 200, 1},
    Standing{BreakableKind::Barrel, {842, 303.5f}, 0},
    Standing{BreakableKind::Barrel, {838.5f, 313}, 250},
    // The goblin camp.
    Standing{BreakableKind::Barrel, {145, 554.5f}, 60},
    Standing{BreakableKind::Barrel, {157.5f, 565.5f}, 160},
    Standing{BreakableKind::Barrel, {151.5f, 571.5f}, 20, 1},
    Standing{BreakableKind::Vase, {137.5f, 561.5f}, 0, 2},
    // The mine's mouth.
    Standing{BreakableKind::Barrel, {419.3f, 585.5f}, 30, 1},
    Standing{BreakableKind::Barrel, {418.4f, 586.6f}, 90, 1},
    Standing{BreakableKind::Barrel, {427.9f, 587.9f}, 180},
    Standing{BreakableKind::Barrel, {411.5f, 562.5f}, 0},
    // The temple ruins.
    Standing{BreakableKind::Vase, {416, 774.8f}, 0},
    Standing{BreakableKind::Vase, {416.9f, 775.9f}, 60, 1},
    Standing{BreakableKind::Vase, {436.2f, 775}, 120, 2},
    Standing{BreakableKind::Vase, {441.5f, 784}, 0, 1},
    Standing{BreakableKind::Vase, {412, 785}, 200},
    Standing{BreakableKind::Vase, {437.5f, 797.5f}, 30, 2},
    Standing{BreakableKind::Vase, {447, 795}, 80},
    Standing{BreakableKind::Vase, {403, 774.5f}, 150, 1},
    Standing{BreakableKind::Vase, {374, 781}, 10},
    // Along the paths, by camps and ruins.
    Standing{BreakableKind::Barrel, {449.5f, 260.5f}, 40},
    Standing{BreakableKind::Barrel, {665.5f, 180.5f}, 120, 1},
    Standing{BreakableKind::Barrel, {454, 183.5f}, 200},
    Standing{BreakableKind::Barrel, {429.5f, 221}, 300},
    Standing{BreakableKind::Barrel, {415.5f, 563.5f}, 70, 1},
    Standing{BreakableKind::Vase, {801, 532}, 20},
    Standing{BreakableKind::Vase, {690, 763}, 100, 1},
    Standing{BreakableKind::Vase, {573, 775}, 0, 2},
    Standing{BreakableKind::Vase, {347.5f, 237.5f}, 90},
    Standing{BreakableKind::Barrel, {320.5f, 160.5f}, 10, 1},
};

} // namespace

// Position and heading are set in world space, so the parent's own place does not shift the
// result. The position is that of the foot, from which the hitbox and the child nodes are measured
// upwards.
Node& BuildBreakable(Node& parent, BreakableKind kind, int variant, Vec3 position, float heading) {
    const BreakableType& type = TypeOf(kind);
    Node& node = parent.AddChild(kind == BreakableKind::Barrel ? "Barrel" : "Vase");
    node.SetPosition(position);
    node.SetRotation(FromEuler({0, heading, 0}));
    node.layer = Layer::Default;

    auto& droper = node.Add<DestroyableItemsDroper>();
    auto& health = node.Add<EnemyHealth>();
    // Both values are set, so that it starts with full health.
    health.fullHealth = health.health = type.health;
    droper.enemyHealth = health;

    Node& whole = node.AddChild("Whole");
    auto& look = whole.Add<MeshRenderer>(MeshOf(type.whole, variant));
    look.blobRadius = type.radius * 1.3f;
    droper.activeObjects = {&whole};
    droper.renderers = {&look};
    // Only barrels are marked as world targets. This has to follow the line that fills
    // droper.renderers, since that list is handed over here. The last argument lies 0.6 above the
    // top, 1.5 for a barrel.
    if (kind == BreakableKind::Barrel)
        AddWorldTarget(whole, WorldTargetType::Barrel, droper.renderers, type.height + 0.6f);

    auto& hitbox = node.Add<BoxCollider>();
    // A square box around the round body. A barrel gets 0.64 by 0.9 by 0.64, and the centre at
    // half the height puts its underside at the foot.
    hitbox.size = {type.radius * 2, type.height, type.radius * 2};
    hitbox.center = {0, type.height / 2, 0};
    droper.hitboxCollider = hitbox;

    AddPieces(node, type, droper);
    auto& dust = node.Add<PartsSpawner>();
    dust.partsTemplate = DustCloud(type);
    // Longer than the dust's 1.4 and the chips' 0.9, so that both can play out before the cloud
    // goes.
    dust.partsLifetime = 2;
    droper.OnDestroyed.Wire(dust, &PartsSpawner::SpawnParts);

    Node& drop = node.AddChild("Drop");
    drop.SetLocalPosition({0, 0.2f, 0});
    auto& bag = drop.Add<PickupBagSpawner>();
    // The name comes from TypeOf and has to match a table in loot.json exactly.
    bag.randomLootSettings = *Tables::Instance().loot.Find(type.lootTable);
    bag.itemPickupTemplate = BuildPickupBag;
    droper.OnDestroyed.Wire(bag, &PickupBagSpawner::Spawn);

    auto& sounds = node.Add<BreakSounds>();
    sounds.type = &type;
    droper.OnTakeDamage.Wire(sounds, &BreakSounds::Crack);
    droper.OnDestroyed.Wire(sounds, &BreakSounds::Burst);
    return node;
}

void AddBreakables(Node& root, const HeightField& ground) {
    Regions<SpawnerSaver> regions(root, "Breakables");
    for (const Standing& one : standing) {
        // Sunk 0.03 below the ground height at its middle, so that the foot does not show a gap on
        // uneven ground.
        const Vec3 position{one.place.x, ground.HeightAt(one.place) - 0.03f, one.place.y};
        BuildBreakable(regions.For(position), one.kind, one.variant, position, one.heading);
    }
    // Comes last, once every breakable hangs under its region.
    regions.Activate();
}

} // namespace Tolvan
