// A pool of health: the player's, an enemy's or a building's.
#pragma once

#include "engine/core/event.h"

namespace Tolvan {

class IHealth {
public:
    Event<> OnChanged;
    // Health has reached 0 from above.
    Event<> OnDeath;

    virtual float Health() const = 0;
    virtual void SetHealth(float value) = 0;
    virtual float FullHealth() const = 0;
    virtual void SetFullHealth(float value) = 0;

    bool IsFull() const { return Health() == FullHealth(); }
    bool IsEmpty() const { return Health() == 0; }
    void ResetHealth() { SetHealth(FullHealth()); }

protected:
    ~IHealth() = default;
};

} // namespace Tolvan
