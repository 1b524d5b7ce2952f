// What brings the start scene's layered pictures to life.
#pragma once

#include "engine/audio/audio_source.h"
#include "engine/ui/canvas.h"
#include "kits/tween/tween.h"

namespace Tolvan {

// Keeps its element in one shape, and just large enough to cover the screen.
class CoverScreen final : public ElementPart {
public:
    explicit CoverScreen(Vec2 proportions) : shape(proportions) {}

private:
    void Enabled() override { Frame(); }
    void Frame() override;

    Vec2 shape;
};

// Tilts its element to and fro about the pivot, so many degrees each way.
class Rocking final : public Component {
public:
    Rocking(float tiltDegrees, float swingSeconds) : degrees(tiltDegrees), seconds(swingSeconds) {}

private:
    void Enabled() override;
    void Disabled() override { swing.Stop(); }

    float degrees;
    float seconds;
    TweenHandle swing;
};

// Strikes now and then: the flash flickers and dies, and the thunder follows.
class Lightning final : public Component {
public:
    Ref<OpacityGroup> flash;
    Ref<AudioSource> audioSource;
    AudioClip thunder;

private:
    void Enabled() override { StartRoutine(Strike()); }

    Routine Strike();
};

class FadeSoundWithGroup final : public Component {
public:
    Ref<AudioSource> audioSource;
    Ref<const OpacityGroup> group;

private:
    void Enabled() override { FrameEnd(); }
    void FrameEnd() override { audioSource->SetVolume(group->Alpha()); }
};

} // namespace Tolvan
