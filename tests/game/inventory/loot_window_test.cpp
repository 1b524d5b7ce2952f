/*
 * Drives the loot window, the item action panel and the amount popup by touch, then checks what
 * the inventories hold and what lies in the world. A test stocks the player's bag and, where it
 * needs one, a container, opens a window through the models, finds slots by item name and taps or
 * drags them. Held turns an inventory into a list in stack order, so the expectations check order
 * and stacking as well as amounts. Two frames run after the menu is shown or hidden, before
 * anything is read from it.
 */
#include "engine/core/failure.h"
#include "game/inventory/actions/item_action_models.h"
#include "game/inventory/loot/loot_inventory_view.h"
#include "game/inventory/loot/loot_view.h"
#include "game/inventory/window/player_inventory_view.h"
#include "game/inventory/window/quantity_picker.h"
#include "game/shell/menu/main_menu.h"
#include "game/world/objects/world_objects.h"
#include "kits/inventory/item_pickup.h"
#include "kits/inventory/item_register.h"
#include "kits/localization/localization.h"
#include "support/item_panels.h"
#include "support/screen_test.h"

namespace Tolvan {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// A misspelt name stops the test here with a message instead of dereferencing null further on.
const ItemDefinition& Named(std::string_view name) {
    const ItemDefinition* definition = ItemRegister::Instance().Find(name);
    Require(definition != nullptr, "no such item");
    return *definition;
}

using ItemList = std::vector<std::pair<std::string, int>>;

class LootWindowTest : public GameTest {
protected:
    // The tests compare captions such as "Sea chest", "Move" and "Drop" word for word, so the
    // locale is fixed before the first window opens.
    LootWindowTest() { Localization::Instance().SelectLocale("en"); }

    static Inventory& Bag() { return *Models().playerGO->FindBelow<Inventory>(); }
    static LootInventoryView& Window() { return ShownView<LootInventoryView>(ViewConfigID::LootInventory); }
    static InventoryGrid& BagGrid() { return Window().PlayerInventorySlotsContainers(); }
    static InventoryGrid& ContainerGrid() { return Window().LootInventorySlotsContainers(); }

    // Goes straight to the main collection, past the window and its rules. That is how a blocking
    // crate can be filled although drags into it are refused.
    static void Give(Inventory& inventory, const ItemList& contents) {
        for (const auto& [name, amount] : contents) inventory.MainItemCollection().AddItem(Item(Named(name)), amount);
    }

    // One entry per stack, in the collection's order. Two stacks of the same item would give two
    // entries, so a list of expected pairs also proves that amounts were merged.
    static ItemList Held(const Inventory& inventory) {
        ItemList held;
        for (const ItemStack& stack : inventory.MainItemCollection().Stacks())
            held.emplace_back(stack.item.Definition().name, stack.amount);
        return held;
    }

    // One of the start beach's.
    static Inventory& BeachContainer(std::string_view name) {
        // The holder is searched for among the player's siblings, then the container among the
        // holder's children. Nothing is returned after Fail, so it must not come back.
        for (Node* holder : Models().playerGO->Parent()->Children())
            if (holder->name == "Loot Containers")
                for (Node* container : holder->Children())
                    if (container->name == name) return *container->Get<Inventory>();
        Fail("no such container");
    }

    // A container of the test's own, beside the player.
    Inventory& Crate(const ItemList& contents, bool blocking = false) const {
        Node& node = Top().AddChild("Crate");
        auto& inventory = node.Add<Inventory>();
        // Set before the crate is ever shown, so that the first Open already hands over the final
        // settings.
        node.Add<LootObjectSettings>().blockDropToLootInventory = blocking;
        Give(inventory, contents);
        return inventory;
    }

    static void Open(Inventory& container) {
        // The settings are passed as a pointer because a container may have none, as the "Heap"
        // below does.
        Models().lootViewModel->ShowLootView(container, container.GetNode().Get<LootObjectSettings>());
        RunFrames(2);
    }

