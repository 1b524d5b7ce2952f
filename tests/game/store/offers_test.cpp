/*
 * Checks when the starter and equipment packs are offered, which pack is picked and what the
 * popup's buttons do. Time is steered by restarting the game at a chosen moment of a test day and
 * running a few seconds. Stock is steered by writing purchase counts and dates straight into the
 * store model. The tests read the popup's visible cards, and the time scale tells whether the game
 * is paused.
 */
#include "game/player/bars/bar_models.h"
#include "game/player/death/death_view.h"
#include "game/player/leveling/leveling_model.h"
#include "game/store/offers/offer_popup.h"
#include "game/store/offers/offers.h"
#include "game/tutorial/tutorial_model.h"
#include "kits/localization/localization.h"
#include "store_fixture.h"

namespace Tolvan {
namespace {

using testing::ElementsAre;

class OffersTest : public StoreTest {
protected:
    OffersTest() {
        Localization::Instance().SelectLocale("en");
        KeepCreaturesAway();
    }

    // A game whose tutorial was finished in an earlier run, started again at the moment.
    void RestartFinishedAt(LocalTime moment) {
        // The flag must be set before the restart: a game that begins with the tutorial unfinished
        // offers no starter pack in that run.
        Models().TutorialModel->SetIsTutorialComplete(true);
        RestartAt(moment);
        // Arranged again, because the restart begins a new game after the constructor's call.
        KeepCreaturesAway();
    }

    static bool OfferShown() { return Views().IsShow(ViewConfigID::OfferPopup); }
    static OfferPopupView& Offer() { return ShownView<OfferPopupView>(ViewConfigID::OfferPopup); }

    static std::vector<std::string> OfferedProducts() {
        std::vector<std::string> ids;
        // The popup keeps cards it has no product for and switches them off, so the inactive ones
        // are left out.
        for (const Ref<StoreProductView>& card : Offer().productViews)
            if (card->GetNode().IsActiveInTree()) ids.push_back(card->Product()->id);
        return ids;
    }

    // Bought today, which sells out each of the offered packs by its own limit.
    static void SellOut(std::string_view id) {
        // Count and date belong together, as a limit may run for a period. The date comes from the
        // game's clock, so call this after moving to the wanted day.
        Models().storeModel->SetPurchasedCount(id, 1);
        Models().storeModel->SetPurchasedDateTime(id, LocalClock::Now());
    }

    static void Restock(std::string_view id) {
        Models().storeModel->SetPurchasedCount(id, 0);
        Models().storeModel->SetPurchasedDateTime(id, LocalTime());
    }

