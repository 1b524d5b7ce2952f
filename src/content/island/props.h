// Everything that stands on the island: the kinds, their meshes, and where each one is put.
#pragma once

#include "content/shapes/shape.h"
#include "engine/physics/mesh_collider.h"

#include <string_view>

namespace Tolvan {

// Each is named after its model.
enum class PropKind : std::uint8_t {
    Palm,
    Oak,
    Birch,
    Pine,
    JungleTree,
    AmberTree,
    BlossomTree,
    Willow,
    DeadTree,
    Bamboo,
    Bush,
    FloweringBush,
    Fern,
    Plantain,
    Agave,
    Toadstool,
    Boulder,
    MossyBoulder,
    Crag,
    RockArch,
    OreSeam,
    Waterfall,
    FallenLog,
    Stump,
    Driftwood,
    GreatTree,
    StandingStone,
    Dolmen,
    ShipStern,
    ShipBow,
    Anchor,
    Rowboat,
    Crate,
    Flotsam,
    TornSail,
    WhaleBones,
    LeanTo,
    SignalPole,
    Jetty,
    GoblinHut,
    Watchtower,
    Stakes,
    Totem,
    Torch,
    Campfire,
    Tent,
    Signpost,
    Cairn,
    MineMouth,
    Rails,
    MineCart,
    Hoist,
    LampPost,
    Timbers,
    Temple,
    Column,
    FallenColumn,
    Archway,
    RuinedWall,
    Guardian,
    StoneHead,
    Brazier,
    Paving,
    Tower,
    RopeBridge,
    Gatehouse,
    Rubble,
    // Below ground, in the dungeons.
    CaveWall,
    CaveFloor,
    CaveCeiling,
    MineSupport,
    TempleWall,
    TempleFloor,
    TempleCeiling,
    HullWall,
    DeckFloor,
    HullCeiling,
    LeverBase,
    LeverHandle,
    PressurePlate,
    Gong,
    Portcullis,
    GlowGrowth,
    Bones,
    Portal,
};

struct PropType {
    // A tree's detail follows the terrain's quality, and a rock is as solid as it looks.
    enum Nature { Tree, Rock, Thing };

    PropKind kind;
    std::string_view name;
    Recipe model;
    Nature nature;
    int variants;
    float blobRadius;
    // Nothing else is scattered within this radius.
    float footprint;
};

// In the order of the kinds.
std::span<const PropType> PropTypes();

inline const PropType& TypeOf(PropKind kind) {
    return PropTypes()[static_cast<std::size_t>(kind)];
}

// One variant of a kind, ready to be shared by all that are placed.
struct Prop {
    Prop(const PropType& type, int variant);

    MeshPtr mesh;
    CollisionMeshPtr solidFaces;
    std::vector<Obstacle> obstacles;
    std::vector<Flame> flames;
};

struct Placement {
    PropKind kind;
    int variant = 0;
    Transform transform;
    Color tint = Colors::white;
};

} // namespace Tolvan
