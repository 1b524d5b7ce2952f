// Working machines by touch on the real island: a campfire is aimed at and opened by its cursor, meat goes in by the
// item's Move action, cooks and is taken; a furnace smelts ore; a garden bed grows a crop from its seed; and a unit
// half done when the game closes goes on from where it was.
#include "engine/core/local_clock.h"
#include "engine/render/light.h"
#include "game/inventory/machines/craft_machine_view.h"
#include "game/inventory/machines/vegetables_view.h"
#include "game/inventory/window/quantity_picker.h"
#include "game/player/cursors/cursor_views.h"
#include "game/shell/menu/main_menu.h"
#include "game/world/objects/world_objects.h"
#include "kits/localization/localization.h"
#include "support/adverts.h"
#include "support/building.h"
#include "support/item_panels.h"
#include "support/screen_test.h"

namespace Tolvan {
namespace {

class MachinesByTouchTest : public BuildingGameTest {
protected:
    // The labels checked below are English text such as "Cooking hearth", so the language is set
    // here. The clock is pinned to noon on the first of June because a later test restarts at noon
    // on the second, exactly a day on.
    MachinesByTouchTest() {
        LocalClock::Set(LocalTime::FromDate(2026, 6, 1).PlusHours(12));
        Localization::Instance().SelectLocale("en");
        KeepCreaturesAway();
    }

    static CraftMachineView& Window() { return ShownView<CraftMachineView>(ViewConfigID::CraftMachine); }

    // The first call finds a clear spot and later calls measure from the same one, so an offset of
    // {3, 0} puts a second machine three units along x from the first. The reference belongs to
    // the standing piece and does not outlive a restart of the game.
    CraftMachine& Place(std::string_view item, Vec2 offset = Vec2{0}) {
        if (!clear) clear = ClearPlace();
        StartPlacing(item);
        BuildingPiece* piece = PlaceAt(GroundAt(Vec2{clear->x, clear->z} + offset));
        Require(piece != nullptr, "the machine did not go up");
        RunFrames(2);
        return *piece->GetNode().Get<CraftMachine>();
    }

    // Aimed at, and opened by a press on its cursor.
    static void OpenByCursor(const CraftMachine& machine) {
        // Within reach of a hand, from the south.
        LookAt(machine.GetNode().Position() + Axis::up * 0.3f, -Axis::forward, 2);
        // The cursor follows from what the player looks at, so frames must pass between the look
        // and the check.
        RunFrames(4);
        // A failed ASSERT leaves this helper alone, and the test that called it runs on.
        ASSERT_TRUE(Views().IsShow(ViewConfigID::CraftMachineCursor)) << "no machine cursor";
        Tap(*ShownView<InteractCursorView>(ViewConfigID::CraftMachineCursor).target);
        RunFrames(2);
        ASSERT_TRUE(Views().IsShow(ViewConfigID::CraftMachine));
    }

    // The machine's window is a tab of the main menu, so it is the menu that gets hidden. The next
    // machine can then be aimed at in the world.
    static void Close() {
        Models().mainMenuViewModel->Hide();
        RunFrames(2);
    }

    // One call moves the whole amount: two pieces of meat leave none in the bag.
    static void MoveIn(std::string_view item) {
        ActOnAll(Window().PlayerInventorySlotsContainers(), *Window().actionPanel, item, "Move");
    }

    // The button shows once something is ready, so this also checks that a unit was finished in
    // time.
    static void TakeResults() {
        ASSERT_TRUE(Window().TakeResultButton().GetNode().IsActiveInTree());
        Tap(Window().TakeResultButton());
        RunFrames();
    }

