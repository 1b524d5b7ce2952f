/*
 * Plays the store through taps on its real screens and checks the products on the shelf, the
 * balance, the bag and the limits on buying again. A purchase runs from a card's button through
 * the models to the result popup, and the tests compare the screen's texts with what the models
 * hold. Limits that depend on time are reached by setting the clock, running seconds or restarting
 * at a chosen moment. A test that goes on to another purchase first closes the popup of the last
 * one.
 */
#include "engine/core/time.h"
#include "game/player/bars/bar_models.h"
#include "store_fixture.h"

namespace Tolvan {
namespace {

using testing::ElementsAre;

TEST_F(StoreTest, TheStoreButtonOpensOnBestTheFreeCoinsButtonOnCoinsAndTabsSwitch) {
    TapButtonOf(ViewConfigID::StoreButton);
    EXPECT_TRUE(Store().tabButtons.at("Best")->backgound->GetColor() == Store().tabButtons.at("Best")->selectedBGColor);
    EXPECT_THAT(ShownProducts(),
                ElementsAre("starter_pack", "daily_gift", "mega_pack", "food_pack", "resource_crate", "no_adverts"));
    EXPECT_EQ(Time::Scale(), 0) << "the open store pauses the game";

    Tap(*Store().tabButtons.at("Building"));
    EXPECT_THAT(ShownProducts(), ElementsAre("building_set_1", "building_set_2", "building_house", "building_set_3"));
    EXPECT_EQ(Store().productViews.size(), 6) << "cards cloned for a longer tab stay for the next";

    // The first button found below the store's node is the one that closes it.
    Tap(*Store().GetNode().FindBelow<ButtonView>());
    EXPECT_FALSE(Views().IsShow(ViewConfigID::Store));
    EXPECT_EQ(Time::Scale(), 1);

    TapButtonOf(ViewConfigID::FreeCoinsButton);
    // Seven products need one card more than the six that the list held above.
    EXPECT_THAT(ShownProducts(),
                ElementsAre("coins_video", "coins_1", "coins_2", "coins_3", "coins_4", "coins_5", "coins_6"));
    EXPECT_EQ(Store().tabButtons.at("Coins")->backgound->GetColor(), Store().tabButtons.at("Coins")->selectedBGColor);
}

TEST_F(StoreTest, ABoughtPackTakesItsCoinsShowsItsRewardAndIsInTheBagAfterARestart) {
    Models().coinsModel->SetCoins(500);
    TapButtonOf(ViewConfigID::StoreButton);
    const std::string& balance = Store().subViewsContainer->FindBelow<CoinsView>()->coinsText->Text();
    EXPECT_EQ(balance, "500");
    Tap(*Store().tabButtons.at("Building"));
    Buy("building_house");
    // The pack costs 300, so 500 coins become 200.
    EXPECT_EQ(Coins(), 200);
    // The balance follows while the store stays open, without a change of tab.
    EXPECT_EQ(Store().subViewsContainer->FindBelow<CoinsView>()->coinsText->Text(), "200");

    const auto& popup = ShownView<PurchaseResultPopupView>(ViewConfigID::PurchaseResultPopup);
    Lines shown;
    // Unused cells stay in the popup's list but are inactive, so they are left out of the
    // comparison.
    for (const Ref<StoreProductCellView>& cell : popup.cells)
        if (cell->GetNode().IsActiveInTree()) shown.push_back(cell->amountText->Text());
    EXPECT_THAT(shown, ElementsAre("40", "25", "10", "")) << "a single camp fire shows no number";
    Tap(*popup.GetNode().FindBelow<ButtonView>());
    EXPECT_FALSE(Views().IsShow(ViewConfigID::PurchaseResultPopup));

    // The restart reads the game back from its save, so the bag and the balance below are the
    // saved ones.
    RestartAt(day.PlusHours(13));
    EXPECT_EQ(InBag("Wood"), 40);
    EXPECT_EQ(InBag("Fire"), 1);
    EXPECT_EQ(Coins(), 200);
}

// The pack costs more than 99 coins. The tap must leave the balance and the bag alone and open no
// popup.
TEST_F(StoreTest, APackWithTooFewCoinsIsNotBoughtAndShowsNothing) {
    Models().coinsModel->SetCoins(99);
    TapButtonOf(ViewConfigID::StoreButton);
    Tap(*Store().tabButtons.at("Building"));
    Buy("building_set_1");
    EXPECT_EQ(Coins(), 99);
    EXPECT_FALSE(Views().IsShow(ViewConfigID::PurchaseResultPopup));
    EXPECT_EQ(InBag("Wood"), 0);
}

TEST_F(StoreTest, APackLimitedInCountSellsOutAndLeavesTheShelf) {
    TapButtonOf(ViewConfigID::StoreButton);
    EXPECT_EQ(Card("starter_pack").limitationsText->Text(), "Limited (0/1)");
    Buy("starter_pack");
    Views().Hide(ShownView<IView>(ViewConfigID::PurchaseResultPopup));
    EXPECT_EQ(InBag("Axe Stone"), 1);
    EXPECT_EQ(ShownProducts().front(), "daily_gift");

    // Forty days later the pack is still gone: a limit in count alone, unlike a daily one, does
    // not come back with time.
    RestartAt(day.PlusDays(40));
    TapButtonOf(ViewConfigID::StoreButton);
    EXPECT_EQ(ShownProducts().front(), "daily_gift");
}

TEST_F(StoreTest, ASavedCountAtTheLargestNumberStaysThereWhenThePackIsBoughtAgain) {
    // One more purchase would push the count past the range of int, so it has to stay at the
    // maximum instead of wrapping.
    constexpr int most = std::numeric_limits<int>::max();
    Models().storeModel->SetPurchasedCount("daily_gift", most);
    // A purchase dated yesterday leaves the daily pack free to be bought today.
    Models().storeModel->SetPurchasedDateTime("daily_gift", day.PlusDays(-1));
    TapButtonOf(ViewConfigID::StoreButton);
    Buy("daily_gift");
    EXPECT_EQ(Models().storeModel->GetPurchasedCount("daily_gift"), most);
    // The count cannot tell whether the purchase went through, as it is the same before and after.
    // The new date does.
    EXPECT_EQ(Models().storeModel->GetPurchasedDateTime("daily_gift"), LocalClock::Now());
}

class DailyCountTest : public StoreTest {
protected:
    // The resource crate, three a day.
    void SellOutJustBeforeMidnight() {
        // The next midnight less 60 seconds, which is 23:59:00 on the test's day. A full minute is
        // left to buy three crates before the count resets.
        LocalClock::Set(day.PlusDays(1).PlusSeconds(-60));
        Models().coinsModel->SetCoins(1000);
        TapButtonOf(ViewConfigID::StoreButton);
        for (int i = 0; i < 3; ++i) {
            Buy("resource_crate");
            Views().Hide(ShownView<IView>(ViewConfigID::PurchaseResultPopup));
        }
    }

