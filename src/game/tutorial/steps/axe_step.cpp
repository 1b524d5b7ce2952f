/*
 * Leads the player from crafting a stone axe to having it in the EquippedWeapon collection. The
 * constructor hands the item name, tabs, text keys and error texts to the base, then fills the
 * rows, each a test with the action it allows, from the finished state back to the crafting ones.
 * The extra listener calls UpdateMessages when that collection reports an addition.
 */
#include "game/tutorial/steps/axe_step.h"

#include "kits/inventory/inventory.h"
#include "kits/inventory/item_register.h"

namespace Tolvan {

// Gives 0 alike for a missing collection, a name the register does not know and an item not held,
// so a caller cannot tell a misspelt name from an empty hand.
int EquippedAmount(std::string_view name) {
    const ItemCollection* equipped = PlayerInventoryComponent().GetItemCollection("EquippedWeapon");
    const ItemDefinition* definition = ItemRegister::Instance().Find(name);
    return equipped && definition ? equipped->GetItemAmount(*definition) : 0;
}

AxeTutorialStep::AxeTutorialStep()
    : WindowHintStep({.itemName = std::string(stoneAxeName),
                      .categoryTabs = {inventoryMainCategoryTabIndex, inventoryWeaponCategoryTabIndex},
                      .selectItemKey = "Key_Tutorial_Select_Axe",
                      .missingSlot = "Can't find slot with stone axe!",
                      .mainActionKey = "Key_Tutorial_Equip_Axe",
                      .missingMainAction = "Can't find EquipButton",
                      .craftKey = "Key_Tutorial_Craft_Axe",
                      .selectRecipeKey = "Key_Tutorial_Select_Axe",
                      .missingRecipe = "Can't find axe recipe",
                      .missingRecipeButton = "Can't find axe recipe button"}) {
    // The lambdas capture this, so the step must stay at one address while its rows live.
    rows = {{[this] { return IsAxeEquipped(); }, [this] { CompleteStep(); }},
            {[this] { return PanelShows(stoneAxeName); },
             [this] { ShowPanelAction(lesson.mainActionKey, lesson.missingMainAction); }}};
    for (HintRow& row : InventoryRows([this] { ShowSelectItem(); }, [this] { ShowInventoryButtonPointer(); }))
        rows.push_back(std::move(row));
    for (HintRow& row : CraftRows()) rows.push_back(std::move(row));
}

void AxeTutorialStep::AddStepListeners() {
    if (ItemCollection* equipped = playerInventory->GetItemCollection("EquippedWeapon"))
        listeners.Add(equipped->OnAdd, this, &AxeTutorialStep::UpdateMessages);
}

bool AxeTutorialStep::IsAxeEquipped() const {
    return EquippedAmount(stoneAxeName) > 0;
}

} // namespace Tolvan
