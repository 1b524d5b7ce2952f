/*
 * Measures the time since the last sleep as one difference of day counts and day fractions.
 */
#include "game/world/sleep/sleeping_model.h"

#include "game/world/sky/day_night_cycle_model.h"

namespace Tolvan {

double SleepingModel::DaysSinceLastSleep(const DayNightCycleModel& clock) const {
    // From day 3 at 0.75 to day 4 at 0.275 is 1 - 0.475, or 0.525 days.
    return static_cast<double>(clock.Day()) - static_cast<double>(LastSleepedDay()) +
           static_cast<double>(clock.Time()) - static_cast<double>(LastSleepedTime());
}

} // namespace Tolvan
