// What tweens change in the interface. An element's scale and turn are its node's.
#pragma once

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "kits/tween/tween.h"

namespace Tolvan {

inline constexpr Property<Element, Vec2> elementPosition{&Element::AnchoredPosition, &Element::SetAnchoredPosition};
inline constexpr Property<Visual, Color> visualColor{&Visual::GetColor, &Visual::SetColor};
inline constexpr Property<Visual, float> visualAlpha{&Visual::Alpha, &Visual::SetAlpha};
inline constexpr Property<Image, float> imageFill{&Image::FillAmount, &Image::SetFillAmount};
inline constexpr Property<OpacityGroup, float> groupAlpha{&OpacityGroup::Alpha, &OpacityGroup::SetAlpha};

} // namespace Tolvan
