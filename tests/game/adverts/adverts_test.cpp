#include "engine/ui/button.h"
#include "engine/ui/ui.h"
#include "game/framework/game_pause_model.h"
#include "game/store/ads_model.h"
#include "game/store/purchases_model.h"
#include "game/tutorial/tutorial_model.h"
#include "kits/services/beacon_ads.h"
#include "kits/services/harbour_ads.h"
#include "support/screen_test.h"

namespace Tolvan {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Real time runs on in a pause, and the networks count it, so it is stepped in long frames.
void RunRealSeconds(double seconds) {
    constexpr double frame = 0.25;
    for (double left = seconds; left > Time::tolerance; left -= frame)
        Engine::Instance().RunFrame(std::min(frame, left));
}

// Whether a finger there would reach that node, or something inside it, first.
bool TouchGoesTo(Vec2 pixel, const Node& node) {
    const Element* touched = Ui::Instance().ElementAt(pixel);
    for (const Node* at = touched ? &touched->GetNode() : nullptr; at; at = at->Parent())
        if (at == &node) return true;
    return false;
}

AdsModel& Ads() {
    return *Models().adsModel;
}

// The full-screen advert of that network, or none.
template <class Network>
AdvertPlayer* Shown() {
    return Network::Running()->GetNode().template FindBelow<AdvertPlayer>();
}

class AdvertsTest : public GameTest {
protected:
    AdvertsTest() { RunRealSeconds(3); }
    ~AdvertsTest() override {
        BeaconAds::faults = {};
        HarbourAds::faults = {};
    }

    // With the faults that are set, and every first load over.
    void RestartWith(AdvertFaults first, AdvertFaults second) {
        BeaconAds::faults = first;
        HarbourAds::faults = second;
        Restart();
        RunRealSeconds(3);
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
        RestartWith({.failToLoad = !test.firstNetwork, .rewardAfterClose = test.lateReward}, {});
        ASSERT_TRUE(Ads().IsRewardedLoaded());
        WatchRewarded();
        AdvertPlayer* advert = test.firstNetwork ? Shown<BeaconAds>() : Shown<HarbourAds>();
        ASSERT_NE(advert, nullptr);
        RunRealSeconds(test.watchedSeconds - 1);
        EXPECT_THAT(TakeTrace(), IsEmpty());
        RunRealSeconds(1);
        Tap(*advert->close);
        RunFrames(2);
        EXPECT_THAT(TakeTrace(), ElementsAre(test.answer));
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
    EXPECT_FALSE(Ads().IsInterstitialLoaded());
    EXPECT_TRUE(Ads().IsRewardedLoaded());
}

TEST_F(AdvertsTest, AFailureIsRetriedThirtySecondsOfRealTimeLaterEvenInAPause) {
    RestartWith({}, {.failToStart = true});
    EXPECT_THAT(TakeErrors(),
                ElementsAre("the second advert network did not start: InternalError - The network could not "
                            "start."));
    Models().gamePauseModel->Pause(GamePauseSource::MainMenu);

    BeaconAds::faults.failToShow = true;
    Ads().ShowInterstitial();
    RunFrames();
    BeaconAds::faults = {.failToLoad = true};
    const double load = BeaconAds::Running()->loadSeconds;
    RunRealSeconds(30 + load - 0.5);
    EXPECT_FALSE(Ads().IsInterstitialLoaded());

    // That load fails too, and the next is 30 s after it.
    RunRealSeconds(1);
    BeaconAds::faults = {};
    RunRealSeconds(30 + load - 1);
    EXPECT_FALSE(Ads().IsInterstitialLoaded());
    RunRealSeconds(1);
    EXPECT_TRUE(Ads().IsInterstitialLoaded());
    EXPECT_EQ(Time::Scale(), 0);
}

TEST_F(AdvertsTest, ABannerShowsAlongTheBottomAndIsReplacedAndHiddenOnRequest) {
    const auto banners = [] { return BeaconAds::Running()->GetNode().FindAllBelow<AdvertBanner>().size(); };
    Ads().ShowBanner();
    Ads().ShowBanner();
    RunRealSeconds(2);
    ASSERT_EQ(banners(), 1);

    const Element& strip = ElementOf(*BeaconAds::Running()->GetNode().FindBelow<AdvertBanner>());
    EXPECT_NEAR(strip.ScreenRect().Size().x, static_cast<float>(Screen::Instance().Size().x), 1);
    EXPECT_NEAR(strip.ScreenRect().min.y, 0, 1);
    EXPECT_TRUE(TouchGoesTo(strip.ScreenRect().At({0.3f, 0.5f}), strip.GetNode()));

    Ads().HideBanner();
    Ads().HideBanner();
    RunFrames();
    EXPECT_EQ(banners(), 0);
}

class InterstitialCadenceTest : public AdvertsTest {
protected:
    // What the views system raises as the main menu finishes showing.
    static void OpenMainMenu() {
        static_cast<UniqueAction<ViewConfigID>&>(Views().OnEndShow()).Invoke(ViewConfigID::MainMenu);
        RunFrames();
    }

    // Closes an interstitial if one was shown, and says whether it was.
    static bool ClosedInterstitial() {
        AdvertPlayer* shown = Shown<BeaconAds>() ? Shown<BeaconAds>() : Shown<HarbourAds>();
        if (!shown) return false;
        RunRealSeconds(shown->seconds);
        Tap(*shown->close);
        return true;
    }
};

TEST_F(InterstitialCadenceTest, ItWaitsForTheTutorialAndThenForEachDelay) {
    RunRealSeconds(200);
    OpenMainMenu();
    EXPECT_FALSE(ClosedInterstitial());

    ModelsHolder::Instance().TutorialModel->SetIsTutorialComplete(true);
    const double completed = Time::RealNow();
    RunRealSeconds(150);
    OpenMainMenu();
    EXPECT_FALSE(ClosedInterstitial());
    RunRealSeconds(completed + 181 - Time::RealNow());
    OpenMainMenu();
    const double shown = Time::RealNow();
    EXPECT_TRUE(ClosedInterstitial());

    RunRealSeconds(shown + 599 - Time::RealNow());
    OpenMainMenu();
    EXPECT_FALSE(ClosedInterstitial());
    RunRealSeconds(2);
    OpenMainMenu();
    EXPECT_TRUE(ClosedInterstitial());
}

TEST_F(InterstitialCadenceTest, NoneIsShownAfterARealMoneyPurchase) {
    ModelsHolder::Instance().TutorialModel->SetIsTutorialComplete(true);
    Models().purchasesModel->SetAnyRealMoneyPurchaseWasMade(true);
    RunRealSeconds(200);
    OpenMainMenu();
    EXPECT_FALSE(ClosedInterstitial());
}

} // namespace
} // namespace Tolvan
