// Answers the talent model's questions, and writes the talents' bonuses into the bars, the armour, the attacks, the
// falls and the character's abilities.
#pragma once

#include "engine/core/listener.h"
#include "game/framework/controllers/controller_base.h"
#include "game/player/talents/player_attributes_model.h"
#include "kits/character/character_locomotion.h"

namespace Tolvan {

class PlayerAttributesController final : public ControllerBase {
    void Enabled() override;
    void Disabled() override;

    static int GetAvailableFreePoints();
    static bool CanUpgradeAttribute(AttributeType type);

    Routine ApplyNextFrame();
    void ApplyAttributes();

    // Its abilities are looked up at each use, so that one added later is found.
    Ref<CharacterLocomotion> characterLocomotion;
    Subscriptions subscriptions;
};

} // namespace Tolvan
