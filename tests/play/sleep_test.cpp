// Sleeping by touch on the real island: a sleeping bag is put down, tapped and slept in until morning, which the
// screen fades through; the player wakes healed, and is told to wait when they tap the pad to sleep again too soon.
#include "engine/core/local_clock.h"
#include "game/player/bars/bar_models.h"
#include "game/player/cursors/cursor_views.h"
#include "game/shell/messages/message_feed.h"
#include "game/shell/widgets/button_view.h"
#include "game/world/building/place_building_view.h"
#include "game/world/sky/day_night_cycle.h"
#include "game/world/sky/day_night_cycle_model.h"
#include "game/world/sleep/sleep_view.h"
#include "kits/localization/localization.h"
#include "support/building.h"
#include "support/hud.h"
#include "support/screen_test.h"

namespace Tolvan {
namespace {

class SleepByTouchTest : public BuildingGameTest {
protected:
    SleepByTouchTest() {
        LocalClock::Set(LocalTime::FromDate(2026, 6, 1).PlusHours(12));
        Localization::Instance().SelectLocale("en");
        KeepCreaturesAway();
    }

    static InteractCursorView& SleepCursor() { return ShownView<InteractCursorView>(ViewConfigID::SleepCursor); }

    static ButtonView& ButtonSaying(const SleepView& window, std::string_view text) {
        for (const Ref<ButtonView>& button : window.GetNode().FindAllBelow<ButtonView>())
            if (button->text && button->Text() == text) return *button;
        Fail("the window has no such button");
    }

    // What the feed shows in its colour, as it fades in or out.
    static bool FeedShows(std::string_view text, Color color) {
        const MessageView& feed = ShownView<MessageView>(ViewConfigID::Message);
        return std::ranges::any_of(feed.textMessages, [&](const Ref<Label>& line) {
            return line->GetNode().IsActive() && line->Text() == text && Vec3(line->GetColor()) == Vec3(color);
        });
    }
};

TEST_F(SleepByTouchTest, ASleepingBagWakesThePlayerHealedInTheMorningAndNotAgainSoon) {
    const Vec3 place = ClearPlace();
    StartPlacing("Sleeping Bag");
    LookAt(place);
    Tap(*ShownView<PlaceBuildingView>(ViewConfigID::PlaceBuilding).PlaceButton());
    RunFrames();
    ASSERT_EQ(placed.size(), 1U);
    LookAt(placed.back()->GetNode().Position() + Axis::up * 0.2f, -Axis::forward, 2.2f);

    DayNightCycleModel& clock = *Models().dayNightCycleModel;
    PlayerHealthModel& health = *Models().playerHealthModel;
    clock.SetDay(2);
    clock.SetTime(0.85f);
    health.SetHealth(30);
    RunFrames();
    const DayNightCycle& sky = *Top().FindBelow<DayNightCycle>();
    EXPECT_TRUE(sky.stars->IsActive());
    Tap(*SleepCursor().target);
    ASSERT_TRUE(Views().IsShow(ViewConfigID::Sleep));
    const SleepView& window = ShownView<SleepView>(ViewConfigID::Sleep);
    Tap(ButtonSaying(window, "Morning"));

    RunSeconds(0.1);
    const Image& dark = *window.darkImage;
    EXPECT_TRUE(dark.GetNode().IsActive());
    EXPECT_GT(dark.Alpha(), 0.2f);
    EXPECT_LT(dark.Alpha(), 0.9f);
    EXPECT_TRUE(window.popup->IsActive());
    RunSeconds(0.25);
    EXPECT_GT(dark.Alpha(), 0.8f) << "dark while the hours pass";
    EXPECT_FALSE(window.popup->IsActive());
    EXPECT_EQ(clock.Day(), 3);
    RunSeconds(0.5);
    EXPECT_FALSE(Views().IsShow(ViewConfigID::Sleep));
    EXPECT_NEAR(clock.Time(), 0.275f, 1e-3f);
    EXPECT_TRUE(clock.IsDayNow());
    EXPECT_FALSE(sky.stars->IsActive()) << "the sky follows the clock";
    EXPECT_NEAR(health.Health(), 30 + 0.25f * health.FullHealth(), 0.1f);

    // A short tap on the touch pad asks the same as the cursor does.
    Tap(Hud::Pad());
    EXPECT_FALSE(Views().IsShow(ViewConfigID::Sleep));
    EXPECT_TRUE(FeedShows("You are not tired yet", ShownView<MessageView>(ViewConfigID::Message).redColor));
}

} // namespace
} // namespace Tolvan
