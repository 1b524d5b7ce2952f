// The curves along which a tween moves.
#pragma once

namespace Tolvan {

enum class Ease { Linear, OutQuad, OutCubic, InOutSine };

inline constexpr Ease defaultEase = Ease::OutQuad;

// From 0 at the start to 1 at the end.
float Eased(Ease ease, float progress);

} // namespace Tolvan
