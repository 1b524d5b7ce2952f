/*
 * Drives the inventory screen as a player would, by taps and drags on a running game, and then
 * compares what the screen shows with what the models hold. The fixture's helpers look views and
 * collections up again on each call, so they follow a window that opens or closes and a game that
 * restarts. A test usually fills the bag first, opens the window by its button, and runs frames
 * before it reads a text. Two plain tests at the end check number formatting without starting a
 * game.
 */
#include "engine/core/failure.h"
#include "game/inventory/hotbar/hotbar_view.h"
#include "game/inventory/weight/items_weight.h"
#include "game/inventory/weight/weight_views.h"
#include "game/inventory/window/inventory_button.h"
#include "game/inventory/window/player_inventory_view.h"
#include "game/inventory/window/quantity_picker.h"
#include "game/player/attack/attack_damage.h"
#include "game/player/movement/player_abilities.h"
#include "game/shell/menu/main_menu.h"
#include "game/shell/messages/message_feed.h"
#include "game/shell/messages/question_popup.h"
#include "game/store/coins_model.h"
#include "game/store/screens/store_view.h"
#include "kits/inventory/item_register.h"
#include "kits/localization/localization.h"
#include "kits/saving/save_system.h"
#include "support/items.h"
#include "support/screen_test.h"

namespace Tolvan {
namespace {

using testing::ElementsAre;

// Says what it was done to.
class NotingAction final : public ItemAction {
public:
    // The list is held by reference, so it has to outlive the last Invoke() of the action. Several
    // actions can share one list, which then shows the order in which they ran.
    NotingAction(std::string name, bool offered, std::vector<std::string>& heard)
        : ItemAction(std::move(name)), canInvoke(offered), trace(heard) {}

    bool CanInvoke(const ItemInfo&, ItemUser&) override { return canInvoke; }
    void Invoke(const ItemInfo& info, ItemUser&) override {
        // Action name and item name are joined, so a tap on berries that runs "Use" leaves "Use
        // Berries".
        trace.push_back(Name() + " " + info.item->Definition().name);
    }

private:
    bool canInvoke;
    std::vector<std::string>& trace;
};

class BagTest : public GameTest {
protected:
    // The tests compare whole English texts such as "Level 1", so the locale is fixed before the
    // body of a test runs.
    BagTest() { Localization::Instance().SelectLocale("en"); }

    static Inventory& Bag() { return PlayerInventory(); }
    static ItemCollection& Main() { return Bag().MainItemCollection(); }
    static ItemsWeightModel& Weight() { return *Models().itemsWeightModel; }

    // Goes straight to the main collection, past any pickup, and then runs frames so that whatever
    // follows the bag has had its turn before the test reads on.
    static void Give(std::string_view name, int amount) {
        Main().AddItem(Item(Definition(name)), amount);
        RunFrames();
    }

    // Goes through the button on the HUD instead of the menu's view model, so a button that no
    // longer reacts to a tap fails these tests too.
    static void OpenByButton() {
        Tap(*ShownView<InventoryButtonView>(ViewConfigID::InventoryButton).GetNode().FindBelow<Button>());
    }

    static PlayerInventoryView& Window() { return ShownView<PlayerInventoryView>(ViewConfigID::PlayerInventory); }
    static MyItemHotbar& Hotbar() { return ShownView<HotbarView>(ViewConfigID::Hotbar).ItemViewSlotsContainer(); }

    // The window has to be open already. Empty slots are passed over before their item is touched,
    // and with two stacks of one name the first slot wins. Asking for an item that the grid lacks
    // ends in Fail(), so a caller never gets an empty result to check.
    static ItemViewSlot& GridSlotOf(std::string_view name) {
        for (const Ref<ItemViewSlot>& slot : Window().InventoryGrid().slots)
            if (const ItemInfo& info = slot->itemView->GetItemInfo(); info && info.item->Definition().name == name)
                return *slot;
        Fail("the grid does not show it");
    }

    // Plays a whole gesture: press, a hold of 0.2 seconds, the move, then the lift. Both ends are
    // taken as screen points before the finger goes down, so a target that shifted during the drag
    // would be missed.
    static void Drag(ScreenPoint from, ScreenPoint to) {
        Finger finger;
        finger.Press(from);
        RunSeconds(0.2);
        finger.MoveTo(to, 6).Lift();
    }

