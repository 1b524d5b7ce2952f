// The quests by touch on the real island: the panel leads to the first story goal, a daily quest is finished by
// eating from the hotbar and collected on the quests window, another is finished by a video, and at three in the
// morning a fresh set comes.
#include "engine/ui/button.h"
#include "game/inventory/craft/craft_view.h"
#include "game/inventory/hotbar/hotbar_view.h"
#include "game/inventory/window/inventory_button.h"
#include "game/inventory/window/player_inventory_view.h"
#include "game/quests/daily/quests_controller.h"
#include "game/quests/daily/quests_model.h"
#include "game/quests/panel/quests_messages.h"
#include "game/quests/screens/quests_button.h"
#include "game/quests/screens/quests_view.h"
#include "game/shell/menu/main_menu.h"
#include "game/store/coins_model.h"
#include "game/store/offers/offer_popup.h"
#include "game/tutorial/tutorial_model.h"
#include "kits/inventory/recipes.h"
#include "kits/localization/localization.h"
#include "support/adverts.h"
#include "support/items.h"
#include "support/screen_test.h"

namespace Tolvan {
namespace {

// The daily set changes at three in the morning, so a game begun at this hour has its next change
// on the 14th at 03:00. The last test restarts ten seconds before that.
const LocalTime afternoon = LocalTime::FromDate(2027, 5, 13).PlusHours(14);

class QuestsByTouchTest : public GameTest {
protected:
    // The panel's messages are compared as English text.
    QuestsByTouchTest() {
        Localization::Instance().SelectLocale("en");
        KeepCreaturesAway();
    }

    static QuestsModel& Daily() { return *Models().questsModel; }
    static QuestsView& Window() { return ShownView<QuestsView>(ViewConfigID::Quests); }
    static QuestsMessagesView& Panel() { return ShownView<QuestsMessagesView>(ViewConfigID::QuestsMessages); }
    static MyItemHotbar& Hotbar() { return ShownView<HotbarView>(ViewConfigID::Hotbar).ItemViewSlotsContainer(); }
    static bool Shows(const Component& component) { return component.GetNode().IsActiveInTree(); }

    // The authored quests of the first pool, with the meal among them so that the player can finish it here.
    static void FinishTutorialWithAMealToEat() {
        // The clock and the pool are set before the tutorial is marked complete, so that the day's
        // quests are drawn from them. The frames at the end let the set come up before a test
        // looks at it.
        LocalClock::Set(afternoon);
        // A changed copy takes the place of the whole list. A set has four entries and the pool is
        // cut down to four quests, so all of them are sure to be in it, whatever the draw.
        QuestLevelPoolData pool = Daily().levelPoolsList.front();
        std::erase_if(pool.quests, [](const QuestData& quest) {
            return quest.Id != "EatSmall" && quest.Id != "StoneSmall" && quest.Id != "TimeSmall" &&
                   quest.Id != "BarrelsSmall";
        });
        // Stops at once if one of the four names is no longer in the pool, since fewer quests
        // would be left.
        Require(pool.quests.size() == 4, "the first pool has changed");
        Daily().levelPoolsList = {pool};
        Models().TutorialModel->SetIsTutorialComplete(true);
        RunFrames(3);
    }

    // A widget turns into a screen point as it is passed in, so callers can give slots directly.
    // The finger rests for 0.2 seconds before it moves.
    static void Drag(ScreenPoint from, ScreenPoint to) {
        Finger finger;
        finger.Press(from);
        RunSeconds(0.2);
        finger.MoveTo(to, 6).Lift();
    }

    // The bag's window has to be open. An empty slot has no definition, so that is checked before
    // the name is compared, and the first slot that matches is returned.
    static ItemViewSlot& BagSlotOf(std::string_view name) {
        const auto& window = ShownView<PlayerInventoryView>(ViewConfigID::PlayerInventory);
        for (const Ref<ItemViewSlot>& slot : window.InventoryGrid().slots)
            if (const ItemInfo& info = slot->itemView->GetItemInfo();
                info.Definition() && info.Definition()->name == name)
                return *slot;
        Fail("the bag does not show it");
    }

    // Rows stand in the same order as the saved entries, so the entry at index 2 is shown by row
    // 2. Collecting a reward removes an entry and shifts the ones after it, so a row is looked up
    // when it is needed. The quests window must be open.
    static const QuestView& DailyRow(const std::string& id) {
        const auto& entries = Daily().ActiveQuestSaveDatas();
        const auto at = std::ranges::find(entries, id, &QuestSaveData::questID);
        // Without this a missing quest would give an index one past the last row.
        Require(at != entries.end(), "no such quest in the set");
        return *Window().dailyQuestsTab.questViewList[static_cast<std::size_t>(at - entries.begin())];
    }

    // The second tap picks the daily tab, whose rows DailyRow reads.
    static void OpenQuests() {
        Tap(*ShownView<QuestsButtonView>(ViewConfigID::QuestsButton).GetNode().FindBelow<Button>());
        Tap(*Window().dailyQuestsButton);
    }