    static void DieAndRestart() {
        Models().playerHealthModel->SetHealth(0);
        RunFrames();
        // Looks for the node's name, which does not change with the language. Returning with the
        // tap also skips the failure below.
        for (const Ref<ButtonView>& button :
             ShownView<DeathView>(ViewConfigID::Death).GetNode().FindAllBelow<ButtonView>())
            if (button->GetNode().name == "Restart") return Tap(*button);
        Fail("the death screen shows no restart button");
    }
};

TEST_F(OffersTest, EachPackGoesToItsLevelsAndFallsBackOnlyAsFarAsItsTiersAllow) {
    const ShowStarterPackOfferModel& starter = *Models().showStarterPackOfferModel;
    const ShowEquipmentPackOfferModel& equipment = *Models().showEquipmentPackOfferModel;
    // PackFor gives null when no pack is left to offer, which the table writes as "none".
    const auto pick = [](const StoreProduct* pack) { return pack ? pack->id : std::string("none"); };
    struct Row {
        int level;
        std::vector<std::string_view> soldOut;
        std::string starter;
        std::string equipment;
    };
    // Packs fall back upwards, never down. At level 5 equipment goes from set 1 to 2 to 3, while
    // at 15 a sold out set 3 leaves none, although sets 1 and 2 are in stock. The starter pack
    // gives way to the mega pack, which has nothing behind it.
    const std::vector<Row> table{
        {5, {}, "starter_pack", "equipment_set_1"},
        {5, {"starter_pack", "equipment_set_1"}, "mega_pack", "equipment_set_2"},
        {5, {"starter_pack", "mega_pack", "equipment_set_1", "equipment_set_2"}, "none", "equipment_set_3"},
        {9, {}, "mega_pack", "equipment_set_2"},
        {9, {"mega_pack", "equipment_set_2"}, "none", "equipment_set_3"},
        {15, {}, "mega_pack", "equipment_set_3"},
        {15, {"equipment_set_3"}, "mega_pack", "none"},
    };
    for (const Row& row : table) {
        // Sales stay in the store model from row to row, so all five packs are restocked before
        // the row's own are sold out.
        for (std::string_view id :
             {"starter_pack", "mega_pack", "equipment_set_1", "equipment_set_2", "equipment_set_3"})
            Restock(id);
        for (std::string_view id : row.soldOut) SellOut(id);
        EXPECT_EQ(pick(starter.PackFor(row.level)), row.starter) << "level " << row.level;
        EXPECT_EQ(pick(equipment.PackFor(row.level)), row.equipment) << "level " << row.level;
    }
}

TEST_F(OffersTest, TheStarterPackComesOnceADayShortlyAfterAStartWithTheTutorialDone) {
    RestartFinishedAt(day.PlusHours(9));
    // The offer is not there at the start but comes within 1.2 s.
    EXPECT_FALSE(OfferShown());
    RunSeconds(1.2);
    ASSERT_TRUE(OfferShown());
    EXPECT_THAT(OfferedProducts(), ElementsAre("starter_pack"));
    EXPECT_EQ(Time::Scale(), 0) << "the offer pauses the game";
    Tap(*Offer().GetNode().FindBelow<ButtonView>());
    EXPECT_FALSE(OfferShown());
    EXPECT_EQ(Time::Scale(), 1);

    RestartAt(day.PlusHours(23));
    // Runs well past the 1.2 s in which an offer would have come, so that its absence means
    // something.
    RunSeconds(3);
    EXPECT_FALSE(OfferShown()) << "not twice on one day";

    // Bought on the first day, the starter pack is still sold out the next morning, so at level 5
    // the mega pack takes its place.
    SellOut("starter_pack");
    Models().levelingModel->SetPlayerLevel(5);
    RestartAt(day.PlusDays(1).PlusHours(8));
    RunSeconds(1.2);
    ASSERT_TRUE(OfferShown());
    EXPECT_THAT(OfferedProducts(), ElementsAre("mega_pack"));
}

TEST_F(OffersTest, AGameStartedBeforeTheTutorialEndsOffersNoStarterPackThatRun) {
    RestartAt(day.PlusHours(9));
    Models().TutorialModel->SetIsTutorialComplete(true);
    RunSeconds(3);
    EXPECT_FALSE(OfferShown());
    // The date is still at its zero value, so the missed offer has not used up the day.
    EXPECT_EQ(Models().showStarterPackOfferModel->LastShowDate(), LocalTime::FromTicks(0));
}

TEST_F(OffersTest, TheEquipmentPackComesAfterTheFirstRestartFromDeathOfTheDay) {
    RestartFinishedAt(day.PlusHours(9));
    // The starter offer comes first and is closed here. Left open, it would be taken for the
    // equipment offer below.
    RunSeconds(1.2);
    Tap(*Offer().GetNode().FindBelow<ButtonView>());
    // Level 10 falls in the range of the second equipment set.
    Models().levelingModel->SetPlayerLevel(10);

    DieAndRestart();
    // This offer takes longer than the starter pack's: it is looked for after 4.2 s, and the 6 s
    // below go beyond that.
    RunSeconds(4.2);
    ASSERT_TRUE(OfferShown());
    EXPECT_THAT(OfferedProducts(), ElementsAre("equipment_set_2"));
    Tap(*Offer().GetNode().FindBelow<ButtonView>());

    DieAndRestart();
    RunSeconds(6);
    EXPECT_FALSE(OfferShown()) << "only the first restart of the day";
}

TEST_F(OffersTest, FromThePopupAPackIsBoughtOrTheStoreOpensOnItsBestAndTheOfferCloses) {
    RestartFinishedAt(day.PlusHours(9));
    RunSeconds(1.2);
    Models().coinsModel->SetCoins(500);
    const StoreProductView& card = *Offer().productViews.front();
    Tap(*card.buyCoinsButton);
    EXPECT_FALSE(OfferShown());
    EXPECT_TRUE(Views().IsShow(ViewConfigID::PurchaseResultPopup));
    EXPECT_EQ(InBag("Axe Stone"), 1);
    // Starting from 500, a price of 120 and a gift of 30 leave 410.
    EXPECT_EQ(Coins(), 500 - 120 + 30) << "its price paid and its coins given";
    Views().Hide(ShownView<IView>(ViewConfigID::PurchaseResultPopup));

    // Sold out, the starter pack still has its card; it cannot be bought again.
    Models().offerPopupViewModel->ShowOfferPopup(
        {Models().storeModel->GetProduct("starter_pack"), Models().storeModel->GetProduct("food_pack")});
    EXPECT_THAT(OfferedProducts(), ElementsAre("starter_pack", "food_pack"));
    Models().offerPopupViewModel->ShowOfferPopup({Models().storeModel->GetProduct("daily_gift")});
    EXPECT_THAT(OfferedProducts(), ElementsAre("starter_pack", "food_pack")) << "an open offer stays as it is";
    Tap(*Offer().moreOffersButton);
    EXPECT_FALSE(OfferShown());
    ASSERT_TRUE(Views().IsShow(ViewConfigID::Store));
    // The tab counts as chosen when its background has the color kept for selection.
    EXPECT_EQ(Store().tabButtons.at("Best")->backgound->GetColor(), Store().tabButtons.at("Best")->selectedBGColor);
    EXPECT_EQ(Time::Scale(), 0) << "the store pauses in its place";

    Models().offerPopupViewModel->ShowOfferPopup({Models().storeModel->GetProduct("daily_gift")});
    // The earlier offer was closed, so this one is accepted, even over the open store.
    EXPECT_THAT(OfferedProducts(), ElementsAre("daily_gift")) << "the second card is put away";
    Models().offerPopupViewModel->ideOfferPopup();
    EXPECT_FALSE(OfferShown());
}

} // namespace
} // namespace Tolvan