    // Reads the ability that sits at the Overload index, so it tells whether the slowdown is in
    // force and not merely whether the weight is too high.
    static bool Slowed() { return PlayerLocomotion().GetAbility<SpeedChange>(AbilityIndex::Overload)->IsActive(); }
};

TEST_F(BagTest, TheButtonOpensTheWindowWhichTakesTheHotbarInAndGivesItBack) {
    // The parent node tells who owns the hotbar at the moment: the HUD's layer while the window is
    // shut, the window's holder while it is open. The view is asked for again after each change,
    // and not reached through this pointer.
    const HotbarView* onHud = &ShownView<HotbarView>(ViewConfigID::Hotbar);
    EXPECT_EQ(onHud->GetNode().Parent(), Views().layers.at(LayerID::ButtonsSafeArea).Get());
    OpenByButton();
    const auto& menu = ShownView<MainMenuView>(ViewConfigID::MainMenu);
    EXPECT_EQ(Window().GetNode().Parent(), menu.subViewsContainer.Get());
    EXPECT_EQ(ShownView<HotbarView>(ViewConfigID::Hotbar).GetNode().Parent(), &Window().HotbarHolder());
    EXPECT_EQ(Window().TabControl().SelectedIndex(), 0);
    EXPECT_EQ(Window().levelText->Text(), "Level 1");
    EXPECT_EQ(Window().healthText->Text(), "100/100");
    EXPECT_EQ(Window().critChanceText->Text(), "5%");

    // Hiding the whole menu, and not just the bag, must be enough to send the hotbar home. The
    // check waits two frames for that.
    Models().mainMenuViewModel->Hide();
    RunFrames(2);
    EXPECT_FALSE(Views().IsShow(ViewConfigID::PlayerInventory));
    EXPECT_EQ(ShownView<HotbarView>(ViewConfigID::Hotbar).GetNode().Parent(),
              Views().layers.at(LayerID::ButtonsSafeArea).Get());
}

TEST_F(BagTest, TheAttackFollowsWhatIsDraggedIntoTheHandAndThePanelFollowsItsItem) {
    Item spear(Definition("Spear Wooden"));
    // The attack is set on this one item and not on its definition, so the 12 expected below comes
    // from the piece that is dragged.
    spear.SetFloat("Attack", 12);
    Main().AddItem(spear, 1);
    Give("Wood", 4);
    OpenByButton();
    EXPECT_EQ(Window().attackText->Text(), "0");
    // Index 1 among the window's containers is the one for what is held in the hand; a change in
    // their order would send the drag elsewhere.
    ItemViewSlotsContainer& hand = *Window().ItemViewSlotsContainers()[1];
    Drag(GridSlotOf("Spear Wooden"), *hand.slots[0]);
    // The spear's own bonus counts once it is held.
    const float bonus = Models().playerAttackBonusesModel->MeleeAttackBonus();
    EXPECT_GT(bonus, 0);
    EXPECT_EQ(Window().attackText->Text(), WholeNumberText(12 + bonus));

    Tap(GridSlotOf("Wood"));
    EXPECT_TRUE(Window().actionPanel->IsOpen());
    EXPECT_FALSE(Window().noSelection->IsActive());
    // Removing 1 of 4 must leave the panel open on the same item with 3. Taking the other 3 leaves
    // it nothing to show, so it closes and the "no selection" node returns.
    Main().RemoveItem(Definition("Wood"), 1);
    RunFrames();
    EXPECT_EQ(Window().actionPanel->GetItemInfo().amount, 3);
    Main().RemoveItem(Definition("Wood"), 3);
    RunFrames();
    EXPECT_FALSE(Window().actionPanel->IsOpen());
    EXPECT_TRUE(Window().noSelection->IsActive());
}

TEST_F(BagTest, CarryingMoreThanTheCapacitySlowsAndWarnsUntilTheWeightDropsBack) {
    std::vector<std::string> messages;
    // Red messages alone are kept, so other notices of the feed cannot disturb the counts below.
    Models().messageViewModel->OnShowMessage.Add(this, [&](std::string_view text, MessageColor color) {
        if (color == MessageColor::Red) messages.emplace_back(text);
    });
    // Ten stones weigh 15, so 66 weigh 99, and the ten berries add 1. That lands exactly on the
    // capacity of 100, which must not yet count as overloaded.
    Give("Stone", 66);
    Give("Berries", 10);
    EXPECT_FLOAT_EQ(Weight().AllItemsWeight(), 100);
    EXPECT_FALSE(Weight().IsInventoryOverloaded());
    // What is worn counts too.
    Bag().GetSlotCollection("EquippedArmor")->AddItemToSlot(Item(Definition("Cap Leather")), 1, 0);
    RunFrames();
    EXPECT_FLOAT_EQ(Weight().AllItemsWeight(), 101);
    EXPECT_TRUE(Slowed());
    // Further frames while overloaded must not repeat the warning; it goes by time, not by frame.
    RunFrames();
    EXPECT_EQ(messages.size(), 1U);
    // The two runs stop on either side of eight seconds: at 7.9 there is still one message, and
    // 0.2 seconds later the second has come.
    RunSeconds(7.9);
    EXPECT_EQ(messages.size(), 1U);
    RunSeconds(0.2);
    EXPECT_EQ(messages.size(), 2U);
    EXPECT_EQ(messages.front(), "Your bag is too heavy: you are slowed down.");

    // Without the berries the weight is 100 again, cap included. Nine seconds is longer than the
    // gap between two warnings, so a timer left running would show up as a third message.
    Main().RemoveItem(Definition("Berries"), 10);
    RunSeconds(9);
    EXPECT_EQ(messages.size(), 2U);
    EXPECT_FALSE(Slowed());
}

TEST_F(BagTest, CoinsBuyCapacityAfterAQuestionAndWithoutThemTheStoreOpens) {
    Give("Stone", 10);
    OpenByButton();
    auto& bar = *Window().GetNode().FindBelow<InventoryItemsWeightView>();
    // Ten stones at 1.5 give 15 of 100, hence the fill of 0.15. The bar also offers 15 more
    // capacity for 200 coins.
    EXPECT_EQ(bar.weightText->Text(), "15 / 100");
    EXPECT_EQ(bar.plusWeightText->Text(), "+15");
    EXPECT_EQ(bar.priceText->Text(), "200");
    EXPECT_FLOAT_EQ(bar.weightFillImage->FillAmount(), 0.15f);

    // With 50 coins the price of 200 is out of reach, so the same tap leads to the store instead
    // of the question.
    Models().coinsModel->SetCoins(50);
    Tap(*bar.GetNode().FindBelow<Button>());
    ASSERT_TRUE(Views().IsShow(ViewConfigID::Store));
    Views().Hide(Views().ActiveViews(ViewConfigID::Store).front());
    RunFrames();

    // Two purchases take 400 of the 450 coins and leave 50, while the capacity goes from 100 to
    // 130. Each one has to be confirmed in the popup before the next tap.
    Models().coinsModel->SetCoins(450);
    for (int bought = 1; bought <= 2; ++bought) {
        Tap(*Window().GetNode().FindBelow<InventoryItemsWeightView>()->GetNode().FindBelow<Button>());
        ShownView<QuestionPopupView>(ViewConfigID::QuestionPopup).YesClick();
        RunFrames();
    }
    EXPECT_EQ(Models().coinsModel->Coins(), 50);
    EXPECT_FLOAT_EQ(Weight().MaxItemsWeight(), 130);
    EXPECT_EQ(Window().GetNode().FindBelow<InventoryItemsWeightView>()->weightText->Text(), "15 / 130");

    // Kept with the game.
    Restart();
    EXPECT_FLOAT_EQ(Models().itemsWeightModel->MaxItemsWeight(), 130);
    EXPECT_FLOAT_EQ(Models().itemsWeightModel->AllItemsWeight(), 15);
}

TEST_F(BagTest, TheHotbarIsKeptAcrossARestartAndATapDoesTheMainAction) {
    Give("Berries", 3);
    Give("Axe Stone", 1);
    OpenByButton();
    // Slot 1 stays empty on purpose between the two filled ones, so a hotbar that closed its gaps
    // on loading would be found out.
    Drag(GridSlotOf("Berries"), *Hotbar().slots[2]);
    Drag(GridSlotOf("Axe Stone"), *Hotbar().slots[0]);
    Models().mainMenuViewModel->Hide();
    RunFrames(2);
    Restart();
    RunFrames(2);
    EXPECT_EQ(Hotbar().ItemAtSlot(0).item->Definition().name, "Axe Stone");
    EXPECT_FALSE(Hotbar().ItemAtSlot(1));
    EXPECT_EQ(Hotbar().ItemAtSlot(2).item->Definition().name, "Berries");
    EXPECT_EQ(Hotbar().ItemAtSlot(2).amount, 3);

    std::vector<std::string> heard;
    Node& actions = Models().playerGO->AddChild(std::string(ItemActionSetsNode(ItemActionsOf::Bag)));
    // With this node moved to the front of the player's children, the tap below uses the set made
    // here, as the recorded name shows.
    actions.MakeFirstSibling();
    ItemActionSet set;
    // "Place" comes first but cannot be invoked, so the tap must pass over it and run "Use", the
    // first that can. "Drop" could run as well but must not, since a tap does one action.
    set.push_back(std::make_unique<NotingAction>("Place", false, heard));
    set.push_back(std::make_unique<NotingAction>("Use", true, heard));
    set.push_back(std::make_unique<NotingAction>("Drop", true, heard));
    actions.Add<ItemActionSets>().Add("Items", std::move(set));
    Tap(*Hotbar().slots[2]);
    // A tap on the empty slot must add nothing to the list.
    Tap(*Hotbar().slots[1]);
    EXPECT_THAT(heard, ElementsAre("Use Berries"));
}

TEST_F(BagTest, TheAmountPopupKeepsItsAmountBetweenOneAndTheMost) {
    QuantityPickerData data;
    data.maxAmount = 5;
    auto& popup = Views().Show<QuantityPickerPopupView>(ViewConfigID::QuantityPickerPopup, nullptr, data);
    RunFrames();
    EXPECT_EQ(popup.amountInputField->Text(), "5");
    EXPECT_EQ(popup.Amount(), 5);
    int chosen = 0;
    // The amount is read while the event is raised, so it must still be the final one at that
    // moment.
    popup.OnPreOkButton.Add(this, [&] { chosen = popup.Amount(); });

    Tap(*popup.amountInputField);
    const auto type = [](std::string_view text) {
        Input::Instance().FeedText(text);
        RunFrames();
    };
    const auto wipe = [] {
        Input::Instance().Feed(Key::Backspace, true);
        RunFrames();
        Input::Instance().Feed(Key::Backspace, false);
        RunFrames();
    };
    // The typed digit has to replace the 5 for this to hold: 0 is lifted to 1, whereas an appended
    // "50" would have been cut back to 5.
    type("0");
    EXPECT_EQ(popup.amountInputField->Text(), "1");
    type("9");
    EXPECT_EQ(popup.amountInputField->Text(), "5");
    // A wiped field is no number, and keeps the last amount.
    wipe();
    EXPECT_EQ(popup.amountInputField->Text(), "");
    EXPECT_EQ(popup.Amount(), 5);
    type("2");
    EXPECT_EQ(popup.Amount(), 2);
    // The slider moves freely between whole numbers, and the field and the result take the nearest
    // one, so 3.4 becomes 3.
    popup.slider->SetValue(3.4f);
    EXPECT_EQ(popup.amountInputField->Text(), "3");

    popup.OkButton();
    RunFrames();
    EXPECT_EQ(chosen, 3);
    EXPECT_FALSE(Views().IsShow(ViewConfigID::QuantityPickerPopup));
}

// Negative values that round to nothing show no minus sign, and a half such as 2.5 goes up to 3.
// The value 1.8446744e19f is 2 to the power of 64, one more than the largest 64-bit integer, so
// the digits cannot come from a cast to such a type. Infinity has no digits and reads as "0".
TEST(WholeNumberTextTest, ThousandsAreGroupedWhateverTheSize) {
    for (const auto& [value, text] :
         std::vector<std::pair<float, std::string>>{{0, "0"},
                                                    {-0.4f, "0"},
                                                    {2.5f, "3"},
                                                    {1234567, "1,234,567"},
                                                    {-1234.4f, "-1,234"},
                                                    {1.8446744e19f, "18,446,744,073,709,551,616"},
                                                    {-3.4e38f, "-339,999,995,214,436,424,907,732,413,799,364,296,704"},
                                                    {std::numeric_limits<float>::infinity(), "0"}})
        EXPECT_EQ(WholeNumberText(value), text);
}

// Zeros at the end are dropped, so 12.5 does not become "12.50". A weight under half a hundredth,
// like 0.004, shows as "0", and 1.256 is rounded, not cut, to 1.26.
TEST(WeightTextTest, WeightsHaveAtMostTwoDecimals) {
    for (const auto& [weight, text] : std::vector<std::pair<float, std::string>>{
             {12.5f, "12.5"}, {3, "3"}, {0.25f, "0.25"}, {0.004f, "0"}, {1.256f, "1.26"}})
        EXPECT_EQ(WeightText(weight), text);
}

} // namespace
} // namespace Tolvan
