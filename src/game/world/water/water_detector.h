// Tells whether its node stands on water, how deep that is, and whether it is deep enough to swim in.
#pragma once

#include "engine/core/event.h"
#include "engine/core/layer_mask.h"
#include "engine/core/node.h"

#include <optional>

namespace Tolvan {

class WaterDetector : public Component {
public:
    LayerMask waterLayerMask;
    LayerMask groundLayerMask;
    float swimDepth = 0.5f;
    float raycastStartOffsetUP = 0.3f;
    float waterRaycastLenght = 0.5f;

    float SwimDepth() const { return swimDepth; }
    bool IsInWater() const { return isInWater; }
    bool IsSwim() const { return isSwim; }
    float CurrentDepth() const { return currentDepth; }

    Event<> OnIsInWaterChanged;
    Event<> OnIsSwimChanged;
    Event<> OnCurrentDepthChanged;

private:
    void PhysicsStep() override;
    void Disabled() override { LeaveWater(); }

    std::optional<float> MeasureDepth() const;
    void UpdateState();
    void LeaveWater();

    bool isInWater = false;
    bool isSwim = false;
    float currentDepth = 0;
    bool isNeedUpdateRaycast = false;
};

} // namespace Tolvan