    // Empty wells hold no item, so that is tested before the name is read. With several stacks of
    // one item, the first in grid order is returned.
    static ItemViewSlot& SlotOf(const InventoryGrid& grid, std::string_view name) {
        for (const Ref<ItemViewSlot>& slot : grid.slots)
            if (const ItemInfo& info = slot->itemView->GetItemInfo(); info.item && info.item->Definition().name == name)
                return *slot;
        Fail("the grid does not show it");
    }

    // A grid may also hold slots that are switched off. They show no item either, but a finger
    // cannot drop anything on them, hence the check for an active node.
    static ItemViewSlot& EmptySlotOf(const InventoryGrid& grid) {
        for (const Ref<ItemViewSlot>& slot : grid.slots)
            if (slot->GetNode().IsActive() && !slot->itemView->GetItemInfo()) return *slot;
        Fail("the grid has no empty well");
    }

    // Presses, rests for 0.2 seconds, moves and lifts. No frames run after the lift, so callers
    // see the result of the drop as the lift leaves it.
    static void Drag(ScreenPoint from, ScreenPoint to) {
        Finger finger;
        finger.Press(from);
        RunSeconds(0.2);
        finger.MoveTo(to, 6).Lift();
    }

    static std::vector<std::string> Offered(const ItemActionPanel& panel) {
        std::vector<std::string> names;
        for (const MyActionButton* button : panel.ActiveButtons()) names.push_back(button->button->Text());
        return names;
    }

    // Types the amount into the popup's field, over what it shows.
    static void TypeAmount(int amount) {
        Tap(*AmountPopup().amountInputField);
        for (std::size_t i = 0; i < AmountPopup().amountInputField->Text().size() + 1; ++i) {
            // A stroke is a press and a release with a frame after each, so that the next one
            // counts as a new press and not as a key still held.
            Input::Instance().Feed(Key::Backspace, true);
            RunFrames();
            Input::Instance().Feed(Key::Backspace, false);
            RunFrames();
        }
        Input::Instance().FeedText(std::to_string(amount));
        RunFrames();
    }

