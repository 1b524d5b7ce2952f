/*
 * Drives the item slots of the bag screen by touch and checks both what the slots show and what
 * the collections behind them hold. The fixture builds armour, hand, hotbar and grid containers on
 * one screen, gives them the same bag and drag icon, and lets a tap on a grid item open the action
 * panel. Tests put items in the bag, let a frame draw them, find a slot by item name or by
 * container index, and then drag or tap it.
 */
#include "content/inventory/item_pieces.h"
#include "game/inventory/hotbar/item_hotbar.h"
#include "kits/inventory/item_register.h"
#include "support/items.h"
#include "support/screen_test.h"

namespace Tolvan {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Says what it was asked, and is offered only for food.
class NotingAction final : public ItemAction {
public:
    // Keeps a reference to the list, not a copy, so the list must live for as long as the action
    // can be invoked.
    explicit NotingAction(std::string name, std::vector<std::string>& heard) : ItemAction(name), trace(heard) {}

    // Berries pass and wood does not, which gives the panel test one item with buttons and one
    // without.
    bool CanInvoke(const ItemInfo& info, ItemUser&) override { return info.item->Definition().InCategory("Food"); }
    // The amount is that of the whole stack, as in "Throw Berries 3".
    void Invoke(const ItemInfo& info, ItemUser&) override {
        trace.push_back(Name() + " " + info.item->Definition().name + " " + std::to_string(info.amount));
    }

private:
    std::vector<std::string>& trace;
};

// The grid, the armour, the hand and a hotbar of the player's bag on one screen, as a window lays them out.
class SlotsTest : public ScreenTest {
protected:
    SlotsTest() {
        Element& column = AddColumn(screen, Spot::top, Theme::step);
        column.fitsContent = glm::bvec2{false};
        column.Stretch(Theme::step);
        constexpr std::array armour{EquipmentSlotLook{"Head", "shield"}, EquipmentSlotLook{"Body", "shield"},
                                    EquipmentSlotLook{"Legs", "shield"}, EquipmentSlotLook{"Feet", "shield"}};
        constexpr std::array hand{EquipmentSlotLook{"Hand", "sword"}};
        const Element& top = AddRow(column, Spot::left, Theme::step);
        // The order of these additions sets the index that SlotOf takes: 0 is the armour, 1 the
        // hand, 2 the hotbar and 3 the grid. A container added in between would shift the tests'
        // targets.
        containers.emplace_back(AddEquipmentSlots(top, "EquippedArmor", armour));
        containers.emplace_back(AddEquipmentSlots(top, "EquippedWeapon", hand));
        const Element& bar = AddRow(top, Spot::left, Theme::step);
        hotbar = bar.Add<MyItemHotbar>();
        // The hotbar is given its three slots by hand, before it receives the inventory below.
        for (int i = 0; i < 3; ++i) hotbar->slots.emplace_back(AddItemSlot(bar).slot);
        containers.emplace_back(*hotbar);
        panel = AddActionPanel(AddBox(top, "Panel", {500, 400}), ItemActionsOf::Bag);

        Element& middle = Grow(AddRow(column, Spot::top));
        InventoryGridParts parts = AddInventoryGrid(middle, 6, 12);
        grid = parts.grid;
        tabs = parts.tabs;
        containers.emplace_back(parts.grid);
        Image& dragIcon = AddDragIcon(screen);
        for (const Ref<ItemViewSlotsContainer>& container : containers) container->dragIcon = dragIcon;
        Show();
        for (const Ref<ItemViewSlotsContainer>& container : containers) container->SetInventory(&Bag());
        // Subscribed after the inventory is set, so the counter leaves out draws made during that
        // call. Tests compare it with an earlier reading rather than with a fixed number.
        containers[0]->OnDraw.Add(this, [this](ItemViewSlotsContainer&) { ++armourDraws; });
        grid->OnItemClicked.Add(panel.Get(), &ItemActionPanel::OpenFor);
    }

    static Inventory& Bag() { return PlayerInventory(); }
    static ItemCollection& Main() { return Bag().MainItemCollection(); }
    static ItemSlotCollection& Armour() { return *Bag().GetSlotCollection("EquippedArmor"); }

    static void Give(std::string_view name, int amount) {
        Main().AddItem(Item(Definition(name)), amount);
        // Lets the views catch up with the bag; without it a slot lookup straight after a gift
        // could miss the new item.
        RunFrames();
    }

