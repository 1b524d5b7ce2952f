// A sprite or a rounded panel, tinted, and perhaps only partly filled. With neither it shows nothing.
#pragma once

#include "engine/ui/sprite.h"
#include "engine/ui/visual.h"

#include <optional>

namespace Tolvan {

// The default is a plain rectangle in the image's colour.
struct PanelStyle {
    static constexpr float fullyRound = 1e4f;

    float radius = 0;
    // The image's colour tints these two, and not the border or the shadow.
    Color top = Colors::white;
    Color bottom = Colors::white;
    float borderWidth = 0;
    Color border = Colors::clear;
    float shadowWidth = 0;
    Color shadow = Colors::clear;
    // Makes the panel itself a ring of this thickness.
    float ringWidth = 0;
};

// From the left, from the bottom, and clockwise from the top.
enum class FillMethod { Horizontal, Vertical, Radial };

// How a sprite meets a rectangle of another shape: whole inside it, over all of it and beyond, or distorted.
enum class SpriteFit { Inside, Cover, Stretch };

class Image final : public Visual {
public:
    Image() = default;
    explicit Image(Sprite shown, Color tint = Colors::white) : sprite(std::move(shown)) { SetColor(tint); }
    explicit Image(const PanelStyle& style, Color tint = Colors::white) : panel(style) { SetColor(tint); }

    Sprite sprite;
    SpriteFit fit = SpriteFit::Inside;
    // Drawn while there is no sprite.
    std::optional<PanelStyle> panel;
    FillMethod fillMethod = FillMethod::Horizontal;

    // From 0 to 1. What is no number, as 0 of 0 is not, counts as empty.
    float FillAmount() const { return fillAmount; }
    void SetFillAmount(float value) { fillAmount = value > 0 ? std::min(value, 1.0f) : 0; }

private:
    float fillAmount = 1;
};

} // namespace Tolvan
