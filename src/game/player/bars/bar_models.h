// The player's health, food, water, mana and stamina.
#pragma once

#include "game/player/bars/health.h"
#include "game/player/bars/player_bar.h"

namespace Tolvan {

struct PlayerHealthData {
    float health = 100;
    // Passes the member by reference along with its name, so one function can serve a visitor that
    // reads and one that writes.
    void Fields(auto& field) { field("health", health); }
};

// Also an IHealth, so code that handles any pool of health can work on the player's through that
// interface.
class PlayerHealthModel final : public PlayerBar<PlayerHealthData, &PlayerHealthData::health, IHealth> {
public:
    // Starts at 0 where the other bars start at 100, so until it is set the base adds nothing to
    // the maximum.
    float fullHealth = 0;

    float Health() const override { return Value(); }
    void SetHealth(float value) override { SetValue(value); }
    float FullHealth() const override { return Maximum(); }
    // The player's comes from the base and the bonuses alone.
    void SetFullHealth(float /*value*/) override {}

    // Replaces the plain store so that death is noticed. SetHealth and ResetHealth both end up
    // here.
    void SetValue(float value) override;

private:
    float BaseMaximum() const override { return fullHealth; }
};

struct PlayerFoodData {
    float food = 100;
    void Fields(auto& field) { field("food", food); }
};

class PlayerFoodModel final : public PlayerBar<PlayerFoodData, &PlayerFoodData::food> {
public:
    float fullFood = 100;
    // These two are settings only: the class neither counts time nor lowers the food itself.
    float reduceTimeStep = 15;
    float reduceValue = 1;

    float Food() const { return Value(); }
    void SetFood(float value) { SetValue(value); }
    float FullFood() const { return Maximum(); }
    // Fills up to the current maximum rather than to fullFood, so bonuses are included.
    void ResetFood() { SetValue(Maximum()); }
    float ReduceTimeStep() const { return reduceTimeStep; }
    float ReduceValue() const { return reduceValue; }

private:
    // Supplies the base from the field above; the bar's maximum is built on it.
    float BaseMaximum() const override { return fullFood; }
};

struct PlayerWaterData {
    float water = 100;
    void Fields(auto& field) { field("water", water); }
};

class PlayerWaterModel final : public PlayerBar<PlayerWaterData, &PlayerWaterData::water> {
public:
    float fullWater = 100;
    // Kept apart from the food settings of the same names, so thirst can be tuned without changing
    // hunger.
    float reduceTimeStep = 15;
    float reduceValue = 1;

    float Water() const { return Value(); }
    void SetWater(float value) { SetValue(value); }
    float FullWater() const { return Maximum(); }
    void ResetWater() { SetValue(Maximum()); }
    float ReduceTimeStep() const { return reduceTimeStep; }
    float ReduceValue() const { return reduceValue; }

private:
    float BaseMaximum() const override { return fullWater; }
};

struct PlayerManaData {
    float mana = 100;
    void Fields(auto& field) { field("mana", mana); }
};

class PlayerManaModel final : public PlayerBar<PlayerManaData, &PlayerManaData::mana> {
public:
    float fullMana = 100;

    float Mana() const { return Value(); }
    void SetMana(float value) { SetValue(value); }
    float FullMana() const { return Maximum(); }

private:
    float BaseMaximum() const override { return fullMana; }
};

struct PlayerStaminaData {
    float stamina = 100;
    void Fields(auto& field) { field("stamina", stamina); }
};

class PlayerStaminaModel final : public PlayerBar<PlayerStaminaData, &PlayerStaminaData::stamina> {
public:
    float fullStamina = 100;
    // Both by the second.
    float runConsumptionSpeed = 50;
    // With these defaults a full 100 is used up by 2 seconds of running and takes 10 seconds to
    // come back.
    float restoreSpeed = 10;

    float Stamina() const { return Value(); }
    void SetStamina(float value) { SetValue(value); }
    float FullStamina() const { return Maximum(); }
    float RunConsumptionSpeed() const { return runConsumptionSpeed; }
    float RestoreSpeed() const { return restoreSpeed; }

    bool IsRuning() const { return isRuning; }
    // Only records the state and announces a change; stamina itself is not touched.
    void SetIsRuning(bool value);

    Event<> OnIsRunningChanged;

private:
    float BaseMaximum() const override { return fullStamina; }

    // Not part of PlayerStaminaData, so it is not among the fields that are visited there.
    bool isRuning = false;
};

} // namespace Tolvan
