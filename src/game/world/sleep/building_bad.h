// Marks a placed piece as somewhere to sleep, and says how much of the player's health one night in it gives back.
#pragma once

#include "engine/core/component.h"

namespace Tolvan {

class BuildingBad final : public Component, public Cloneable {
public:
    // A share of the player's full health.
    float healthRestoreRate = 0;

    float HealthRestoreRate() const { return healthRestoreRate; }
};

} // namespace Tolvan
