/*
 * Tests the small views that show an item: slot modules, names, attribute lines, tooltips,
 * cooldowns and the character's stats. Some are built on a loose canvas, wired by hand and fed an
 * ItemInfo directly, so that a test sets just the fields it needs. Others run in the real windows,
 * where items go into the player's bag and fingers tap, rest or drag. The loose ones answer as
 * soon as a value is set, while those in windows need frames or seconds to pass.
 */
#include "engine/core/failure.h"
#include "engine/ui/canvas.h"
#include "game/inventory/actions/item_action_models.h"
#include "game/inventory/hotbar/hotbar_view.h"
#include "game/inventory/views/attribute_modules.h"
#include "game/inventory/views/icons_model.h"
#include "game/inventory/views/item_action_panel.h"
#include "game/inventory/views/item_modules.h"
#include "game/inventory/views/tooltip.h"
#include "game/inventory/window/inventory_button.h"
#include "game/inventory/window/player_inventory_view.h"
#include "game/shell/menu/main_menu.h"
#include "kits/inventory/item_register.h"
#include "kits/localization/localization.h"
#include "support/items.h"
#include "support/screen_test.h"

namespace Tolvan {
namespace {

// The result lies in no inventory. It suits modules that only show a value, whereas equipping
// needs the info of a stack that is really in the bag.
ItemInfo InfoOf(std::string_view name, int amount) {
    return {.item = Item(Definition(name)), .amount = amount};
}

class ModulesTest : public GameTest {
protected:
    // Names and labels such as "Armour" are compared in English.
    ModulesTest() { Localization::Instance().SelectLocale("en"); }

    static Inventory& Bag() { return PlayerInventory(); }
    static ItemCollection& Main() { return Bag().MainItemCollection(); }

    // The frame lets the windows and the hotbar take in the new stack before a test looks for it.
    static void Give(std::string_view name, int amount) {
        Main().AddItem(Item(Definition(name)), amount);
        RunFrames();
    }

    // Goes through the button on screen, so the window opens as it does for a player, pause
    // included.
    static void Open() {
        Tap(*ShownView<InventoryButtonView>(ViewConfigID::InventoryButton).GetNode().FindBelow<Button>());
    }

    static PlayerInventoryView& Window() { return ShownView<PlayerInventoryView>(ViewConfigID::PlayerInventory); }

    static ItemViewSlot& GridSlotOf(std::string_view name) {
        for (const Ref<ItemViewSlot>& slot : Window().InventoryGrid().slots)
            if (const ItemInfo& info = slot->itemView->GetItemInfo(); info && info.item->Definition().name == name)
                return *slot;
        Fail("the grid does not show it");
    }

    // The inventory window's tooltip, which its placers share.
    static Node& Tooltip() {
        for (Node* child : Window().GetNode().Children())
            if (child->name == "Tooltip") return *child;
        Fail("the window has no tooltip");
    }

