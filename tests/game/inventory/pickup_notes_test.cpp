/*
 * Checks the notes that appear when the player's bag gains items: how they fade, give way to a
 * window, stack up, and which item moves cause one. The tests add or move items through the
 * inventory, let real frames or seconds pass, and then read the note views in the monitor's queue,
 * whose back is the newest. Two opacities are kept apart: the canvas group's alpha is the note's
 * own fade, while the element's placement opacity drops when a window covers the notes.
 */
#include "engine/core/failure.h"
#include "game/framework/game_pause_model.h"
#include "game/inventory/monitor/inventory_monitor.h"
#include "game/shell/menu/main_menu.h"
#include "kits/inventory/item_register.h"
#include "support/items.h"
#include "support/screen_test.h"

namespace Tolvan {
namespace {

class PickupNotesTest : public GameTest {
protected:
    static Inventory& Bag() { return PlayerInventory(); }
    static ItemCollection& Main() { return Bag().MainItemCollection(); }
    static InventoryMonitorView& Monitor() { return ShownView<InventoryMonitorView>(ViewConfigID::InventoryMonitor); }

    static void Give(std::string_view name, int amount) { Main().AddItem(Item(Definition(name)), amount); }

    // The notes that can be seen, from the oldest to the newest.
    static std::vector<std::string> Seen() {
        std::vector<std::string> texts;
        // A note that is halfway through a fade still counts, since any alpha above zero is
        // enough; reused views that have faded out stay in the queue and are skipped.
        for (const Ref<AddItemView>& note : Monitor().Queue())
            if (note->CanvasGroup().Alpha() > 0) texts.push_back(note->AmountText().Text());
        return texts;
    }