    static void CloseMenu() {
        Models().mainMenuViewModel->Hide();
        RunFrames(2);
    }
};

TEST_F(QuestsByTouchTest, ThePanelLeadsToTheFirstStoryGoalWhichTheCraftWindowFinishes) {
    FinishTutorialWithAMealToEat();
    RunSeconds(0.5);
    EXPECT_EQ(Panel().textMessage->Text(), "Make torches for the night");
    // Added after the first message has been checked. One of each is enough for the torch made
    // below.
    PlayerInventory().MainItemCollection().AddItem(Item(Definition("Wood")), 1);
    PlayerInventory().MainItemCollection().AddItem(Item(Definition("Fiber")), 1);

    Tap(*Panel().panel);
    const CraftView& craft = ShownView<CraftView>(ViewConfigID::Craft);
    // The tap on the panel must open the craft window with the torch already chosen, as the next
    // tap crafts whatever is selected.
    EXPECT_EQ(Models().mainMenuViewModel->SelectCraftRecipeID(), RecipeRegister::Instance().Find("Torch")->id);
    Tap(*craft.craftButton);
    CloseMenu();
    RunSeconds(0.5);
    EXPECT_EQ(Panel().textMessage->Text(), "Chop wood from the palms");
}

TEST_F(QuestsByTouchTest, AMealFromTheHotbarFinishesADailyQuestWhoseRewardIsCollectedOnTheWindow) {
    FinishTutorialWithAMealToEat();
    // Three berries for three meals, which is the quest's whole goal of 3 / 3.
    PlayerInventory().MainItemCollection().AddItem(Item(Definition("Berries")), 3);
    Tap(*ShownView<InventoryButtonView>(ViewConfigID::InventoryButton).GetNode().FindBelow<Button>());
    Drag(BagSlotOf("Berries"), *Hotbar().slots[1]);
    CloseMenu();
    for (int meal = 0; meal < 3; ++meal) {
        Tap(*Hotbar().slots[1]);
        // The next bite waits for a second of real time.
        RunRealSeconds(1.1);
    }
    EXPECT_EQ(Daily().GetActiveQuestSaveData("EatSmall")->progress, 3);

    OpenQuests();
    const QuestView& meal = DailyRow("EatSmall");
    EXPECT_EQ(meal.progressText->Text(), "3 / 3");
    ASSERT_TRUE(Shows(*meal.takeButton));
    // Read before the tap, so that the reward is measured as a difference and the starting sum
    // does not matter.
    const int coins = Models().coinsModel->Coins();
    Tap(*meal.takeButton);
    // The reward comes from the quest's definition, which can still be found after its entry has
    // left the active set.
    EXPECT_EQ(Models().coinsModel->Coins(), coins + Daily().GetQuestData("EatSmall")->CoinsReward);
    EXPECT_EQ(Daily().GetActiveQuestSaveData("EatSmall"), nullptr);
}

TEST_F(QuestsByTouchTest, AVideoFinishesAQuestAndAtThreeInTheMorningAFreshSetComes) {
    FinishTutorialWithAMealToEat();
    // The row is expected to offer the video as soon as the window opens, so the adverts are
    // loaded first.
    RunUntilAdvertsLoad();
    OpenQuests();
    const QuestView& stone = DailyRow("StoneSmall");
    ASSERT_TRUE(Shows(*stone.completeVideoButton));
    Tap(*stone.completeVideoButton);
    Watch(*Shown<BeaconAds>(), true);
    // The row is looked up again because the video has changed the quest's state.
    EXPECT_TRUE(Shows(*DailyRow("StoneSmall").takeButton));
    EXPECT_EQ(DailyRow("StoneSmall").progressText->Text(), "15 / 15");
    CloseMenu();

    // Kept as a plain number, which does not depend on the model that the restart replaces.
    const std::int64_t before = Daily().ResetQuestsDateTime().Ticks();
    // At 02:59:50 the change is still ten seconds off, so the restart must bring back the same set
    // and the same reset time.
    RestartAt(LocalTime::FromDate(2027, 5, 14).PlusHours(3).PlusSeconds(-10));
    EXPECT_EQ(Daily().ResetQuestsDateTime().Ticks(), before);
    ASSERT_NE(Daily().GetActiveQuestSaveData("StoneSmall"), nullptr);
    // The stone quest is finished but its reward has not been collected, so the coins are noted
    // before the set changes.
    const int coins = Models().coinsModel->Coins();
    // Runs to about two seconds past three. The next change then moves on by one day, to the 15th
    // at 03:00.
    RunRealSeconds(12);
    EXPECT_EQ(Daily().ResetQuestsDateTime(), LocalTime::FromDate(2027, 5, 15).PlusHours(3));
    EXPECT_EQ(Daily().ActiveQuestSaveDatas().size(), 4U);
    EXPECT_GE(Models().coinsModel->Coins(), coins + 10) << "the finished quest was paid";
    // The new day's starter-pack offer came first.
    Tap(*ShownView<OfferPopupView>(ViewConfigID::OfferPopup).GetNode().FindBelow<ButtonView>());
    OpenQuests();
    EXPECT_EQ(ShownView<QuestsView>(ViewConfigID::Quests).dailyQuestsTab.questViewList.size(), 4U);
    // No entry of the new set may be finished already: its row offers the video unless the quest
    // cannot be completed that way.
    for (const QuestSaveData& entry : Daily().ActiveQuestSaveDatas())
        EXPECT_TRUE(Shows(*DailyRow(entry.questID).completeVideoButton) ||
                    !QuestsController::CanCompleteByVideo(entry.questID));
}

} // namespace
} // namespace Tolvan
