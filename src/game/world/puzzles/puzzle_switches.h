// The parts of a dungeon's puzzles: levers and plates that the player turns or strikes, the doors and bridges that
// they move, and the rules that turn levers back when they were used too slowly or in the wrong order.
#pragma once

#include "engine/audio/audio_source.h"
#include "engine/core/event.h"
#include "engine/core/listener.h"
#include "engine/core/routine.h"
#include "game/player/damage/damage_info.h"
#include "kits/saving/record_saver.h"
#include "kits/tween/tween.h"

#include <vector>

namespace Tolvan {

// What moves or turns between two poses: a lever's handle, a gate, a sliding slab.
class PuzzleMovingObject : public Component {
public:
    bool isOn = false;
    Ref<Node> movingObject;
    float animationDuration = 0.5f;
    bool playMovingAnimation = false;
    Vec3 onPosition{0};
    Vec3 offPosition{0};
    bool playRotationAnimation = false;
    // Local Euler angles, in degrees.
    Vec3 onRotation{0};
    Vec3 offRotation{0};
    // Then the clip sounds for as long as the motion lasts.
    bool loopSound = false;
    Ref<AudioSource> audioSource;
    AudioClip switchSound;

    bool IsOn() const { return isOn; }
    void SetIsOn(bool value);
    // For a loaded state, which should be seen as it is rather than as it came to be.
    void SeIsOnWithoutAnimation(bool value);

    void PlayMoveAnimation();
    void PlayMoveSound() const;
    void StopSound() const;

private:
    void StopTweens() const;

    TweenHandle moving;
    TweenHandle turning;
};

struct PuzzleSwitchData {
    bool isOn = false;
    bool switchUsed = false;

    void Fields(auto& field) {
        field("isOn", isOn);
        field("switchUsed", switchUsed);
    }
};

// Two saved states, changed by the switch cursor or a blow.
class PuzzleSwitch : public AlwaysAppliedSaver<PuzzleSwitchData> {
public:
    // After its first use it never moves again.
    bool useOnce = false;
    Ref<PuzzleMovingObject> puzzleMovingObject;

    bool IsOn() const { return data.isOn; }
    void SetIsOn(bool value);
    bool SwitchUsed() const { return data.switchUsed; }

    void Switch();

    Event<> OnIsOnChanged;

private:
    // Shown as it is, and told to nobody, so that what it drives does not think it was just moved.
    void ApplyRecord() override;
};

// Throws its switch at any blow, whatever its strength.
class DamageablePuzzleSwitch : public Component, public IDamageable {
public:
    Ref<PuzzleSwitch> puzzleSwitch;

    void DoDamage(const DamageInfo& info) override;
};

// Opens when its switches stand as it asks, and closes when they no longer do.
class PuzzleMovingMechanism : public AlwaysAppliedSaver<PuzzleSwitchData> {
public:
    // Then it changes once, and after that ignores its switches.
    bool useOnce = false;
    std::vector<Ref<PuzzleSwitch>> puzzleSwitches;
    // The state that each switch must be in, in the same order.
    std::vector<bool> onSwitchValues;
    Ref<PuzzleMovingObject> puzzleMovingObject;

    bool IsOn() const { return data.isOn; }
    void SetIsOn(bool value);

    void CheckMechanismState();

    Event<> OnIsOnChanged;

private:
    void AfterEnabled() override;
    void AfterDisabled() override { subscriptions.Clear(); }
    void ApplyRecord() override;

    Subscriptions subscriptions;
};

// Levers that must be thrown from the first in order: one thrown with a gap before it throws back all that are on.
class PuzzleSwitchesSequenceReseter : public Component {
public:
    std::vector<Ref<PuzzleSwitch>> switches;
    float resetTimeDelay = 0.5f;

private:
    void Enabled() override;
    void Disabled() override { subscriptions.Clear(); }

    void OnIsOnChanged();
    Routine ResetSwitches();

    RoutineHandle reset;
    Subscriptions subscriptions;
};

// Throws its switch back to a state some time after its last change: a plate that rises once it is let go.
class PuzzleSwitchTimeReseter : public Component {
public:
    Ref<PuzzleSwitch> puzzleSwitch;
    float resetTime = 2;
    bool resetToValue = false;

private:
    void Enabled() override;
    void Disabled() override { subscriptions.Clear(); }

    void OnIsOnChanged();
    Routine ResetSwitch();

    RoutineHandle reset;
    Subscriptions subscriptions;
};

} // namespace Tolvan
