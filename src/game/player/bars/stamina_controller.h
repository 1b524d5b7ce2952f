// Switches running on and off with its button, spends stamina on it, and lets stamina come back.
#pragma once

#include "game/framework/controllers/controller_base.h"
#include "kits/character/character_locomotion.h"

namespace Tolvan {

class StaminaController : public ControllerBase {
public:
    std::string runButtonName = "Run";

private:
    void Enabled() override;
    void Frame() override;
    void Disabled() override { subscriptions.Clear(); }

    Ref<PlayerInput> playerInput;
    Ref<CharacterLocomotion> characterLocomotion;
    bool movingLastFrame = false;
    Subscriptions subscriptions;
};

} // namespace Tolvan
