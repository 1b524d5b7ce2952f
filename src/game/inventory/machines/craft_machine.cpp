/*
 * Counts down the unit in progress and, when its time is over, swaps its ingredients for its
 * outputs. An inventory update that the machine did not cause itself makes it choose again: the
 * first recipe in the list that can be made becomes the current one, and with none it stops.
 * Ingredients are taken only as a unit finishes, so a replaced or stopped unit loses nothing but
 * its time.
 */
#include "game/inventory/machines/craft_machine.h"

#include "engine/core/routine.h"
#include "engine/core/time.h"
#include "game/framework/models_holder.h"
#include "game/inventory/machines/craft_machine_model.h"

namespace Tolvan {

const CraftMachineRecipe* CraftMachine::CurrentCraftRecipe() const {
    return current >= 0 ? &recipes[static_cast<std::size_t>(current)] : nullptr;
}

bool CraftMachine::CanCraftRecipe(const CraftMachineRecipe& recipe) const {
    if (!ingredientsInventory || !resultInventory) return false;
    const ItemCollection& ingredients = IngredientsItemsCollection();
    for (const ItemAmount& ingredient : recipe.Recipe().ingredients)
        if (!ingredients.HasItem(*ingredient.definition, ingredient.amount)) return false;
    // Only the main output is asked for room.
    const ItemAmount& made = recipe.Recipe().MainOutput();
    // Room for part of a batch is not enough: with 3 made and space for 2, the recipe is passed
    // over.
    return ResultItemsCollection().AddableAmount(Item(*made.definition), made.amount) >= made.amount;
}

void CraftMachine::AfterEnabled() {
    StartRoutine(StartUp());
}

void CraftMachine::AfterDisabled() {
    collections.Clear();
}

// A frame late, so that a record restored as the machine starts is in place before the first choice.
Routine CraftMachine::StartUp() {
    co_await NextFrame();
    Listen();
    TryStartNewCraftProcess();
}

void CraftMachine::Listen() {
    collections.Clear();
    if (!ingredientsInventory || !resultInventory) return;
    const auto changed = [this] {
        if (!muted) TryStartNewCraftProcess();
    };
    collections.Add(IngredientsItemsCollection().OnUpdate, this, changed);
    collections.Add(ResultItemsCollection().OnUpdate, this, changed);
}

void CraftMachine::TryStartNewCraftProcess() {
    int chosen = -1;
    for (std::size_t i = 0; i < recipes.size(); ++i)
        if (CanCraftRecipe(recipes[i])) {
            chosen = static_cast<int>(i);
            break;
        }
    if (chosen < 0)
        StopCraftRecipe();
    else if (chosen != current)
        StartCraftRecipe(chosen);
}

// The full time is set anew, so a recipe that takes over from another inherits nothing of the time
// already spent.
void CraftMachine::StartCraftRecipe(int index) {
    current = index;
    data.craftTimeLeftSec = recipes[static_cast<std::size_t>(index)].CraftTime();
    OnCraftProcessChanged.Raise();
    craftStarted.Raise();
    OnCraftProcessStarted.Raise(*CurrentCraftRecipe());
}

// Also reached while already idle, since every choice that finds nothing to make ends here, so
// listeners must bear repeated events.
void CraftMachine::StopCraftRecipe() {
    current = -1;
    OnCraftProcessChanged.Raise();
    craftFinished.Raise();
    craftProcessStoped.Raise();
}

void CraftMachine::Frame() {
    UpdateCraftProcess();
}

void CraftMachine::UpdateCraftProcess() {
    if (current < 0) return;
    data.craftTimeLeftSec -= Time::RealDelta();
    // With 10 seconds a unit and the time at -25, up to three units are made in this frame: the
    // time goes to -15, -5 and then 5.
    if (!TryFinishCraftProcess()) return;
    // As many units as the time that has piled up and the ingredients allow; what is left over goes on.
    do data.craftTimeLeftSec += CurrentCraftRecipe()->CraftTime();
    while (TryFinishCraftProcess());

    // A copy, because a listener below may change the inventories and with them the current
    // recipe, while the later calls still need the finished one.
    const CraftMachineRecipe finished = *CurrentCraftRecipe();
    OnCraftProcessFinished.Raise(finished);
    OnCraftProcessChanged.Raise();
    if (Models().craftMachineModel) Models().craftMachineModel->CraftFinished(*this, finished);
    craftFinished.Raise();
    TryStartNewCraftProcess();
}

bool CraftMachine::TryFinishCraftProcess() {
    const CraftMachineRecipe* recipe = CurrentCraftRecipe();
    if (!recipe || data.craftTimeLeftSec > 0 || !CanCraftRecipe(*recipe)) return false;
    // Without this, the first ingredient removed would set off a new choice in the middle of the
    // exchange.
    muted = true;
    for (const ItemAmount& ingredient : recipe->Recipe().ingredients)
        IngredientsItemsCollection().RemoveItem(*ingredient.definition, ingredient.amount);
    // Outputs after the first are left to the collection's own rules.
    for (const ItemAmount& made : recipe->Recipe().output)
        ResultItemsCollection().AddItem(Item(*made.definition), made.amount);
    muted = false;
    return true;
}

void CraftMachine::UpdateRecord() {
    // Saved by recipe ID and not by index, so that reordering the list does not change which
    // recipe is restored.
    data.currentCraftRecipeID = current >= 0 ? CurrentCraftRecipe()->Recipe().id : 0;
}

// The restored unit keeps its time left; the next choice may still replace or stop it.
void CraftMachine::ApplyRecord() {
    if (data.currentCraftRecipeID == 0) return;
    // An ID that is not in the list raises nothing and leaves `current` as it was, for StartUp to
    // choose.
    for (std::size_t i = 0; i < recipes.size(); ++i)
        if (recipes[i].Recipe().id == data.currentCraftRecipeID) {
            current = static_cast<int>(i);
            OnCraftProcessChanged.Raise();
            craftStarted.Raise();
            OnCraftProcessStarted.Raise(*CurrentCraftRecipe());
            return;
        }
}

} // namespace Tolvan
