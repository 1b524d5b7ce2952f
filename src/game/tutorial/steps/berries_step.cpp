/*
 * Leads the player to pick berries and eat them. The rows go from the open item panel back through
 * the inventory to the bush in the world, with no crafting rows. No row completes the step:
 * OnItemConsumed does, when the consume model reports berries.
 */
#include "game/tutorial/steps/berries_step.h"

#include "game/framework/models_holder.h"
#include "game/inventory/actions/item_action_models.h"
#include "game/tutorial/steps/tutorial_hints.h"

namespace Tolvan {

EatBerriesTutorialStep::EatBerriesTutorialStep()
    : WindowHintStep({.itemName = std::string(berriesName),
                      .categoryTabs = {inventoryMainCategoryTabIndex, inventoryFoodCategoryTabIndex},
                      .crafted = false,
                      .selectItemKey = "Key_Tutorial_Select_Berries",
                      .missingSlot = "Can't find slot with berries!",
                      .mainActionKey = "Key_Tutorial_Consume_Berries",
                      .missingMainAction = "Can't find Consume Button"}) {
    rows = {{[this] { return PanelShows(berriesName); },
             [this] { ShowPanelAction(lesson.mainActionKey, lesson.missingMainAction); }}};
    for (HintRow& row : InventoryRows([this] { ShowSelectItem(); }, [this] { ShowClickMainMenuButton(); }))
        rows.push_back(std::move(row));
    // Comes last, for a main collection without berries, when there is nothing to select or eat
    // yet.
    rows.push_back({[this] { return !HasInMainCollection(berriesName); },
                    [this] {
                        if (IsActive()) ShowWorldHint(WorldTargetType::Berries, "Key_Tutorial_Pick_Berries");
                    }});
}

void EatBerriesTutorialStep::AddStepListeners() {
    listeners.Add(Models().consumeItemModel->OnItemConsumed, this, &EatBerriesTutorialStep::OnItemConsumed);
}

void EatBerriesTutorialStep::Stop() {
    WindowHintStep::Stop();
    // The last row of this class puts the world target up, so this class also takes it down.
    HideWorldTarget();
}

void EatBerriesTutorialStep::OnItemConsumed(const ItemDefinition& definition) {
    // Eating anything else leaves the step running.
    if (definition.name == berriesName) CompleteStep();
}

// Once the berries are in the bag the pointer at the bush has done its work.
void EatBerriesTutorialStep::ShowClickMainMenuButton() {
    if (!IsActive()) return;
    HideWorldTarget();
    ShowInventoryButtonPointer();
}

} // namespace Tolvan
