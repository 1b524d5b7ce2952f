/*
 * Checks on which runs of the game the rating popup appears and what its answers do. A run counts
 * only after a moment of play, so the fixture plays two seconds after each start. PlayRun jumps
 * ahead by storing a number of past runs and relaunching, and links that the game opens are
 * gathered in opened.
 */
#include "game/shell/widgets/button_view.h"
#include "game/store/rate/rate_game.h"
#include "game/store/rate_game_model.h"
#include "kits/localization/localization.h"
#include "support/screen_test.h"

namespace Tolvan {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class RateTest : public GameTest {
protected:
    RateTest() { Count(); }

    // Another run, counted.
    void Relaunch() {
        Restart();
        // Listens again after each restart; opened itself is kept, so it gathers the links of all
        // relaunches in a test.
        openUrl = Device::Instance().OnOpenUrl.Add(this, [this](std::string_view url) { opened.emplace_back(url); });
        Count();
    }

    static RateGameModel& Rating() { return *Models().rateGameModel; }

    // The run is counted after a moment of play.
    static void Count() { RunSeconds(2); }

    // Begins the given run of the game, whose predecessors are taken as played.
    void PlayRun(int run) {
        // One less than the run wanted, because the relaunch counts itself: for run 10, 9 is
        // stored and the count becomes 10.
        Rating().SetGameRunTimes(run - 1);
        Relaunch();
    }

    static bool IsAsking() { return Views().IsShow(ViewConfigID::RateMePopup); }

    static void Answer(std::string_view key) {
        // The buttons are told apart by their text, so the answer's key is looked up in the
        // current language first.
        const std::string text = Localization::Instance().Text("UI Table", key);
        const auto& popup = ShownView<RateMePopupView>(ViewConfigID::RateMePopup);
        for (const Ref<ButtonView>& button : popup.GetNode().FindAllBelow<ButtonView>())
            if (button->Text() == text) return Tap(*button);
        Fail("the popup has no such answer");
    }

    Lines opened;
    Subscription openUrl;
};

TEST_F(RateTest, ItAsksOnTheListedRunsOnlyAndPausesWhileItDoes) {
    EXPECT_EQ(Rating().GameRunTimes(), 1);
    EXPECT_FALSE(IsAsking());
    Relaunch();
    EXPECT_EQ(Rating().GameRunTimes(), 2);
    EXPECT_FALSE(IsAsking());

    // The third run is the first to ask; the fourth is silent again and the tenth asks.
    Relaunch();
    ASSERT_TRUE(IsAsking());
    EXPECT_EQ(Time::Scale(), 0);
    Answer("Key_Rate_Cancel");
    EXPECT_FALSE(IsAsking());
    EXPECT_EQ(Time::Scale(), 1);

    Relaunch();
    EXPECT_FALSE(IsAsking());
    PlayRun(10);
    EXPECT_TRUE(IsAsking());
    EXPECT_THAT(opened, IsEmpty());
}

TEST_F(RateTest, RatingOpensTheStoreAndEndsTheAskingButRunsStillCount) {
    PlayRun(3);
    Answer("Key_Rate_Yes");
    EXPECT_FALSE(IsAsking());
    EXPECT_THAT(opened, ElementsAre(Tables::Instance().links.storeListing));

    // Run 10 would ask a player who has not rated, so silence here comes from the rating.
    PlayRun(10);
    EXPECT_FALSE(IsAsking());
    EXPECT_TRUE(Rating().GameRated());
    Relaunch();
    EXPECT_EQ(Rating().GameRunTimes(), 11);
}

TEST_F(RateTest, TheCountStopsAtTheLargestNumber) {
    // The largest int less one is stored and the relaunch brings it to the largest; one more run
    // must leave it there, not overflow.
    PlayRun(std::numeric_limits<int>::max());
    EXPECT_EQ(Rating().GameRunTimes(), std::numeric_limits<int>::max());
    Relaunch();
    EXPECT_EQ(Rating().GameRunTimes(), std::numeric_limits<int>::max());
}

} // namespace
} // namespace Tolvan