    // Empty until the first Place. Each test gets its own fixture, so the spot is never carried
    // from one test to another.
    std::optional<Vec3> clear;
};

TEST_F(MachinesByTouchTest, MeatMovedIntoACampfireCooksWhileItBurnsAndIsTakenBaked) {
    CraftMachine& campfire = Place("Campfire");
    PlayerInventory().MainItemCollection().AddItem(Item(Definition("Meat")), 2);
    OpenByCursor(campfire);
    EXPECT_EQ(Window().NameText().Text(), "Cooking hearth");
    const TabsButtonView& tab =
        *ShownView<MainMenuView>(ViewConfigID::MainMenu).tabButtons.at(MainMenuTabs::CraftMachine);
    EXPECT_EQ(tab.Text(), "Cooking hearth") << "the tab wears the machine's name";
    EXPECT_TRUE(tab.Icon());
    // Checked before the meat goes in, so that the same check afterwards proves the meat started
    // the work.
    EXPECT_FALSE(Window().CraftProcessGO().IsActiveInTree());
    MoveIn("Meat");
    EXPECT_EQ(Amount("Meat"), 0);
    ASSERT_TRUE(Window().CraftProcessGO().IsActiveInTree());
    EXPECT_EQ(Window().CraftProcessTimerText().Text(), "00:00:59") << "the minute has begun to run";
    const auto* light = campfire.GetNode().FindBelow<Light>(Search::All);
    ASSERT_TRUE(light);
    const Node& flame = light->GetNode();
    EXPECT_TRUE(flame.IsActiveInTree()) << "it burns while it cooks";
    // The iterator found below points into this list and is read again after the fire goes out, so
    // the list is kept in a variable.
    const auto children = campfire.GetNode().Children();
    const auto tongues = std::ranges::find(children, "Flames", &Node::name);
    ASSERT_NE(tongues, children.end()) << "a cold hearth shows no flames in its model";
    EXPECT_TRUE((*tongues)->IsActiveInTree());

    // A piece takes 60 seconds, so at 61 the first is done and the second has run for about one.
    // Its bar stands near 1/60, or 0.017, under the limit of 0.05.
    RunRealSeconds(61);
    EXPECT_TRUE(campfire.IsCraftProcess()) << "the second piece is on";
    EXPECT_LT(Window().CraftProcessFillImage().FillAmount(), 0.05f);
    TakeResults();
    EXPECT_EQ(Amount("Meat Baked"), 1);
    // This makes 121 seconds in all, just past the 120 that two pieces need.
    RunRealSeconds(60);
    TakeResults();
    EXPECT_EQ(Amount("Meat Baked"), 2);
    EXPECT_FALSE(campfire.IsCraftProcess());
    EXPECT_FALSE(flame.IsActiveInTree()) << "with nothing to cook it goes out";
    EXPECT_FALSE((*tongues)->IsActiveInTree());

    // What it makes is listed in its recipes popup.
    Tap(Window().RecipesButton());
    RunFrames(2);
    EXPECT_TRUE(Views().IsShow(ViewConfigID::RecipesPopup));
}

TEST_F(MachinesByTouchTest, AFurnaceSmeltsOreAndAGardenBedGrowsCornFromItsSeed) {
    CraftMachine& furnace = Place("Furnace");
    CraftMachine& bed = Place("Garden Bed", {3, 0});
    ItemCollection& bag = PlayerInventory().MainItemCollection();
    bag.AddItem(Item(Definition("Iron Ore")), 2);
    bag.AddItem(Item(Definition("Coal")), 1);
    bag.AddItem(Item(Definition("Seeds Corn")), 1);

    OpenByCursor(furnace);
    MoveIn("Iron Ore");
    MoveIn("Coal");
    RunRealSeconds(61);
    TakeResults();
    EXPECT_EQ(Amount("Iron Ingot"), 1);
    Close();

    OpenByCursor(bed);
    MoveIn("Seeds Corn");
    // The same spot is watched from sprout to ripe crop to empty, so it is looked up once, after
    // the seed is in.
    const VegetableSlot& spot = *bed.GetNode().Get<VegetablesView>()->vegetableSlots.front();
    EXPECT_EQ(spot.ShownKey(), "Crop Corn Sprout");
    RunRealSeconds(121);
    EXPECT_EQ(spot.ShownKey(), "Crop Corn Ripe");
    TakeResults();
    EXPECT_EQ(Amount("Corn"), 1);
    EXPECT_FALSE(spot.IsHasVegetable());
}

TEST_F(MachinesByTouchTest, AUnitHalfDoneWhenTheGameClosesGoesOnFromWhereItWas) {
    CraftMachine& fire = Place("Fire");
    PlayerInventory().MainItemCollection().AddItem(Item(Definition("Meat")), 1);
    OpenByCursor(fire);
    MoveIn("Meat");
    // Half of the 60 seconds that a piece of meat needs.
    RunRealSeconds(30);
    Close();

    RestartAt(LocalTime::FromDate(2026, 6, 2).PlusHours(12));
    // The first run's objects are gone after the restart, so the fire is looked up again among the
    // restored ones. Exactly one must be there, neither lost nor doubled.
    const auto& fires = Models().worldObjectsModel->ActiveWorldObjects()[WorldObjectID::Fire];
    ASSERT_EQ(fires.size(), 1U);
    CraftMachine& restored = *fires[0]->GetNode().Get<CraftMachine>();
    // About 30 seconds should be left, and 25 allows for the frames spent on closing. Had the day
    // away counted, nothing would be left.
    EXPECT_GT(restored.CraftTimeLeftSec(), 25) << "a day away baked nothing";
    OpenByCursor(restored);
    EXPECT_FALSE(Window().TakeResultButton().GetNode().IsActiveInTree());
    // Enough for the remaining 30 seconds but not for a whole minute, so a fire that had begun
    // again from zero would have nothing to take.
    RunRealSeconds(31);
    TakeResults();
    EXPECT_EQ(Amount("Meat Baked"), 1);
}

} // namespace
} // namespace Tolvan
