// What a character can do besides walking. Its locomotion holds them, and starts and stops them.
#pragma once

#include "engine/core/object.h"

namespace Tolvan {

class Ability : public Object {
public:
    bool IsActive() const { return active; }

private:
    friend class CharacterLocomotion;

    bool active = false;
};

// The jump button starts it too. It is active from then until the top of the jump.
class JumpAbility final : public Ability {
public:
    // The speed at take-off, in metres a second.
    float force = 6.6f;
};

// Those that are active multiply together.
class SpeedChange final : public Ability {
public:
    float multiplier = 1;
};

} // namespace Tolvan
