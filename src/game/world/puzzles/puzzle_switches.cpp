/*
 * Carries a change from a switch to what it moves and to those who listen. Switches and mechanisms
 * store the new state in their record, raise their event and then set their moving object, which
 * starts its tweens and sound. Mechanisms and reseters listen to the switches: the first set their
 * own state, the others throw switches back after a delay, which raises the same events again.
 * Loaded records go straight to the pose.
 */
#include "game/world/puzzles/puzzle_switches.h"

#include "engine/core/log.h"

namespace Tolvan {

void PuzzleMovingObject::SetIsOn(bool value) {
    if (isOn == value) return;
    isOn = value;
    PlayMoveAnimation();
    PlayMoveSound();
}

void PuzzleMovingObject::SeIsOnWithoutAnimation(bool value) {
    isOn = value;
    // A tween still running would pull the node away from the pose set below.
    StopTweens();
    if (!movingObject) return;
    if (playMovingAnimation) movingObject->SetLocalPosition(isOn ? onPosition : offPosition);
    if (playRotationAnimation) movingObject->SetLocalRotation(FromEuler(isOn ? onRotation : offRotation));
}

void PuzzleMovingObject::PlayMoveAnimation() {
    StopTweens();
    if (!movingObject) return;
    if (playMovingAnimation)
        moving = StartTween(*this)
                     .To(*movingObject, localPosition, isOn ? onPosition : offPosition, animationDuration, Ease::Linear)
                     .Call([this] { StopSound(); });
    if (playRotationAnimation)
        turning = StartTween(*this).To(*movingObject, localRotation, FromEuler(isOn ? onRotation : offRotation),
                                       animationDuration, Ease::Linear);
}

void PuzzleMovingObject::PlayMoveSound() const {
    if (!audioSource || !switchSound) return;
    audioSource->Stop();
    if (!loopSound) {
        audioSource->PlayOneShot(switchSound);
        return;
    }
    audioSource->clip = switchSound;
    audioSource->loop = true;
    audioSource->Play();
}

void PuzzleMovingObject::StopSound() const {
    if (audioSource) audioSource->Stop();
}

void PuzzleMovingObject::StopTweens() const {
    moving.Stop();
    turning.Stop();
}

void PuzzleSwitch::SetIsOn(bool value) {
    if (data.isOn == value) return;
    data.isOn = value;
    // Raised after the state is stored, so that listeners who ask IsOn() get the new value.
    OnIsOnChanged.Raise();
    if (puzzleMovingObject) puzzleMovingObject->SetIsOn(value);
}

void PuzzleSwitch::Switch() {
    // Only this path heeds useOnce; a direct call to SetIsOn still changes a used switch.
    if (useOnce && data.switchUsed) return;
    SetIsOn(!data.isOn);
    data.switchUsed = true;
}

void PuzzleSwitch::ApplyRecord() {
    if (puzzleMovingObject) puzzleMovingObject->SeIsOnWithoutAnimation(data.isOn);
}

void DamageablePuzzleSwitch::DoDamage(const DamageInfo& /*info*/) {
    if (puzzleSwitch) puzzleSwitch->Switch();
}

void PuzzleMovingMechanism::SetIsOn(bool value) {
    if (data.isOn == value) return;
    data.isOn = value;
    OnIsOnChanged.Raise();
    if (puzzleMovingObject) puzzleMovingObject->SetIsOn(value);
}

void PuzzleMovingMechanism::CheckMechanismState() {
    if (useOnce && data.switchUsed) return;
    // The two lists are read by the same index below, so unequal lengths leave the mechanism as it
    // is.
    if (puzzleSwitches.size() != onSwitchValues.size()) {
        Log::Error("Error: switches count and switches values count do not match");
        return;
    }
    // If {true, false} is asked for, on and off match; turning the second on fails at index 1 and
    // ends the loop. A missing switch fails even where false is asked for.
    bool matched = true;
    for (std::size_t index = 0; index < puzzleSwitches.size() && matched; ++index)
        matched = puzzleSwitches[index] && puzzleSwitches[index]->IsOn() == onSwitchValues[index];
    // A switch change that leaves the outcome the same is not a use, so a useOnce mechanism is
    // spent only when it really changes.
    if (matched == data.isOn) return;
    SetIsOn(matched);
    data.switchUsed = true;
}

void PuzzleMovingMechanism::AfterEnabled() {
    for (const Ref<PuzzleSwitch>& puzzleSwitch : puzzleSwitches)
        if (puzzleSwitch)
            subscriptions.Add(puzzleSwitch->OnIsOnChanged, this, &PuzzleMovingMechanism::CheckMechanismState);
}

void PuzzleMovingMechanism::ApplyRecord() {
    if (puzzleMovingObject) puzzleMovingObject->SeIsOnWithoutAnimation(data.isOn);
}

void PuzzleSwitchesSequenceReseter::Enabled() {
    for (const Ref<PuzzleSwitch>& puzzleSwitch : switches)
        if (puzzleSwitch)
            subscriptions.Add(puzzleSwitch->OnIsOnChanged, this, &PuzzleSwitchesSequenceReseter::OnIsOnChanged);
}

void PuzzleSwitchesSequenceReseter::OnIsOnChanged() {
    // Starts as true so that the first switch may be on by itself. On, on, off is in order; on,
    // off, on has a gap before the third and starts the reset. A missing switch counts as off.
    bool previousIsOn = true;
    for (const Ref<PuzzleSwitch>& puzzleSwitch : switches) {
        const bool isOn = puzzleSwitch && puzzleSwitch->IsOn();
        if (isOn && !previousIsOn) {
            reset.Stop();
            reset = StartRoutine(ResetSwitches());
            return;
        }
        previousIsOn = isOn;
    }
}

Routine PuzzleSwitchesSequenceReseter::ResetSwitches() {
    co_await Seconds(resetTimeDelay);
    // Goes through Switch, so a useOnce switch that was already used stays on.
    for (const Ref<PuzzleSwitch>& puzzleSwitch : switches)
        if (puzzleSwitch && puzzleSwitch->IsOn()) puzzleSwitch->Switch();
}

void PuzzleSwitchTimeReseter::Enabled() {
    if (puzzleSwitch) subscriptions.Add(puzzleSwitch->OnIsOnChanged, this, &PuzzleSwitchTimeReseter::OnIsOnChanged);
}

void PuzzleSwitchTimeReseter::OnIsOnChanged() {
    // Each change starts the wait anew: with a resetTime of 2, changes at 0 and 1.5 seconds lead
    // to a reset at 3.5. The reset is itself a change, but the wait it starts finds the value
    // already reached and does nothing.
    reset.Stop();
    reset = StartRoutine(ResetSwitch());
}

Routine PuzzleSwitchTimeReseter::ResetSwitch() {
    co_await Seconds(resetTime);
    if (puzzleSwitch && puzzleSwitch->IsOn() != resetToValue) puzzleSwitch->Switch();
}

} // namespace Tolvan
