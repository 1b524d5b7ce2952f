/*
 * Checks the small value types one by one: number and countdown formats, enum names, Euler angles,
 * the seeded random generator and the local clock. Most tests are tables or single calls with
 * exact results and need no engine. Only the clock tests use the engine fixture, because one of
 * them has to run frames to let real time pass.
 */
#include "engine/core/enum_names.h"
#include "engine/core/formats.h"
#include "support/engine_test.h"

#include <cstdlib>
#include <ctime>
#include <limits>
#include <set>

namespace Tolvan {
namespace {

TEST(FormatsTest, NumbersRoundAsOnPaper) {
    struct Case {
        float value;
        Lines inEachFormat;
    };
    // Halves round away from zero, so 12.5 gives 13 and -123456.5 gives -123,457. Rounding goes by
    // the decimal as it is written and not by its binary value: 2.675f is stored as slightly less
    // than 2.675, yet gives 2.68. A result that rounds to nought loses its minus sign, but
    // FormatNumber, which does not round here, keeps it in -0.004.
    for (const auto& [value, expected] : std::vector<Case>{
             {0, {"0", "0", "0.00", "0"}},
             {100, {"100", "100", "100.00", "100"}},
             {12.5f, {"13", "12.5", "12.50", "12.5"}},
             {2.675f, {"3", "2.68", "2.68", "2.675"}},
             {1.005f, {"1", "1.01", "1.01", "1.005"}},
             {0.1f + 0.2f, {"0", "0.3", "0.30", "0.3"}},
             {999.999f, {"1,000", "1000", "1000.00", "999.999"}},
             {1234567, {"1,234,567", "1234567", "1234567.00", "1234567"}},
             {-123456.5f, {"-123,457", "-123456.5", "-123456.50", "-123456.5"}},
             {-0.004f, {"0", "0", "0.00", "-0.004"}},
         })
        EXPECT_EQ(
            (Lines{FormatWhole(value), FormatUpToTwoDecimals(value), FormatTwoDecimals(value), FormatNumber(value)}),
            expected);
}

TEST(FormatsTest, AWholeNumberOfAnySizeIsWrittenInFullAndOneThatIsNoneAsNought) {
    // This is more than a signed 64-bit integer can hold, so a conversion through one would not
    // do.
    EXPECT_EQ(FormatWhole(1.8e19f), "18,000,000,000,000,000,000");
    // 39 digits, 12 commas and the minus sign make 52.
    EXPECT_EQ(FormatWhole(-3.4e38f).size(), 52U);
    EXPECT_EQ(FormatWhole(std::numeric_limits<float>::infinity()), "0");
    EXPECT_EQ(FormatWhole(std::numeric_limits<float>::quiet_NaN()), "0");
}

TEST(FormatsTest, CountdownsDropDaysAndFractions) {
    EXPECT_EQ(FormatCountdown(3599.9), "00:59:59");
    // 26.5 hours lose one whole day, which leaves 2.5 hours.
    EXPECT_EQ(FormatCountdown(26.5 * 3600), "02:30:00");
    EXPECT_EQ(FormatCountdown(-3), "00:00:00");
    // So many seconds fit no 64-bit integer; only the shape of the text is checked, not its value.
    EXPECT_THAT(FormatCountdown(1e30), testing::MatchesRegex("[0-2][0-9]:[0-5][0-9]:[0-5][0-9]"));
}

enum class Fruit : std::int32_t { None = 0, Fig2 = 2, Last = 127 };

TEST(EnumNamesTest, MembersHaveNamesAndOtherValuesNumbers) {
    // Besides the named values, the cases take the gap at 1 and the neighbours just outside both
    // ends, -1 and 128.
    for (const auto& [number, name] :
         std::map<int, std::string>{{-1, "-1"}, {0, "None"}, {1, "1"}, {2, "Fig2"}, {127, "Last"}, {128, "128"}})
        EXPECT_EQ(EnumName(static_cast<Fruit>(number)), name);
    EXPECT_EQ(EnumFromName<Fruit>("Fig2"), Fruit::Fig2);
    EXPECT_EQ(EnumFromName<Fruit>("fig2"), std::nullopt);
    EXPECT_EQ(EnumFromName<Fruit>(""), std::nullopt);
}

TEST(MathTest, EulerAnglesAreLeftHandedAndAppliedZThenXThenY) {
    EXPECT_THAT(FromEuler({0, 90, 0}) * Axis::forward, IsNear(Axis::right));
    EXPECT_THAT(FromEuler({90, 0, 0}) * Axis::forward, IsNear(-Axis::up));
    // z takes right to up, x takes up to forward, y takes forward to right.
    EXPECT_THAT(FromEuler({90, 90, 90}) * Axis::right, IsNear(Axis::right));
    // The direction need not have length one: {3, 4, 0} has length 5, which gives 0.6 and 0.8.
    EXPECT_THAT(LookRotation({3, 4, 0}) * Axis::forward, IsNear(Vec3{0.6f, 0.8f, 0}));
    // Angles come back between 0 and 360, so -20 returns as 340.
    EXPECT_THAT(ToEuler(FromEuler({-20, 200, 30})), IsNear(Vec3{340, 200, 30}));

    // With x at 90 or -90 the y and z turns share one axis, and 150 has an equal form with x below
    // 90, so different angles can mean one rotation. The test therefore compares turned axes
    // instead of angles; two axes are enough to fix a rotation.
    for (const Vec3 angles : {Vec3{90, 40, 10}, Vec3{-90, 300, 25}, Vec3{150, 10, 190}})
        for (const Vec3 axis : {Axis::right, Axis::forward})
            EXPECT_THAT(FromEuler(ToEuler(FromEuler(angles))) * axis, IsNear(FromEuler(angles) * axis));
}

TEST(RandomTest, ASeedGivesTheSameNumbersForEverAndRangesIncludeTheirEnds) {
    // The island is generated from a seed, and saved games count on it never changing.
    EXPECT_EQ(RandomGenerator(0).Index(SIZE_MAX), 0xE220A8397B1DCDAF);

    RandomGenerator random(7);
    std::set<int> integers;
    float sum = 0;
    for (int i = 0; i < 1000; ++i) {
        integers.insert(random.IntegerBetween(-1, 2));
        const float number = random.Between(10, 20);
        ASSERT_TRUE(number >= 10 && number <= 20);
        sum += number;
        ASSERT_LE(glm::length(random.InUnitBall()), 1);
        // The range holds 2^32 values, a count that fits no 32-bit integer. The result is not
        // checked, but the draw moves the generator on.
        random.IntegerBetween(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    }
    EXPECT_EQ(integers, (std::set{-1, 0, 1, 2}));
    // The mean of 1000 even draws from 10 to 20 strays by about 0.09, so 0.3 is over three times
    // that, and the fixed seed makes the outcome repeatable.
    EXPECT_NEAR(sum / 1000, 15, 0.3);
}

using LocalClockTest = EngineTest;

TEST_F(LocalClockTest, TicksCountFromTheYearOneAndNeverOverflow) {
    // A tick is 100 ns: 719,162 days of 864,000,000,000 ticks lie between the first day of year
    // one and 1970.
    EXPECT_EQ(LocalTime::FromDate(1970, 1, 1).Ticks(), 621'355'968'000'000'000);
    const LocalTime evening = LocalTime::FromDate(2028, 2, 28).PlusHours(20);
    // 2028 is a leap year, so two days after 28 February is 1 March, and Date drops the 20 hours.
    EXPECT_EQ(evening.PlusDays(2).Date(), LocalTime::FromDate(2028, 3, 1));
    EXPECT_EQ(evening.SecondsUntil(evening.Date()), -20 * 3600);

    const LocalTime earliest = LocalTime::FromTicks(std::numeric_limits<std::int64_t>::min());
    const LocalTime latest = LocalTime::FromTicks(std::numeric_limits<std::int64_t>::max());
    // Times stop at the ends of their range instead of wrapping: the latest one falls on the last
    // day of the year 9999, however much is added.
    EXPECT_EQ(latest.PlusSeconds(1e30).Date(), LocalTime::FromDate(9999, 12, 31));
    EXPECT_EQ(latest.PlusSeconds(-1e30), earliest);
}

TEST_F(LocalClockTest, ItShowsTheDevicesZoneUntilSetAndThenRunsWithRealTime) {
    const auto nowIn = [](const char* zone) {
        // The C library takes up a changed TZ for certain only after tzset. In this notation the
        // sign counts westwards, so CST-8 is eight hours ahead of UTC.
        setenv("TZ", zone, 1);
        tzset();
        return LocalClock::Now();
    };
    const LocalTime universal = nowIn("UTC0");
    EXPECT_NEAR(LocalTime::FromDate(1970, 1, 1).SecondsUntil(universal), static_cast<double>(std::time(nullptr)), 60);
    EXPECT_NEAR(universal.SecondsUntil(nowIn("CST-8")), 8 * 3600, 60);

    RunSeconds(1);
    const LocalTime midnight = LocalTime::FromDate(2030, 6, 1);
    // One second before midnight plus three seconds of running makes two seconds past it, and a
    // new day. The time scale of 0 shows that the clock does not follow game time.
    LocalClock::Set(midnight.PlusSeconds(-1));
    Time::SetScale(0);
    RunSeconds(3);
    EXPECT_NEAR(midnight.SecondsUntil(LocalClock::Now()), 2, 1e-6);
    EXPECT_EQ(LocalClock::Today(), midnight);
}

} // namespace
} // namespace Tolvan
