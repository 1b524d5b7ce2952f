// Draws the outlines that are asked for: it switches the outline on the renderers of each target, and off again when
// the target is taken back or disabled.
#pragma once

#include "game/framework/controllers/controller_base.h"
#include "game/player/aim/outline_target.h"

#include <vector>

namespace Tolvan {

class OutlineController : public ControllerBase {
private:
    void Enabled() override;
    void Disabled() override;

    void AddOutline(IOutlineTarget& target);
    void RemoveOutline(IOutlineTarget& target);
    auto Find(const IOutlineTarget& target) -> std::vector<IOutlineTarget*>::iterator;

    Subscriptions subscriptions;
    // Few at a time. A target leaves when it is disabled, before it can be freed.
    std::vector<IOutlineTarget*> activeOutlineTargets;
};

} // namespace Tolvan
