#include "game/shell/widgets/info_labels.h"

#include "engine/core/device.h"
#include "engine/core/time.h"

#include <fmt/format.h>

namespace Tolvan {

void ShowFPS::Frame() {
    if (Time::RealNow() <= timer || Time::RealDelta() < Time::tolerance) return;
    // The nearest float to a thirtieth is a little more than that, and would read as 29.
    constexpr float roundingError = 1e-3f;
    fpsText->SetText(fmt::format("FPS: {}", static_cast<int>(1 / Time::RealDelta() + roundingError)));
    timer = Time::RealNow() + hudRefreshRate;
}

void ShowVersion::Started() {
    text->SetText(fmt::format("Version: {}", Device::GameVersion()));
}

} // namespace Tolvan
