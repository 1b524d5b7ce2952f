// Keeps a placed piece out of sight and still while the player is away from the open world, or a scene is loading:
// the pieces live in the main scene, over every content scene, and must neither show in a dungeon nor fall there.
#pragma once

#include "engine/core/listener.h"
#include "engine/render/mesh_renderer.h"
#include "kits/building/piece_conditions.h"

namespace Tolvan {

class DeactivateBuildingWhileSceneLoading final : public Component, public Cloneable {
public:
    Ref<BuildingPiece> pieceBehaviour;
    std::vector<Ref<MeshRenderer>> renderers;

private:
    void Created() override;
    void Enabled() override;
    void Disabled() override;

    void UpdateBuildingActive();

    // Found when it is created: the first among the piece's conditions.
    Ref<PhysicsCondition> physicsCondition;
    Subscriptions subscriptions;
};

} // namespace Tolvan
