/*
 * Drives three effects: an element rescaled each frame to cover the canvas, an endless tilt, and a
 * repeating flash with thunder.
 */
#include "game/framework/startup/picture_effects.h"

#include "kits/tween/ui_properties.h"

#include <algorithm>

namespace Tolvan {

void CoverScreen::Frame() {
    // The larger ratio covers both axes. A 16 by 9 shape on a 2000 by 900 canvas has ratios 125
    // and 100, so it becomes 2000 by 1125 and overhangs in height.
    const Vec2 ratio = Canvas::Size() / shape;
    GetElement().Pin(Spot::center, shape * std::max(ratio.x, ratio.y));
}

void Rocking::Enabled() {
    // Starts at one extreme, so that the yoyo swings evenly about zero.
    GetNode().SetLocalRotation(FromEuler({0, 0, -degrees}));
    swing = StartTween(*this)
                .To(GetNode(), localRotation, FromEuler({0, 0, degrees}), seconds, Ease::InOutSine)
                .Loop(LoopType::Yoyo);
}

Routine Lightning::Strike() {
    flash->SetAlpha(0);
    co_await Seconds(0.9);
    while (true) {
        // Two pulses and no more: faster flashing is hard on the eyes.
        StartTween(*this)
            .To(*flash, groupAlpha, 1, 0.04f)
            .To(*flash, groupAlpha, 0.4f, 0.14f)
            .To(*flash, groupAlpha, 1, 0.05f)
            .Wait(0.15f)
            .To(*flash, groupAlpha, 0, 0.8f);
        // The thunder comes 0.2 s into the flash. The flash lasts 1.18 s and the loop 3.1 s, so
        // one strike has faded before the next begins.
        co_await Seconds(0.2);
        audioSource->PlayOneShot(thunder);
        co_await Seconds(2.9);
    }
}

} // namespace Tolvan
