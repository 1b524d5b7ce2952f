/*
 * Kills the player in several ways and follows the death screen from the moment it opens to the
 * restart or resurrection that closes it. Health at zero opens the screen and stops game time, so
 * waits on it must run in real seconds. From there a button leads to a restart, a rewarded advert
 * or a payment in coins, and the tests check position, bars, experience, coins and the banner
 * afterwards. Whether the advert was used is saved with the game, so some tests go through a
 * restart of the whole game.
 */
#include "content/island/places.h"
#include "engine/audio/audio.h"
#include "engine/core/time.h"
#include "engine/ui/scroll_view.h"
#include "game/framework/general_sounds.h"
#include "game/player/damage/player_damageable.h"
#include "game/player/death/death_view.h"
#include "game/player/death/player_death_controller.h"
#include "game/player/death/player_death_model.h"
#include "game/player/leveling/leveling_model.h"
#include "game/shell/widgets/button_view.h"
#include "game/store/coins_model.h"
#include "game/store/purchases_model.h"
#include "game/store/screens/store_view.h"
#include "game/world/scenes/scene_passages.h"
#include "kits/localization/localization.h"
#include "kits/saving/save_system.h"
#include "support/adverts.h"
#include "support/fingers.h"
#include "support/player_test.h"
#include "support/screen_test.h"

namespace Tolvan {
namespace {

using testing::ElementsAre;

constexpr int cave = 9;
// Far below the island, so that the two places cannot touch.
constexpr Vec3 caveFloor{0, -500, 0};

Routine BuildCave(SceneLoad& load) {
    Node& floor = load.Root().AddChild("Floor");
    // The box is 2 high and centred 1 below, which puts its top exactly at caveFloor, where the
    // exit stands.
    floor.SetPosition(caveFloor - Axis::up);
    floor.Add<BoxCollider>().size = {40, 2, 40};
    auto& exit = load.Root().Add<SceneExit>();
    // The name that the transition asks for; the player arrives at the exit point belonging to it.
    exit.exitID = "Mouth";
    exit.exitPoint = load.Root().AddChild("Mouth");
    exit.exitPoint->SetPosition(caveFloor);
    load.Root().Add<SceneExitRecorder>().allSceneExits = {exit};
    // Makes the function a coroutine, as the scene loader expects a Routine, although nothing here
    // has to wait.
    co_return;
}

// The real purchase pipeline, and our own advert networks with their first adverts loaded.
class DeathTest : public PlayerTest {
protected:
    // The penalty text is compared in English, hence the locale. Waiting for the adverts decides
    // which button appears: with one ready, the video is offered in place of coins.
    DeathTest() {
        ListenForTheLoseSound();
        Localization::Instance().SelectLocale("en");
        RunUntilAdvertsLoad();
    }

    // Again after each restart, which brings a new game.
    void ListenForTheLoseSound() {
        Audio::Instance().OnOneShot.Add(this, [](const AudioClip& clip, const Node&) {
            if (clip == Models().generalSoundsModel->sounds.lose) Note("lose");
        });
    }

    // Null while the screen is hidden. The view is looked up anew on every call, because closing
    // and reopening can bring another one.
    static DeathView* Screen() {
        return Views().IsShow(ViewConfigID::Death) ? &ShownView<DeathView>(ViewConfigID::Death) : nullptr;
    }

    // Goes through health itself and not through a hit, so armour and invulnerability have no say.
    // The frame lets the screen come up.
    static void Die() {
        Health().SetHealth(0);
        RunFrames();
    }

    // Buttons are told apart by their node names. The screen must be open, since the result of
    // Screen() is used unchecked; a name that is not found fails the test instead of passing
    // silently.
    static void Press(std::string_view button) {
        for (const Ref<ButtonView>& view : Screen()->GetNode().FindAllBelow<ButtonView>())
            if (view->GetNode().name == button) return Tap(*view);
        Fail("the death screen shows no such button");
    }

