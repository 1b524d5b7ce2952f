// Applies the experience that the player gains, a level at a time, and takes the share that a restart costs.
#pragma once

#include "engine/core/listener.h"
#include "game/framework/controllers/controller_base.h"

namespace Tolvan {

class LevelingController final : public ControllerBase {
    void Enabled() override;
    void Disabled() override { subscriptions.Clear(); }

    static void AddExperience(int amount);
    static void TakeDeathPenalty();

    Subscriptions subscriptions;
};

} // namespace Tolvan
