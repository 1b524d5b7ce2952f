// What the machines share: the prices of skipping their time, the tutorial's free skip, the request that opens a
// machine's window in the main menu, and the controller that answers it.
#pragma once

#include "game/framework/controllers/controller_base.h"
#include "game/inventory/machines/craft_machine.h"

namespace Tolvan {

class CraftMachineModel final : public Component {
public:
    // Taken off by one advert.
    float adsSkipTime = 900;
    float oneMinuteSkipCoinsCost = 0.3f;
    // Set by the first lesson at the fire: its one baked meat is finished for nothing.
    bool IsTutorialFireFreeSkip = false;

    float AdsSkipTime() const { return adsSkipTime; }
    float OneMinuteSkipCoinsCost() const { return oneMinuteSkipCoinsCost; }

    // What finishing the machine's unit at once costs, in whole coins, and never less than nothing.
    int CoinsSkipPrice(const CraftMachine& machine) const;

    void CraftFinished(CraftMachine& machine, const CraftMachineRecipe& recipe) const {
        OnCraftFinished.Raise(machine, recipe);
    }

    Event<CraftMachine&, const CraftMachineRecipe&> OnCraftFinished;
};

// The machine cursor's tap.
class CraftMachineViewModel final : public Component {
public:
    // The machine whose window opens, or is open.
    CraftMachine* GetCraftMachine() const { return craftMachine.Get(); }

    void ShowCraftMachineView(CraftMachine& machine) {
        craftMachine = machine;
        OnShowCraftMachineView.Raise();
    }

    Event<> OnShowCraftMachineView;

private:
    Ref<CraftMachine> craftMachine;
};

class ActivateCraftMachineViewController final : public ControllerBase {
    void Enabled() override;
    void Disabled() override { subscriptions.Clear(); }

    Subscriptions subscriptions;
};

} // namespace Tolvan
