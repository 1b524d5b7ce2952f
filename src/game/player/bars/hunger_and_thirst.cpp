#include "game/player/bars/hunger_and_thirst.h"

#include "engine/core/time.h"
#include "game/framework/models_holder.h"
#include "game/player/bars/bar_models.h"

namespace Tolvan {

bool DrainController::IsDue(float period) {
    if (++timer * Time::physicsStepSeconds <= period + Time::tolerance) return false;
    timer = 0;
    return true;
}

void PlayerHungerController::PhysicsStep() {
    PlayerFoodModel& food = *Models().playerFoodModel;
    if (IsDue(food.reduceTimeStep)) food.SetFood(food.Food() - food.reduceValue);
}

void PlayerThirstController::PhysicsStep() {
    PlayerWaterModel& water = *Models().playerWaterModel;
    if (IsDue(water.reduceTimeStep)) water.SetWater(water.Water() - water.reduceValue);
}

void HungerThirstDamageController::PhysicsStep() {
    if (!Models().playerFoodModel->IsZero() && !Models().playerWaterModel->IsZero()) return;
    const HungerThirstDamageModel& starvation = *Models().hungerThirstDamageModel;
    PlayerHealthModel& health = *Models().playerHealthModel;
    if (IsDue(starvation.damageTimeStep))
        health.SetHealth(health.Health() - health.FullHealth() * starvation.relativeHealthDamage);
}

} // namespace Tolvan