    // Searches the whole holder of world objects, not just the player's surroundings. Tests that
    // count pickups therefore rely on a world that starts with none, and on new ones being listed
    // last.
    static std::vector<Ref<ItemObject>> Pickups() {
        return Models().worldObjectsModel->WorldObjectsHolder()->FindAllBelow<ItemObject>();
    }
};

TEST_F(LootWindowTest, TheLootTabShowsTheContainerBesideTheBagAndTakeAllEmptiesItAndGoesWithTheLastItem) {
    Give(Bag(), {{"Wood", 2}});
    Inventory& chest = BeachContainer("LootSeaChest1");
    Open(chest);
    EXPECT_EQ(Window().GetNode().Parent(), ShownView<MainMenuView>(ViewConfigID::MainMenu).subViewsContainer.Get());
    EXPECT_EQ(Window().LootObjectNameText().Text(), "Sea chest");
    // Opening the window tells the Move action which two inventories it works between: the bag
    // first, the container second.
    EXPECT_EQ(Models().moveToOtherInventoryActionModel->Inventory1(), &Bag());
    EXPECT_EQ(Models().moveToOtherInventoryActionModel->Inventory2(), &chest);
    ASSERT_TRUE(Window().TakeAllButtonGO().IsActive());

    Tap(Window().TakeAllButtonGO());
    // The bag had 2 wood and ends with 6, so the chest gave 4, and they joined the stack that was
    // there instead of starting another.
    EXPECT_THAT(Held(Bag()), ElementsAre(std::pair{"Wood", 6}, std::pair{"Stone", 3}, std::pair{"Cap Leather", 1}));
    EXPECT_THAT(Held(chest), IsEmpty());
    EXPECT_FALSE(Window().TakeAllButtonGO().IsActive());

    // Hidden, the window leaves Move with nothing to work between.
    Models().mainMenuViewModel->Hide();
    RunFrames(2);
    EXPECT_EQ(Models().moveToOtherInventoryActionModel->Inventory1(), nullptr);
    EXPECT_EQ(Models().moveToOtherInventoryActionModel->Inventory2(), nullptr);

    // A container without a name of its own is "Loot", and one that opens empty offers nothing to take.
    Open(Crate({}));
    EXPECT_EQ(Window().LootObjectNameText().Text(), "Loot");
    EXPECT_FALSE(Window().TakeAllButtonGO().IsActive());
    Models().mainMenuViewModel->Hide();
    RunFrames(2);
    // This node gets an inventory but no loot settings, so the window has to cope without them and
    // still find a title.
    auto& bare = Top().AddChild("Heap").Add<Inventory>();
    Give(bare, {{"Rope", 1}});
    Open(bare);
    EXPECT_EQ(Window().LootObjectNameText().Text(), "Loot");
    // Taking the last item by hand hides the button too.
    Drag(SlotOf(ContainerGrid(), "Rope"), EmptySlotOf(BagGrid()));
    EXPECT_FALSE(Window().TakeAllButtonGO().IsActive());
    EXPECT_EQ(Bag().GetItemAmount(Named("Rope")), 1);
}

TEST_F(LootWindowTest, ABlockingContainerRefusesWhatIsDraggedOrMovedInButGivesWhatItHolds) {
    Give(Bag(), {{"Wood", 4}});
    Inventory& crate = Crate({{"Rope", 3}, {"Stone", 2}}, true);
    Open(crate);

    // The refused wood must stay in the bag as the same single stack of 4.
    Drag(SlotOf(BagGrid(), "Wood"), EmptySlotOf(ContainerGrid()));
    EXPECT_THAT(Held(Bag()), ElementsAre(std::pair{"Wood", 4}));
    Tap(SlotOf(BagGrid(), "Wood"));
    // Move would carry the wood into the crate, so it is not offered. Drop does not involve the
    // crate and stays.
    EXPECT_THAT(Offered(*Window().actionPanel), ElementsAre("Drop"));

    // Out of it, Move comes second, and asks how many.
    Tap(SlotOf(ContainerGrid(), "Rope"));
    EXPECT_THAT(Offered(*Window().actionPanel), ElementsAre("Move", "Drop"));
    // Selecting in one grid clears the selection in the other, so the shared action panel refers
    // to one item at a time.
    EXPECT_EQ(BagGrid().SelectedSlot(), nullptr);
    TapAction(*Window().actionPanel, "Move");
    // The popup starts from the whole stack, 3. Typing 2 moves those and leaves 1 rope in the
    // crate.
    EXPECT_EQ(AmountPopup().amountInputField->Text(), "3");
    TypeAmount(2);
    TapAmountPopup("OK");
    EXPECT_FALSE(Views().IsShow(ViewConfigID::QuantityPickerPopup));
    EXPECT_THAT(Held(Bag()), ElementsAre(std::pair{"Wood", 4}, std::pair{"Rope", 2}));
    EXPECT_THAT(Held(crate), ElementsAre(std::pair{"Rope", 1}, std::pair{"Stone", 2}));

    // A drag asks for no amount: both stones go across in one move.
    Drag(SlotOf(ContainerGrid(), "Stone"), EmptySlotOf(BagGrid()));
    EXPECT_EQ(Bag().GetItemAmount(Named("Stone")), 2);

    // Once it takes things in, both ways are open.
    Models().mainMenuViewModel->Hide();
    RunFrames(2);
    // Changed while the window is closed. Open then passes the settings again, so the window
    // starts from the new value.
    crate.GetNode().Get<LootObjectSettings>()->blockDropToLootInventory = false;
    Open(crate);
    Drag(SlotOf(BagGrid(), "Wood"), EmptySlotOf(ContainerGrid()));
    EXPECT_EQ(crate.GetItemAmount(Named("Wood")), 4);
}

TEST_F(LootWindowTest, DropAsksHowManyAndNeverTakesMoreThanIsStillThere) {
    Give(Bag(), {{"Stone", 5}});
    Models().mainMenuViewModel->Show(MainMenuTabs::Inventory);
    RunFrames(2);
    auto& window = ShownView<PlayerInventoryView>(ViewConfigID::PlayerInventory);
    // The slot is looked up afresh for each drop, since the stack has changed in between.
    const auto dropFromGrid = [&] {
        Tap(SlotOf(window.InventoryGrid(), "Stone"));
        TapAction(*window.actionPanel, "Drop");
    };

    dropFromGrid();
    EXPECT_EQ(AmountPopup().amountInputField->Text(), "5");
    TypeAmount(2);
    TapAmountPopup("OK");
    // Of 5 stones 2 are dropped: 3 stay, and the 2 lie in the world as a single pickup.
    EXPECT_EQ(Bag().GetItemAmount(Named("Stone")), 3);
    ASSERT_EQ(Pickups().size(), 1u);
    EXPECT_EQ(Pickups()[0]->Amount(), 2);

    // A cancelled question drops nothing, then or later, when the same popup answers another.
    dropFromGrid();
    TapAmountPopup("Cancel");
    dropFromGrid();
    EXPECT_EQ(AmountPopup().amountInputField->Text(), "3");
    TypeAmount(1);
    TapAmountPopup("OK");
    // If the cancelled question still listened, this OK would answer it as well. One stone fewer,
    // 3 to 2, and one more pickup show that only the latest question acted.
    EXPECT_EQ(Bag().GetItemAmount(Named("Stone")), 2);
    ASSERT_EQ(Pickups().size(), 2u);

    // What went elsewhere while the question was open cannot be dropped.
    dropFromGrid();
    // The popup was opened over 2 stones. One is taken away behind its back, so OK can drop just
    // the 1 that is left, whatever the field says.
    Bag().MainItemCollection().RemoveItem(Named("Stone"), 1);
    TapAmountPopup("OK");
    EXPECT_EQ(Bag().GetItemAmount(Named("Stone")), 0);
    ASSERT_EQ(Pickups().size(), 3u);
    EXPECT_EQ(Pickups()[2]->Amount(), 1);
}

TEST_F(LootWindowTest, EveryBagOfTheCatalogueOpensIntoWhatItHolds) {
    const ItemsWithLootModel& openable = *Models().itemsWithLootModel;
    for (const ItemDefinition& definition : ItemRegister::Instance().Definitions()) {
        if (!definition.InCategory("Bags")) continue;
        // Names the bag in the failure message, which the loop would otherwise hide.
        SCOPED_TRACE(definition.name);
        // Each of them yields something every time.
        for (int roll = 0; roll < 20; ++roll) {
            const auto loot = openable.GetRandomLootFromItem(definition);
            // The loot is optional, so it must be present and also not empty. It is random, hence
            // the 20 rolls for each bag.
            EXPECT_TRUE(loot && !loot->empty());
        }
    }

    // Opened from the bag, by touch.
    Give(Bag(), {{"Bag Large", 1}});
    Models().mainMenuViewModel->Show(MainMenuTabs::Inventory);
    RunFrames(2);
    auto& window = ShownView<PlayerInventoryView>(ViewConfigID::PlayerInventory);
    Tap(SlotOf(window.InventoryGrid(), "Bag Large"));
    EXPECT_THAT(Offered(*window.actionPanel), ElementsAre("Open", "Drop"));
    TapAction(*window.actionPanel, "Open");
    EXPECT_EQ(Bag().GetItemAmount(Named("Bag Large")), 0);
    // The contents are random, so only their least extent is checked: two stacks, both from the
    // loot, since the opened bag is gone.
    EXPECT_GE(Held(Bag()).size(), 2u);
}

} // namespace
} // namespace Tolvan
