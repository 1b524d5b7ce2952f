// Where hits on the player arrive. It lies on the player's hit box.
#pragma once

#include "engine/audio/audio_clip.h"
#include "game/player/damage/damage_info.h"

namespace Tolvan {

class PlayerDamageable : public Component, public IDamageable {
public:
    AudioClip hitSound;

    void DoDamage(const DamageInfo& info) override;

    bool Invulnerability() const { return invulnerability; }
    // For so many seconds of game time.
    void SetInvulnerability(float time);

    bool Immunity() const { return immunity; }
    void SetImmunity(bool value) { immunity = value; }

    // The damage after armour. In both, the attacker is none if it has gone since it struck.
    Event<float, Target*> OnTakeDamage;
    Event<Target*> OnDeathFrom;

private:
    void Disabled() override;

    bool invulnerability = false;
    bool immunity = false;
};

} // namespace Tolvan
