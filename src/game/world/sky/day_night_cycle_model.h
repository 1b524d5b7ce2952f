// The saved clock: the time of day as a fraction from midnight, and the count of days.
#pragma once

#include "engine/core/event.h"
#include "kits/saving/record_saver.h"

namespace Tolvan {

struct DayNightCycleData {
    float time = 1;
    int day = 1;

    void Fields(auto& field) {
        field("time", time);
        field("day", day);
    }
};

class DayNightCycleModel : public RecordSaver<DayNightCycleData> {
public:
    float dayDurationSec = 1800;
    float dayStartTime = 0.25f;
    float nightStartTime = 0.75f;

    float Time() const { return data.time; }
    void SetTime(float value);

    int Day() const { return data.day; }
    void SetDay(int value);

    bool IsDayNow() const { return isDayNow; }
    void SetIsDayNow(bool value);

    Event<> OnTimeChanged;
    Event<> OnDayChanged;
    Event<> OnIsDayNowChanged;

private:
    void Created() override { timeRate = 1 / dayDurationSec; }
    void Frame() override;

    float timeRate = 0;
    double runningTime = 0;
    bool isDayNow = false;
};

} // namespace Tolvan
