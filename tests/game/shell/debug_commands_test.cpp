/*
 * Opens the debug window from its button on the HUD, works its controls by taps and drags, and
 * compares the models and the player before and after. Open is the way in for each test that needs
 * the window, and it returns the view whose public parts the tests then touch. Amounts are
 * compared with what they were just before a tap, so the tests do not depend on what a new game
 * starts with.
 */
#include "game/player/damage/player_damageable.h"
#include "game/player/leveling/leveling_model.h"
#include "game/shell/debug/debug_commands.h"
#include "game/store/coins_model.h"
#include "game/world/sky/day_night_cycle_model.h"
#include "kits/character/character_locomotion.h"
#include "kits/localization/localization.h"
#include "support/items.h"
#include "support/screen_test.h"

namespace Tolvan {
namespace {

class DebugCommandsTest : public GameTest {
protected:
    DebugCommandsTest() {
        KeepCreaturesAway();
        // The language is set before a window opens, so that the words the tests look for are the
        // English ones.
        Localization::Instance().SelectLocale("en");
        RunSeconds(0.5);
    }

    static DebugCommandsView& Open() {
        Tap(*ShownView<DebugCommandsButtonView>(ViewConfigID::DebugCommandsButton).GetNode().FindBelow<Button>());
        RunFrames();
        return ShownView<DebugCommandsView>(ViewConfigID::DebugCommands);
    }

    // Finds an entry by the name it displays, translated the same way as here, and passes over
    // entries that are inactive. If two items shared a name, the first active entry would be
    // returned.
    static AddItemEntryView& EntryFor(const DebugCommandsView& window, std::string_view item) {
        const std::string name = Localization::Instance().Text("Items Table", Definition(item).LocName());
        for (const Ref<AddItemEntryView>& entry : window.addItemEntryViews)
            if (entry->GetNode().IsActiveInTree() && entry->nameText->Text() == name) return *entry;
        // Nothing can be returned from here, so this relies on Fail not coming back.
        Fail("the items page shows no such entry");
    }

    static Vec3 Feet() { return Models().playerGO->Get<CharacterLocomotion>()->GetNode().Position(); }
};

TEST_F(DebugCommandsTest, TheButtonIsOnTheHudOfADebugBuildAlone) {
    EXPECT_EQ(Views().IsShow(ViewConfigID::DebugCommandsButton), isDebugBuild);
}

TEST_F(DebugCommandsTest, TheCommandsPageChangesTheGameByTaps) {
    DebugCommandsView& window = Open();
    EXPECT_TRUE(window.commandsTab->IsActiveInTree());
    EXPECT_FALSE(window.itmesTab->IsActiveInTree());

    const PlayerDamageable& damageable = *Models().playerGO->FindBelow<PlayerDamageable>();
    EXPECT_FALSE(window.immunityToggle->IsOn());
    // The first tap switches immunity on and the second off again, so both directions reach the
    // player and the rest of the test runs without it.
    Tap(*window.immunityToggle);
    EXPECT_TRUE(damageable.Immunity());
    Tap(*window.immunityToggle);
    EXPECT_FALSE(damageable.Immunity());

    const int coins = Models().coinsModel->Coins();
    const int experience = Models().levelingModel->PlayerExperience();
    // These buttons are found by their words. The check for text comes first because one button
    // has none, and a button that is not found shows up as a sum that did not grow.
    for (const Ref<ButtonView>& button : window.GetNode().FindAllBelow<ButtonView>())
        if (button->text && (button->Text() == "+100 coins" || button->Text() == "+100 Exp")) Tap(*button);
    EXPECT_EQ(Models().coinsModel->Coins(), coins + 100);
    EXPECT_EQ(Models().levelingModel->PlayerExperience(), experience + 100);

    // The second jump starts from where the first one ended, so neither button can pass by the
    // player already standing at its place.
    for (const auto& [button, feet] : {std::pair{window.teleporShip, Vec3{832.86f, 13.29f, 309.72f}},
                                       std::pair{window.teleporTemple, Vec3{426.42f, 19.3f, 777.7f}}}) {
        Tap(*button);
        // It may settle onto the ground in the frames of the tap.
        EXPECT_LT(glm::distance(OnMap(Feet()), OnMap(feet)), 0.05f);
        EXPECT_NEAR(Feet().y, feet.y, 1);
    }

    // The one button with no words.
    for (const Ref<ButtonView>& button : window.GetNode().FindAllBelow<ButtonView>())
        if (!button->text) Tap(*button);
    RunFrames();
    EXPECT_FALSE(Views().IsShow(ViewConfigID::DebugCommands));
}

TEST_F(DebugCommandsTest, TheDayTimeSliderSetsTheClockAndThenFollowsIt) {
    DebugCommandsView& window = Open();
    DayNightCycleModel& clock = *Models().dayNightCycleModel;
    EXPECT_FLOAT_EQ(window.dayTimeSlider->Value(), clock.Time());

    const float before = clock.Time();
    Finger finger;
    // The finger first settles the slider with a tiny move and then drags it well to the left, and
    // the clock has to follow while the finger is still down.
    finger.Press(*window.dayTimeSlider).MoveBy({1, 0}).MoveBy({-200, 0});
    const float chosen = window.dayTimeSlider->Value();
    EXPECT_NEAR(clock.Time(), chosen, 1e-4f);
    EXPECT_LT(chosen, before - 0.05f);
    finger.Lift();

    // With the finger lifted the clock runs on from the chosen time and the slider goes along.
    // This also shows that the open window does not stop the game's time.
    RunSeconds(20);
    EXPECT_GT(clock.Time(), chosen);
    EXPECT_FLOAT_EQ(window.dayTimeSlider->Value(), clock.Time());
}

TEST_F(DebugCommandsTest, EachItemEntryAddsItsOwnItemOnceHoweverOftenThePageIsOpened) {
    DebugCommandsView& window = Open();
    // Goes to the items page and back twice before the visit that is examined. A page that added
    // entries on each visit would show three times as many as there are definitions.
    for (int opening = 0; opening < 2; ++opening) {
        Tap(*window.itemsButton);
        Tap(*window.commandsButton);
    }
    Tap(*window.itemsButton);
    RunFrames();
    EXPECT_FALSE(window.commandsTab->IsActiveInTree());
    const auto shown = std::ranges::count_if(
        window.addItemEntryViews, [](const Ref<AddItemEntryView>& entry) { return entry->GetNode().IsActiveInTree(); });
    EXPECT_EQ(shown, std::ssize(ItemRegister::Instance().Definitions()));

    // The first rows, which are in view.
    const ItemCollection& bag = PlayerInventory().MainItemCollection();
    const auto& definitions = ItemRegister::Instance().Definitions();
    // Row 0 is tried with the button for one and row 1 with the button for ten, so each button is
    // checked on an item of its own.
    for (const auto& [row, amount] : {std::pair{0, 1}, std::pair{1, 10}}) {
        const ItemDefinition& item = definitions[row];
        AddItemEntryView& entry = EntryFor(window, item.name);
        const int before = bag.GetItemAmount(item);
        Tap(amount == 1 ? *entry.Add1Button : *entry.Add10Button);
        EXPECT_EQ(bag.GetItemAmount(item), before + amount) << item.name;
    }
}

} // namespace
} // namespace Tolvan
