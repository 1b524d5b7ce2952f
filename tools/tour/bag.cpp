/*
 * Sets up a known bag and hotbar, then photographs them on the playing screen, in the inventory
 * window and as notes of things picked up. ShootWindow leads the whole sequence on the stage it is
 * handed, and the order matters: the hotbar is filled from the bag, and the notes add to the bag.
 * The suffix is part of each picture's name, so that one shape or language does not overwrite
 * another.
 */
#include "game/framework/models_holder.h"
#include "game/framework/views/views_system.h"
#include "game/inventory/actions/item_action_models.h"
#include "game/inventory/hotbar/hotbar_view.h"
#include "game/inventory/window/player_inventory_view.h"
#include "game/shell/menu/main_menu.h"
#include "kits/inventory/item_register.h"
#include "kits/localization/localization.h"
#include "tour/tour.h"

#include <fmt/format.h>

namespace Tolvan {
namespace {

// A bag after a few days on the island: tools, food, wood and stone, a cap on the head.
void FillBag() {
    auto& bag = *Models().playerGO->FindBelow<Inventory>();
    // Emptied first, so the pictures do not depend on what the bag held before, including what
    // ShootNotes added in an earlier round on the same stage.
    bag.MainItemCollection().RemoveAll();
    for (const auto& collection : bag.Collections()) collection->RemoveAll();
    const std::vector<std::pair<const char*, int>> items{{"Wood", 34},          {"Stone", 18},       {"Berries", 7},
                                                         {"Meat Baked", 2},     {"Rope", 5},         {"Axe Stone", 1},
                                                         {"PickaxeStone", 1},   {"Spear Wooden", 1}, {"Bow Wooden", 1},
                                                         {"Jacket Leather", 1}, {"Fire", 1}};
    // A name that the register does not know is left out, and the rest still go in.
    for (const auto& [name, amount] : items)
        if (const ItemDefinition* definition = ItemRegister::Instance().Find(name))
            bag.MainItemCollection().AddItem(Item(*definition), amount);
    if (const ItemDefinition* cap = ItemRegister::Instance().Find("Cap Leather"))
        bag.GetSlotCollection("EquippedArmor")->AddItemToSlot(Item(*cap), 1, 0);
    // Worn tools, one of them nearly broken.
    ItemCollection& main = bag.MainItemCollection();
    // By index, because SetStackFloat takes the stack's position.
    for (std::size_t i = 0; i < main.Stacks().size(); ++i) {
        const std::string& name = main.Stacks()[i].item.Definition().name;
        if (name == "Axe Stone") main.SetStackFloat(i, "Durability", 30);
        if (name == "Spear Wooden") main.SetStackFloat(i, "Durability", 100);
    }
}

// Something has just been eaten, so the food slots show the cooldown.
void EatSomething() {
    // Only the model is told of the meal; nothing here takes berries out of the bag.
    if (const ItemDefinition* berries = ItemRegister::Instance().Find("Berries"))
        Models().consumeItemModel->ItemConsumed(*berries);
}

// A finger that rests on the slot until its tooltip has opened.
void ShootTooltip(const Tour& tour, Stage& stage, const ItemViewSlot& slot, const std::string& name) {
    // The touch begins and ends at the same point, with 42 frames between for the tooltip to open.
    // It has to end before the next call, which uses the same finger id.
    constexpr FingerId finger = 90;
    const Vec2 at = slot.GetElement().ScreenRect().Center();
    Input::Instance().Feed({finger, TouchPhase::Began, at});
    Stage::Run(0.7);
    tour.Shoot(stage, name);
    Input::Instance().Feed({finger, TouchPhase::Ended, at});
    Stage::Run(0.1);
}

// Does nothing if no hotbar is showing. The slot number moves on only for items that the register
// knows, so no gap is left: without Berries, Meat Baked would take slot 1 instead of 2.
void AssignHotbar() {
    const auto shown = Views().ActiveViews(ViewConfigID::Hotbar);
    if (shown.empty()) return;
    MyItemHotbar& hotbar = dynamic_cast<HotbarView&>(*shown.front()).ItemViewSlotsContainer();
    const auto& bag = *Models().playerGO->FindBelow<Inventory>();
    std::size_t slot = 0;
    for (const char* name : {"Axe Stone", "Berries", "Meat Baked"})
        if (const ItemDefinition* definition = ItemRegister::Instance().Find(name))
            hotbar.AddItemToSlot(bag.GetItemInfo(*definition), slot++);
}

// Things picked up one after another, the last of them just now.
void ShootNotes(const Tour& tour, Stage& stage, const std::string& suffix) {
    ItemCollection& bag = Models().playerGO->FindBelow<Inventory>()->MainItemCollection();
    for (const auto& [name, amount] : std::vector<std::pair<const char*, int>>{
             {"Berries", 3}, {"Wood", 12}, {"Stone", 15}, {"Meat", 1}, {"Rope", 2}}) {
        // Unlike in FillBag, the names here must be in the register, as the result is used
        // directly.
        bag.AddItem(Item(*ItemRegister::Instance().Find(name)), amount);
        // With 0.3 s after each of the five, the first note is 1.5 s old in the picture and the
        // last 0.3 s.
        Stage::Run(0.3);
    }
    tour.Shoot(stage, "bag-notes-" + suffix);
    Stage::Run(4);
}

void ShootWindow(const Tour& tour, Stage& stage, const std::string& suffix) {
    FillBag();
    Stage::Run(0.2);
    AssignHotbar();
    Stage::Run(0.2);
    // Comes after the hotbar is filled and just before the picture, while the cooldown is still
    // running.
    EatSomething();
    Stage::Run(0.3);
    tour.Shoot(stage, "bag-hud-" + suffix);
    Stage::Run(1);
    const auto hud = Views().ActiveViews(ViewConfigID::Hotbar);
    if (!hud.empty())
        ShootTooltip(tour, stage, *dynamic_cast<HotbarView&>(*hud.front()).ItemViewSlotsContainer().slots[0],
                     "bag-hud-tooltip-" + suffix);

    Models().mainMenuViewModel->Show(MainMenuTabs::Inventory);
    Stage::Run(0.5);
    // Needs the window to be open already, which is why half a second runs after Show.
    auto& window = dynamic_cast<PlayerInventoryView&>(*Views().ActiveViews(ViewConfigID::PlayerInventory).front());
    for (int tab = 0; tab < static_cast<int>(window.TabControl().tabs.size()); ++tab) {
        window.TabControl().Select(tab);
        Stage::Run(0.2);
        tour.Shoot(stage, fmt::format("bag-window-tab{}-{}", tab, suffix));
    }
    // The loop ends on the last tab, while the pictures below are of the grid's slots.
    window.TabControl().Select(0);
    Stage::Run(0.1);
    // Slots are picked by position here and below, so a change to the list in FillBag can change
    // which items appear. The grid must have at least ten slots.
    window.actionPanel->OpenFor(*window.InventoryGrid().slots[2]);
    Stage::Run(0.2);
    tour.Shoot(stage, "bag-window-item-" + suffix);
    window.actionPanel->Close();
    Stage::Run(0.2);
    ShootTooltip(tour, stage, *window.InventoryGrid().slots[7], "bag-window-tooltip-" + suffix);
    ShootTooltip(tour, stage, *window.InventoryGrid().slots[9], "bag-window-tooltip-edge-" + suffix);
    Models().mainMenuViewModel->Hide();
    Stage::Run(0.3);
    // Last, because it changes the bag: its 12 Wood on top of the 34 from FillBag would make 46 in
    // the window's pictures.
    ShootNotes(tour, stage, suffix);
}

} // namespace

void TourBag(const Tour& tour) {
    Tour::InEveryShapeAndLanguage([&](Stage& stage, const std::string& suffix) { ShootWindow(tour, stage, suffix); });
}

} // namespace Tolvan