    // The names and amounts that the grid shows, in order.
    std::vector<std::string> Shown() const {
        std::vector<std::string> shown;
        for (const Ref<ItemViewSlot>& slot : grid->slots)
            if (const ItemInfo& info = slot->itemView->GetItemInfo(); info && slot->GetNode().IsActiveInTree())
                shown.push_back(info.item->Definition().name + " " + std::to_string(info.amount));
        return shown;
    }

    // Returns the first slot with that item and fails the test if there is none. A redraw may give
    // the slot to another item, so the tests look it up anew for each touch instead of keeping the
    // reference.
    ItemViewSlot& GridSlotOf(std::string_view name) const {
        for (const Ref<ItemViewSlot>& slot : grid->slots)
            if (const ItemInfo& info = slot->itemView->GetItemInfo(); info && info.item->Definition().name == name)
                return *slot;
        Fail("the grid does not show it");
    }

    ItemViewSlot& SlotOf(int container, int index) const { return *containers[container]->slots[index]; }

    // Rests on the slot long enough to take the item, and lets it go over the target.
    static void Drag(ScreenPoint from, ScreenPoint to) {
        Finger finger;
        finger.Press(from);
        // Without this rest the same movement would scroll the grid, as the swipe test below
        // relies on.
        RunSeconds(0.2);
        finger.MoveTo(to, 6).Lift();
    }

    // Adds up every collection of the bag, so worn and held items count too. A drag that lost or
    // doubled an item would show here even if the grid looked right.
    int Total(std::string_view name) const {
        int total = 0;
        for (const auto& collection : Bag().Collections()) total += collection->GetItemAmount(Definition(name));
        return total;
    }

