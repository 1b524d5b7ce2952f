/*
 * Runs craft machines placed in a live game and checks which recipe they choose, how time, adverts
 * and coins finish units, and what the window, the garden bed and a restart make of it. Tests
 * place a machine, put ingredients straight into its collection and let real seconds or skips
 * pass, then read its results and the time left. The window is opened through its view model where
 * a test needs its buttons or texts. One test at the end of the timing rules works on plain stage
 * data and needs no game.
 */
#include "engine/core/failure.h"
#include "game/inventory/machines/craft_machine_model.h"
#include "game/inventory/machines/craft_machine_view.h"
#include "game/inventory/machines/vegetables_view.h"
#include "game/store/coins_model.h"
#include "game/world/objects/world_objects.h"
#include "kits/localization/localization.h"
#include "support/adverts.h"
#include "support/building.h"
#include "support/screen_test.h"

#include <fmt/format.h>

namespace Tolvan {
namespace {

using testing::ElementsAre;

class MachinesTest : public BuildingGameTest {
protected:
    // Some tests let minutes pass, and creatures near the player could interfere meanwhile.
    MachinesTest() {
        Localization::Instance().SelectLocale("en");
        KeepCreaturesAway();
    }

    // The clear place is searched for once and kept, so an offset is measured from the same spot
    // for every machine of a test. With {2.5f, 0} a second machine stands beside the first. Both
    // checks stop the test at once if the piece was refused or is not a machine.
    CraftMachine& Place(std::string_view item, Vec2 offset = Vec2{0}) {
        if (!clear) clear = ClearPlace();
        StartPlacing(item);
        BuildingPiece* piece = PlaceAt(GroundAt(Vec2{clear->x, clear->z} + offset));
        Require(piece != nullptr, "the machine did not go up");
        RunFrames(2);
        auto* machine = piece->GetNode().Get<CraftMachine>();
        Require(machine != nullptr, "it is no machine");
        return *machine;
    }

    // Fills the ingredients directly, without the window or the player's bag, and runs no frame. A
    // caller that needs the machine to react in its update runs one itself.
    static void Give(const CraftMachine& machine, std::string_view item, int amount) {
        machine.IngredientsItemsCollection().AddItem(Item(Definition(item)), amount);
    }

    static int Made(const CraftMachine& machine, std::string_view item) {
        return machine.ResultItemsCollection().GetItemAmount(Definition(item));
    }

    // The recipe is read only while a unit is in progress, and an idle machine gives an empty
    // name.
    static std::string Current(const CraftMachine& machine) {
        return machine.IsCraftProcess() ? machine.CurrentCraftRecipe()->Recipe().name : "";
    }

    static CraftMachineView& Window() { return ShownView<CraftMachineView>(ViewConfigID::CraftMachine); }

    static void Open(CraftMachine& machine) {
        Models().craftMachineViewModel->ShowCraftMachineView(machine);
        RunFrames(2);
    }

    static int Price(const CraftMachine& machine) { return Models().craftMachineModel->CoinsSkipPrice(machine); }

