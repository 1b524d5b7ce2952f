/*
 * Takes the player from crafting a camp fire to placing it. The rows run from a fire already
 * standing, through the placement view and the item panel, back to the inventory and crafting.
 * Besides the base's own triggers, an equipped item and the showing or hiding of the placement
 * view call UpdateMessages. The first row completes the step from the world's saved objects, not
 * from what the player has just done.
 */
#include "game/tutorial/steps/camp_fire_step.h"

#include "engine/core/log.h"
#include "game/framework/models_holder.h"
#include "game/quests/panel/quests_messages.h"
#include "game/tutorial/hints/tutorial_messages_model.h"
#include "game/tutorial/steps/tutorial_hints.h"
#include "game/world/building/building_model.h"
#include "game/world/building/place_building_view.h"
#include "game/world/objects/world_objects.h"
#include "kits/inventory/equip_bridge.h"

#include <algorithm>

namespace Tolvan {

MakeCampFireStep::MakeCampFireStep()
    : WindowHintStep({.itemName = std::string(fireName),
                      .categoryTabs = {inventoryMainCategoryTabIndex, inventoryBuildingsCategoryTabIndex},
                      .selectItemKey = "Key_Tutorial_Select_Fire",
                      .missingSlot = "Can't find slot with fire!",
                      .mainActionKey = "Key_Tutorial_Place_Fire",
                      .missingMainAction = "Can't find PlaceButton",
                      .craftKey = "Key_Tutorial_Craft_Fire",
                      .selectRecipeKey = "Key_Tutorial_Select_Fire",
                      .missingRecipe = "Can't find fire recipe",
                      .missingRecipeButton = "Can't find fire recipe button"}) {
    rows = {{[] { return IsFirePlaced(); }, [this] { CompleteStep(); }},
            {[this] {
                 // An open placement view is not enough, since the item being placed must be the
                 // fire. The info is tested before its definition is read, as nothing may be in
                 // placement.
                 const ItemInfo& placing = Models().buildingModel->CurrentItemInfo();
                 return IsPlaceBuildingOpen() && placing && placing.Definition()->name == fireName;
             },
             [this] { ShowPlaceFire(); }},
            {[this] { return PanelShows(fireName); },
             [this] { ShowPanelAction(lesson.mainActionKey, lesson.missingMainAction); }}};
    for (HintRow& row : InventoryRows([this] { ShowSelectItem(); }, [this] { ShowInventoryButtonPointer(); }))
        rows.push_back(std::move(row));
    for (HintRow& row : CraftRows()) rows.push_back(std::move(row));
}

void MakeCampFireStep::AddStepListeners() {
    // Without a bridge below the player the step still runs, only without the equip trigger.
    if (auto* bridge = Models().playerGO->FindBelow<CharacterInventoryBridge>(Search::All)) {
        characterInventoryBridge = *bridge;
        listeners.Add(bridge->OnEquipItem, this, &MakeCampFireStep::UpdateMessages);
    }
    // Both ends of the view's life matter: the placement row can hold only once it is shown, and
    // must stop holding once it is hidden.
    listeners.Add(
        Views().OnEndShow().AddListener(ViewConfigID::PlaceBuilding, this, &MakeCampFireStep::UpdateMessages));
    listeners.Add(
        Views().OnEndHide().AddListener(ViewConfigID::PlaceBuilding, this, &MakeCampFireStep::UpdateMessages));
}

// Any fire placed before counts.
bool MakeCampFireStep::IsFirePlaced() {
    return std::ranges::any_of(Models().worldObjectsModel->WorldObjectSaveDatas(),
                               [](const WorldObjectSaveData& entry) { return entry.id == WorldObjectID::Fire; });
}

PlaceBuildingView* MakeCampFireStep::IsPlaceBuildingOpen() {
    auto* view = ShownViewOf<PlaceBuildingView>(ViewConfigID::PlaceBuilding);
    // Rewritten on each call, so the reference is empty again after a call that finds the view
    // closed.
    placeBuildingView = view ? Ref<PlaceBuildingView>(*view) : Ref<PlaceBuildingView>();
    return view;
}

// The placement view must stay usable as a whole, so nothing is dimmed or lifted, and the words go to the quest panel.
void MakeCampFireStep::ShowPlaceFire() {
    if (!IsActive()) return;
    const PlaceBuildingView* view = IsPlaceBuildingOpen();
    const Node* button = view ? view->PlaceButton() : nullptr;
    // The button's node must carry an Element, because the pointer's position is worked out from
    // one. A closed view, a missing button and a button without an Element all end here.
    if (!button || !button->Get<Element>()) return Log::Error("Can't find PlaceBuildingView");
    Models().questsMessagesModel->ShowTutorialMessage(TutorialText(lesson.mainActionKey));
    Models().tutorialMessagesModel->ShowMessageWithPointer(
        "", TutorialMessagesModel::GetPositionInCanvas(*button->Get<Element>(), LayerID::Window), LayerID::Base, false,
        nullptr);
}

} // namespace Tolvan
