/*
 * Each curve keeps 0 and 1 in place; half way, OutQuad gives 0.75, OutCubic 0.875 and InOutSine
 * 0.5.
 */
#include "kits/tween/ease.h"

#include <cmath>
#include <numbers>

namespace Tolvan {

float Eased(Ease ease, float progress) {
    const float left = 1 - progress;
    switch (ease) {
    case Ease::Linear: return progress;
    case Ease::OutQuad: return 1 - left * left;
    case Ease::OutCubic: return 1 - left * left * left;
    case Ease::InOutSine: return (1 - std::cos(std::numbers::pi_v<float> * progress)) / 2;
    }
    return progress;
}

} // namespace Tolvan
