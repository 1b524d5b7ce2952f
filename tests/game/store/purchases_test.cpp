/*
 * Checks the purchase pipeline from request to answer, for coins, money and adverts. A test passes
 * a callback that collects answers in a list, so both the result and the number of calls can be
 * checked. Coin and money purchases answer before MakePurchase returns, while an accepted advert
 * purchase answers after its advert ends. Balances, the bag and the paid flag show what was really
 * granted.
 */
#include "game/store/purchases_controller.h"
#include "game/store/purchases_model.h"
#include "store_fixture.h"

#include <limits>

namespace Tolvan {
namespace {

using testing::IsEmpty;

// What a purchase answered: its success and what it reported.
struct Answer {
    bool success = false;
    // May be empty after a success too, when the purchase has nothing to show.
    std::optional<PurchaseReward> reward;
};

class PurchasesTest : public StoreTest {
protected:
    // Heard by the callback, which must be called once at most.
    PurchaseCallback Into(std::vector<Answer>& answers) {
        // The callback keeps a reference, so the list must outlive the purchase, including an
        // advert that ends later. Answers are appended, so a second call shows up in the size.
        return [&answers](bool success, const std::optional<PurchaseReward>& reward) {
            answers.push_back({success, reward});
        };
    }

    // Looked up on each call, so that after a restart it finds the model then in use.
    static PurchasesModel& Purchases() { return *ModelsHolder::Instance().purchasesModel; }
};

TEST_F(PurchasesTest, ACoinPriceIsPaidOnlyInFullAndAComputedPriceNeverPaysThePlayer) {
    std::vector<Answer> answers;
    // The price is 100: with 99 the purchase fails, and with exactly 100 it succeeds and leaves 0.
    Models().coinsModel->SetCoins(99);
    Purchases().MakePurchase(PurchaseId::ResurrectCoins, Into(answers));
    Models().coinsModel->SetCoins(100);
    Purchases().MakePurchase(PurchaseId::ResurrectCoins, Into(answers));
    ASSERT_EQ(answers.size(), 2);
    EXPECT_FALSE(answers[0].success);
    EXPECT_FALSE(answers[0].reward);
    EXPECT_TRUE(answers[1].success);
    EXPECT_FALSE(answers[1].reward) << "resurrecting gives nothing to show";
    EXPECT_EQ(Coins(), 0);

    struct Case {
        PurchaseId purchase;
        int amount;
        bool bought;
        int left;
    };
    // All start from 50 coins. Paying 30 leaves 20, and 51 is one too many. A price of -1000 would
    // raise the balance to 1050 if it were simply subtracted, so it is refused. The video purchase
    // is refused although 10 could be paid, as it is not sold for coins.
    for (const auto& [purchase, amount, bought, left] : {
             Case{PurchaseId::ResurrectCoins, 30, true, 20},
             Case{PurchaseId::ResetTalentsPointsCoins, -1000, false, 50},
             Case{PurchaseId::SkipCraftCoins, 51, false, 50},
             Case{PurchaseId::SkipCraftVideo, 10, false, 50},
         }) {
        Models().coinsModel->SetCoins(50);
        answers.clear();
        // The question asked beforehand has to agree with what the purchase then does.
        EXPECT_EQ(Purchases().IsCanMakePurchaseForCoins(purchase, amount), bought) << amount;
        Purchases().MakePurchaseForCoins(purchase, amount, Into(answers));
        ASSERT_EQ(answers.size(), 1);
        EXPECT_EQ(answers[0].success, bought) << amount;
        EXPECT_EQ(Coins(), left) << amount;
    }
}

TEST_F(PurchasesTest, ItemsArriveBeforeCoinsAndCoinsStopAtTheLargestBalance) {
    std::vector<std::string> order;
    Models().playerGO->FindBelow<Inventory>()->OnAdd.Add(this, [&order] { order.emplace_back("items"); });
    Models().coinsModel->OnChanged.Add(this, [&order] { order.emplace_back("coins"); });
    // Leaves room for 10 coins while the set brings 200, so a plain sum would overflow an int.
    Models().coinsModel->SetCoins(std::numeric_limits<int>::max() - 10);
    // Setting the balance has already been noted as "coins", so the list is emptied before the
    // purchase.
    order.clear();

    std::vector<Answer> answers;
    Purchases().MakePurchase(PurchaseId::BuildingSet3, Into(answers));
    ASSERT_EQ(answers.size(), 1);
    // The reward still reports the full 200, though the balance could take just 10 of them.
    EXPECT_EQ(answers[0].reward->coins, 200);
    EXPECT_EQ(answers[0].reward->items.size(), 4);
    EXPECT_EQ(order.back(), "coins");
    EXPECT_EQ(order.front(), "items");
    EXPECT_EQ(Coins(), std::numeric_limits<int>::max());
    EXPECT_EQ(InBag("Rope"), 20);
}

TEST_F(PurchasesTest, APurchaseForMoneyIsGrantedAtOnceAndRemembered) {
    EXPECT_FALSE(Purchases().AnyRealMoneyPurchaseWasMade());
    std::vector<Answer> answers;
    const int before = Coins();
    Purchases().MakePurchase(PurchaseId::Coins2, Into(answers));
    ASSERT_EQ(answers.size(), 1);
    EXPECT_EQ(answers[0].reward->coins, 250);
    EXPECT_EQ(Coins(), before + 250);
    EXPECT_TRUE(Purchases().AnyRealMoneyPurchaseWasMade());

    // The mark must come back from the save and not just live in memory.
    RestartAt(day);
    EXPECT_TRUE(Purchases().AnyRealMoneyPurchaseWasMade());
}

TEST_F(PurchasesTest, EachAdvertPurchaseHearsOnlyOfItsOwnAdvert) {
    RunUntilAdvertsLoad();
    std::vector<Answer> first;
    std::vector<Answer> second;
    Purchases().MakePurchase(PurchaseId::CoinsVideo, Into(first));
    Purchases().MakePurchase(PurchaseId::ResurrectVideo, Into(second));
    // The first purchase waits for its advert, while the second is answered at once with a
    // refusal.
    EXPECT_THAT(first, IsEmpty());
    ASSERT_EQ(second.size(), 1);
    EXPECT_FALSE(second[0].success) << "a second advert is refused while one plays";
    ASSERT_TRUE(Shown<BeaconAds>());
    EXPECT_FALSE(Shown<HarbourAds>());

    const int before = Coins();
    Watch(*Shown<BeaconAds>(), true);
    ASSERT_EQ(first.size(), 1);
    EXPECT_TRUE(first[0].success);
    EXPECT_EQ(Coins(), before + first[0].reward->coins);
    // The end of the first advert must not reach the second callback, which has had its answer.
    EXPECT_EQ(second.size(), 1);

    // While the first network loads its next advert, the second one plays.
    Purchases().MakePurchase(PurchaseId::CoinsVideo, Into(second));
    ASSERT_TRUE(Shown<HarbourAds>());
    Watch(*Shown<HarbourAds>(), false);
    // The list already held the earlier refusal, so the broken off advert adds answer 1.
    ASSERT_EQ(second.size(), 2);
    EXPECT_FALSE(second[1].success);
    EXPECT_FALSE(second[1].reward);
}

TEST_F(PurchasesTest, WithNoAdvertReadyNoneIsAskedFor) {
    // Created before the restart and kept to the end of the test, so the new game finds no adverts
    // from its start.
    const OfflineAdverts offline;
    RestartAt(day);
    RunUntilAdvertsLoad();
    std::vector<Answer> answers;
    Purchases().MakePurchase(PurchaseId::ResurrectVideo, Into(answers));
    ASSERT_EQ(answers.size(), 1);
    EXPECT_FALSE(answers[0].success);
    // Gives an advert that was wrongly asked for the time to appear.
    RunFrames();
    EXPECT_FALSE(Shown<BeaconAds>() || Shown<HarbourAds>());
}

TEST_F(PurchasesTest, NothingCanBeBoughtWhileThePipelineIsSwitchedOff) {
    Models().coinsModel->SetCoins(1000);
    // Without its controller the pipeline still has to answer, with a refusal, instead of leaving
    // the caller waiting.
    Top().FindBelow<PurchasesController>()->GetNode().SetActive(false);
    std::vector<Answer> answers;
    EXPECT_FALSE(Purchases().IsCanMakePurchase(PurchaseId::BuildingSet1));
    Purchases().MakePurchase(PurchaseId::BuildingSet1, Into(answers));
    Purchases().MakePurchase(PurchaseId::None, Into(answers));
    ASSERT_EQ(answers.size(), 2);
    EXPECT_FALSE(answers[0].success || answers[1].success);
    // There were coins enough for a purchase, and none may be taken by a refused one.
    EXPECT_EQ(Coins(), 1000);
}

} // namespace
} // namespace Tolvan
