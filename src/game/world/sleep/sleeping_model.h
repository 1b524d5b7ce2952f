// When the player last slept, and the hours that a bed can wake them at. Sleeping again waits for half a day.
#pragma once

#include "kits/saving/record_saver.h"

namespace Tolvan {

class DayNightCycleModel;

struct SleepingData {
    // So that the first sleep of a game is always allowed.
    int lastSleepedDay = -1;
    float lastSleepedTime = 0;

    void Fields(auto& field) {
        field("lastSleepedDay", lastSleepedDay);
        field("lastSleepedTime", lastSleepedTime);
    }
};

class SleepingModel : public RecordSaver<SleepingData> {
public:
    // In days.
    float sleepCooldown = 0.5f;
    // Fractions of the day.
    float morningTime = 0.275f;
    float noonTime = 0.5f;
    float eveningTime = 0.75f;
    float midnightTime = 1;

    int LastSleepedDay() const { return data.lastSleepedDay; }
    void SetLastSleepedDay(int value) { data.lastSleepedDay = value; }
    float LastSleepedTime() const { return data.lastSleepedTime; }
    void SetLastSleepedTime(float value) { data.lastSleepedTime = value; }

    float SleepCooldown() const { return sleepCooldown; }
    float MorningTime() const { return morningTime; }
    float NoonTime() const { return noonTime; }
    float EveningTime() const { return eveningTime; }
    float MidnightTime() const { return midnightTime; }

    // In days, by the clock. Worked out in doubles, so that an absurd saved day cannot overflow.
    double DaysSinceLastSleep(const DayNightCycleModel& clock) const;
    // Exactly half a day is still too soon.
    bool IsTooSoonToSleep(const DayNightCycleModel& clock) const {
        return SleepCooldown() >= DaysSinceLastSleep(clock);
    }
};

} // namespace Tolvan
