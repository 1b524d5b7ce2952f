/*
 * Runs a looping tween from 0 to 1 and hands each amount to the subclass's Apply(), which blends
 * its two values.
 */
#include "game/shell/widgets/looping_animations.h"

namespace Tolvan {

Tween& LoopingAnimation::Play() {
    Apply(0);
    Tween& started =
        StartTween(*this).To(*this, [] { return 0.0f; }, [this](float amount) { Apply(amount); }, 1, duration, ease);
    // Kept so that Disabled() can stop it. The returned tween lets subclasses add a delay or real
    // time.
    tween = started;
    return started.Loop(loopType);
}

void ColorAnimation::Apply(float amount) const {
    const Color color = glm::mix(color1, color2, amount);
    if (text) text->SetColor(color);
    if (image) image->SetColor(color);
}

void UIPositionAnimation::Apply(float amount) const {
    if (rectTransform) rectTransform->SetAnchoredPosition(glm::mix(position1, position2, amount));
}

} // namespace Tolvan
