// A rock or a tree that tools mine a unit at a time, and that fills up again a while after the last hit.
#pragma once

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/physics/collider.h"
#include "engine/render/particles.h"
#include "game/player/aim/outline_target.h"
#include "game/world/loot/random_loot_settings.h"
#include "game/world/spawners/spawner.h"
#include "kits/inventory/inventory.h"

#include <vector>

namespace Tolvan {

// The tool that mines a node. The numbers are saved.
enum class ToolType { Pickaxe = 0, Hatchet = 1 };

// Tells the quests what the player has mined.
class MiningResourcesModel final : public Component {
public:
    void ResourcesMined(const ItemDefinition& definition, int count) const {
        OnResourcesMined.Raise(definition, count);
    }

    Event<const ItemDefinition&, int> OnResourcesMined;
};

class MineableResources final : public Spawner, public IOutlineTarget, public Cloneable {
public:
    MineableResources() { respawnDelaySec = 60; }

    ToolType toolType = ToolType::Pickaxe;
    int startAmaunt = 0;
    // At or below this whole number of units, the node counts as spent and gives all that is left.
    int minLeftAmaunt = 0;
    const ItemDefinition* resourcesItemDefinition = nullptr;
    RandomLootSettings bonusLootSettings;
    std::vector<Ref<Node>> resourcesVisibleObjects;
    std::vector<Ref<Node>> emptyResourcesVisibleObjects;
    Ref<Collider> hitboxCollider;
    int outlineColor = 0;
    std::vector<Ref<MeshRenderer>> renderers;
    Event<> onToolUse;
    Event<> onDepleted;
    int mineExperice = 5;
    Ref<ParticleEmitter> hitParticles;

    ToolType GetToolType() const { return toolType; }
    float Amaunt() const { return amaunt; }
    void SetAmaunt(float value) { amaunt = value; }

    // One hit of a tool that takes `mineRate` units, at the point that it struck.
    void ToolUse(float mineRate, Vec3 position);

    int GetColor() const override { return outlineColor; }
    std::span<const Ref<MeshRenderer>> GetRenderers() override { return renderers; }

private:
    void Disabled() override;
    void Init() override;
    void Spawn() override;

    void UpdateVisuals();
    void GiveResources(int count);
    void PlayHitEffect(Vec3 position) const;

    float amaunt = 0;
    Ref<Inventory> playerInventory;
};

} // namespace Tolvan
