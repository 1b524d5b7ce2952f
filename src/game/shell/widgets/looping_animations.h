// Animations that run between two values for as long as they are enabled, and stop where they stand.
#pragma once

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "kits/tween/tween.h"

namespace Tolvan {

class LoopingAnimation : public Component, public Cloneable {
public:
    float duration = 0.5f;
    Ease ease = Ease::Linear;
    LoopType loopType = LoopType::Yoyo;

protected:
    // Shows the start at once.
    Tween& Play();

private:
    void Disabled() final { tween.Stop(); }

    // From 0 at the first value to 1 at the second.
    virtual void Apply(float amount) const = 0;

    TweenHandle tween;
};

class ColorAnimation final : public LoopingAnimation {
public:
    // Either may be none.
    Ref<Label> text;
    Ref<Image> image;
    Color color1 = Colors::white;
    Color color2 = Colors::white;
    bool timeUnscaledUpdate = true;

private:
    void Enabled() override { Play().InRealTime(timeUnscaledUpdate); }
    void Apply(float amount) const override;
};

class ScaleAnimation final : public LoopingAnimation {
public:
    Vec3 scale1{1};
    Vec3 scale2{1};
    float delay = 0;
    bool timeUnscaledUpdate = true;

private:
    void Enabled() override { Play().Delay(delay).InRealTime(timeUnscaledUpdate); }
    void Apply(float amount) const override { GetNode().SetLocalScale(glm::mix(scale1, scale2, amount)); }
};

class UIPositionAnimation final : public LoopingAnimation {
public:
    // May be none.
    Ref<Element> rectTransform;
    Vec2 position1{0};
    Vec2 position2{0};

private:
    void Enabled() override { Play(); }
    void Apply(float amount) const override;
};

} // namespace Tolvan
