// What a garden bed shows: a row of planting spots, a ripe plant in one for each crop that waits to be taken, and in
// the next the plant that is growing, at the stage of its progress. The plants are lent by the object pool.
#pragma once

#include "game/inventory/machines/craft_machine.h"

#include <map>
#include <string>

namespace Tolvan {

struct ProgressViewData {
    // The stage holds up to and including this progress, from 0 to 1.
    float progress = 1;
    std::string viewPoolKey;
};

struct VegetableViewData {
    // In rising progress.
    std::vector<ProgressViewData> datas;

    // The first stage that reaches the progress, else the last; empty when there are none.
    const std::string& GetViewPoolKey(float progress) const;
};

// By the crafting recipe that a stage table belongs to.
using RecipeVegetableViewDataDictionary = std::map<const CraftingRecipe*, VegetableViewData>;

// One planting spot, and the plant that it shows.
class VegetableSlot final : public Component, public Cloneable {
public:
    const std::string& ShownKey() const { return shownKey; }
    bool IsHasVegetable() const { return static_cast<bool>(shown); }

    void ShowVegetable(const std::string& key);
    void HideVegetable();

private:
    std::string shownKey;
    Ref<Node> shown;
};

class VegetablesView final : public Component, public Cloneable {
public:
    Ref<CraftMachine> craftMachine;
    Ref<Inventory> resultInventory;
    RecipeVegetableViewDataDictionary recipeVegetableViewDataDictionary;
    std::vector<Ref<VegetableSlot>> vegetableSlots;
    // Between refreshes of the growing plant, in unscaled seconds.
    float updateCurrentCraftingVegetableTime = 1;

private:
    void Enabled() override;
    void Disabled() override { subscriptions.Clear(); }
    void Frame() override;

    int RipeCount() const;
    const CraftMachineRecipe* CurrentRecipe() const;
    const VegetableViewData* StagesOf(const CraftMachineRecipe* recipe) const;
    float Progress() const;
    void Refresh();

    Subscriptions subscriptions;
    double lastUpdateTime = 0;
};

} // namespace Tolvan