    std::vector<Ref<ItemViewSlotsContainer>> containers;
    Ref<MyItemHotbar> hotbar;
    Ref<InventoryGrid> grid;
    Ref<CategoryTabControl> tabs;
    Ref<ItemActionPanel> panel;
    int armourDraws = 0;
};

TEST_F(SlotsTest, TheGridShowsEachStackAndItsTabsFilterByCategory) {
    Give("Wood", 5);
    Give("Berries", 3);
    Give("Axe Stone", 1);
    Give("Cap Leather", 1);
    EXPECT_THAT(Shown(), ElementsAre("Wood 5", "Berries 3", "Axe Stone 1", "Cap Leather 1"));
    // Whole rows of wells, one row more than the minimum once they are full.
    EXPECT_EQ(std::ranges::count_if(grid->slots, [](const auto& slot) { return slot->GetNode().IsActive(); }), 12);

    std::vector<std::pair<int, int>> changes;
    tabs->OnTabChange.Add(this, [&](int previous, int next) { changes.emplace_back(previous, next); });
    // Indexed by tab, not by the order of the taps: tab 0 shows everything and tab 4 has nothing
    // to show.
    const std::vector<std::vector<std::string>> byTab{{"Wood 5", "Berries 3", "Axe Stone 1", "Cap Leather 1"},
                                                      {"Axe Stone 1"},
                                                      {"Cap Leather 1"},
                                                      {"Berries 3"},
                                                      {},
                                                      {"Wood 5"}};
    // Starts away from tab 0, which is selected at first, so that each tap is a real change, and
    // ends on it again.
    for (int tab : {3, 1, 2, 4, 5, 0}) {
        Tap(*tabs->tabs[tab]);
        EXPECT_EQ(tabs->SelectedIndex(), tab);
        EXPECT_EQ(Shown(), byTab[tab]) << tab;
    }
    // A tap on the tab that is already selected must not be reported: the list below still ends
    // with the change from 5 to 0.
    Tap(*tabs->tabs[0]);
    EXPECT_THAT(changes, ElementsAre(std::pair{0, 3}, std::pair{3, 1}, std::pair{1, 2}, std::pair{2, 4},
                                     std::pair{4, 5}, std::pair{5, 0}));

    // Single stones have to merge into stacks. With a well for each, these twenty and the five
    // other items would need 25 wells, but 12 stay active.
    for (int i = 0; i < 20; ++i) Main().AddItem(Item(Definition("Stone")), 1);
    Give("Rope", 13);
    EXPECT_EQ(Shown().back(), "Rope 13");
    EXPECT_EQ(std::ranges::count_if(grid->slots, [](const auto& slot) { return slot->GetNode().IsActive(); }), 12);
}

TEST_F(SlotsTest, DraggingCarriesItemsBetweenContainersAndARefusedDropLeavesThemWhereTheyWere) {
    Give("Cap Leather", 1);
    Give("Jacket Leather", 1);
    Give("Berries", 4);
    const int drawsBefore = armourDraws;

    Drag(GridSlotOf("Cap Leather"), SlotOf(0, 0));
    EXPECT_EQ(Armour().GetItemAtSlot(0)->item.Definition().name, "Cap Leather");
    // The armour redraws by itself after the drop; the test does not call Draw.
    EXPECT_GT(armourDraws, drawsBefore);
    EXPECT_EQ(SlotOf(0, 0).itemView->GetItemInfo().item->Definition().name, "Cap Leather");

    // Into a slot of the wrong kind, onto food, onto the grid it came from, or nowhere: nothing moves.
    Drag(GridSlotOf("Jacket Leather"), SlotOf(0, 0));
    Drag(GridSlotOf("Berries"), SlotOf(0, 1));
    Drag(GridSlotOf("Berries"), SlotOf(1, 0));
    // A drop on another item of the same grid does not make the two change places: the order
    // checked below is the old one.
    Drag(GridSlotOf("Berries"), GridSlotOf("Jacket Leather"));
    Drag(GridSlotOf("Berries"), ScreenPoint::AtFraction({0.5f, 0.02f}));
    EXPECT_THAT(Shown(), ElementsAre("Jacket Leather 1", "Berries 4"));
    EXPECT_EQ(Armour().GetItemAtSlot(0)->item.Definition().name, "Cap Leather");
    EXPECT_EQ(Armour().GetItemAtSlot(1), nullptr);

    // Back to the grid, which is where unequipping goes.
    Drag(SlotOf(0, 0), GridSlotOf("Berries"));
    EXPECT_EQ(Armour().GetItemAtSlot(0), nullptr);
    // The cap returns at the end of the grid, not to the first place it had before it was worn.
    EXPECT_THAT(Shown(), ElementsAre("Jacket Leather 1", "Berries 4", "Cap Leather 1"));
    // Of the three names only the berries start with a B, so they are expected to total 4 and each
    // piece of clothing 1.
    for (const char* name : {"Cap Leather", "Jacket Leather", "Berries"})
        EXPECT_EQ(Total(name), name[0] == 'B' ? 4 : 1);
}

TEST_F(SlotsTest, AnOccupiedSlotSendsItsItemBackToTheBag) {
    Give("Axe Stone", 1);
    Give("PickaxeStone", 1);
    Drag(GridSlotOf("Axe Stone"), SlotOf(1, 0));
    // The hand is full, but the pickaxe belongs there, so this is an exchange and not a refusal:
    // the axe goes back to the main collection.
    Drag(GridSlotOf("PickaxeStone"), SlotOf(1, 0));
    EXPECT_EQ(Bag().GetSlotCollection("EquippedWeapon")->GetItemAtSlot(0)->item.Definition().name, "PickaxeStone");
    EXPECT_THAT(Shown(), ElementsAre("Axe Stone 1"));
}

TEST_F(SlotsTest, TheHotbarPointsAtItemsWithoutMovingThem) {
    Give("Berries", 4);
    Give("Axe Stone", 1);
    Drag(GridSlotOf("Berries"), SlotOf(2, 1));
    Drag(GridSlotOf("Axe Stone"), SlotOf(2, 0));
    EXPECT_EQ(hotbar->ItemAtSlot(1).amount, 4);
    ASSERT_TRUE(hotbar->ItemAtSlot(0));
    // Both items are still in the grid, since a hotbar slot only refers to an item.
    EXPECT_THAT(Shown(), ElementsAre("Berries 4", "Axe Stone 1"));

    // The slot follows its item into the hand, and counts what is left of a stack.
    Drag(SlotOf(2, 0), SlotOf(1, 0));
    ASSERT_TRUE(hotbar->ItemAtSlot(0));
    // The slot reports the collection where its item is now, so the move from the bag to the hand
    // shows up here.
    EXPECT_EQ(hotbar->ItemAtSlot(0).Collection()->Name(), "EquippedWeapon");
    Main().RemoveItem(Definition("Berries"), 3);
    RunFrames();
    EXPECT_EQ(SlotOf(2, 1).itemView->GetItemInfo().amount, 1);

    // Between its own slots they change places; dropped on the grid or nowhere, a slot is emptied.
    Drag(SlotOf(2, 1), SlotOf(2, 2));
    // Slot 2 was empty, so changing places leaves slot 1 empty.
    EXPECT_FALSE(hotbar->ItemAtSlot(1));
    EXPECT_EQ(hotbar->ItemAtSlot(2).item->Definition().name, "Berries");
    Drag(SlotOf(2, 2), GridSlotOf("Berries"));
    Drag(SlotOf(2, 0), ScreenPoint::AtFraction({0.5f, 0.02f}));
    // Slot 0 was dropped on nothing, slot 1 gave its item to slot 2, and slot 2 was dropped on the
    // grid.
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(hotbar->ItemAtSlot(i)) << i;
    // One is left of the four berries after three were removed above; emptying hotbar slots took
    // nothing away. The axe is still counted in the hand.
    EXPECT_EQ(Total("Berries"), 1);
    EXPECT_EQ(Total("Axe Stone"), 1);

    // Once the last of it is gone, so is the slot's item.
    Drag(GridSlotOf("Berries"), SlotOf(2, 0));
    Main().RemoveItem(Definition("Berries"), 1);
    RunFrames();
    EXPECT_FALSE(SlotOf(2, 0).itemView->GetItemInfo());
}

TEST_F(SlotsTest, AQuickSwipeOnTheGridScrollsItInsteadOfDraggingTheItem) {
    Give("Axe Stone", 1);
    // Many empty wells give the grid something to scroll although it holds one item; Draw puts the
    // new minimum into effect.
    grid->minimumSlots = 60;
    grid->Draw();
    RunFrames();
    const auto scrolled = [&] { return grid->GetNode().Get<ScrollView>()->content->AnchoredPosition().y; };
    // Moves at once after the press, with no rest to pick up the axe.
    Finger().Press(*grid->slots[0]).MoveBy({0, 200}, 4).Lift();
    EXPECT_GT(scrolled(), 50);
    EXPECT_EQ(Main().GetItemAmount(Definition("Axe Stone")), 1);
    EXPECT_FALSE(grid->dragIcon->GetNode().IsActive());
}

TEST_F(SlotsTest, TheActionPanelOffersWhatCanBeDoneInTheSetsOrderAndClosesAfterwards) {
    std::vector<std::string> heard;
    // The node carries the name that belongs to the bag's action sets, and is made the first child
    // so that it comes ahead of any sibling with the same name.
    Node& actions = Models().playerGO->AddChild(std::string(ItemActionSetsNode(ItemActionsOf::Bag)));
    actions.MakeFirstSibling();
    ItemActionSet set;
    // The buttons are expected in the order of these two additions. The set is then moved into the
    // node, which owns the actions from there on.
    set.push_back(std::make_unique<NotingAction>("Eat", heard));
    set.push_back(std::make_unique<NotingAction>("Throw", heard));
    actions.Add<ItemActionSets>().Add("Items", std::move(set));
    Give("Berries", 3);
    Give("Wood", 2);

    std::vector<std::string> events;
    panel->OnOpen.Add(this, [&](const ItemInfo& info) { events.push_back("open " + info.item->Definition().name); });
    panel->OnClose.Add(this, [&] { events.emplace_back("close"); });

    Tap(GridSlotOf("Berries"));
    ASSERT_TRUE(panel->IsOpen());
    EXPECT_TRUE(GridSlotOf("Berries").itemView->IsSelected());
    // Read while the panel is open; the pointers are used for the tap below before the panel is
    // opened for another item.
    const std::vector<MyActionButton*> buttons = panel->ActiveButtons();
    ASSERT_EQ(buttons.size(), 2U);
    EXPECT_EQ(buttons[0]->button->Text(), "Eat");
    EXPECT_EQ(buttons[1]->button->Text(), "Throw");
    // One tap both invokes the action and closes the panel.
    Tap(*buttons[1]->button);
    EXPECT_FALSE(panel->IsOpen());

    // Nothing can be done with wood: the panel opens with no buttons. A second tap closes it.
    Tap(GridSlotOf("Wood"));
    EXPECT_THAT(panel->ActiveButtons(), IsEmpty());
    Tap(GridSlotOf("Wood"));
    // Only the tapped action was run, once, and it received the full stack of three.
    EXPECT_THAT(heard, ElementsAre("Throw Berries 3"));
    EXPECT_THAT(events, ElementsAre("open Berries", "close", "open Wood", "close"));
}

} // namespace
} // namespace Tolvan
