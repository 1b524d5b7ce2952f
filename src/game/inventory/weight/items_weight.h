// What the player carries: the weight of the bag and of what is worn and held, against a capacity that coins raise
// in steps. Above it the player is overloaded: slowed, and warned every few seconds.
#pragma once

#include "engine/core/routine.h"
#include "game/framework/controllers/controller_base.h"
#include "kits/inventory/inventory.h"
#include "kits/saving/record_saver.h"

namespace Tolvan {

struct ItemsWeightData {
    int weightIncreasedTimes = 0;
    void Fields(auto& field) { field("weightIncreasedTimes", weightIncreasedTimes); }
};

class ItemsWeightModel final : public RecordSaver<ItemsWeightData> {
public:
    float startMaxItemsWeight = 100;
    float increaseWeightStep = 15;

    float AllItemsWeight() const { return allItemsWeight; }
    void SetAllItemsWeight(float value);
    int WeightIncreasedTimes() const { return data.weightIncreasedTimes; }
    void SetWeightIncreasedTimes(int value);
    float MaxItemsWeight() const;
    float IncreaseWeightStep() const { return increaseWeightStep; }
    bool IsInventoryOverloaded() const { return allItemsWeight > MaxItemsWeight(); }

    void IncreaseWeight() { SetWeightIncreasedTimes(WeightIncreasedTimes() + 1); }

    Event<> OnWeightChanged;
    Event<> OnMaxWeightChanged;

private:
    void ApplyRecord() override { OnMaxWeightChanged.Raise(); }

    float allItemsWeight = 0;
};

// Of the stacks with something in them; an item without a weight weighs nothing.
float CollectionWeight(const ItemCollection& collection);

class ItemsWeightController final : public ControllerBase {
public:
    static constexpr double warningSeconds = 8;

private:
    void Enabled() override;
    void Disabled() override;

    void UpdateAllItemsWeight();
    void ApplyMovement() const;
    Routine Warn();

    Ref<Inventory> inventory;
    std::vector<ItemCollection*> counted;
    Subscriptions subscriptions;
    RoutineHandle warning;
};

} // namespace Tolvan
