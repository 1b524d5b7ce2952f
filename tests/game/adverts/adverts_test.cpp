#include "engine/ui/button.h"
#include "game/framework/game_pause_model.h"
#include "game/shell/menu/main_menu.h"
#include "game/shell/widgets/button_view.h"
#include "game/store/ads_model.h"
#include "game/store/purchases_model.h"
#include "game/tutorial/tutorial_model.h"
#include "support/adverts.h"
#include "support/screen_test.h"

namespace Tolvan {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

AdsModel& Ads() {
    return *Models().adsModel;
}

class AdvertsTest : public GameTest {
protected:
    AdvertsTest() { RunUntilAdvertsLoad(); }
    // The faults are static and outlast a test, so they are cleared here or the next test would
    // start with them.
    ~AdvertsTest() override {
        BeaconAds::faults = {};
        HarbourAds::faults = {};
    }

    // With the faults that are set, and every first load over.
    void RestartWith(AdvertFaults first, AdvertFaults second) {
        // The faults must be in place before the restart, because the networks start and load
        // during it.
        BeaconAds::faults = first;
        HarbourAds::faults = second;
        Restart();
        RunUntilAdvertsLoad();
    }

    // Notes each answer that the caller is given.
    static void WatchRewarded() {
        Ads().ShowRewarded([](bool earned) { Note(earned ? "earned" : "not earned"); });
        RunFrames();
    }
};

TEST_F(AdvertsTest, BothNetworksLoadAndTheFirstNetworksInterstitialIsPreferred) {
    EXPECT_TRUE(Ads().IsInterstitialLoaded());
    EXPECT_TRUE(Ads().IsRewardedLoaded());
    Ads().ShowInterstitial();
    RunFrames();
    ASSERT_NE(Shown<BeaconAds>(), nullptr);
    EXPECT_EQ(Shown<HarbourAds>(), nullptr);

    // It cannot be closed at first, and it keeps the game's fingers off what lies beneath.
    AdvertPlayer& advert = *Shown<BeaconAds>();
    EXPECT_FALSE(advert.close->GetNode().IsActive());
    EXPECT_TRUE(TouchGoesTo(ScreenPoint::AtFraction({0.05f, 0.05f}).pixel, advert.GetNode()));

    // The wait is read from the running network, so the test holds whatever length it has; only
    // after it does the close button take a tap.
    RunRealSeconds(BeaconAds::Running()->interstitialWaitSeconds);
    Tap(*advert.close);
    EXPECT_EQ(Shown<BeaconAds>(), nullptr);

    // The next one comes from the second network until the first has loaded another.
    EXPECT_TRUE(Ads().IsInterstitialLoaded());
    Ads().ShowInterstitial();
    RunFrames();
    EXPECT_NE(Shown<HarbourAds>(), nullptr);
}

TEST_F(AdvertsTest, ARewardedAdvertPaysOnceAndOnlyWhenWatchedToItsEnd) {
    // The answer is what the caller must hear after closing the advert at watchedSeconds;
    // lateReward makes the network report the reward after the close.
    struct Case {
        bool firstNetwork;
        bool lateReward;
        double watchedSeconds;
        const char* answer;
    };
    for (const Case& test : {
             Case{true, false, 15, "earned"},
             Case{true, false, 8, "not earned"},
             // Told of the close before the reward, it has already answered.
             Case{true, true, 15, "not earned"},
             Case{false, false, 15, "earned"},
             Case{false, false, 8, "not earned"},
         }) {
        SCOPED_TRACE(testing::Message() << test.firstNetwork << " " << test.lateReward << " " << test.watchedSeconds);
        // Making the first network fail to load leaves the second to supply the advert, which is
        // how the last two cases reach it.
        RestartWith({.failToLoad = !test.firstNetwork, .rewardAfterClose = test.lateReward}, {});
        ASSERT_TRUE(Ads().IsRewardedLoaded());
        WatchRewarded();
        AdvertPlayer* advert = test.firstNetwork ? Shown<BeaconAds>() : Shown<HarbourAds>();
        ASSERT_NE(advert, nullptr);
        // The last second is run apart, to show that nothing is answered while the advert is still
        // up: 15 is watched as 14 and then 1, and only the tap on close brings the answer.
        RunRealSeconds(test.watchedSeconds - 1);
        EXPECT_THAT(TakeTrace(), IsEmpty());
        RunRealSeconds(1);
        Tap(*advert->close);
        RunFrames(2);
        EXPECT_THAT(TakeTrace(), ElementsAre(test.answer));
        // Twenty more seconds give a second answer time to turn up, which would be an error, and
        // let another rewarded advert load.
        RunRealSeconds(20);
        EXPECT_THAT(TakeTrace(), IsEmpty());
        EXPECT_TRUE(Ads().IsRewardedLoaded());
    }
}

TEST_F(AdvertsTest, WithOnlyTheSecondNetworkItsPlacementsAnswerApart) {
    RestartWith({.failToLoad = true}, {});
    Ads().ShowInterstitial();
    RunFrames();
    ASSERT_NE(Shown<HarbourAds>(), nullptr);
    RunRealSeconds(HarbourAds::Running()->interstitialWaitSeconds);
    Tap(*Shown<HarbourAds>()->close);
    // The interstitial is used up and the first network has none to offer, yet the rewarded advert
    // is a load of its own and stays ready.
    EXPECT_FALSE(Ads().IsInterstitialLoaded());
    EXPECT_TRUE(Ads().IsRewardedLoaded());
}

TEST_F(AdvertsTest, AFailureIsRetriedThirtySecondsOfRealTimeLaterEvenInAPause) {
    RestartWith({}, {.failToStart = true});
    EXPECT_THAT(TakeErrors(),
                ElementsAre("the second advert network did not start: InternalError - The network could not "
                            "start."));
    // The pause holds the time scale at 0 to the end of the test, so a retry that counted game
    // time would not come at all.
    Models().gamePauseModel->Pause(GamePauseSource::MainMenu);

    // The faults change between the two steps: showing fails first, and by the time the retry
    // loads, loading fails instead.
    BeaconAds::faults.failToShow = true;
    Ads().ShowInterstitial();
    RunFrames();
    BeaconAds::faults = {.failToLoad = true};
    const double load = BeaconAds::Running()->loadSeconds;
    // Half a second short of the retry's end: the wait is 30 s from the failed show and the load
    // takes loadSeconds more.
    RunRealSeconds(30 + load - 0.5);
    EXPECT_FALSE(Ads().IsInterstitialLoaded());

    // That load fails too, and the next is 30 s after it.
    RunRealSeconds(1);
    BeaconAds::faults = {};
    // The clock now stands 0.5 s past the second failure. Running 30 + load - 1 stops 0.5 s before
    // the next load ends, and the last second carries it 0.5 s beyond.
    RunRealSeconds(30 + load - 1);
    EXPECT_FALSE(Ads().IsInterstitialLoaded());
    RunRealSeconds(1);
    EXPECT_TRUE(Ads().IsInterstitialLoaded());
    EXPECT_EQ(Time::Scale(), 0);
}

TEST_F(AdvertsTest, ABannerShowsAlongTheBottomAndIsReplacedAndHiddenOnRequest) {
    const auto banners = [] { return BeaconAds::Running()->GetNode().FindAllBelow<AdvertBanner>().size(); };
    Ads().ShowBanner();
    // The second request must replace the first banner, not add to it, so one is counted below.
    Ads().ShowBanner();
    RunRealSeconds(2);
    ASSERT_EQ(banners(), 1);

    const Element& strip = ElementOf(*BeaconAds::Running()->GetNode().FindBelow<AdvertBanner>());
    EXPECT_NEAR(strip.ScreenRect().Size().x, static_cast<float>(Screen::Instance().Size().x), 1);
    // Screen y grows upwards, so a min.y of 0 puts the strip on the bottom edge.
    EXPECT_NEAR(strip.ScreenRect().min.y, 0, 1);
    EXPECT_TRUE(TouchGoesTo(strip.ScreenRect().At({0.3f, 0.5f}), strip.GetNode()));

    Ads().HideBanner();
    Ads().HideBanner();
    RunFrames();
    EXPECT_EQ(banners(), 0);
}

class InterstitialCadenceTest : public AdvertsTest {
protected:
    // Closes it by its button, and first any interstitial that it brought up. Says whether one came.
    bool OpenAndCloseMainMenu() {
        // Taken before the menu is shown, so that later delays count from the moment of opening
        // and not from the closing.
        opened = Time::RealNow();
        Models().mainMenuViewModel->Show(MainMenuTabs::Inventory);
        RunFrames();
        EXPECT_TRUE(Views().IsShow(ViewConfigID::MainMenu));
        AdvertPlayer* interstitial = Shown<BeaconAds>() ? Shown<BeaconAds>() : Shown<HarbourAds>();
        // An interstitial lies over the menu and would take the tap meant for its button, so it
        // has to go first.
        if (interstitial) Watch(*interstitial, true);
        Tap(*ShownView<IView>(ViewConfigID::MainMenu).GetNode().FindBelow<ButtonView>());
        EXPECT_FALSE(Views().IsShow(ViewConfigID::MainMenu));
        return interstitial != nullptr;
    }

