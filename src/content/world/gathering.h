// What can be gathered on the island: trees that fall to the axe, rocks and ore that the pickaxe breaks, and berries,
// mushrooms, coconuts, stones, sticks, fibre, herbs and flint that are picked by hand. All of them grow back, and are
// saved by squares of the island.
#pragma once

#include "content/island/island.h"
#include "content/world/gathering_sounds.h"
#include "content/world/regions.h"
#include "engine/render/particles.h"
#include "game/world/spawners/spawner_savers.h"

#include <map>

namespace Tolvan {

struct PickupKind;

class Gathering {
public:
    Gathering(Node& root, const Island& landscape);

    // Whether a placement of this kind stands as a resource node rather than as scenery.
    static bool IsNode(PropKind kind);

    // The tree or rock that stands for a placement of a node's kind.
    Node& AddNode(const Placement& placement);

    // What grows by a placement, if anything. The placement's index decides, so that the island is always the same.
    void AddPickups(const Placement& placement, std::size_t index);

    // Once everything is in, so that each saver finds all of its spawners.
    void Activate();

    // How long each comes back after, in seconds.
    static constexpr float treeRegrowth = 240;
    static constexpr float rockRegrowth = 300;
    static constexpr float pickupRegrowth = 150;

private:
    Node& AddTree(Node& spot, const Placement& placement);
    Node& AddRock(Node& spot, const Placement& placement);
    void AddPickup(const PickupKind& kind, const Transform& place, int variant = 0);
    Vec3 OnGround(Vec3 near, Vec2 offset) const;
    const MeshPtr& PickupMesh(const PickupKind& kind, int variant);

    const Island& island;
    Regions<MineableResourcesSaver> nodes;
    Regions<SpawnerSaver> pickups;
    GatheringClips clips = GatheringSounds();
    Ref<ParticleEmitter> barkChips;
    Ref<ParticleEmitter> stoneChips;
    Ref<ParticleEmitter> dust;
    MeshPtr rubble;
    std::map<std::pair<const PickupKind*, int>, MeshPtr> pickupMeshes;
};

} // namespace Tolvan
