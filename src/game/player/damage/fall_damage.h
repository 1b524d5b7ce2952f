// A long fall hurts, unless it ends in water that is deep enough.
#pragma once

#include "engine/core/layer_mask.h"
#include "game/framework/controllers/controller_base.h"
#include "game/player/damage/player_damageable.h"

#include <optional>

namespace Tolvan {

class PlayerFallDamageModel : public Component {
public:
    // In metres of fall: up to the least it is harmless, and at the most it takes full health.
    float minNormalDamageHeight = 0;
    float minIncreasedDamageHeight = 0;
    float maxNormalDamageHeight = 0;
    float maxIncreasedDamageHeight = 0;
    float waterNoDamageDepth = 0.7f;
    LayerMask waterLayerMask;
    LayerMask groundLayerMask;

    bool IncreasedDamageHeightOn() const { return increased; }
    void SetIncreasedDamageHeightOn(bool value) { increased = value; }

    float MinDamageHeight() const { return increased ? minIncreasedDamageHeight : minNormalDamageHeight; }
    float MaxDamageHeight() const { return increased ? maxIncreasedDamageHeight : maxNormalDamageHeight; }

    // Of the water that someone has landed on. None on dry ground, even where the sea runs on beneath it.
    std::optional<float> WaterDepthUnder(Vec3 feet) const;

private:
    bool increased = false;
};

class FallDamageController : public ControllerBase {
    void Enabled() override;
    void Disabled() override { subscriptions.Clear(); }

    void Land(float height) const;

    Ref<PlayerDamageable> playerDamageable;
    Ref<Target> playerTarget;
    Subscriptions subscriptions;
};

} // namespace Tolvan
