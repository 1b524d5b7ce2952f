/*
 * Tells the time from the device or, once Set has been called, from a stored moment that advances
 * with Time::RealNow(). Moments are whole ticks, and the functions here that make one end in
 * FromTicks, whose clamp keeps them between 0 and lastTick.
 */
#include "engine/core/local_clock.h"

#include "engine/core/time.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>

namespace Tolvan {
namespace {

using TickCount = std::chrono::duration<std::int64_t, std::ratio<1, LocalTime::ticksPerSecond>>;

// Counts whole days from the origin and converts them without loss: 2 January of the year 1 gives
// 864,000,000,000.
constexpr std::int64_t TicksAt(std::chrono::year_month_day date) {
    constexpr std::chrono::sys_days origin = std::chrono::year{1} / 1 / 1;
    return TickCount{std::chrono::sys_days{date} - origin}.count();
}

constexpr std::int64_t ticksPerDay = TickCount{std::chrono::days{1}}.count();
constexpr std::int64_t systemClockOrigin = TicksAt(std::chrono::year{1970} / 1 / 1);
constexpr std::int64_t lastTick = TicksAt(std::chrono::year{10000} / 1 / 1) - 1;

LocalTime DeviceTime() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    // tm_gmtoff is the local offset in seconds east of UTC, 7200 at UTC+2, so the sum counts local
    // time.
    const auto sinceOrigin = now.time_since_epoch() + std::chrono::seconds{local.tm_gmtoff};
    return LocalTime::FromTicks(systemClockOrigin + std::chrono::duration_cast<TickCount>(sinceOrigin).count());
}

} // namespace

LocalTime LocalTime::FromTicks(std::int64_t ticks) {
    LocalTime moment;
    moment.ticks = std::clamp<std::int64_t>(ticks, 0, lastTick);
    return moment;
}

LocalTime LocalTime::FromDate(int year, unsigned month, unsigned day) {
    return FromTicks(TicksAt({std::chrono::year{year}, std::chrono::month{month}, std::chrono::day{day}}));
}

LocalTime LocalTime::Date() const {
    // Ticks are never negative, so dropping the remainder always rounds down to midnight.
    return FromTicks(ticks - ticks % ticksPerDay);
}

LocalTime LocalTime::PlusSeconds(double seconds) const {
    constexpr auto widest = static_cast<double>(lastTick);
    // Clamped before rounding, since llround has no defined result beyond 64 bits. Two values of
    // at most about 3.2e18 still add up without overflow.
    return FromTicks(ticks + std::llround(std::clamp(seconds * ticksPerSecond, -widest, widest)));
}

double LocalTime::SecondsUntil(LocalTime other) const {
    return static_cast<double>(other.ticks - ticks) / ticksPerSecond;
}

LocalTime LocalClock::Now() {
    const auto& setting = Instance().setting;
    return setting ? setting->moment.PlusSeconds(Time::RealNow() - setting->realTime) : DeviceTime();
}

void LocalClock::Set(LocalTime moment) {
    Instance().setting = Setting{moment, Time::RealNow()};
}

} // namespace Tolvan
