/*
 * Checks the lesson that appears when a bow is equipped and closes after a tap on the pad. Items
 * are equipped by touch through the bag's window, so the lesson is set off as in play. The tests
 * count the lessons on screen and read the completion flag, which is set when the lesson closes
 * and not at the tap.
 */
#include "game/framework/controllers/controllers_system.h"
#include "game/inventory/window/inventory_button.h"
#include "game/inventory/window/player_inventory_view.h"
#include "game/shell/menu/main_menu.h"
#include "game/tutorial/bow/bow_tutorial.h"
#include "game/tutorial/tutorial_model.h"
#include "kits/localization/localization.h"
#include "support/hud.h"
#include "support/item_panels.h"
#include "support/items.h"

namespace Tolvan {
namespace {

class BowLessonTest : public GameTest {
protected:
    BowLessonTest() { Prepare(); }

    // Again after each restart, which brings a new game.
    static void Prepare() {
        KeepCreaturesAway();
        Localization::Instance().SelectLocale("en");
        RunSeconds(0.5);
    }

    static long LessonsShown() {
        // The list can hold empty references, so only those that still point to a view are
        // counted.
        return std::ranges::count_if(Views().ActiveViews(ViewConfigID::BowTutorial),
                                     [](const Ref<IView>& view) { return static_cast<bool>(view); });
    }

    // From the bag's window, with its Equip action.
    static void EquipByTouch(std::string_view item) {
        // Puts a new item in the bag at each call, so the same name can be equipped again later in
        // a test.
        PlayerInventory().MainItemCollection().AddItem(Item(Definition(item)), 1);
        RunFrames();
        Tap(*ShownView<InventoryButtonView>(ViewConfigID::InventoryButton).GetNode().FindBelow<Button>());
        const auto& window = ShownView<PlayerInventoryView>(ViewConfigID::PlayerInventory);
        Tap(SlotOf(window.InventoryGrid(), item));
        RunFrames();
        TapAction(*window.actionPanel, "Equip");
        RunFrames();
        Models().mainMenuViewModel->Hide();
        // The lesson is looked for after the menu has closed and two frames have run.
        RunFrames(2);
    }

    static bool Done() { return Models().TutorialModel->IsBowTutorialComplete(); }
};

TEST_F(BowLessonTest, TheFirstBowEquippedTeachesTheTapThatShootsOnceAndForAll) {
    EquipByTouch("Axe Stone");
    EXPECT_EQ(LessonsShown(), 0);
    EquipByTouch("Bow Wooden");
    ASSERT_EQ(LessonsShown(), 1);

    Tap(Hud::Pad());
    // Stops a tenth of a second short of the delay. The 0.2 seconds below then carry it past the
    // end.
    RunSeconds(BowTutorialViewController::closeDelay - 0.1);
    EXPECT_EQ(LessonsShown(), 1);
    EXPECT_FALSE(Done());
    RunSeconds(0.2);
    EXPECT_EQ(LessonsShown(), 0);
    EXPECT_TRUE(Done());

    // Going back to the axe makes the next bow a fresh change of weapon.
    EquipByTouch("Axe Stone");
    EquipByTouch("Bow Recurve");
    EXPECT_EQ(LessonsShown(), 0);

    // The saved flag keeps it away in later games too.
    Restart();
    Prepare();
    EXPECT_TRUE(Done());
    EquipByTouch("Axe Stone");
    EquipByTouch("Bow Wooden");
    EXPECT_EQ(LessonsShown(), 0);
}

TEST_F(BowLessonTest, EachChangeToABowBeforeTheTapShowsOneMoreLessonAndOneTapClosesThemAll) {
    EquipByTouch("Bow Wooden");
    // Going from one bow straight to another also counts as a change, so a second lesson joins the
    // first.
    EquipByTouch("Bow Recurve");
    EXPECT_EQ(LessonsShown(), 2);
    Tap(Hud::Pad());
    RunSeconds(BowTutorialViewController::closeDelay + 0.1);
    EXPECT_EQ(LessonsShown(), 0);
    EXPECT_TRUE(Done());
}

} // namespace
} // namespace Tolvan
