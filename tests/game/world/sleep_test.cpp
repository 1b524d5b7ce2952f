// Sleeping in a placed bed or sleeping bag: the hours it wakes at, the health it gives back, the half day that must
// pass between sleeps, and a window that sleeps once whatever else is pressed while the screen is dark.
#include "game/player/bars/bar_models.h"
#include "game/player/cursors/interaction_cursors_model.h"
#include "game/shell/messages/message_feed.h"
#include "game/world/building/building_health.h"
#include "game/world/sky/day_night_cycle_model.h"
#include "game/world/sleep/building_bad.h"
#include "game/world/sleep/sleep_view.h"
#include "game/world/sleep/sleeping_model.h"
#include "kits/localization/localization.h"
#include "support/building.h"
#include "support/screen_test.h"

namespace Tolvan {
namespace {

using testing::Contains;

class SleepTest : public BuildingGameTest {
protected:
    SleepTest() {
        Localization::Instance().SelectLocale("en");
        KeepCreaturesAway();
        messages.Add(Models().messageViewModel->OnShowMessage, this, [](std::string_view text, MessageColor color) {
            Note(fmt::format("{} {}", text, color == MessageColor::Red ? "in red" : "in another colour"));
        });
    }

    // On the clear place near the start, or so far east of it.
    BuildingBad& PlaceBed(std::string_view item = "Bed", float east = 0) {
        if (!place) place = ClearPlace();
        StartPlacing(item);
        BuildingPiece* piece = PlaceAt(*place + Axis::right * east);
        if (!piece) Fail("the bed did not go down");
        auto* bed = piece->GetNode().Get<BuildingBad>();
        if (!bed) Fail("it is not for sleeping");
        AimAt(*bed);
        return *bed;
    }

    // From within reach, so that its cursor shows.
    static void AimAt(const BuildingBad& bed) {
        LookAt(bed.GetNode().Position() + Axis::up * 0.3f, -Axis::forward, 2.2f);
    }

    // As a tap on the touch pad does, while the sleep cursor shows.
    static void AskToSleep() {
        Models().interactionCursorsModel->InteractionTap();
        RunFrames();
    }

    static bool WindowShown() { return Views().IsShow(ViewConfigID::Sleep); }
    static SleepView& Window() { return ShownView<SleepView>(ViewConfigID::Sleep); }

    // Through the fade and a frame beyond it.
    static void SleepThrough() { RunSeconds(0.8); }

    static void SetClock(int day, float time) {
        Models().dayNightCycleModel->SetDay(day);
        Models().dayNightCycleModel->SetTime(time);
    }

