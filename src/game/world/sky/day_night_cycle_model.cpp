#include "game/world/sky/day_night_cycle_model.h"

#include "engine/core/time.h"

#include <algorithm>
#include <limits>

namespace Tolvan {

void DayNightCycleModel::SetTime(float value) {
    if (value == data.time) return;
    data.time = std::clamp(value, 0.0f, 1.0f);
    OnTimeChanged.Raise();
}

void DayNightCycleModel::SetDay(int value) {
    if (std::exchange(data.day, value) != value) OnDayChanged.Raise();
}

void DayNightCycleModel::SetIsDayNow(bool value) {
    if (std::exchange(isDayNow, value) != value) OnIsDayNowChanged.Raise();
}

void DayNightCycleModel::Frame() {
    // Clamped here too, because a frame adds nothing to an absurd saved time.
    SetTime(std::clamp(data.time + timeRate * Time::Delta(), 0.0f, 1.0f));
    if (data.time >= 1) {
        SetTime(0);
        if (data.day < std::numeric_limits<int>::max()) SetDay(data.day + 1);
    }
    SetIsDayNow(dayStartTime < data.time && data.time < nightStartTime);
}

} // namespace Tolvan
