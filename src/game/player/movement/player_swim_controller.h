// The player's feet stay on the surface of water. This sinks the view and the hit box into it, and slows the swimmer.
#pragma once

#include "game/framework/controllers/controller_base.h"
#include "game/world/targets/target.h"
#include "kits/character/first_person_view.h"

namespace Tolvan {

class PlayerSwimController : public ControllerBase {
public:
    float offsetChangeSpeed = 10;

private:
    void Enabled() override;
    void Frame() override;
    void Disabled() override;

    FirstPersonView* FindView();
    void UpdateOffsets();
    void UpdateSpeed() const;

    Ref<FirstPersonView> firstPersonView;
    Vec3 originalLookOffset{0};
    Ref<Node> hitBox;
    Ref<TargetPlayer> targetPlayer;
    float offsetY = 0;
    Subscriptions subscriptions;
};

} // namespace Tolvan
