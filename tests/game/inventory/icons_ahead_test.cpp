/*
 * Checks that item icons are painted in advance at the width the slots use, and at the right time.
 * Counting the sprites that report themselves painted at a given width is the common measure. One
 * test compares that width with slots laid out on several screens, and another starts the painting
 * routine itself and follows it past the title.
 */
#include "content/models/items/item_icons.h"
#include "content/screens/control_pieces.h"
#include "game/inventory/hotbar/hotbar_view.h"
#include "game/inventory/window/player_inventory_view.h"
#include "game/shell/menu/main_menu.h"
#include "kits/inventory/item_register.h"
#include "support/screen_test.h"

namespace Tolvan {
namespace {

// Definitions without an icon, or with an empty sprite, are left out, as they could never count as
// painted. The pointers lead into the item register's own definitions.
std::vector<const Sprite*> ItemIcons() {
    std::vector<const Sprite*> icons;
    for (const ItemDefinition& item : ItemRegister::Instance().Definitions())
        if (const Sprite* icon = item.Find<Sprite>("Icon"); icon && *icon) icons.push_back(icon);
    return icons;
}

int PaintedAhead(int width) {
    return static_cast<int>(
        std::ranges::count_if(ItemIcons(), [width](const Sprite* icon) { return icon->IsPaintedAhead(width); }));
}

class IconsAheadTest : public GameTest {};

TEST_F(IconsAheadTest, WithoutADisplayNoIconIsPaintedAhead) {
    EXPECT_EQ(PaintedAhead(SlotIconPixels()), 0);
}

TEST_F(IconsAheadTest, TheWidthPaintedAheadIsTheWidthThatASlotDrawsItsIconAtOnEveryScreen) {
    Inventory& bag = *Models().playerGO->FindBelow<Inventory>();
    const ItemDefinition& wood = *ItemRegister::Instance().Find("Wood");
    bag.MainItemCollection().AddItem(Item(wood), 3);
    // The hotbar's first slot gets the same item as the bag, so both slots measured below have an
    // icon to draw.
    ShownView<HotbarView>(ViewConfigID::Hotbar).itemViewSlotsContainer->AddItemToSlot(bag.GetItemInfo(wood), 0);
    Models().mainMenuViewModel->Show(MainMenuTabs::Inventory);
    // The shapes run from 4:3 through 16:9 to wider than 21:9, so the interface is scaled by
    // different sides.
    for (const glm::ivec2 size :
         {glm::ivec2{1280, 720}, glm::ivec2{960, 720}, glm::ivec2{1680, 720}, glm::ivec2{2560, 1080}}) {
        Screen::Instance().SetSize(size);
        RunFrames(2);
        const auto& window = ShownView<PlayerInventoryView>(ViewConfigID::PlayerInventory);
        const auto& hotbar = ShownView<HotbarView>(ViewConfigID::Hotbar);
        for (const ItemViewSlot* slot :
             {window.InventoryGrid().slots.front().Get(), hotbar.itemViewSlotsContainer->slots.front().Get()}) {
            const Image& icon = *slot->itemView->Module<ItemIconView>()->icon;
            // The shorter side counts, and it is rounded to whole pixels. SlotIconPixels() is
            // asked again after each resize, as both sides of the comparison may change.
            const Vec2 drawn = ElementOf(icon).ScreenRect().Size();
            EXPECT_EQ(std::lround(std::min(drawn.x, drawn.y)), SlotIconPixels()) << size.x << "x" << size.y;
        }
    }
}

// As with a display: while the title is up, and no longer.
TEST_F(IconsAheadTest, IconsArePaintedAheadOnlyWhileTheTitleIsUp) {
    constexpr int width = 24;
    // A few a frame, and the title is up for twenty frames here: not time enough for all.
    Start();
    while (Scenes::Instance().IsLoading()) RunFrames();
    SceneTree::Instance().Keeper().StartRoutine(Model::PaintItemIconsAhead(width));
    RunFrames();
    EXPECT_GT(PaintedAhead(width), 0);
    RunUntilControl();
    // The count must be short of the full number, or standing still for ten more frames would
    // prove nothing about the routine having stopped.
    const int painted = PaintedAhead(width);
    EXPECT_LT(painted, ItemIcons().size());
    RunFrames(10);
    EXPECT_EQ(PaintedAhead(width), painted);
}

} // namespace
} // namespace Tolvan
