/*
 * Three controllers run down food, water and health. Each counts its own physics steps through the
 * inherited IsDue, and takes its amount from the model when the period is over.
 */
#include "game/player/bars/hunger_and_thirst.h"

#include "engine/core/time.h"
#include "game/framework/models_holder.h"
#include "game/player/bars/bar_models.h"

namespace Tolvan {

bool DrainController::IsDue(float period) {
    // With a step of 0.02 s and a period of 2 s, step 100 only equals the period, so step 101 is
    // the first that is due.
    if (++timer * Time::physicsStepSeconds <= period + Time::tolerance) return false;
    timer = 0;
    return true;
}

void PlayerHungerController::PhysicsStep() {
    PlayerFoodModel& food = *Models().playerFoodModel;
    if (IsDue(food.ReduceTimeStep())) food.SetFood(food.Food() - food.ReduceValue());
}

void PlayerThirstController::PhysicsStep() {
    PlayerWaterModel& water = *Models().playerWaterModel;
    if (IsDue(water.ReduceTimeStep())) water.SetWater(water.Water() - water.ReduceValue());
}

void HungerThirstDamageController::PhysicsStep() {
    // The count neither advances nor resets while both hold something, so the next shortage goes
    // on from it.
    if (!Models().playerFoodModel->IsZero() && !Models().playerWaterModel->IsZero()) return;
    const HungerThirstDamageModel& starvation = *Models().hungerThirstDamageModel;
    PlayerHealthModel& health = *Models().playerHealthModel;
    if (IsDue(starvation.DamageTimeStep()))
        health.SetHealth(health.Health() - health.FullHealth() * starvation.RelativeHealthDamage());
}

} // namespace Tolvan
