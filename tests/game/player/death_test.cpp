#include "content/island/places.h"
#include "engine/audio/audio.h"
#include "engine/core/time.h"
#include "game/framework/general_sounds.h"
#include "game/player/damage/player_damageable.h"
#include "game/player/death/death_view.h"
#include "game/player/death/player_death_controller.h"
#include "game/player/death/player_death_model.h"
#include "game/player/leveling/leveling_model.h"
#include "game/shell/widgets/button_view.h"
#include "game/store/ads_model.h"
#include "game/store/purchases_model.h"
#include "game/world/scenes/scene_passages.h"
#include "kits/localization/localization.h"
#include "kits/saving/save_system.h"
#include "support/fingers.h"
#include "support/player_test.h"
#include "support/screen_test.h"

namespace Tolvan {
namespace {

using testing::ElementsAre;

constexpr int cave = 9;
constexpr Vec3 caveFloor{0, -500, 0};

Routine BuildCave(SceneLoad& load) {
    Node& floor = load.Root().AddChild("Floor");
    floor.SetPosition(caveFloor - Axis::up);
    floor.Add<BoxCollider>().size = {40, 2, 40};
    auto& exit = load.Root().Add<SceneExit>();
    exit.exitID = "Mouth";
    exit.exitPoint = load.Root().AddChild("Mouth");
    exit.exitPoint->SetPosition(caveFloor);
    load.Root().Add<SceneExitRecorder>().allSceneExits = {exit};
    co_return;
}

// The store and the advert network answer as the test says. Their purchases are the table's where it has them.
class DeathTest : public PlayerTest {
protected:
    DeathTest() {
        PurchasesModel& purchases = *ModelsHolder::Instance().purchasesModel;
        purchases.purchasesDictionary.try_emplace(PurchaseId::ResurrectVideo, &video);
        purchases.purchasesDictionary.try_emplace(PurchaseId::ResurrectCoins, &coins);
        purchases.OnIsCanMakePurchase = [this, &purchases](const Purchase& purchase) {
            return &purchase == purchases.GetPurchase(PurchaseId::ResurrectVideo) ? advertReady : enoughCoins;
        };
        purchases.OnMakePurchase = [this](const Purchase& purchase, const PurchaseCallback& callback) {
            Note(purchase.name);
            callback(purchaseSucceeds, std::nullopt);
        };
        AdsModel& ads = *ModelsHolder::Instance().adsModel;
        ads.OnShowBanner = Noting("banner shown");
        ads.OnHideBanner = Noting("banner hidden");
        Audio::Instance().OnOneShot.Add(this, [](const AudioClip& clip, const Node&) {
            if (clip == Models().generalSoundsModel->sounds.lose) Note("lose");
        });
        Localization::Instance().SelectLocale("en");
    }

    static DeathView* Screen() {
        return Views().IsShow(ViewConfigID::Death) ? &ShownView<DeathView>(ViewConfigID::Death) : nullptr;
    }

    static void Die() {
        Health().SetHealth(0);
        RunFrames();
    }

    static void Press(std::string_view button) {
        for (const Ref<ButtonView>& view : Screen()->GetNode().FindAllBelow<ButtonView>())
            if (view->GetNode().name == button) return Tap(*view);
        Fail("the death screen shows no such button");
    }

    static bool Shows(const Ref<Node>& button) { return button->IsActiveInTree(); }
    static float LossFromHit() {
        const float before = Health().Health();
        Models().playerGO->FindBelow<PlayerDamageable>()->DoDamage({50});
        return before - Health().Health();
    }

