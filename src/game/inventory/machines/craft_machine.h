// A workstation in the world (a fire, a furnace, a garden bed) that works through recipes over time: ingredients go
// into one inventory, and each finished unit lands in another. It counts unscaled time, and only while its object is
// active, so it goes on while the game is paused but never while the game is closed.
#pragma once

#include "engine/core/listener.h"
#include "engine/ui/sprite.h"
#include "kits/inventory/inventory.h"
#include "kits/inventory/recipes.h"
#include "kits/saving/record_saver.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Tolvan {

// A crafting recipe as one machine makes it, with the time of one unit.
struct CraftMachineRecipe {
    const CraftingRecipe* recipe = nullptr;
    float craftTime = 0;

    const CraftingRecipe& Recipe() const { return *recipe; }
    float CraftTime() const { return craftTime; }

    bool operator==(const CraftMachineRecipe&) const = default;
};

struct CraftMachineData {
    // Of the current recipe's crafting recipe; 0 when idle.
    std::uint32_t currentCraftRecipeID = 0;
    // Of the unit in progress: the machine counts down in its record.
    float craftTimeLeftSec = 0;

    void Fields(auto& field) {
        field("currentCraftRecipeID", currentCraftRecipeID);
        field("craftTimeLeftSec", craftTimeLeftSec);
    }
};

class CraftMachine final : public RecordSaver<CraftMachineData>, public Cloneable {
public:
    // In priority order: the first that can be made is made.
    std::vector<CraftMachineRecipe> recipes;
    Ref<Inventory> ingredientsInventory;
    Ref<Inventory> resultInventory;
    Sprite machineIcon;
    // A key of "Other Table".
    std::string machineName;

    // For the scene: a fire lights up on the first and goes out on the others.
    Event<> craftStarted;
    Event<> craftFinished;
    Event<> craftProcessStoped;

    Event<> OnCraftProcessChanged;
    Event<const CraftMachineRecipe&> OnCraftProcessStarted;
    Event<const CraftMachineRecipe&> OnCraftProcessFinished;

    bool IsCraftProcess() const { return current >= 0; }
    const std::vector<CraftMachineRecipe>& Recipes() const { return recipes; }
    // None while idle.
    const CraftMachineRecipe* CurrentCraftRecipe() const;
    float CraftTimeLeftSec() const { return data.craftTimeLeftSec; }
    Inventory& IngredientsInventory() const { return *ingredientsInventory; }
    Inventory& ResultInventory() const { return *resultInventory; }
    ItemCollection& IngredientsItemsCollection() const { return ingredientsInventory->MainItemCollection(); }
    ItemCollection& ResultItemsCollection() const { return resultInventory->MainItemCollection(); }
    const Sprite& MachineIcon() const { return machineIcon; }
    const std::string& MachineName() const { return machineName; }

    void SkipCraftTime(float timeSec) { data.craftTimeLeftSec -= timeSec; }
    // Ends only the unit in progress: the next frame finishes it, and the next unit takes its full time.
    void SkipAllCraftTime() { data.craftTimeLeftSec = 0; }

    bool CanCraftRecipe(const CraftMachineRecipe& recipe) const;

private:
    void AfterEnabled() override;
    void AfterDisabled() override;
    void Frame() override;
    void UpdateRecord() override;
    void ApplyRecord() override;

    Routine StartUp();
    void Listen();
    void TryStartNewCraftProcess();
    void StartCraftRecipe(int index);
    void StopCraftRecipe();
    void UpdateCraftProcess();
    bool TryFinishCraftProcess();

    // Into `recipes`, or -1.
    int current = -1;
    Subscriptions collections;
    // While the machine takes and gives itself, the collections' updates are its own.
    bool muted = false;
};

} // namespace Tolvan