    // Needs the store open on a tab that has the crate. Card fails the test if the crate has left
    // the shelf, so a false here also says that the card is still shown.
    static bool CanBuy() { return Card("resource_crate").buyCoinsButton->Interactable(); }
};

TEST_F(DailyCountTest, ASoldOutDayStaysOnTheShelfCountingDownAndComesBackAtMidnight) {
    SellOutJustBeforeMidnight();
    // Three crates at 80 coins each take 240 from the 1000.
    EXPECT_EQ(Coins(), 760);
    EXPECT_FALSE(CanBuy());
    // Frames have passed since the clock stood 60 seconds before midnight, so less than a minute
    // is left and the text is already at 59.
    EXPECT_EQ(Card("resource_crate").limitationsText->Text(), "00:00:59");

    // The open store holds the time scale at 0, so it is closed before the 61 seconds that carry
    // the clock past midnight.
    Tap(*Store().GetNode().FindBelow<ButtonView>());
    RunSeconds(61);
    TapButtonOf(ViewConfigID::StoreButton);
    EXPECT_TRUE(CanBuy());
    EXPECT_EQ(Card("resource_crate").limitationsText->Text(), "Limited (0/3)");
}

TEST_F(DailyCountTest, ACountFromASavedGameComesBackAtMidnight) {
    SellOutJustBeforeMidnight();
    // Loaded 30 seconds before midnight, the saved count still blocks the crate. The 31 seconds
    // run below cross midnight.
    RestartAt(day.PlusDays(1).PlusSeconds(-30));
    TapButtonOf(ViewConfigID::StoreButton);
    EXPECT_FALSE(CanBuy());
    Tap(*Store().GetNode().FindBelow<ButtonView>());
    RunSeconds(31);
    EXPECT_TRUE(Models().storeModel->IsProductAvailable("resource_crate"));

    // The count has been reset, so three more can be bought after the clock is set back to the
    // first evening.
    SellOutJustBeforeMidnight();
    RestartAt(day.PlusDays(3));
    EXPECT_TRUE(Models().storeModel->IsProductAvailable("resource_crate")) << "a later day resets it at once";
}

TEST_F(StoreTest, AnAdvertPackPaysOnlyWhenWatchedToTheEnd) {
    // The video button cannot be used until a network has an advert ready.
    RunUntilAdvertsLoad();
    TapButtonOf(ViewConfigID::StoreButton);
    Tap(*Store().tabButtons.at("Coins"));
    // The reference holds for the rest of the test because the store stays open on this tab.
    const StoreProductView& card = Card("coins_video");
    EXPECT_TRUE(card.buyVideoButton->Interactable());

    const int before = Coins();
    Buy("coins_video");
    ASSERT_TRUE(Shown<BeaconAds>());
    Watch(*Shown<BeaconAds>(), true);
    const int earned = Coins() - before;
    // The reward is one of three amounts, so the popup is compared with what was really added to
    // the balance.
    EXPECT_THAT(earned, testing::AnyOf(15, 25, 50));
    const auto& popup = ShownView<PurchaseResultPopupView>(ViewConfigID::PurchaseResultPopup);
    EXPECT_EQ(popup.cells.front()->amountText->Text(), std::to_string(earned));
    EXPECT_EQ(card.limitationsText->Text(), "Limited (1/5)");
    Tap(*popup.GetNode().FindBelow<ButtonView>());

    // The next comes from the second network, while the first loads another.
    Buy("coins_video");
    ASSERT_TRUE(Shown<HarbourAds>());
    // Broken off before the end, the advert pays nothing and does not use up one of the day's
    // five.
    Watch(*Shown<HarbourAds>(), false);
    EXPECT_EQ(Coins(), before + earned);
    EXPECT_FALSE(Views().IsShow(ViewConfigID::PurchaseResultPopup));
    EXPECT_EQ(card.limitationsText->Text(), "Limited (1/5)");
    EXPECT_TRUE(Views().IsShow(ViewConfigID::Store));
}

TEST_F(StoreTest, AnAdvertPackCanBeBoughtOnlyOnceAnAdvertHasLoaded) {
    // Held in an optional so that the networks can come back in the middle of the test.
    std::optional<OfflineAdverts> offline;
    offline.emplace();
    // Restarting while offline makes the first loads of the new game fail.
    RestartAt(day.PlusHours(12));
    TapButtonOf(ViewConfigID::FreeCoinsButton);
    const StoreProductView& card = Card("coins_video");
    RunUntilAdvertsLoad();
    EXPECT_FALSE(card.buyVideoButton->Interactable());

    // Both networks try again half a minute of real time after they failed, while the store pauses the game, and
    // then take a moment to load.
    offline.reset();
    RunRealSeconds(35);
    EXPECT_TRUE(card.buyVideoButton->Interactable());
    EXPECT_EQ(Time::Scale(), 0);
}

TEST_F(StoreTest, ThePeriodOfAPackCountsDownInHoursMinutesAndSeconds) {
    TapButtonOf(ViewConfigID::StoreButton);
    Buy("food_pack");
    Views().Hide(ShownView<IView>(ViewConfigID::PurchaseResultPopup));
    RunFrames();
    // The period is four hours, and a few frames have already gone by.
    EXPECT_EQ(Card("food_pack").limitationsText->Text(), "03:59:59");
    EXPECT_FALSE(Card("food_pack").buyCoinsButton->Interactable());
    EXPECT_EQ(InBag("Meat Baked"), 5);
}

TEST_F(StoreTest, TheBadgeShowsWhileFreeCoinsCanBeHad) {
    const Node& badge = *ShownView<FreeCoinsButtonView>(ViewConfigID::FreeCoinsButton)
                             .GetNode()
                             .FindBelow<FreeCoinsNotificationActivator>()
                             ->notificationObject;
    // Gives the badge time to refresh itself. The same wait follows the change below.
    RunSeconds(2);
    EXPECT_TRUE(badge.IsActive());
    ModelsHolder::Instance().storeModel->SetPurchasedDateTime("coins_video", LocalClock::Now());
    // Five is the limit of the advert pack, and the date set above makes these purchases count for
    // today.
    ModelsHolder::Instance().storeModel->SetPurchasedCount("coins_video", 5);
    RunSeconds(2);
    EXPECT_FALSE(badge.IsActive());
}

TEST_F(StoreTest, DeathClosesTheStore) {
    TapButtonOf(ViewConfigID::StoreButton);
    Models().playerHealthModel->SetHealth(0);
    // No frame is run in between, so the store must close within the call that sets the health.
    EXPECT_FALSE(Views().IsShow(ViewConfigID::Store));
}

} // namespace
} // namespace Tolvan
