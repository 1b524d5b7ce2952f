// Uncovers the map around the player every few seconds of game time, only in the open world.
#pragma once

#include "game/framework/controllers/controller_base.h"

namespace Tolvan {

class MapController final : public ControllerBase {
private:
    void Enabled() override;
    void Frame() override;

    Ref<Node> playerTransform;
    float lastCheckTime = 0;
};

} // namespace Tolvan
