/*
 * Plays a place's day or night clip while the player is in its zone, easing the volume instead of
 * cutting it. A change between day and night counts only while the place is playing: it fades out,
 * swaps the clip and fades in. The fades share one handle, so a new one replaces the old and two
 * never pull at the volume together.
 */
#include "game/world/ambient_sound_zone.h"

#include "engine/audio/audio_source.h"
#include "engine/core/time.h"
#include "game/framework/models_holder.h"
#include "game/world/detect_player_zone.h"
#include "game/world/sky/day_night_cycle_model.h"

namespace Tolvan {
namespace {

constexpr float inaudible = 0.01f;

} // namespace

void AmbientSoundZone::Created() {
    // The source's own volume is the fades' goal, so it is read before a fade changes it.
    originalVolume = audioSource->Volume();
}

void AmbientSoundZone::Enabled() {
    subscriptions.Add(Models().dayNightCycleModel->OnIsDayNowChanged, this, &AmbientSoundZone::OnDayNightChange);
    subscriptions.Add(detectPlayerZone->OnIsPlayerInZoneChanged, this, &AmbientSoundZone::OnIsPlayerInZoneChanged);
}

void AmbientSoundZone::Disabled() {
    isPlaying = false;
    fade.Stop();
    audioSource->Stop();
    subscriptions.Clear();
}

void AmbientSoundZone::OnIsPlayerInZoneChanged() {
    detectPlayerZone->IsPlayerInZone() ? StartPlay() : StopPlay();
}

void AmbientSoundZone::OnDayNightChange() {
    if (isPlaying) Fade(FadeOutThenIn());
}

void AmbientSoundZone::StartPlay() {
    isPlaying = true;
    ChooseClip();
    audioSource->SetVolume(0);
    Fade(FadeIn());
}

void AmbientSoundZone::StopPlay() {
    // Cleared first, so that a turn of day or night during the fade out does not bring the sound
    // back.
    isPlaying = false;
    Fade(FadeOut());
}

void AmbientSoundZone::Fade(Routine next) {
    fade.Stop();
    fade = StartRoutine(std::move(next));
}

Routine AmbientSoundZone::FadeIn() {
    audioSource->Play();
    while (audioSource->Volume() < originalVolume) {
        audioSource->SetVolume(audioSource->Volume() + VolumeStep());
        co_await NextFrame();
    }
    audioSource->SetVolume(originalVolume);
}

Routine AmbientSoundZone::FadeOut() {
    while (audioSource->Volume() > inaudible) {
        audioSource->SetVolume(audioSource->Volume() - VolumeStep());
        co_await NextFrame();
    }
    audioSource->Stop();
}

Routine AmbientSoundZone::FadeOutThenIn() {
    co_await FadeOut();
    ChooseClip();
    co_await FadeIn();
}

void AmbientSoundZone::ChooseClip() const {
    audioSource->clip = Models().dayNightCycleModel->IsDayNow() ? daySound : nightSound;
}

float AmbientSoundZone::VolumeStep() const {
    // A full fade takes fadeSoundDuration seconds at whatever frame rate: at volume 0.8, 2 seconds
    // and frames of 0.05, the step is 0.02, so 40 frames.
    return originalVolume * Time::RealDelta() / fadeSoundDuration;
}

} // namespace Tolvan
