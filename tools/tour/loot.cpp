/*
 * Photographs the loot window in its states, in every shape and language, and then one pickup
 * lying on the beach. The contents of the bag and the containers are set afresh before each use,
 * so no picture depends on what the one before it moved or left. The window is opened through the
 * loot view model but closed through the main menu's. The pickup is shot once on a stage of its
 * own, with the views off.
 */
#include "game/framework/models_holder.h"
#include "game/framework/views/views_system.h"
#include "game/inventory/actions/action_sets.h"
#include "game/inventory/actions/item_actions.h"
#include "game/inventory/loot/loot_inventory_view.h"
#include "game/inventory/loot/loot_view.h"
#include "game/shell/menu/main_menu.h"
#include "kits/inventory/item_register.h"
#include "kits/localization/localization.h"
#include "tour/tour.h"

#include <fmt/format.h>

namespace Tolvan {
namespace {

using Contents = std::vector<std::pair<const char*, int>>;

// Replaces the contents, adding in the order given, which the callers count on when they pick a
// slot by its index. A name that the register doesn't know is left out.
void Fill(ItemCollection& collection, const Contents& contents) {
    collection.RemoveAll();
    for (const auto& [name, amount] : contents)
        if (const ItemDefinition* definition = ItemRegister::Instance().Find(name))
            collection.AddItem(Item(*definition), amount);
}

Inventory& Bag() {
    return *Models().playerGO->FindBelow<Inventory>();
}

// The start beach's containers: the sea chest, and the wreck's crate, which takes nothing in.
Inventory& Container(std::string_view name) {
    // Looks just two levels deep: among the player's siblings for the group, then among that
    // group's children for the exact name. If nothing matches, the exception ends the whole tour,
    // as main catches it outside its loop over the topics.
    for (Node* child : Models().playerGO->Parent()->Children())
        if (child->name == "Loot Containers")
            for (Node* container : child->Children())
                if (container->name == name) return *container->Get<Inventory>();
    throw std::runtime_error(fmt::format("no container {}", name));
}

// Valid only while the loot window is up, that is between Open and Close. The cast to a reference
// throws if the first active view is of another type.
LootInventoryView& Window() {
    return dynamic_cast<LootInventoryView&>(*Views().ActiveViews(ViewConfigID::LootInventory).front());
}

void Open(Inventory& container) {
    Models().lootViewModel->ShowLootView(container, container.GetNode().Get<LootObjectSettings>());
    Stage::Run(0.5);
}

void Close() {
    Models().mainMenuViewModel->Hide();
    Stage::Run(0.3);
}

void ShootWindow(const Tour& tour, Stage& stage, const std::string& suffix) {
    Fill(Bag().MainItemCollection(),
         {{"Wood", 12}, {"Stone", 6}, {"Berries", 4}, {"Axe Stone", 1}, {"Fire", 1}, {"Meat", 2}});
    Inventory& chest = Container("LootSeaChest1");
    // The coconuts come second because slots[1] is tapped below, and a stack of five is needed
    // there for the question of how many.
    Fill(chest.MainItemCollection(), {{"Rope", 3}, {"Coconut", 5}, {"Bag Small", 1}, {"Cap Leather", 1}, {"Torch", 1}});
    Open(chest);
    tour.Shoot(stage, "loot-window-" + suffix);

    // A stack of several is tapped, and Move, its second action, asks how many.
    Window().actionPanel->OpenFor(*Window().LootInventorySlotsContainers().slots[1]);
    Stage::Run(0.3);
    tour.Shoot(stage, "loot-window-item-" + suffix);
    // The second action is found by its place in the panel, and at throws if there are fewer than
    // two.
    Window().actionPanel->ActiveButtons().at(1)->button->button->OnClick.Raise();
    Stage::Run(0.3);
    tour.Shoot(stage, "loot-window-amount-" + suffix);
    // The popup is a view of its own, so it is hidden here before the window is closed.
    for (const Ref<IView>& popup : Views().ActiveViews(ViewConfigID::QuantityPickerPopup)) Views().Hide(popup);
    Close();

    // Emptied: no take-all button.
    Inventory& crate = Container("LootWreckCrate1");
    crate.MainItemCollection().RemoveAll();
    Open(crate);
    tour.Shoot(stage, "loot-window-empty-" + suffix);
    Close();
}

// A part of a stack dropped on the start beach, at the player's feet.
void ShootDroppedPickup(const Tour& tour, Stage& stage) {
    Views().GetNode().SetActive(false);
    Stage::SetTimeOfDay(0.4f);
    Stage::StandAt({462, 11.4f, 80}, 200, 35);
    Stage::Run(0.2);
    Fill(Bag().MainItemCollection(), {{"Wood", 12}});
    // Fill has just emptied the bag, so the first stack is the wood.
    const ItemInfo wood = ItemInfo::Of(Bag().MainItemCollection(), 0);
    // The action is sought by type among those offered for wood in the bag, and called directly
    // with an amount, 5 of the 12, so no popup asks for it.
    for (const auto& action : *FindItemActionSets(ItemActionsOf::Bag)->For(*wood.Definition()))
        if (auto* drop = dynamic_cast<DropAtPositionItemAction*>(action.get())) drop->Drop(wood, PlayerItemUser(), 5);
    Stage::Run(0.5);
    tour.Shoot(stage, "loot-pickup-on-sand");
    // Switched off at the start of this function, so it hands the views back as it found them.
    Views().GetNode().SetActive(true);
}

} // namespace

void TourLoot(const Tour& tour) {
    Tour::InEveryShapeAndLanguage([&](Stage& stage, const std::string& suffix) { ShootWindow(tour, stage, suffix); });
    Stage stage;
    Stage::RunUntilControl();
    ShootDroppedPickup(tour, stage);
}

} // namespace Tolvan
