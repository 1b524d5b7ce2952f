/*
 * Holds the table that describes each kind of prop, and builds the shared data for one variant of
 * a kind. TypeOf uses a kind's number as an index into this table, so rows and enumerators must
 * keep the same order. The planting reads variants, nature and footprint from it, while the Prop
 * constructor runs the row's model to get the mesh, the obstacles and the flames. Nothing here
 * changes once it is built, which lets many placements use the same row and the same Prop.
 */
#include "content/island/props.h"

#include "content/dungeons/room_pieces.h"
#include "content/models/camps.h"
#include "content/models/plants.h"
#include "content/models/rocks.h"
#include "content/models/ruins.h"
#include "content/models/trees.h"
#include "content/models/wreckage.h"

#include <algorithm>

namespace Tolvan {
namespace {

using enum PropKind;
using enum PropType::Nature;

// The columns are kind, name, model, nature, variants, blobRadius and footprint. A variant is a
// number from 0 up to one less than the count, so Oak with its 3 is planted as 0, 1 or 2, and a
// new shape in a model is not scattered until the count here is raised. The footprint is for a
// scale of 1 and grows with the placement: an Oak of scale 1.4 claims a radius of 2 * 1.4 = 2.8.
// Changing either column for a scattered kind also changes what is planted around it.
constexpr auto types = std::to_array<PropType>({
    {Palm, "Palm", Model::Palm, Tree, 4, 1.6f, 1},
    {Oak, "Oak", Model::Oak, Tree, 3, 3.4f, 2},
    {Birch, "Birch", Model::Birch, Tree, 2, 2, 1},
    {Pine, "Pine", Model::Pine, Tree, 3, 2.8f, 1.5f},
    {JungleTree, "JungleTree", Model::JungleTree, Tree, 3, 4.2f, 2},
    {AmberTree, "AmberTree", Model::AmberTree, Tree, 3, 3.4f, 2},
    {BlossomTree, "BlossomTree", Model::BlossomTree, Tree, 3, 3, 2},
    {Willow, "Willow", Model::Willow, Tree, 2, 3.4f, 2},
    {DeadTree, "DeadTree", Model::DeadTree, Tree, 3, 1.4f, 1.5f},
    {Bamboo, "Bamboo", Model::Bamboo, Tree, 3, 1.3f, 0.5f},
    {Bush, "Bush", Model::Bush, Thing, 3, 1.5f, 1},
    {FloweringBush, "FloweringBush", Model::FloweringBush, Thing, 3, 1.5f, 1},
    {Fern, "Fern", Model::Fern, Thing, 2, 0.9f, 0.5f},
    {Plantain, "Plantain", Model::Plantain, Thing, 2, 1.2f, 0.5f},
    {Agave, "Agave", Model::Agave, Thing, 2, 0.8f, 0.5f},
    {Toadstool, "Toadstool", Model::Toadstool, Thing, 2, 0.6f, 0.5f},
    {Boulder, "Boulder", Model::Boulder, Rock, 4, 1.4f, 1.2f},
    {MossyBoulder, "MossyBoulder", Model::MossyBoulder, Rock, 3, 1.4f, 1.2f},
    {Crag, "Crag", Model::Crag, Rock, 4, 0, 4.5f},
    {RockArch, "RockArch", Model::RockArch, Rock, 2, 0, 3},
    {OreSeam, "OreSeam", Model::OreSeam, Rock, 3, 1.7f, 1.5f},
    {Waterfall, "Waterfall", Model::Waterfall, Rock, 1, 0, 9},
    {FallenLog, "FallenLog", Model::FallenLog, Thing, 2, 0, 2.4f},
    {Stump, "Stump", Model::Stump, Thing, 2, 0.9f, 0.8f},
    {Driftwood, "Driftwood", Model::Driftwood, Thing, 3, 0, 1.5f},
    {GreatTree, "GreatTree", Model::GreatTree, Thing, 1, 15, 10},
    {StandingStone, "StandingStone", Model::StandingStone, Thing, 3, 1.4f, 1.5f},
    {Dolmen, "Dolmen", Model::Dolmen, Thing, 1, 2.6f, 3},
    {ShipStern, "ShipStern", Model::ShipStern, Thing, 1, 0, 20},
    {ShipBow, "ShipBow", Model::ShipBow, Thing, 1, 0, 18},
    {Anchor, "Anchor", Model::Anchor, Thing, 1, 1, 2},
    {Rowboat, "Rowboat", Model::Rowboat, Thing, 1, 1.7f, 3},
    {Crate, "Crate", Model::Crate, Thing, 3, 0.85f, 1},
    {Flotsam, "Flotsam", Model::Flotsam, Thing, 3, 0, 1},
    {TornSail, "TornSail", Model::TornSail, Thing, 1, 0.6f, 3.5f},
    {WhaleBones, "WhaleBones", Model::WhaleBones, Thing, 1, 0, 9},
    {LeanTo, "LeanTo", Model::LeanTo, Thing, 1, 2.2f, 3.5f},
    {SignalPole, "SignalPole", Model::SignalPole, Thing, 1, 1.2f, 2.5f},
    {Jetty, "Jetty", Model::Jetty, Thing, 1, 0, 2},
    {GoblinHut, "GoblinHut", Model::GoblinHut, Thing, 2, 4, 5},
    {Watchtower, "Watchtower", Model::Watchtower, Thing, 1, 3, 4},
    {Stakes, "Stakes", Model::Stakes, Thing, 3, 0, 2.5f},
    {Totem, "Totem", Model::Totem, Thing, 2, 0.9f, 1.5f},
    {Torch, "Torch", Model::Torch, Thing, 1, 0.3f, 1},
    {Campfire, "Campfire", Model::Campfire, Thing, 2, 0, 3},
    {Tent, "Tent", Model::Tent, Thing, 1, 2.2f, 3.5f},
    {Signpost, "Signpost", Model::Signpost, Thing, 2, 0.5f, 1.5f},
    {Cairn, "Cairn", Model::Cairn, Thing, 2, 0.9f, 1.5f},
    {MineMouth, "MineMouth", Model::MineMouth, Thing, 1, 0, 10},
    {Rails, "Rails", Model::Rails, Thing, 1, 0, 2},
    {MineCart, "MineCart", Model::MineCart, Thing, 1, 1.2f, 1.5f},
    {Hoist, "Hoist", Model::Hoist, Thing, 1, 2.5f, 4},
    {LampPost, "LampPost", Model::LampPost, Thing, 1, 0.4f, 1},
    {Timbers, "Timbers", Model::Timbers, Thing, 1, 1.6f, 2.5f},
    {Temple, "Temple", Model::Temple, Thing, 1, 0, 8},
    {Column, "Column", Model::Column, Thing, 4, 1.4f, 1.5f},
    {FallenColumn, "FallenColumn", Model::FallenColumn, Thing, 2, 0, 2.5f},
    {Archway, "Archway", Model::Archway, Thing, 1, 0, 6},
    {RuinedWall, "RuinedWall", Model::RuinedWall, Thing, 3, 0, 4},
    {Guardian, "Guardian", Model::Guardian, Thing, 1, 2, 2.5f},
    {StoneHead, "StoneHead", Model::StoneHead, Thing, 1, 2.2f, 4},
    {Brazier, "Brazier", Model::Brazier, Thing, 1, 0.8f, 1},
    {Paving, "Paving", Model::Paving, Thing, 3, 0, 4},
    {Tower, "Tower", Model::Tower, Thing, 1, 8, 9},
    {RopeBridge, "RopeBridge", Model::RopeBridge, Thing, 1, 0, 4},
    {Gatehouse, "Gatehouse", Model::Gatehouse, Thing, 1, 0, 9},
    {Rubble, "Rubble", Model::Rubble, Thing, 1, 0, 3},
    {CaveWall, "CaveWall", Model::CaveWall, Thing, 3, 0, 0},
    {CaveFloor, "CaveFloor", Model::CaveFloor, Thing, 2, 0, 0},
    {CaveCeiling, "CaveCeiling", Model::CaveCeiling, Thing, 2, 0, 0},
    {MineSupport, "MineSupport", Model::MineSupport, Thing, 1, 0, 0},
    {TempleWall, "TempleWall", Model::TempleWall, Thing, 3, 0, 0},
    {TempleFloor, "TempleFloor", Model::TempleFloor, Thing, 2, 0, 0},
    {TempleCeiling, "TempleCeiling", Model::TempleCeiling, Thing, 1, 0, 0},
    {HullWall, "HullWall", Model::HullWall, Thing, 3, 0, 0},
    {DeckFloor, "DeckFloor", Model::DeckFloor, Thing, 2, 0, 0},
    {HullCeiling, "HullCeiling", Model::HullCeiling, Thing, 1, 0, 0},
    {LeverBase, "LeverBase", Model::LeverBase, Thing, 1, 0.6f, 0},
    {LeverHandle, "LeverHandle", Model::LeverHandle, Thing, 1, 0, 0},
    {PressurePlate, "PressurePlate", Model::PressurePlate, Thing, 1, 0, 0},
    {Gong, "Gong", Model::Gong, Thing, 1, 1, 0},
    {Portcullis, "Portcullis", Model::Portcullis, Thing, 3, 0, 0},
    {GlowGrowth, "GlowGrowth", Model::GlowGrowth, Thing, 3, 0.4f, 0},
    {Bones, "Bones", Model::Bones, Thing, 3, 0.5f, 0},
    {Portal, "Portal", Model::Portal, Thing, 1, 1.5f, 0},
});

// Stops the build when rows are out of order or one is left out. Without the Birch row, for
// instance, the table would be one shorter, and the number of Portal would no longer be the last
// index. It looks at the rows alone, so a kind appended to PropKind has to bring its row with it.
static_assert(std::ranges::is_sorted(types, {}, &PropType::kind) &&
              types.back().kind == static_cast<PropKind>(types.size() - 1));

} // namespace

// The table is a constant that lives as long as the program, so the span and the references from
// TypeOf can be kept.
std::span<const PropType> PropTypes() {
    return types;
}

// The mesh comes from MeshOf, and the body then runs the model for the same variant, so that
// obstacles and flames belong to the shape that is drawn. The variant has to be below
// type.variants.
Prop::Prop(const PropType& type, int variant) : mesh(MeshOf(type.model, variant)) {
    Shape full = type.model(variant, Form());
    // Needs the mesh, which is ready because it is initialized before the body runs. For trees and
    // things solidFaces stays empty, and AddProp then adds no MeshCollider.
    if (type.nature == Rock) solidFaces = MakeCollisionMesh(*mesh);
    // The shape is local and dropped at the end, so its lists are moved out of it rather than
    // copied.
    obstacles = std::move(full.obstacles);
    flames = std::move(full.flames);
}

} // namespace Tolvan
