// The player's locomotion, and the places of its abilities.
#pragma once

#include "game/framework/models_holder.h"
#include "kits/character/character_locomotion.h"

namespace Tolvan {

namespace AbilityIndex {
inline constexpr int Jump = 0;
inline constexpr int Run = 3;
inline constexpr int Swim = 6;
inline constexpr int Fast = 7;
inline constexpr int Overload = 8;
} // namespace AbilityIndex

// The take-off speeds without and with the acrobatics talent.
class PlayerJumpModel : public Component {
public:
    float normalJumpForce = 0;
    float increasedJumpForce = 0;
};

inline CharacterLocomotion& PlayerLocomotion() {
    return *Models().playerGO->Get<CharacterLocomotion>();
}

// Starts or stops the player's speed change at that index, if there is one.
inline void SetSpeedChange(int index, bool active) {
    CharacterLocomotion& locomotion = PlayerLocomotion();
    if (auto* ability = locomotion.GetAbility<SpeedChange>(index)) locomotion.SetAbilityActive(*ability, active);
}

} // namespace Tolvan