    std::optional<Vec3> clear;
};

TEST_F(MachinesTest, TheFirstRecipeThatCanBeMadeIsMadeAndAHigherOneTakesOverWithItsFullTime) {
    CraftMachine& furnace = Place("Furnace");
    EXPECT_FALSE(furnace.IsCraftProcess());
    Give(furnace, "Iron Ingot", 2);
    Give(furnace, "Iron Ore", 2);
    Give(furnace, "Coal", 1);
    RunFrames();
    // Steel comes first in the furnace's order but lacks coal, so the next recipe that can be made
    // is taken.
    EXPECT_EQ(Current(furnace), "Iron Ingot") << "steel needs two coal";
    RunRealSeconds(20);
    // An iron ingot takes 60 seconds, of which 20 have passed.
    EXPECT_NEAR(furnace.CraftTimeLeftSec(), 40, 0.5f);

    Give(furnace, "Coal", 1);
    // No frame runs between the coal and this check: the switch happens as the ingredient arrives.
    EXPECT_EQ(Current(furnace), "Steel Ingot");
    EXPECT_FLOAT_EQ(furnace.CraftTimeLeftSec(), 120) << "the ingot's time is lost";
    // One second more than the 120 that steel needs, so the unit is certain to be over.
    RunRealSeconds(121);
    EXPECT_EQ(Made(furnace, "Steel Ingot"), 1);
    EXPECT_EQ(Current(furnace), "") << "nothing is left to make: the ore has no coal";
    // The two ores are untouched, which also shows that the abandoned ingot used up nothing:
    // ingredients go when a unit finishes, not when it starts.
    EXPECT_EQ(furnace.IngredientsItemsCollection().GetItemAmount(Definition("Iron Ore")), 2);
}

TEST_F(MachinesTest, AnAdvertFinishesEveryUnitThatItsTimeCoversInOneFrameAndOnlyForItsOwnMachine) {
    // The boost button depends on an advert being ready, so this comes before the window opens.
    RunUntilAdvertsLoad();
    CraftMachine& fire = Place("Fire");
    CraftMachine& other = Place("Fire", {2.5f, 0});
    Give(fire, "Meat", 5);
    Give(other, "Meat", 5);
    RunFrames();
    std::vector<std::string> heard;
    // Both listeners write to one list, so it shows how often each was called and in which order.
    fire.OnCraftProcessFinished.Add(this,
                                    [&](const CraftMachineRecipe& recipe) { heard.push_back(recipe.Recipe().name); });
    Models().craftMachineModel->OnCraftFinished.Add(this, [&] { heard.emplace_back("model"); });

    Open(fire);
    ASSERT_TRUE(Window().SkipTimeButton().GetNode().IsActiveInTree());
    EXPECT_EQ(Window().SkipTimeButton().Text(), "Boost 15 min");
    Tap(Window().SkipTimeButton());
    RunFrames();
    AdvertPlayer* advert = Shown<BeaconAds>();
    ASSERT_TRUE(advert);
    // Whatever the window is asked to show while the advert plays, the reward is this fire's.
    Models().craftMachineViewModel->ShowCraftMachineView(other);
    Watch(*advert, true);

    // Five units of 60 seconds take 300, well within the 900 seconds of the boost, so all of them
    // finish.
    EXPECT_EQ(Made(fire, "Meat Baked"), 5);
    // Five units finish but each listener is told once: the machine's own event comes first, then
    // the model's.
    EXPECT_THAT(heard, ElementsAre("Meat Baked", "model")) << "once for the frame";
    EXPECT_FALSE(fire.IsCraftProcess());
    // The second fire was given the same meat, so a reward sent to the machine on show would
    // appear here.
    EXPECT_EQ(Made(other, "Meat Baked"), 0);
    EXPECT_GT(other.CraftTimeLeftSec(), 0);
}

TEST_F(MachinesTest, CoinsFinishOneUnitAtAPriceByTheMinuteThatIsNeverBelowNothing) {
    CraftMachine& fire = Place("Fire");
    Give(fire, "Meat", 3);
    RunFrames();
    RunRealSeconds(15);
    ASSERT_NEAR(fire.CraftTimeLeftSec(), 45, 0.5f);
    // 45 seconds are left, less than a minute, and cost one coin.
    EXPECT_EQ(Price(fire), 1);
    Models().coinsModel->SetCoins(10);
    Open(fire);
    EXPECT_EQ(Window().SkipCoinsPriceText().Text(), "1");
    Tap(Window().SkipAllButton());
    RunFrames(2);
    // One coin of ten pays for one unit, although three pieces of meat were waiting.
    EXPECT_EQ(Models().coinsModel->Coins(), 9);
    EXPECT_EQ(Made(fire, "Meat Baked"), 1);
    EXPECT_NEAR(fire.CraftTimeLeftSec(), 60, 0.5f) << "the next unit takes its full time";

    // The tutorial's one free skip.
    Models().craftMachineModel->IsTutorialFireFreeSkip = true;
    Models().coinsModel->SetCoins(0);
    // Free even with an empty purse, so the skip below goes through without a visit to the store.
    EXPECT_EQ(Price(fire), 0);
    Tap(Window().SkipAllButton());
    RunFrames(2);
    EXPECT_EQ(Made(fire, "Meat Baked"), 2);
    // Switched off by hand so that the next tap has to be paid for.
    Models().craftMachineModel->IsTutorialFireFreeSkip = false;

    // Too poor: the store opens on its coins.
    Tap(Window().SkipAllButton());
    RunFrames(2);
    EXPECT_TRUE(Views().IsShow(ViewConfigID::Store));
    EXPECT_EQ(Made(fire, "Meat Baked"), 2);

    // A unit restored that cannot finish goes on counting below nothing, and costs nothing.
    CraftMachine& empty = Place("Fire", {2.5f, 0});
    // This fire has no ingredients, so its restored unit cannot finish. At -600 seconds a price by
    // the minute would be minus ten, but it stops at 0.
    empty.ApplyData(R"({"currentCraftRecipeID": 100, "craftTimeLeftSec": -600})");
    RunFrames();
    ASSERT_TRUE(empty.IsCraftProcess());
    EXPECT_EQ(Price(empty), 0);
}

TEST_F(MachinesTest, TheTimerShowsTheTimeLeftInWholeSecondsAndTheHoursOfTheDay) {
    CraftMachine& fire = Place("Fire");
    Give(fire, "Meat", 1);
    RunFrames();
    Open(fire);
    // 3725.5 seconds are 1 hour, 2 minutes and 5 seconds, with the fraction cut off, not rounded.
    // 90061.5 are 25 hours, 1 minute and 1 second, and the hours start over after 24, which gives
    // 01. The fractions also leave room for the frame that runs before the text is read.
    for (const auto& [left, shown] :
         {std::pair{3725.5f, "01:02:05"}, {59.9f, "00:00:59"}, {0.5f, "00:00:00"}, {90061.5f, "01:01:01"}}) {
        // Doubled braces come out as single ones, so only the inner pair takes the time.
        fire.ApplyData(fmt::format(R"({{"currentCraftRecipeID": 100, "craftTimeLeftSec": {}}})", left));
        RunFrames();
        EXPECT_EQ(Window().CraftProcessTimerText().Text(), shown) << left;
    }
}

TEST_F(MachinesTest, AFullResultStopsTheMachineAndTakingTheResultsStartsItAgain) {
    CraftMachine& collector = Place("Water Collector");
    Give(collector, "Coconut", 10);
    RunFrames();
    for (int unit = 0; unit < 6; ++unit) {
        // A skip ends the unit in progress and no more, so each pass makes one bottle and the
        // frame after it starts the next.
        collector.SkipAllCraftTime();
        RunFrames();
    }
    EXPECT_EQ(Made(collector, "Water Bottle"), 6);
    EXPECT_FALSE(collector.IsCraftProcess()) << "there is room for six";

    Open(collector);
    ASSERT_TRUE(Window().TakeResultButton().GetNode().IsActiveInTree());
    Tap(Window().TakeResultButton());
    RunFrames();
    EXPECT_EQ(PlayerInventory().GetItemAmount(Definition("Water Bottle")), 6);
    EXPECT_FALSE(Window().TakeResultButton().GetNode().IsActiveInTree());
    // Coconuts were left over all along, so it was the full result that held the machine back. The
    // recipe has a name of its own, unlike the bottle it makes.
    EXPECT_EQ(Current(collector), "Water Bottle Coconut");
}

TEST_F(MachinesTest, AMachineKeepsItsContentsAndTheTimeLeftOfItsUnitAcrossARestart) {
    CraftMachine& fire = Place("Fire");
    Give(fire, "Meat", 2);
    RunFrames();
    RunRealSeconds(20);
    ASSERT_NEAR(fire.CraftTimeLeftSec(), 40, 0.5f);

    Restart();
    // The fire is looked up again through the model, because the restart has built the world anew
    // from what was saved.
    const auto& fires = Models().worldObjectsModel->ActiveWorldObjects()[WorldObjectID::Fire];
    ASSERT_EQ(fires.size(), 1U);
    CraftMachine& restored = *fires[0]->GetNode().Get<CraftMachine>();
    EXPECT_EQ(Current(restored), "Meat Baked");
    EXPECT_LE(restored.CraftTimeLeftSec(), 40);
    // The lower bound leaves a few seconds for frames run during the restart.
    EXPECT_GT(restored.CraftTimeLeftSec(), 35) << "no time passed while the game was closed";
    // Both pieces are still there, as the unit in progress has not used its own yet.
    EXPECT_EQ(restored.IngredientsItemsCollection().GetItemAmount(Definition("Meat")), 2);
    RunRealSeconds(restored.CraftTimeLeftSec() + 0.5);
    EXPECT_EQ(Made(restored, "Meat Baked"), 1);
}

TEST(VegetableViewDataTest, AProgressShowsTheFirstStageThatReachesIt) {
    // A stage holds up to and including its bound: 0.3 is still "A", 0.5 is "B". Progress past the
    // last bound, such as 1.5, keeps the last stage, and data without stages gives an empty key.
    const VegetableViewData stages{{{0.3f, "A"}, {0.7f, "B"}, {1, "C"}}};
    for (const auto& [progress, key] :
         {std::pair{0.0f, "A"}, {0.25f, "A"}, {0.3f, "A"}, {0.5f, "B"}, {1.0f, "C"}, {1.5f, "C"}})
        EXPECT_EQ(stages.GetViewPoolKey(progress), key) << progress;
    EXPECT_EQ(VegetableViewData{}.GetViewPoolKey(0.5f), "");
}

TEST_F(MachinesTest, AGardenBedShowsItsRipeCropsAndTheOneThatGrowsInTheSpotsAfterThem) {
    CraftMachine& bed = Place("Garden Bed");
    const VegetablesView& garden = *bed.GetNode().Get<VegetablesView>();
    const auto shown = [&garden] {
        // The first four spots: the rest stay empty throughout.
        std::vector<std::string> keys(4);
        for (std::size_t spot = 0; spot < keys.size(); ++spot) keys[spot] = garden.vegetableSlots[spot]->ShownKey();
        return keys;
    };
    // Looks at all the spots, not just four: exactly the first count of them must have a model and
    // the others none.
    const auto showsModels = [&garden](std::size_t count) {
        for (std::size_t spot = 0; spot < garden.vegetableSlots.size(); ++spot)
            if (garden.vegetableSlots[spot]->IsHasVegetable() != (spot < count)) return false;
        return true;
    };
    EXPECT_TRUE(showsModels(0));
    Give(bed, "Seeds Berry", 3);
    RunFrames();
    // Nothing is ripe yet, so the growing plant takes the first spot.
    EXPECT_THAT(shown(), ElementsAre("Crop Berries Sprout", "", "", ""));
    for (int unit = 0; unit < 2; ++unit) {
        bed.SkipAllCraftTime();
        RunFrames();
    }
    RunRealSeconds(40);
    // Two skipped units lie ripe in the first two spots, and the third, after 40 seconds of
    // growth, follows them at a later stage than a sprout.
    EXPECT_THAT(shown(), ElementsAre("Crop Berries Ripe", "Crop Berries Ripe", "Crop Berries Young", ""));
    EXPECT_TRUE(showsModels(3));

    bed.SkipAllCraftTime();
    RunFrames(2);
    EXPECT_FALSE(bed.IsCraftProcess());
    EXPECT_THAT(shown(), ElementsAre("Crop Berries Ripe", "Crop Berries Ripe", "Crop Berries Ripe", ""))
        << "an idle bed still shows what waits in it";

    // Each of the three units gave one berry, so this empties the results.
    bed.ResultItemsCollection().RemoveItem(Definition("Berries"), 3);
    RunFrames();
    EXPECT_TRUE(showsModels(0)) << "taking the crops clears their spots";

    Give(bed, "Seeds Corn", 1);
    RunFrames();
    // With the berries gone the corn starts from the first spot again, showing models of its own
    // crop.
    EXPECT_THAT(shown(), ElementsAre("Crop Corn Sprout", "", "", ""));
}

} // namespace
} // namespace Tolvan
