/*
 * Drives the player's health, food, water, mana and stamina models through their setters, through
 * simulated time and through a restart, and compares values, events and saved records. Events are
 * noted as words in a shared trace, and TakeTrace hands that trace over and empties it, so a check
 * sees what happened since the previous take. The timed tests place their checks just before and
 * just after a threshold, so the order and length of the runs matter.
 */
#include "game/framework/game_pause_model.h"
#include "kits/saving/save_system.h"
#include "support/player_test.h"

namespace Tolvan {
namespace {

using BarsTest = PlayerTest;

TEST_F(BarsTest, HealthTellsOfRealChangesAndOfEachDeathOnce) {
    Health().OnChanged.Add(this, Noting("changed"));
    Health().OnDeath.Add(this, Noting("died"));
    // The full value is 100, so 150 is cut back to what is already there and nothing is told.
    Health().SetHealth(150);
    EXPECT_EQ(TakeTrace(), Lines{});
    Health().SetHealth(-10);
    Health().SetHealth(0);
    EXPECT_EQ(TakeTrace(), (Lines{"changed", "died"}));

    Health().SetEquipmentBonus(20);
    EXPECT_TRUE(Health().IsEmpty());
    // The bonus lifts the limit to 120, so 110 stands. Taking the bonus away cuts it to 100, and
    // that cut is told on top of the bonus change: two notes.
    Health().SetHealth(110);
    TakeTrace();
    Health().SetEquipmentBonus(0);
    EXPECT_EQ(Health().Health(), 100);
    EXPECT_EQ(TakeTrace(), (Lines{"changed", "changed"}));
}

TEST_F(BarsTest, TheOtherBarsTellOfEveryRequestForAnotherValue) {
    PlayerFoodModel& food = *Models().playerFoodModel;
    food.OnChanged.Add(this, Noting("changed"));
    food.SetFood(150);
    food.SetFood(100);
    EXPECT_EQ(TakeTrace(), Lines{"changed"});
    EXPECT_TRUE(food.IsFull());
}

TEST_F(BarsTest, TheyAreSavedUnderTheirOwnNamesAndComeBackUncut) {
    Health().SetPlayerAttributesBonus(50);
    Health().SetHealth(130);
    // Written straight into the data, past the setter, so that a value below zero reaches the
    // record.
    Models().playerFoodModel->data.food = -5;
    Models().playerWaterModel->SetWater(3);
    Models().playerManaModel->SetMana(4);
    Restart();

    for (const auto [key, record] : {std::pair{"PlayerHealthModel", "\"health\":130"},
                                     {"PlayerFoodModel", "\"food\":-5"},
                                     {"PlayerWaterModel", "\"water\":3"},
                                     {"PlayerManaModel", "\"mana\":4"},
                                     {"PlayerStaminaModel", "\"stamina\":100"}})
        EXPECT_THAT(SaveSystem::Instance().GetRecord(key), testing::HasSubstr(record));
    EXPECT_EQ(Health().Health(), 130);
    EXPECT_TRUE(Models().playerFoodModel->IsZero());
}

TEST_F(BarsTest, FoodAndWaterDropOnTheFirstStepPastTheirPeriod) {
    PlayerFoodModel& food = *Models().playerFoodModel;
    while (food.IsFull()) RunFrames();
    // The loop above ended on the frame of the first drop, which puts the start of a period here.
    RunSeconds(15);
    EXPECT_EQ(food.Food(), 99);
    RunFrames();
    EXPECT_EQ(food.Food(), 98);
    EXPECT_EQ(Models().playerWaterModel->Water(), 98);
}

TEST_F(BarsTest, StarvationWaitsWhereItWasWhileThereIsFoodAndWater) {
    Health().SetEquipmentBonus(100);
    Models().playerFoodModel->SetFood(0);
    // 1.5 s without food and 0.5 s without water add up to one wait of 2 s; the 3 s between them
    // do not count.
    RunSeconds(1.5);
    Models().playerFoodModel->ResetFood();
    RunSeconds(3);
    Models().playerWaterModel->SetWater(0);
    RunSeconds(0.5);
    EXPECT_EQ(Health().Health(), 100);
    RunFrames();
    EXPECT_EQ(Health().Health(), 90);
}

TEST_F(BarsTest, RunningLastsUntilTheStickIsLetGoOrTheStaminaIsSpent) {
    PlayerStaminaModel& stamina = *Models().playerStaminaModel;
    auto& run = Models().playerGO->Add<FakeButton>("Run");
    run.Tap();
    RunSeconds(1);
    EXPECT_TRUE(stamina.IsRuning() && stamina.IsFull());

    stick->push = {0, 1};
    RunSeconds(1);
    EXPECT_NEAR(PlayerLocomotion().Velocity().z, 7.5f, 0.02f);
    EXPECT_NEAR(stamina.Stamina(), 100 - stamina.runConsumptionSpeed, 0.01f);
    stick->push = Vec2{0};
    RunFrames();
    EXPECT_FALSE(stamina.IsRuning());

    stick->push = {0, 1};
    run.Tap();
    RunFrames();
    // Less than one frame of running costs, so the next frame spends it and ends the run.
    stamina.SetStamina(0.01f);
    RunFrames();
    EXPECT_TRUE(!stamina.IsRuning() && stamina.IsZero());
    RunSeconds(1);
    EXPECT_NEAR(PlayerLocomotion().Velocity().z, 4.2f, 0.02f);
    Models().gamePauseModel->Pause(GamePauseSource::MainMenu);
    RunSeconds(1);
    // Equals one second of restoring, the one walked before the pause; the paused second adds
    // nothing.
    EXPECT_NEAR(stamina.Stamina(), stamina.restoreSpeed, 0.01f);
}

} // namespace
} // namespace Tolvan