    DayNightCycleModel& clock = *Models().dayNightCycleModel;
    SleepingModel& sleeping = *Models().sleepingModel;
    PlayerHealthModel& health = *Models().playerHealthModel;
    Subscriptions messages;
    std::optional<Vec3> place;
};

TEST_F(SleepTest, TheClockAtHalfTheDayIsAtNightfallAQuarterOfADayLater) {
    clock.SetTime(0.5f);
    // 450 s, in the longest frames that the engine takes.
    for (int frame = 0; frame < 1800; ++frame) {
        Engine::Instance().RunFrame(0.25);
        if (frame == 0) EXPECT_TRUE(clock.IsDayNow());
    }
    EXPECT_NEAR(clock.Time(), 0.75f, 1e-5f);
    EXPECT_FALSE(clock.IsDayNow()) << "nightfall is no longer day";
}

TEST_F(SleepTest, EachHourWakesAtItsTimeAndTheBedGivesBackMoreThanTheBag) {
    const BuildingBad& bed = PlaceBed("Bed");
    const BuildingBad& bag = PlaceBed("Sleeping Bag", Building::cell);
    EXPECT_GT(bed.HealthRestoreRate(), bag.HealthRestoreRate());
    enum class Hour { Morning, Noon, Evening, Midnight };
    struct Case {
        const BuildingBad& in;
        float time;
        Hour hour;
        // The last sleep as recorded, and the clock a moment later.
        int sleptDay;
        float sleptTime;
        int day;
        float dayTime;
        float healthBefore;
        float healthAfter;
    };
    const std::array<Case, 5> cases{{
        {bed, 0.9f, Hour::Morning, 4, 0.275f, 4, 0.275f, 40, 90},
        {bed, 0.2f, Hour::Morning, 3, 0.275f, 3, 0.275f, 80, 100},
        {bag, 0.6f, Hour::Noon, 4, 0.5f, 4, 0.5f, 40, 65},
        {bag, 0.3f, Hour::Evening, 3, 0.75f, 3, 0.75f, 100, 100},
        // Which the clock wraps to the start of the next day.
        {bed, 0.3f, Hour::Midnight, 3, 1, 4, 0, 10, 60},
    }};
    ASSERT_EQ(health.FullHealth(), 100);
    const std::array clicks{&SleepView::MorningClick, &SleepView::NoonClick, &SleepView::EveningClick,
                            &SleepView::MidnightClick};
    for (const Case& test : cases) {
        SCOPED_TRACE(fmt::format("{} from {}", test.in.GetNode().name, test.time));
        AimAt(test.in);
        ASSERT_TRUE(Views().IsShow(ViewConfigID::SleepCursor));
        sleeping.data = {};
        SetClock(3, test.time);
        health.SetHealth(test.healthBefore);
        AskToSleep();
        ASSERT_TRUE(WindowShown());
        (Window().*clicks[static_cast<std::size_t>(test.hour)])();
        RunSeconds(0.5);
        EXPECT_EQ(sleeping.LastSleepedDay(), test.sleptDay);
        EXPECT_EQ(sleeping.LastSleepedTime(), test.sleptTime);
        EXPECT_EQ(clock.Day(), test.day);
        EXPECT_NEAR(clock.Time(), test.dayTime, 1e-3f);
        EXPECT_NEAR(health.Health(), test.healthAfter, 0.1f);
        SleepThrough();
        EXPECT_FALSE(WindowShown());
    }
}

TEST_F(SleepTest, ASleepIsRefusedInRedUntilMoreThanHalfADayHasPassed) {
    PlaceBed();
    SetClock(3, 0.9f);
    AskToSleep();
    Window().MorningClick();
    SleepThrough();
    ASSERT_EQ(clock.Day(), 4);

    for (const float time : {0.7f, 0.8f}) {
        SetClock(4, time);
        AskToSleep();
        EXPECT_EQ(WindowShown(), time == 0.8f) << time;
    }
    EXPECT_THAT(TakeTrace(), Contains("You are not tired yet in red").Times(1));

    // After midnight, the half day counts from the end of the day that was slept out.
    Window().MidnightClick();
    SleepThrough();
    EXPECT_EQ(clock.Day(), 5);
    for (const float time : {0.5f, 0.51f}) {
        SetClock(5, time);
        AskToSleep();
        EXPECT_EQ(WindowShown(), time == 0.51f) << time;
    }
    EXPECT_THAT(TakeTrace(), Contains("You are not tired yet in red").Times(1));
}

TEST_F(SleepTest, ABedThatIsGoneWhileItsWindowIsOpenOnlyClosesIt) {
    BuildingBad& bed = PlaceBed();
    SetClock(3, 0.6f);
    health.SetHealth(40);
    AskToSleep();
    ASSERT_TRUE(WindowShown());
    bed.GetNode().Get<BuildingDamageble>()->DoDamage({.damage = 1000});
    RunFrames(2);
    Window().MorningClick();
    RunFrames();
    EXPECT_FALSE(WindowShown());
    SleepThrough();
    EXPECT_EQ(clock.Day(), 3);
    EXPECT_NEAR(clock.Time(), 0.6f, 1e-3f);
    EXPECT_NEAR(health.Health(), 40, 0.1f);
}

TEST_F(SleepTest, OneSleepWakesAndHealsOnceWhateverIsPressedDuringItsFade) {
    PlaceBed();
    SetClock(3, 0.9f);
    health.SetHealth(10);
    AskToSleep();
    SleepView& window = Window();
    window.MorningClick();
    RunSeconds(0.1);
    window.MorningClick();
    window.NoonClick();
    window.CloseClick();
    RunSeconds(0.1);
    EXPECT_TRUE(WindowShown()) << "the fade goes on";
    SleepThrough();
    EXPECT_FALSE(WindowShown());
    EXPECT_EQ(clock.Day(), 4);
    EXPECT_NEAR(clock.Time(), 0.275f, 1e-3f);
    EXPECT_NEAR(health.Health(), 60, 0.1f) << "healed once";

    // A fade cut short by something else leaves nothing for the next sleep, which runs its own steps once.
    SetClock(4, 0.9f);
    health.SetHealth(10);
    AskToSleep();
    Window().NoonClick();
    RunSeconds(0.1);
    Views().Hide(Window());
    SleepThrough();
    EXPECT_NEAR(clock.Time(), 0.9f, 1e-3f) << "the cut sleep never reached its dark";
    EXPECT_NEAR(health.Health(), 10, 0.1f);
    AskToSleep();
    Window().MorningClick();
    SleepThrough();
    EXPECT_EQ(clock.Day(), 5);
    EXPECT_NEAR(clock.Time(), 0.275f, 1e-3f);
    EXPECT_NEAR(health.Health(), 60, 0.1f);
    EXPECT_FALSE(WindowShown());
}

TEST_F(SleepTest, TheLastSleepIsKeptAcrossARestart) {
    PlaceBed();
    SetClock(7, 0.6f);
    AskToSleep();
    Window().EveningClick();
    SleepThrough();
    Restart();
    EXPECT_EQ(Models().sleepingModel->LastSleepedDay(), 7);
    EXPECT_EQ(Models().sleepingModel->LastSleepedTime(), 0.75f);
    EXPECT_EQ(Models().worldObjectsModel->ActiveWorldObjects()[WorldObjectID::Bad].size(), 1U);
}

} // namespace
} // namespace Tolvan
