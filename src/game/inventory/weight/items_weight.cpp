/*
 * Adds up the weight of the counted collections, stores it in the model and lets the overload
 * state drive the player's speed and the warning. The controller recounts when a counted
 * collection updates or the capacity changes. The model raises its events only on a real change,
 * and views listen to those.
 */
#include "game/inventory/weight/items_weight.h"

#include "game/framework/models_holder.h"
#include "game/player/movement/player_abilities.h"
#include "game/shell/messages/message_feed.h"
#include "kits/localization/localization.h"

namespace Tolvan {

void ItemsWeightModel::SetAllItemsWeight(float value) {
    if (value == allItemsWeight) return;
    allItemsWeight = value;
    OnWeightChanged.Raise();
}

// Raises the capacity event, which makes the controller judge the overload again even though the
// carried weight is the same.
void ItemsWeightModel::SetWeightIncreasedTimes(int value) {
    if (value == data.weightIncreasedTimes) return;
    data.weightIncreasedTimes = value;
    OnMaxWeightChanged.Raise();
}

// With the default fields, two increases give 100 + 15 * 2 = 130.
float ItemsWeightModel::MaxItemsWeight() const {
    return startMaxItemsWeight + increaseWeightStep * static_cast<float>(data.weightIncreasedTimes);
}

// Weight is per piece: a stack of 4 at 2.5 adds 10.
float CollectionWeight(const ItemCollection& collection) {
    float weight = 0;
    for (const ItemStack& stack : collection.Stacks())
        if (stack.amount != 0)
            if (const auto* each = stack.item.Find<float>("Weight")) weight += *each * static_cast<float>(stack.amount);
    return weight;
}

void ItemsWeightController::Enabled() {
    inventory = *Models().playerGO->FindBelow<Inventory>();
    counted = {&inventory->MainItemCollection()};
    // Collections the inventory lacks are left out, so the list holds no null from here.
    for (const char* name : {"EquippedWeapon", "EquippedArmor"})
        if (ItemCollection* collection = inventory->GetItemCollection(name)) counted.push_back(collection);
    for (ItemCollection* collection : counted)
        subscriptions.Add(collection->OnUpdate, this, &ItemsWeightController::UpdateAllItemsWeight);
    subscriptions.Add(Models().itemsWeightModel->OnMaxWeightChanged, this,
                      &ItemsWeightController::UpdateAllItemsWeight);
    // The events report later changes only, so the first total is counted here.
    UpdateAllItemsWeight();
    // The character's abilities are all in place by the next frame.
    StartRoutine(After(NextFrame(), [this] { ApplyMovement(); }));
}

void ItemsWeightController::Disabled() {
    subscriptions.Clear();
    warning.Stop();
}

// Recounts from zero rather than adjusting the old total. The new weight must reach the model
// before the overload checks below read it.
void ItemsWeightController::UpdateAllItemsWeight() {
    float weight = 0;
    for (const ItemCollection* collection : counted) weight += CollectionWeight(*collection);
    ItemsWeightModel& model = *Models().itemsWeightModel;
    model.SetAllItemsWeight(weight);
    ApplyMovement();
    // A warning already running is left alone, so picking up more while overloaded does not
    // restart its interval.
    if (!model.IsInventoryOverloaded())
        warning.Stop();
    else if (!warning.IsRunning())
        warning = StartRoutine(Warn());
}

void ItemsWeightController::ApplyMovement() const {
    SetSpeedChange(AbilityIndex::Overload, Models().itemsWeightModel->IsInventoryOverloaded());
}

// In game time, so that it does not repeat while a window pauses the game.
Routine ItemsWeightController::Warn() {
    while (true) {
        co_await NextFrame();
        Models().messageViewModel->ShowMessage(Localization::Instance().Text("Other Table", "Key_Inventory_Overloaded"),
                                               MessageColor::Red);
        co_await Seconds(warningSeconds);
    }
}

} // namespace Tolvan
