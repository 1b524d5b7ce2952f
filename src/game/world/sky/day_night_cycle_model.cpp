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
    // A float that gains a few millionths a frame rounds them away, and the day ran late by seconds; so the clock runs
    // in double, and starts afresh from whatever else has set the time since.
    if (static_cast<float>(runningTime) != data.time) runningTime = data.time;
    // Clamped here too, because a frame adds nothing to an absurd saved time.
    runningTime = std::clamp(runningTime + static_cast<double>(timeRate) * Time::Delta(), 0.0, 1.0);
    SetTime(static_cast<float>(runningTime));
    if (data.time >= 1) {
        runningTime = 0;
        SetTime(0);
        if (data.day < std::numeric_limits<int>::max()) SetDay(data.day + 1);
    }
    SetIsDayNow(dayStartTime < data.time && data.time < nightStartTime);
}

} // namespace Tolvan