    // The moment must still lie ahead, as the difference is handed on as a duration.
    static void RunRealSecondsUntil(double moment) { RunRealSeconds(moment - Time::RealNow()); }

    // When the menu was last opened.
    double opened = 0;
};

TEST_F(InterstitialCadenceTest, ItWaitsForTheTutorialAndThenForEachDelay) {
    // 200 s is longer than the 180 s delay tested below, so here it is the unfinished tutorial
    // that holds the advert back.
    RunRealSeconds(200);
    EXPECT_FALSE(OpenAndCloseMainMenu());

    ModelsHolder::Instance().TutorialModel->SetIsTutorialComplete(true);
    const double completed = Time::RealNow();
    RunRealSeconds(150);
    EXPECT_FALSE(OpenAndCloseMainMenu());
    // The delay runs from the tutorial's end: a visit at 150 s brings nothing, and one at 181 s
    // does, so the fruitless visit did not start the wait again.
    RunRealSecondsUntil(completed + 181);
    EXPECT_TRUE(OpenAndCloseMainMenu());
    EXPECT_EQ(Time::Scale(), 1);

    // Copied because each visit overwrites opened, and the fruitless one at 599 s would otherwise
    // move the mark for 601 s.
    const double shown = opened;
    RunRealSecondsUntil(shown + 599);
    EXPECT_FALSE(OpenAndCloseMainMenu());
    RunRealSecondsUntil(shown + 601);
    EXPECT_TRUE(OpenAndCloseMainMenu());
}

TEST_F(InterstitialCadenceTest, NoneIsShownAfterARealMoneyPurchase) {
    ModelsHolder::Instance().TutorialModel->SetIsTutorialComplete(true);
    Models().purchasesModel->SetAnyRealMoneyPurchaseWasMade(true);
    RunRealSeconds(200);
    EXPECT_FALSE(OpenAndCloseMainMenu());
}

} // namespace
} // namespace Tolvan
