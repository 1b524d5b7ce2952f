// Where every hit on an enemy arrives, from its hit boxes or directly: armour, health, the sound of the hit, and the
// news of the hurt and the kill. Its hit boxes together give at most one hit a physics step, however many a swing or
// an arrow touches.
#pragma once

#include "engine/render/mesh_renderer.h"
#include "game/player/aim/outline_target.h"
#include "game/player/damage/damage_mediator.h"
#include "game/world/enemies/enemy_health.h"
#include "game/world/enemies/enemy_sound.h"

#include <vector>

namespace Tolvan {

class EnemyDamageable final : public Component, public IDamageable, public IOutlineTarget, public Cloneable {
public:
    Ref<EnemyHealth> enemyHealth;
    Ref<Target> enemyTarget;
    float armor = 0;
    int outlineColor = 1;
    std::vector<Ref<MeshRenderer>> renderers;

    float Armor() const { return armor; }
    void SetArmor(float value) { armor = value; }

    // Not limited to one a physics step: only the hit boxes are.
    void DoDamage(const DamageInfo& damageInfo) override;

    int GetColor() const override { return outlineColor; }
    std::span<const Ref<MeshRenderer>> GetRenderers() override { return renderers; }

    // For the template's events: no code calls it.
    void SetMediatorsActive(bool value) const;

    // The damage after armour, and the attacker if it is still there. Also on the killing blow.
    Event<float, Target*> OnTakeDamage;
    // The killer, if it is still there.
    Event<Target*> OnDeathFrom;

private:
    void Created() override;
    void Enabled() override;
    void PhysicsStep() override { damageTaken = false; }
    void Disabled() override;

    void HitBoxTookDamage(const DamageInfo& damageInfo);

    std::vector<Ref<DamageMediator>> damageMediators;
    Ref<EnemySound> enemySound;
    Subscriptions hitBoxes;
    bool damageTaken = false;
};

} // namespace Tolvan