    static float AlphaOfNewest() { return Monitor().Queue().back()->CanvasGroup().Alpha(); }
    static Vec2 PlaceOf(const Ref<AddItemView>& note) { return note->RectTransform().AnchoredPosition(); }
};

TEST_F(PickupNotesTest, ANoteFadesInStaysAndFadesOutInRealTimeEvenInAPause) {
    EXPECT_TRUE(Seen().empty());
    // The pause comes before the item, so the whole life of the note passes while the game stands
    // still.
    Models().gamePauseModel->Pause(GamePauseSource::MainMenu);
    Give("Stone", 3);
    const Ref<AddItemView> newest = Monitor().Queue().back();
    EXPECT_EQ(newest->AmountText().Text(), "3");
    EXPECT_EQ(newest->IconImage().sprite, *Definition("Stone").Find<Sprite>("Icon"));
    EXPECT_EQ(PlaceOf(newest), Monitor().startViewPosition);
    RunFrames(2);
    EXPECT_GT(AlphaOfNewest(), 0);
    EXPECT_LT(AlphaOfNewest(), 1);
    RunSeconds(0.2);
    EXPECT_EQ(AlphaOfNewest(), 1);
    // About 3.2 seconds after the item arrived the fade-out is under way; 0.6 seconds later it has
    // ended.
    RunSeconds(3);
    EXPECT_GT(AlphaOfNewest(), 0);
    EXPECT_LT(AlphaOfNewest(), 1);
    RunSeconds(0.6);
    EXPECT_EQ(AlphaOfNewest(), 0);
}

TEST_F(PickupNotesTest, NotesKeepOutOfTheWayOfAnOpenWindowAndComeBackWhenItCloses) {
    Give("Stone", 3);
    RunSeconds(0.3);
    const Element& newest = Monitor().Queue().back()->RectTransform();
    EXPECT_EQ(newest.Placement().opacity, 1);

    Models().mainMenuViewModel->Show(MainMenuTabs::Inventory);
    RunFrames(2);
    EXPECT_EQ(newest.Placement().opacity, 0);
    // The note's own fade is untouched by the window, which is why it can come back at full
    // strength.
    EXPECT_EQ(AlphaOfNewest(), 1);

    Models().mainMenuViewModel->Hide();
    RunFrames(2);
    EXPECT_EQ(newest.Placement().opacity, 1);
}

TEST_F(PickupNotesTest, OlderNotesSlideUpAndTheFifthTakesOverTheOldest) {
    const InventoryMonitorView& monitor = Monitor();
    ASSERT_EQ(monitor.addItemViews.size(), 4);
    // The queue holds its four views before anything is given. Each gift moves the front view to
    // the back, so after four gifts this one is at the front again and the fifth reuses it.
    const Ref<AddItemView> first = monitor.Queue().front();
    for (int amount = 1; amount <= 4; ++amount) {
        Give("Wood", amount);
        RunSeconds(0.1);
    }
    EXPECT_EQ(Seen(), (std::vector<std::string>{"1", "2", "3", "4"}));
    EXPECT_EQ(monitor.Queue().back().Get(), monitor.addItemViews[3].Get());
    // Under way, a note is between its places.
    const Vec2 step = monitor.viewPositionStep;
    // Index 2 is the note "3", pushed up by "4" only 0.1 seconds ago, so it is still on its first
    // step.
    EXPECT_GT(PlaceOf(monitor.Queue()[2]).y, monitor.startViewPosition.y);
    EXPECT_LT(PlaceOf(monitor.Queue()[2]).y, monitor.startViewPosition.y + step.y);
    RunSeconds(0.5);
    // The oldest note is the highest: index 0 sits three steps above the start, index 3 on the
    // start itself.
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_EQ(PlaceOf(monitor.Queue()[i]), monitor.startViewPosition + step * static_cast<float>(3 - i));

    Give("Stone", 5);
    EXPECT_EQ(monitor.Queue().back().Get(), first.Get());
    EXPECT_EQ(PlaceOf(first), monitor.startViewPosition);
    // It fades in again from nothing.
    EXPECT_LT(first->CanvasGroup().Alpha(), 0.5f);
    RunSeconds(0.5);
    EXPECT_EQ(Seen(), (std::vector<std::string>{"2", "3", "4", "5"}));
    EXPECT_EQ(first->CanvasGroup().Alpha(), 1);
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_EQ(PlaceOf(monitor.Queue()[i]), monitor.startViewPosition + step * static_cast<float>(3 - i));
}

TEST_F(PickupNotesTest, OnlyWhatComesFromOutsideThePlayersInventoryIsNoted) {
    Give("Axe Stone", 1);
    Give("Wood", 10);
    Inventory& chest = Top().AddChild("Chest").Add<Inventory>();
    chest.MainItemCollection().AddItem(Item(Definition("Berries")), 6);
    // Comes from another inventory like the berries, yet its purpose keeps it from being noted.
    ItemCollection& hidden = chest.AddItemCollection("Stash", CollectionPurpose::Hide);
    hidden.AddItem(Item(Definition("Stone")), 2);
    // Outlasts the notes of the two gifts, so that the cases begin with none in sight.
    RunSeconds(5);
    ASSERT_TRUE(Seen().empty());

    const Item axe(Definition("Axe Stone"));
    ItemCollection& hand = *Bag().GetItemCollection("EquippedWeapon");
    ItemCollection& loadout = *Bag().GetItemCollection("Equippable");
    struct Case {
        const char* what;
        std::function<int()> move;
        std::vector<std::string> seen;
    };
    // The cases share their items and depend on this order: the axe must be back in the bag before
    // the next case takes it out. The one case with a note stands last, because its note would
    // still be seen in a case that followed.
    const std::vector<Case> cases{
        {"equipped", [&] { return MoveItem(Main(), axe, 1, hand); }, {}},
        {"unequipped", [&] { return MoveItem(hand, axe, 1, Main()); }, {}},
        {"back from the loadout",
         [&] { return MoveItem(Main(), axe, 1, loadout) + MoveItem(loadout, axe, 1, Main()); },
         {}},
        {"into another collection of the chest",
         [&] { return MoveItem(Main(), axe, 1, chest.MainItemCollection()); },
         {}},
        {"out of a hidden collection", [&] { return MoveItem(hidden, Item(Definition("Stone")), 2, Main()); }, {}},
        {"taken from the chest",
         [&] { return MoveItem(chest.MainItemCollection(), Item(Definition("Berries")), 4, Main()); },
         {"4"}},
    };
    for (const Case& step : cases) {
        // Shows that items really moved, so an empty list of notes cannot come from a move that
        // did nothing.
        EXPECT_GT(step.move(), 0) << step.what;
        RunSeconds(0.3);
        EXPECT_EQ(Seen(), step.seen) << step.what;
    }
}

} // namespace
} // namespace Tolvan