    // A loose interface to put modules and slots on.
    static Element& Surface() { return AddCanvas(Top().AddChild("Surface")); }
};

TEST_F(ModulesTest, SlotModulesFadeEmptyStacksAndShowWhatIsLeftOfTheWear) {
    Element& surface = Surface();
    auto& icon = surface.AddChild("Icon").Add<Image>();
    auto& zero = surface.Add<ZeroItemView>();
    // The module works on what it is given here, so the wiring must come before the first
    // SetValue.
    zero.itemIcon = icon;
    zero.normalIconColor = Colors::white;
    zero.zeroIconColor = Colors::clear;
    Node& bar = surface.AddChild("Bar").GetNode();
    auto& durability = surface.Add<DurabilityItemView>();
    durability.fillBar = bar;
    durability.fillImage = bar.Add<Image>();

    struct Case {
        int amount;
        Color icon;
    };
    // A negative amount counts as empty too, and 1 is the least that gets the normal colour.
    for (const auto [amount, expected] : {Case{0, Colors::clear}, Case{-1, Colors::clear}, Case{1, Colors::white}}) {
        zero.SetValue(InfoOf("Wood", amount));
        EXPECT_EQ(icon.GetColor(), expected) << amount;
    }
    // Clearing returns the icon to the normal colour, so a reused slot does not stay faded.
    zero.Clear();
    EXPECT_EQ(icon.GetColor(), Colors::white);

    ItemInfo axe = InfoOf("Axe Stone", 1);
    // Wear is a share: 30 of 120 fills a quarter of the bar.
    axe.item->SetFloat("Durability", 30);
    axe.item->SetFloat("DurabilityMax", 120);
    durability.SetValue(axe);
    EXPECT_TRUE(bar.IsActive());
    EXPECT_FLOAT_EQ(durability.fillImage->FillAmount(), 0.25f);
    // Wood has no durability, so the bar that the axe switched on has to go away again.
    durability.SetValue(InfoOf("Wood", 3));
    EXPECT_FALSE(bar.IsActive());
}

TEST_F(ModulesTest, NamesComeFromTheTableOrElseAreTheItemsOwn) {
    Element& surface = Surface();
    auto& name = surface.Add<LocalizedNameItemView>();
    name.m_NameText = surface.AddChild("Name").Add<Label>("", TextStyle{});
    name.SetValue(InfoOf("Meat Baked", 1));
    // The key is built from the item's name, with underscores for the spaces.
    EXPECT_EQ(name.m_NameText->Text(), Localization::Instance().Text("Items Table", "Key_Item_Meat_Baked"));

    // An item that exists only in this test, so the table has no entry for it and its own name is
    // shown.
    ItemDefinition plain;
    plain.name = "Driftwood";
    name.SetValue({.item = Item(plain), .amount = 1});
    EXPECT_EQ(name.m_NameText->Text(), "Driftwood");
    // An info without an item must wipe the previous name.
    name.SetValue({});
    EXPECT_EQ(name.m_NameText->Text(), "");
}

TEST_F(ModulesTest, EquippedItemsStandOutWhetherSelectedOrNot) {
    Element& surface = Surface();
    auto& background = surface.Add<Image>();
    auto& view = surface.Add<MyEquippedSelectItemView>();
    view.backgroundImage = background;
    // Four different colours for the four combinations of selected and equipped, so a wrong choice
    // cannot pass unnoticed.
    view.defaultColor = Colors::white;
    view.selectedColor = Colors::black;
    view.equippedColor = Colors::clear;
    view.equippedSelectedColor = Rgb(0x123456);

    Give("Cap Leather", 1);
    const ItemInfo inBag = Bag().GetItemInfo(Definition("Cap Leather"));
    view.SetValue(inBag);
    EXPECT_EQ(background.GetColor(), Colors::white);
    view.Select(true);
    EXPECT_EQ(background.GetColor(), Colors::black);

    MoveItem(inBag, 1, *Bag().GetItemCollection("EquippedArmor"));
    // The info is fetched again because the old one still describes the place in the main
    // collection.
    view.SetValue(Bag().GetItemInfo(Definition("Cap Leather")));
    EXPECT_TRUE(view.IsEquipped());
    // The selection made above survives the new value, so this is the colour for both states at
    // once.
    EXPECT_EQ(background.GetColor(), Rgb(0x123456));
    view.Select(false);
    EXPECT_EQ(background.GetColor(), Colors::clear);

    // The item's own mark wins over where it lies.
    ItemInfo marked = InfoOf("Wood", 1);
    // This wood lies in no collection at all, so only the mark on the item can make it count as
    // equipped.
    marked.item->OwnValues().Set("IsEquipped", true);
    view.SetValue(marked);
    EXPECT_TRUE(view.IsEquipped());
    view.Clear();
    EXPECT_FALSE(view.IsEquipped());
    EXPECT_EQ(background.GetColor(), Colors::white);
}

TEST_F(ModulesTest, BonusLinesFillOnlyAsManyViewsAsThereAreAndHideWithoutLines) {
    Element& surface = Surface();
    auto& lines = surface.Add<EquipmentAttributesAttributeView>();
    // Two rows on purpose: one fewer than the largest item has lines.
    for (int i = 0; i < 2; ++i) {
        const Element& row = surface.AddChild("Line");
        auto& line = row.Add<EquipmentAttributeView>();
        line.icon = row.Add<Image>();
        line.valueText = row.AddChild("Value").Add<Label>("", TextStyle{});
        line.nameText = row.AddChild("Name").Add<Label>("", TextStyle{});
        lines.attributeViews.emplace_back(line);
    }
    const auto show = [&](std::string_view item) {
        const ItemInfo info = InfoOf(item, 1);
        // The attribute is looked up on the item by the name the view itself uses, and wood has
        // none to find.
        lines.SetValue({lines.attributeName, FindAttribute(*info.item, lines.attributeName), info});
    };

    // Three lines: armour 7, health 10, critical chance 3.
    show("Cap Steel");
    EXPECT_TRUE(surface.GetNode().IsActive());
    const EquipmentAttributeView& first = *lines.attributeViews[0];
    EXPECT_EQ(first.valueText->Text(), "7");
    EXPECT_EQ(first.nameText->Text(), "Armour");
    EXPECT_EQ(first.icon->sprite, Models().iconsModel->GetEquipmentAttributeIcon(EquipmentAttributeType::Armor));
    // The comparison above would also hold if both icons were missing, so the sprite must exist as
    // well.
    EXPECT_TRUE(first.icon->sprite);
    EXPECT_EQ(lines.attributeViews[1]->valueText->Text(), "10");

    // One line leaves the second view hidden.
    show("Cap Leather");
    EXPECT_TRUE(lines.attributeViews[0]->GetNode().IsActive());
    // The second row was filled by the steel cap, and must not keep showing its health.
    EXPECT_FALSE(lines.attributeViews[1]->GetNode().IsActive());

    show("Wood");
    // With no lines at all the whole block goes, not only its rows.
    EXPECT_FALSE(surface.GetNode().IsActive());
}

TEST_F(ModulesTest, HideableValuesLeaveOutWhatSaysNothing) {
    Element& surface = Surface();
    auto& value = surface.Add<HideableValueAttributeView>();
    value.attributeText = surface.AddChild("Text").Add<Label>("", TextStyle{});
    // Returns the text as the player would see it, or "hidden" when the view has switched its node
    // off. The same view serves all the calls, so each one also shows that it comes back after
    // being hidden.
    const auto show = [&](std::string_view item, std::string_view attribute) {
        value.attributeName = attribute;
        const ItemInfo info = InfoOf(item, 1);
        value.SetValue({attribute, FindAttribute(*info.item, attribute), info});
        return surface.GetNode().IsActive() ? value.attributeText->Text() : std::string("hidden");
    };
    EXPECT_EQ(show("Berries", "Food"), "8");
    EXPECT_EQ(show("Berries", "Health"), "hidden");
    // Only zero and missing values are left out: a negative one matters to the player and keeps
    // its sign.
    EXPECT_EQ(show("Meat", "Health"), "-5");
    EXPECT_EQ(show("Wood", "Attack"), "hidden");
    value.hideIfNullOrZeroValue = false;
    // With the option off a zero is written out, though a missing attribute still hides the view.
    EXPECT_EQ(show("Berries", "Health"), "0");
    EXPECT_EQ(show("Wood", "Attack"), "hidden") << "an item without the attribute has nothing to show";
}

TEST_F(ModulesTest, TheFoodSlotsShowTheCooldownUntilItIsOver) {
    Give("Berries", 3);
    Give("Wood", 3);
    MyItemHotbar& hotbar = ShownView<HotbarView>(ViewConfigID::Hotbar).ItemViewSlotsContainer();
    hotbar.AddItemToSlot(Bag().GetItemInfo(Definition("Berries")), 0);
    // Wood is there for comparison: it cannot be eaten, so its slot must stay without a cooldown.
    hotbar.AddItemToSlot(Bag().GetItemInfo(Definition("Wood")), 1);
    RunFrames();
    const auto cooldownOf = [&](std::size_t slot) {
        return hotbar.slots[slot]->itemView->Module<ConsumableCooldownItemView>();
    };
    const Image& food = *cooldownOf(0)->fillImage;
    EXPECT_FALSE(food.GetNode().IsActive());

    Tap(*hotbar.slots[0]);
    RunSeconds(0.25);
    // The tap eats one of the three berries, and that starts the cooldown.
    EXPECT_EQ(Main().GetItemAmount(Definition("Berries")), 2);
    EXPECT_TRUE(food.GetNode().IsActiveInTree());
    // After a quarter of a second the fill has begun to run down from full but is still above
    // half.
    EXPECT_GT(food.FillAmount(), 0.5f);
    EXPECT_LT(food.FillAmount(), 1.0f);
    EXPECT_FALSE(cooldownOf(1)->fillImage->GetNode().IsActive());

    RunSeconds(1);
    // 1.25 seconds after the tap the cooldown is over, and the image is switched off rather than
    // left empty.
    EXPECT_FALSE(food.GetNode().IsActive());
}

TEST_F(ModulesTest, ATooltipOpensOnlyForAPressThatRestsAndEvenInThePausedWindow) {
    Give("Spear Wooden", 1);
    Open();
    // Time stands still in the open window, so the wait for the tooltip has to run on a clock that
    // ignores the scale. The rest of the test would prove nothing without this.
    ASSERT_EQ(Time::Scale(), 0);
    ItemViewSlot& spear = GridSlotOf("Spear Wooden");

    Finger quick;
    quick.Press(spear);
    // 0.3 seconds are too short. The half second after the lift makes sure that no tooltip opens
    // late for a press that has ended.
    RunSeconds(0.3);
    quick.Lift();
    RunSeconds(0.5);
    EXPECT_FALSE(Tooltip().IsActive());
    // The tap still opened the actions.
    EXPECT_TRUE(Window().actionPanel->IsOpen());

    Finger resting;
    resting.Press(spear);
    // 0.6 seconds are enough, so the delay lies somewhere between 0.3 and 0.6.
    RunSeconds(0.6);
    ASSERT_TRUE(Tooltip().IsActive());
    const auto* description = Tooltip().Get<LocalizedItemDescription>();
    EXPECT_EQ(description->CurrentItemInfo().item->Definition().name, "Spear Wooden");
    // The tooltip stands to the right of the slot, with a tolerance of 1 for rounding.
    EXPECT_GE(ElementOf(*description).ScreenRect().min.x, spear.GetElement().ScreenRect().max.x - 1);
    resting.Lift();
    // No frame runs in between: the lift itself closes the tooltip.
    EXPECT_FALSE(Tooltip().IsActive());
}

TEST_F(ModulesTest, ATooltipThatWouldLeaveItsBoundsOpensOnTheOtherSide) {
    Element& bounds = Surface();
    Element& slot = bounds.AddChild("Slot").Pin(Spot::center, Vec2{120});
    Element& panel = bounds.AddChild("Panel");
    panel.sizeOffset = {560, 300};
    // Added inactive so that the panel and its bounds are in place before the placer wakes up with
    // SetActive.
    Node& host = bounds.GetNode().AddInactiveChild("Placer");
    auto& placer = host.Add<DescriptionToTooltipe>();
    placer.m_PanelToPlace = panel;
    placer.m_PanelBounds = bounds;
    host.SetActive(true);
    // There is no slot container here, so waking up reports this error. It is expected and is
    // collected here, and PlaceAt works without a container.
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("An Item View Slot Container is missing on the panel placer."));
    EXPECT_FALSE(placer.IsItemViewSlotContainerBound());
    const float tolerance = 1;