    bool advertReady = true;
    bool enoughCoins = true;
    bool purchaseSucceeds = true;

private:
    static inline const Purchase video{.name = "ResurrectVideo", .priceType = PurchasePriceType::Ads};
    static inline const Purchase coins{
        .name = "ResurrectCoins", .priceType = PurchasePriceType::Coins, .coinsPrice = 90};
};

TEST_F(DeathTest, AFallFromAHeightKillsPausesAndShowsWhatDyingCosts) {
    Models().levelingModel->SetPlayerLevel(4);
    Models().levelingModel->SetPlayerExperience(300);
    TakeTrace();
    PutAt(Axis::up * 40.0f);
    RunSeconds(3);
    ASSERT_TRUE(Screen());
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_EQ(Screen()->penaltyText->Text(), "-20% equipment durability\n-300 Exp");
    const Purchase& price = *Models().purchasesModel->GetPurchase(PurchaseId::ResurrectCoins);
    EXPECT_EQ(Screen()->resurrectCoinsPriceText->Text(), std::to_string(price.coinsPrice));
    EXPECT_TRUE(Shows(Screen()->resurrectVideoButtonGO));
    EXPECT_FALSE(Shows(Screen()->resurrectCoinsButtonGO));
    EXPECT_THAT(TakeTrace(), ElementsAre("banner shown", "lose"));

    // Each change at 0 sounds again, but the one screen stays.
    Health().OnChanged.Raise();
    EXPECT_THAT(TakeTrace(), ElementsAre("lose"));
    EXPECT_EQ(Views().ActiveViews(ViewConfigID::Death).size(), 1);

    Views().Hide(Screen());
    Models().levelingModel->SetPlayerLevel(40);
    Health().OnChanged.Raise();
    EXPECT_EQ(Screen()->penaltyText->Text(), "-20% equipment durability\n-0 Exp");
}

TEST_F(DeathTest, RestartBringsThePlayerBackToTheBeachAndTakesTheExperience) {
    Models().levelingModel->SetPlayerLevel(4);
    Models().levelingModel->SetPlayerExperience(1000);
    Models().playerFoodModel->SetFood(10);
    Models().playerWaterModel->SetWater(0);
    Models().playerManaModel->SetMana(30);
    Models().playerStaminaModel->SetStamina(40);
    Models().playerDeathModel->OnRestart.Add(this, Noting("restart"));
    Die();
    EXPECT_EQ(Screen()->penaltyText->Text(), "-20% equipment durability\n-400 Exp");
    TakeTrace();

    Press("Restart");
    EXPECT_FALSE(Screen());
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_THAT(TakeTrace(), ElementsAre("banner hidden", "restart"));
    EXPECT_LT(glm::distance(Models().playerGO->Position(), Places::start.position), 0.5f);
    EXPECT_TRUE(Health().IsFull() && Models().playerFoodModel->IsFull() && Models().playerWaterModel->IsFull());
    EXPECT_EQ(Models().playerManaModel->Mana(), 30);
    EXPECT_EQ(Models().playerStaminaModel->Stamina(), 40);
    EXPECT_EQ(Models().levelingModel->PlayerExperience(), 600);
    EXPECT_EQ(Models().levelingModel->PlayerLevel(), 4);
}

TEST_F(DeathTest, ARestartElsewhereLoadsTheOpenWorld) {
    Scenes::Instance().Define(cave, {"Cave", BuildCave});
    Models().sceneTransitionModel->TransitScene(cave, "Mouth");
    RunUntilControl();
    ASSERT_EQ(Models().sceneTransitionModel->CurrentSceneIndex(), cave);
    Die();
    Press("Restart");
    RunUntilControl();
    const SceneTransitionModel& scenes = *Models().sceneTransitionModel;
    EXPECT_EQ(scenes.CurrentSceneIndex(), SceneIndex::Island);
    EXPECT_LT(
        glm::distance(Models().playerGO->Position(), scenes.GetSceneDefaultExitPoint(SceneIndex::Island)->Position()),
        1);
    EXPECT_TRUE(Health().IsFull());
}

TEST_F(DeathTest, TheAdvertRevivesOncePerSavedGameThenOnlyCoinsDo) {
    Models().playerManaModel->SetMana(30);
    purchaseSucceeds = false;
    Die();
    Press("ResurrectVideo");
    EXPECT_TRUE(Screen() && Health().IsEmpty() && Time::Scale() == 0);

    purchaseSucceeds = true;
    Models().playerDeathModel->OnResurrect.Add(this, Noting("resurrect"));
    TakeTrace();
    Press("ResurrectVideo");
    EXPECT_THAT(TakeTrace(), ElementsAre("ResurrectVideo", "banner hidden", "resurrect"));
    EXPECT_FALSE(Screen());
    EXPECT_TRUE(Health().IsFull() && Models().playerDeathModel->VideoResurrectUsed());
    EXPECT_EQ(Models().playerManaModel->Mana(), 30);
    EXPECT_LT(glm::distance(Models().playerGO->Position(), home), 0.5f);

    RunSeconds(2.9);
    EXPECT_EQ(LossFromHit(), 0);
    RunSeconds(0.2);
    EXPECT_EQ(LossFromHit(), 50);

    Restart();
    EXPECT_TRUE(Models().playerDeathModel->VideoResurrectUsed());
    ModelsHolder::Instance().purchasesModel->OnIsCanMakePurchase = [](const Purchase&) { return true; };
    Die();
    EXPECT_FALSE(Shows(Screen()->resurrectVideoButtonGO));
    EXPECT_TRUE(Shows(Screen()->resurrectCoinsButtonGO));
}

TEST_F(DeathTest, CoinsReviveWhenThereAreEnough) {
    Models().purchasesModel->SetAnyRealMoneyPurchaseWasMade(true);
    advertReady = false;
    Die();
    EXPECT_TRUE(Shows(Screen()->resurrectCoinsButtonGO));
    EXPECT_THAT(TakeTrace(), ElementsAre("lose"));
    purchaseSucceeds = false;
    Press("ResurrectCoins");
    EXPECT_TRUE(Screen());
    purchaseSucceeds = true;
    Press("ResurrectCoins");
    EXPECT_THAT(TakeTrace(), ElementsAre("ResurrectCoins", "ResurrectCoins", "banner hidden"));
    EXPECT_TRUE(!Screen() && Health().IsFull() && Time::Scale() == 1);
    EXPECT_FALSE(Models().playerDeathModel->VideoResurrectUsed());
}

TEST_F(DeathTest, OneDeathSoundsOnceHoweverOftenTheWatchIsSwitchedAndALoadAtZeroShowsTheScreen) {
    Node& controller = Top().FindBelow<PlayerDeathController>()->GetNode();
    controller.SetActive(false);
    controller.SetActive(true);
    Health().SetHealth(0);
    EXPECT_THAT(TakeTrace(), ElementsAre("banner shown", "lose"));

    Restart();
    EXPECT_TRUE(Health().IsEmpty());
    EXPECT_TRUE(Screen());
    EXPECT_EQ(Time::Scale(), 0);
}

} // namespace
} // namespace Tolvan
