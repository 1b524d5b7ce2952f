// The things that the player can place: building pieces on a grid of 3 m cells and storeys of 3 m, and the fires,
// machines, chest, beds and garden bed that stand on the ground. Each is a template with its look, its colliders,
// its sockets, its saved health and position, and what it drops when it goes.
#pragma once

#include "engine/core/node.h"
#include "game/world/objects/world_objects.h"

#include <string>
#include <vector>

namespace Tolvan {

struct PlaceableKind {
    WorldObjectID id;
    // The name of the piece, which the item's "BuildingPieceName" gives, and of the item and its recipe.
    std::string name;
    Template recipe;
};

// One of each kind that the player can place; the pickup bag is not among them. Meshes are made once, here.
std::vector<PlaceableKind> PlaceableKinds();

namespace Building {
inline constexpr float cell = 3;
inline constexpr float storey = 3;
// Above the ground it stands on; the rest of it is sunk in, for uneven ground.
inline constexpr float foundationTop = 0.4f;
} // namespace Building

} // namespace Tolvan
