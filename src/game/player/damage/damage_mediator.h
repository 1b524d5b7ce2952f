// One hit box of an enemy. It passes hits on to the enemy, and is outlined as the whole enemy.
#pragma once

#include "engine/physics/collider.h"
#include "game/player/aim/outline_target.h"
#include "game/player/damage/damage_info.h"

namespace Tolvan {

class DamageMediator : public Component, public IDamageable, public IOutlineTarget {
public:
    Ref<Collider> hitBoxCollider;

    void DoDamage(const DamageInfo& info) override { OnTakeDamage.Raise(info); }

    int GetColor() const override { return outlineTarget ? outlineTarget->GetColor() : 1; }
    std::span<const Ref<MeshRenderer>> GetRenderers() override {
        return outlineTarget ? outlineTarget->GetRenderers() : std::span<const Ref<MeshRenderer>>{};
    }

    void SetColliderEnabled(bool value) const { hitBoxCollider->SetEnabled(value); }
    void SetOutlineTarget(IOutlineTarget* target) { outlineTarget = target; }

    Event<const DamageInfo&> OnTakeDamage;

private:
    void Disabled() override { OnDeactivate.Raise(*this); }

    Ref<IOutlineTarget> outlineTarget;
};

} // namespace Tolvan
