// The health of an enemy, and of what breaks like one: a barrel, a vase. It is not saved: every spawn fills it.
#pragma once

#include "engine/core/component.h"
#include "game/player/bars/health.h"

namespace Tolvan {

class EnemyHealth final : public Component, public IHealth, public Cloneable {
public:
    float fullHealth = 100;
    float health = 100;
    // Authored: what the template does when it dies, and when a spawn brings it back.
    Event<> onDeathEvent;
    Event<> onResurectEvent;

    float Health() const override { return health; }
    // Clamped to [0, full]. The same value again raises nothing.
    void SetHealth(float value) override;
    float FullHealth() const override { return fullHealth; }
    void SetFullHealth(float value) override { fullHealth = value; }
};

} // namespace Tolvan
