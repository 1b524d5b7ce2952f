// A barrel or a vase: it breaks when its health runs out, tells the quests, and is whole again after a while. What it
// drops and how it bursts are its authored events.
#pragma once

#include "engine/physics/collider.h"
#include "game/player/aim/outline_target.h"
#include "game/player/damage/damage_info.h"
#include "game/world/enemies/enemy_health.h"
#include "game/world/spawners/spawner.h"

#include <vector>

namespace Tolvan {

class DestroyableItemsDroper;

// Tells the quests that a barrel or a vase was broken.
class DestroyableItemsDroperModel final : public Component {
public:
    void ItemsDroperDestroyed(DestroyableItemsDroper& droper) const { OnItemsDropperDestroyed.Raise(droper); }

    Event<DestroyableItemsDroper&> OnItemsDropperDestroyed;
};

class DestroyableItemsDroper final : public Spawner, public IDamageable, public IOutlineTarget, public Cloneable {
public:
    DestroyableItemsDroper() { respawnDelaySec = 60; }

    // Not saved: every spawn, and every start of the game, fills it.
    Ref<EnemyHealth> enemyHealth;
    std::vector<Ref<Node>> activeObjects;
    std::vector<Ref<Node>> notActiveObjects;
    Ref<Collider> hitboxCollider;
    int outlineColor = 0;
    std::vector<Ref<MeshRenderer>> renderers;
    Event<> OnTakeDamage;
    Event<> OnDestroyed;

    void DoDamage(const DamageInfo& damageInfo) override;

    int GetColor() const override { return outlineColor; }
    std::span<const Ref<MeshRenderer>> GetRenderers() override { return renderers; }

    bool IsWhole() const { return enemyHealth && enemyHealth->Health() > 0; }

private:
    void Disabled() override;
    void Init() override;
    void Spawn() override;

    void UpdateVisuals();
};

} // namespace Tolvan