    struct Case {
        Vec2 slotSpot;
        bool opensRight;
    };
    // The right side is preferred and is used from the left edge and from the centre. At the right
    // edge the panel would leave the bounds, so it opens to the left of the slot.
    for (const auto [spot, opensRight] : {Case{Spot::left, true}, Case{Spot::center, true}, Case{Spot::right, false}}) {
        slot.Pin(spot, Vec2{120});
        placer.PlaceAt(slot);
        const Rect at = slot.ScreenRect();
        const Rect placed = panel.ScreenRect();
        if (opensRight)
            EXPECT_NEAR(placed.min.x, at.max.x, tolerance) << spot.x;
        else
            EXPECT_NEAR(placed.max.x, at.min.x, tolerance) << spot.x;
        // On either side the panel is centred on the slot's height.
        EXPECT_NEAR(placed.Center().y, at.Center().y, tolerance);
        EXPECT_GE(placed.min.x, bounds.ScreenRect().min.x - tolerance);
        EXPECT_LE(placed.max.x, bounds.ScreenRect().max.x + tolerance);
    }
}

TEST_F(ModulesTest, EquippingArmourByTapOrDragRaisesArmourAndHealthAndTakingItOffLowersThem) {
    // Its lines: armour 4, health 5.
    Give("Jacket Leather", 1);
    Open();
    // Reads the two labels from the window each time, so the checks cover what is displayed and
    // not just the stats behind it.
    const auto stats = [] { return std::pair(Window().armorText->Text(), Window().healthText->Text()); };
    const auto bare = std::pair<std::string, std::string>("0", "100/100");
    // Armour goes from 0 to 4. Health gains 5 in its maximum only: the current 100 stays as it is.
    const auto worn = std::pair<std::string, std::string>("4", "100/105");
    ASSERT_EQ(stats(), bare);
    const ItemViewSlotsContainer& armour = *Window().ItemViewSlotsContainers()[0];
    // The same first button puts the jacket on when it is chosen in the grid, and takes it off
    // when it is chosen in its armour slot.
    const auto firstAction = [] { Tap(*Window().actionPanel->ActiveButtons().front()); };

    Tap(GridSlotOf("Jacket Leather"));
    firstAction();
    EXPECT_EQ(stats(), worn);
    // The second slot, index 1, is where the jacket went. The drags below use the same one.
    Tap(*armour.slots[1]);
    firstAction();
    EXPECT_EQ(stats(), bare);

    Finger finger;
    finger.Press(GridSlotOf("Jacket Leather"));
    // A short rest before the move, well under what opens a tooltip.
    RunSeconds(0.2);
    finger.MoveTo(*armour.slots[1], 6).Lift();
    EXPECT_EQ(stats(), worn);
    EXPECT_EQ(Bag().GetSlotCollection("EquippedArmor")->GetItemAtSlot(1)->item.Definition().name, "Jacket Leather");

    finger.Press(*armour.slots[1]);
    RunSeconds(0.2);
    // Dropping on a grid slot takes the jacket off, with no action button involved.
    finger.MoveTo(Window().InventoryGrid().slots[3]->GetNode(), 6).Lift();
    EXPECT_EQ(stats(), bare);
    // After two rounds of putting on and taking off there is still exactly one jacket, neither
    // lost nor doubled.
    EXPECT_EQ(Main().GetItemAmount(Definition("Jacket Leather")), 1);
}

} // namespace
} // namespace Tolvan
