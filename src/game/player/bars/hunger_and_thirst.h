// Food and water run down with time, and health does once either has run out.
#pragma once

#include "game/framework/controllers/controller_base.h"

namespace Tolvan {

class HungerThirstDamageModel : public Component {
public:
    // Of full health, each time.
    float relativeHealthDamage = 0.05f;
    float damageTimeStep = 2;

    float RelativeHealthDamage() const { return relativeHealthDamage; }
    float DamageTimeStep() const { return damageTimeStep; }
};

class DrainController : public ControllerBase {
protected:
    // Counts this physics step. True, and counting from 0 again, once more than the period has passed.
    bool IsDue(float period);

private:
    // In steps, since a sum of their lengths would stray from the round number that it is compared with.
    int timer = 0;
};

class PlayerHungerController : public DrainController {
    void PhysicsStep() override;
};

class PlayerThirstController : public DrainController {
    void PhysicsStep() override;
};

class HungerThirstDamageController : public DrainController {
    void PhysicsStep() override;
};

} // namespace Tolvan
