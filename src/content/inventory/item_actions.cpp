/*
 * Gives the player the commands for items, as two groups of action sets: one for the bag alone and
 * one for a bag beside another inventory. Each group sits on its own child node of the player and
 * holds a set for each of six categories, which Actions puts together in the order that the
 * buttons and the hotbar rely on. The models that the actions work with are registered first.
 */
#include "content/inventory/item_actions.h"

#include "content/inventory/world_items.h"
#include "content/tables/tables.h"
#include "game/framework/views/views_system.h"
#include "game/inventory/actions/action_sets.h"
#include "game/inventory/actions/item_action_models.h"
#include "game/inventory/actions/item_actions.h"
#include "game/inventory/window/quantity_picker.h"
#include "game/world/building/building_model.h"

namespace Tolvan {
namespace {

// The main action comes first, as a tap on the hotbar does it; in a window beside another inventory Move comes
// second; Drop is always last.
enum class Main { None, Equip, Wear, Eat, Open, Place };

// The bag's amount popup. Its answer belongs to the action that asked, and is let go when the popup hides, since the
// same popup comes back for the next question.
void AskInPopup(int maxAmount, Object& owner, std::function<void(int)> answer) {
    QuantityPickerData data;
    data.maxAmount = maxAmount;
    auto& popup = Views().Show<QuantityPickerPopupView>(ViewConfigID::QuantityPickerPopup, nullptr, data);
    // The hide listener holds a copy, which keeps the subscriptions alive after this function
    // returns. Clearing them on hide lets go of the answer as well.
    auto listeners = std::make_shared<Subscriptions>();
    listeners->Add(popup.OnPreOkButton, &owner,
                   [shown = Ref<QuantityPickerPopupView>(popup), reply = std::move(answer)] {
                       // The amount is read when OK is pressed, not when the popup opens. If the
                       // popup is closed in another way, the answer is never called, so the action
                       // must not wait for it.
                       if (shown) reply(shown->Amount());
                   });
    listeners->Add(popup.OnHide, &owner, [listeners](IView&) { listeners->Clear(); });
}

std::unique_ptr<ItemAction> MainAction(Main main) {
    switch (main) {
    case Main::Equip: return std::make_unique<LocalizedCharacterEquipUnequipItemAction>();
    case Main::Wear: return std::make_unique<ArmorEquipUnequipItemAction>();
    case Main::Eat: return std::make_unique<ConsumeItemActions>();
    case Main::Open: return std::make_unique<OpenItemActions>();
    case Main::Place: return std::make_unique<PlaceItemAction>();
    case Main::None: break;
    }
    return nullptr;
}

// Weapons in an exchange get equip, move, drop; plain items in the bag get drop alone, because
// MainAction returns null for None and nothing is added for it. Each call makes new action
// objects, so no two sets share one.
ItemActionSet Actions(Main main, ItemActionsOf kind) {
    ItemActionSet actions;
    if (auto first = MainAction(main)) actions.push_back(std::move(first));
    if (kind == ItemActionsOf::Exchange) {
        auto move = std::make_unique<MoveToOtherInventoryItemAction>();
        move->askAmount = AskInPopup;
        actions.push_back(std::move(move));
    }
    auto drop = std::make_unique<DropAtPositionItemAction>();
    drop->pickupTemplate = BuildPickupBag;
    drop->askAmount = AskInPopup;
    actions.push_back(std::move(drop));
    return actions;
}

// The node's name comes from the kind, which keeps the two groups apart and lets them be found by
// kind.
void AddSets(Node& player, ItemActionsOf kind) {
    auto& sets = player.AddChild(std::string(ItemActionSetsNode(kind))).Add<ItemActionSets>();
    sets.Add("Items", Actions(Main::None, kind));
    sets.Add("Weapons", Actions(Main::Equip, kind));
    sets.Add("Armor", Actions(Main::Wear, kind));
    sets.Add("Food", Actions(Main::Eat, kind));
    sets.Add("Bags", Actions(Main::Open, kind));
    sets.Add("Buildings", Actions(Main::Place, kind));
}

} // namespace

void AddItemActions(MainSceneBuilder& scene) {
    scene.AddModel(&ModelsHolder::consumeItemModel, "ConsumeItemModel").cooldownTime = 1;
    scene.AddModel(&ModelsHolder::moveToOtherInventoryActionModel, "MoveToOtherInventoryActionModel");
    scene.AddModel(&ModelsHolder::itemsWithLootModel, "ItemsWithLootModel").itemDefinationLootSettingsDictionary =
        Tables::Instance().loot.openable;
    // The player's node is dereferenced here, so it must have been built before.
    AddSets(*scene.models.playerGO, ItemActionsOf::Bag);
    AddSets(*scene.models.playerGO, ItemActionsOf::Exchange);
}

} // namespace Tolvan
