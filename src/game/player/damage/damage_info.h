// One hit, and whatever can take one.
#pragma once

#include "game/world/targets/target.h"

namespace Tolvan {

struct DamageInfo {
    // Before armour.
    float damage = 0;
    Ref<Target> fromTarget;
    bool ignorArmor = false;
};

class IDamageable {
public:
    virtual void DoDamage(const DamageInfo& info) = 0;

protected:
    ~IDamageable() = default;
};

} // namespace Tolvan
