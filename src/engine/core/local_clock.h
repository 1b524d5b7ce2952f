// The date and time on the device's wall clock, without a time zone.
#pragma once

#include "engine/core/service.h"

#include <compare>
#include <cstdint>
#include <optional>

namespace Tolvan {

// A moment from the year 1 to the year 9999. Whatever would lie outside stops at the edge, so that no number from a
// saved game can overflow.
class LocalTime {
public:
    static constexpr std::int64_t ticksPerSecond = 10'000'000;

    LocalTime() = default;

    // Ticks of 100 ns since midnight of 1 January of the year 1: the form in which moments are saved.
    static LocalTime FromTicks(std::int64_t ticks);
    static LocalTime FromDate(int year, unsigned month, unsigned day);

    std::int64_t Ticks() const { return ticks; }

    // The midnight at which this day began.
    LocalTime Date() const;

    LocalTime PlusSeconds(double seconds) const;
    LocalTime PlusHours(double hours) const { return PlusSeconds(hours * 3600); }
    LocalTime PlusDays(int days) const { return PlusHours(days * 24.0); }

    // Negative when the other moment is the earlier one.
    double SecondsUntil(LocalTime other) const;

    auto operator<=>(const LocalTime&) const = default;

private:
    std::int64_t ticks = 0;
};

class LocalClock : public Service<LocalClock> {
public:
    static LocalTime Now();
    static LocalTime Today() { return Now().Date(); }

    // Leaves the device's clock: from now on this one starts at the moment and runs with the frames' real time.
    static void Set(LocalTime moment);

private:
    struct Setting {
        LocalTime moment;
        double realTime;
    };

    std::optional<Setting> setting;
};

} // namespace Tolvan
