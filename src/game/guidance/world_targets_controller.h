// Points out the nearest world target of the kind that was asked for, with a pointer and an outline, and looks again
// every second of game time and whenever targets come or go.
#pragma once

#include "game/framework/controllers/controller_base.h"
#include "game/guidance/world_targets.h"

namespace Tolvan {

class WorldTargetsController final : public ControllerBase {
public:
    static constexpr float updateInterval = 1;

    WorldTargetType TypeToShow() const { return typeToShow; }
    WorldTarget* CurrentTarget() const { return currentTarget.Get(); }

private:
    void Enabled() override;
    void Disabled() override;
    void Frame() override;

    void ShowTarget(WorldTargetType type);
    void TargetsChanged();
    void HideTarget();
    void Pick(WorldTargetType type);
    void SetCurrentTarget(WorldTarget* target);

    WorldTargetType typeToShow = WorldTargetType::None;
    Ref<WorldTarget> currentTarget;
    int pointerId = -1;
    float lastUpdateTime = 0;
    Ref<Node> player;
    Subscriptions subscriptions;
};

} // namespace Tolvan