    // The rewarded advert that the video button has started.
    static AdvertPlayer& Advert() {
        // A missing advert stops the test here, before the null pointer could be used.
        AdvertPlayer* shown = Shown<BeaconAds>();
        Require(shown != nullptr, "the first network shows no advert");
        return *shown;
    }

    // Looks at the whole chain of parents, so a button inside a hidden group counts as not shown.
    static bool Shows(const Ref<Node>& button) { return button->IsActiveInTree(); }

    // Measured from the present health, and the loss stays: a hit that gets through leaves the
    // player 50 poorer for what follows.
    static float LossFromHit() {
        const float before = Health().Health();
        Models().playerGO->FindBelow<PlayerDamageable>()->DoDamage({50});
        return before - Health().Health();
    }

    // Read from the purchase data, so the tests hold when the price changes.
    static int ResurrectionPrice() {
        return Models().purchasesModel->GetPurchase(PurchaseId::ResurrectCoins)->coinsPrice;
    }
};

TEST_F(DeathTest, AFallFromAHeightKillsPausesAndShowsWhatDyingCosts) {
    Models().levelingModel->SetPlayerLevel(4);
    Models().levelingModel->SetPlayerExperience(300);
    // Clears whatever the setup has noted, so that the trace below holds the sound of this death
    // alone.
    TakeTrace();
    PutAt(Axis::up * 40.0f);
    RunSeconds(3);
    ASSERT_TRUE(Screen());
    EXPECT_EQ(Time::Scale(), 0);
    // Level 4 can cost 400, as the restart test shows, but the penalty is limited to the 300 there
    // are to lose.
    EXPECT_EQ(Screen()->penaltyText->Text(), "-20% equipment durability\n-300 Exp");
    EXPECT_EQ(Screen()->resurrectCoinsPriceText->Text(), std::to_string(ResurrectionPrice()));
    EXPECT_TRUE(Shows(Screen()->resurrectVideoButtonGO));
    EXPECT_FALSE(Shows(Screen()->resurrectCoinsButtonGO));
    EXPECT_THAT(TakeTrace(), ElementsAre("lose"));
    RunRealSeconds(2);
    EXPECT_TRUE(BannerShows());
    // Touches the place of every button and asks who receives it; a banner on top would take the
    // touch.
    for (const Ref<ButtonView>& button : Screen()->GetNode().FindAllBelow<ButtonView>())
        EXPECT_TRUE(TouchGoesTo(*button, button->GetNode())) << button->GetNode().name << " lies under the banner";

    // Each change at 0 sounds again, but the one screen stays.
    Health().OnChanged.Raise();
    EXPECT_THAT(TakeTrace(), ElementsAre("lose"));
    EXPECT_EQ(Views().ActiveViews(ViewConfigID::Death).size(), 1);

    // Hiding the screen takes its banner along. The next change at zero then opens a new screen,
    // which works out its text for the new level.
    Views().Hide(Screen());
    EXPECT_FALSE(BannerShows());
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
    RunRealSeconds(2);
    // Drops the sound of the death, leaving the restart as the one expected note.
    TakeTrace();

    Press("Restart");
    EXPECT_FALSE(Screen());
    EXPECT_FALSE(BannerShows());
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_THAT(TakeTrace(), ElementsAre("restart"));
    EXPECT_LT(glm::distance(Models().playerGO->Position(), Places::start.position), 0.5f);
    // Health, food and water are filled, while mana and stamina keep the values set above.
    EXPECT_TRUE(Health().IsFull() && Models().playerFoodModel->IsFull() && Models().playerWaterModel->IsFull());
    EXPECT_EQ(Models().playerManaModel->Mana(), 30);
    EXPECT_EQ(Models().playerStaminaModel->Stamina(), 40);
    // 1000 less the 400 that the screen announced.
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
    // This restart changes scene, so it takes time until the player can be controlled again.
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
    Models().playerDeathModel->OnResurrect.Add(this, Noting("resurrect"));
    Die();
    Press("ResurrectVideo");
    // The advert is left before its end, so there is no reward, and the one free resurrection is
    // not used up either.
    Watch(Advert(), false);
    EXPECT_TRUE(Screen() && Health().IsEmpty() && Time::Scale() == 0) << "a skipped advert pays nothing";
    EXPECT_FALSE(Models().playerDeathModel->VideoResurrectUsed());

    // The skipped advert is spent; another has to load before the button can start one.
    RunUntilAdvertsLoad();
    TakeTrace();
    Press("ResurrectVideo");
    AdvertPlayer& advert = Advert();
    // Runs past the advert's full length. The reward is earned by then, but the resurrection waits
    // for the close button.
    RunRealSeconds(advert.seconds + 1);
    EXPECT_TRUE(Screen() && Time::Scale() == 0) << "the game waits beneath the advert until it is closed";
    Tap(*advert.close);
    RunFrames(2);
    EXPECT_THAT(TakeTrace(), ElementsAre("resurrect"));
    EXPECT_FALSE(Screen());
    EXPECT_FALSE(Shown<BeaconAds>());
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_TRUE(Health().IsFull() && Models().playerDeathModel->VideoResurrectUsed());
    EXPECT_EQ(Models().playerManaModel->Mana(), 30);
    // The player revives where the death happened, in contrast to a restart, which leads back to
    // the start.
    EXPECT_LT(glm::distance(Models().playerGO->Position(), home), 0.5f);

    // A resurrection protects for about 3 s: a hit after 2.9 s does nothing, and one 0.2 s later
    // takes its full 50.
    RunSeconds(2.9);
    EXPECT_EQ(LossFromHit(), 0);
    RunSeconds(0.2);
    EXPECT_EQ(LossFromHit(), 50);

    Restart();
    EXPECT_TRUE(Models().playerDeathModel->VideoResurrectUsed());
    RunUntilAdvertsLoad();
    // Confirms that an advert is ready, so the missing video button can only come from the saved
    // flag.
    ASSERT_TRUE(Models().purchasesModel->IsCanMakePurchase(PurchaseId::ResurrectVideo));
    Die();
    EXPECT_FALSE(Shows(Screen()->resurrectVideoButtonGO));
    EXPECT_TRUE(Shows(Screen()->resurrectCoinsButtonGO));
}

TEST_F(DeathTest, WithNoAdvertToWatchCoinsReviveAndAfterARealMoneyPurchaseNoBannerShows) {
    // Holds for the rest of the test and must come before the restart, so that the new game finds
    // no adverts from its beginning.
    const OfflineAdverts offline;
    Restart();
    ListenForTheLoseSound();
    // Switches the banner off; the resurrection itself is still paid in coins.
    Models().purchasesModel->SetAnyRealMoneyPurchaseWasMade(true);
    Models().coinsModel->SetCoins(ResurrectionPrice() + 5);
    Die();
    EXPECT_TRUE(Shows(Screen()->resurrectCoinsButtonGO));
    EXPECT_FALSE(Shows(Screen()->resurrectVideoButtonGO));
    EXPECT_THAT(TakeTrace(), ElementsAre("lose"));
    RunRealSeconds(2);
    EXPECT_FALSE(BannerShows());

    Press("ResurrectCoins");
    EXPECT_TRUE(!Screen() && Health().IsFull() && Time::Scale() == 1);
    EXPECT_EQ(Models().coinsModel->Coins(), 5);
    // Paying with coins leaves the free video resurrection for a later death.
    EXPECT_FALSE(Models().playerDeathModel->VideoResurrectUsed());
}

TEST_F(DeathTest, TooFewCoinsOpenTheStoreOnItsCoinsAboveTheDeathScreen) {
    // With the video used up, the coins button is the one offered. One coin too few then sends the
    // player to the store.
    Models().playerDeathModel->SetVideoResurrectUsed(true);
    Models().coinsModel->SetCoins(ResurrectionPrice() - 1);
    Die();
    Press("ResurrectCoins");
    ASSERT_TRUE(Views().IsShow(ViewConfigID::Store));
    const auto& store = ShownView<StoreView>(ViewConfigID::Store);
    EXPECT_EQ(Views().GetNode().Get<StoreViewController>()->SelectedCategoryId(), "Coins");
    EXPECT_EQ(store.tabButtons.at("Coins")->backgound->GetColor(), store.tabButtons.at("Coins")->selectedBGColor);
    // The middle of the screen belongs to the store, so it really lies above the death screen.
    EXPECT_TRUE(TouchGoesTo(ScreenPoint::AtFraction({0.5f, 0.5f}), store.GetNode()));
    // The death screen's banner stays beneath the store, which can be used whole.
    RunRealSeconds(2);
    EXPECT_TRUE(BannerShows());
    // Cards that reach below the screen are left out, as they cannot be touched there. The others
    // are touched close to their lower edge, where a banner would cover them first.
    for (const Ref<StoreProductView>& card : store.productViews)
        if (card->GetNode().IsActiveInTree() && ElementOf(*card).ScreenRect().min.y >= 0)
            EXPECT_TRUE(TouchGoesTo(ElementOf(*card).ScreenRect().At({0.5f, 0.05f}), store.GetNode()))
                << card->Product()->id << " lies under the banner";
    EXPECT_TRUE(Screen()) << "the death screen waits beneath";
    EXPECT_TRUE(Health().IsEmpty());
    EXPECT_EQ(Models().coinsModel->Coins(), ResurrectionPrice() - 1);

    // Coins bought there pay for the resurrection once the store is closed.
    for (const Ref<StoreProductView>& card : store.productViews)
        if (card->GetNode().IsActiveInTree() && card->Product()->id == "coins_1") {
            // The card may lie outside the visible part of the list, and a tap there would miss
            // it. The frame lets the list settle after scrolling.
            card->GetNode().FindAbove<ScrollView>()->Reveal(ElementOf(*card));
            RunFrames();
            Tap(*card->buyRealButton);
        }
    // Closes the message about the purchase first, as it lies over the store, whose own first
    // button then closes the store.
    Tap(*ShownView<IView>(ViewConfigID::PurchaseResultPopup).GetNode().FindBelow<ButtonView>());
    Tap(*store.GetNode().FindBelow<ButtonView>());
    ASSERT_TRUE(Screen());
    EXPECT_EQ(Time::Scale(), 0);
    Press("ResurrectCoins");
    EXPECT_TRUE(!Screen() && Health().IsFull() && Time::Scale() == 1);
    // One coin was missing before, so the 100 bought leave 99 after the price is paid.
    EXPECT_EQ(Models().coinsModel->Coins(), 99);
}

TEST_F(DeathTest, OneDeathSoundsOnceHoweverOftenTheWatchIsSwitchedAndALoadAtZeroShowsTheScreen) {
    Node& controller = Top().FindBelow<PlayerDeathController>()->GetNode();
    // Switching the controller off and on must not leave a second listener behind, which would
    // sound the loss twice.
    controller.SetActive(false);
    controller.SetActive(true);
    Health().SetHealth(0);
    EXPECT_THAT(TakeTrace(), ElementsAre("lose"));

    // Set after the death and before the restart, so the values reach the screen through the saved
    // game alone.
    Models().levelingModel->SetPlayerLevel(3);
    Models().levelingModel->SetPlayerExperience(400);
    Restart();
    EXPECT_TRUE(Health().IsEmpty());
    ASSERT_TRUE(Screen());
    EXPECT_EQ(Time::Scale(), 0);
    // What the screen says is the saved game's, though it came up before the records were applied.
    EXPECT_EQ(Screen()->penaltyText->Text(), "-20% equipment durability\n-300 Exp");
    // The screen is already open when the advert arrives, so the button has to appear without
    // reopening it.
    RunUntilAdvertsLoad();
    EXPECT_TRUE(Shows(Screen()->resurrectVideoButtonGO)) << "an advert that loads later is offered";
}

} // namespace
} // namespace Tolvan
