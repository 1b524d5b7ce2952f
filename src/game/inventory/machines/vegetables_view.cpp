/*
 * Turns the state of a craft and the stock of results into plants on a row of spots. A change in
 * either runs Refresh, which sets all the spots, while Frame updates just the growing plant at
 * intervals. Both turn a progress into a pool key through the recipe's stage table and pass it to
 * a slot, which swaps its plant when the key differs.
 */
#include "game/inventory/machines/vegetables_view.h"

#include "engine/core/node.h"
#include "engine/core/time.h"
#include "kits/pool/object_pool.h"

namespace Tolvan {

// With stages at 0.25, 0.5 and 1, a progress of 0.25 still gives the first and 0.3 gives the
// second. The empty key is static because a reference to it is returned.
const std::string& VegetableViewData::GetViewPoolKey(float progress) const {
    static const std::string none;
    if (datas.empty()) return none;
    for (const ProgressViewData& stage : datas)
        if (stage.progress >= progress) return stage.viewPoolKey;
    return datas.back().viewPoolKey;
}

void VegetableSlot::ShowVegetable(const std::string& key) {
    // An empty key leaves the present plant standing. The same key returns early, so repeated
    // refreshes do not swap a plant for its like.
    if (key.empty() || key == shownKey) return;
    HideVegetable();
    shownKey = key;
    Node& spot = GetNode();
    if (Node* plant = ObjectPool::Instance().Take(key, spot.Position(), spot.Rotation())) {
        plant->SetParent(spot, Keep::World);
        shown = *plant;
    }
}

void VegetableSlot::HideVegetable() {
    // Without this, ShowVegetable would take the same key for already shown and leave the spot
    // bare.
    shownKey.clear();
    if (Node* plant = shown.Get()) ObjectPool::Instance().Return(*plant);
    shown = nullptr;
}

void VegetablesView::Enabled() {
    if (craftMachine) subscriptions.Add(craftMachine->OnCraftProcessChanged, this, &VegetablesView::Refresh);
    if (resultInventory)
        subscriptions.Add(resultInventory->MainItemCollection().OnUpdate, this, &VegetablesView::Refresh);
    lastUpdateTime = Time::RealNow();
    Refresh();
}

// Counts the items of the first result stack only.
int VegetablesView::RipeCount() const {
    if (!resultInventory || resultInventory->MainItemCollection().IsEmpty()) return 0;
    return resultInventory->MainItemCollection().Stacks().front().amount;
}

// While idle, the recipe whose crop waits to be taken, so that ripe plants stay in the bed.
const CraftMachineRecipe* VegetablesView::CurrentRecipe() const {
    if (!craftMachine) return nullptr;
    if (const CraftMachineRecipe* current = craftMachine->CurrentCraftRecipe()) return current;
    if (!resultInventory || resultInventory->MainItemCollection().IsEmpty()) return nullptr;
    const ItemStack& waiting = resultInventory->MainItemCollection().Stacks().front();
    if (waiting.amount <= 0) return nullptr;
    // Definitions are compared by address, and the first recipe that makes the waiting item wins.
    for (const CraftMachineRecipe& recipe : craftMachine->Recipes())
        if (recipe.Recipe().MainOutput().definition == &waiting.item.Definition()) return &recipe;
    return nullptr;
}

const VegetableViewData* VegetablesView::StagesOf(const CraftMachineRecipe* recipe) const {
    if (!recipe) return nullptr;
    const auto found = recipeVegetableViewDataDictionary.find(recipe->recipe);
    return found == recipeVegetableViewDataDictionary.end() ? nullptr : &found->second;
}

// The share of the craft that is done: 10 seconds with 4 left gives 0.6. Needs a running craft, so
// both callers ask IsCraftProcess first.
float VegetablesView::Progress() const {
    const CraftMachineRecipe* recipe = craftMachine->CurrentCraftRecipe();
    return (recipe->CraftTime() - craftMachine->CraftTimeLeftSec()) / recipe->CraftTime();
}

void VegetablesView::Refresh() {
    const VegetableViewData* stages = StagesOf(CurrentRecipe());
    const int ripe = RipeCount();
    for (std::size_t i = 0; i < vegetableSlots.size(); ++i) {
        VegetableSlot* slot = vegetableSlots[i].Get();
        if (!slot) continue;
        const int spot = static_cast<int>(i);
        // With two ripe crops, a craft running and five spots, spots 0 and 1 are ripe, 2 is
        // growing, and 3 and 4 are cleared.
        if (stages && spot < ripe)
            slot->ShowVegetable(stages->GetViewPoolKey(1));
        else if (stages && spot == ripe && craftMachine->IsCraftProcess())
            slot->ShowVegetable(stages->GetViewPoolKey(Progress()));
        else
            slot->HideVegetable();
    }
}

void VegetablesView::Frame() {
    if (Time::RealNow() - lastUpdateTime < updateCurrentCraftingVegetableTime) return;
    lastUpdateTime = Time::RealNow();
    if (!craftMachine || !craftMachine->IsCraftProcess()) return;
    const int ripe = RipeCount();
    const VegetableViewData* stages = StagesOf(craftMachine->CurrentCraftRecipe());
    // When ripe plants fill the bed, no spot is left for the growing one.
    if (!stages || ripe >= static_cast<int>(vegetableSlots.size())) return;
    if (VegetableSlot* slot = vegetableSlots[static_cast<std::size_t>(ripe)].Get())
        slot->ShowVegetable(stages->GetViewPoolKey(Progress()));
}

} // namespace Tolvan
