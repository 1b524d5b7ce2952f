// Every screen of the game opens in the real main scene, with the record that its view controller is given in play,
// and closes again, without a line of error; and every template is one that some configuration uses.
#include "content/scenes/scene_indices.h"
#include "game/framework/views/views_system.h"
#include "game/inventory/machines/craft_machine.h"
#include "game/inventory/machines/recipes_popup.h"
#include "game/inventory/window/quantity_picker.h"
#include "game/player/aim/interaction_object.h"
#include "game/player/cursors/craft_machine_cursor.h"
#include "game/quests/world/main_quest_cursor.h"
#include "game/shell/messages/question_popup.h"
#include "game/store/screens/purchase_result_popup.h"
#include "game/store/store_data_view_controller.h"
#include "game/tutorial/hints/tutorial_messages_view.h"
#include "game/world/building/building_health_view.h"
#include "game/world/sleep/sleep_cursor.h"
#include "game/world/sleep/sleep_view.h"
#include "play/complete/furnished_game.h"
#include "support/enum_members.h"

namespace Tolvan {
namespace {

using Config = ViewConfigID;

// What the cursors are shown over.
InteractionObjectID CursorKind(Config id) {
    // None also tells Show that the configuration is not a cursor. A new cursor needs a case here
    // and one in Show, where it would otherwise be given the switch's record.
    switch (id) {
    case Config::PickupCursor: return InteractionObjectID::Pickup;
    case Config::LootCursor: return InteractionObjectID::Loot;
    case Config::CraftMachineCursor: return InteractionObjectID::CraftMachine;
    case Config::SleepCursor: return InteractionObjectID::Sleep;
    case Config::ActivateByItemsCursor: return InteractionObjectID::ActivateByItems;
    case Config::MainQuestInteractableCursor: return InteractionObjectID::MainQuest;
    case Config::DungeonEntranceCursor: return InteractionObjectID::DungeonEntrance;
    case Config::PuzzleSwitchCursor: return InteractionObjectID::PuzzleSwitch;
    default: return InteractionObjectID::None;
    }
}

// One in play if there is one, else one that waits for its story step.
InteractionObject* FindInScene(InteractionObjectID kind) {
    // The whole tree is searched for active objects first, and only then again with inactive ones
    // included, so an inactive object that comes earlier in the tree does not win over an active
    // one.
    for (const Search search : {Search::Active, Search::All})
        for (const Ref<InteractionObject>& object : SceneTree::Instance().Top().FindAllBelow<InteractionObject>(search))
            if (object->InteractionObjectID() == kind) return object.Get();
    return nullptr;
}

// Show chooses the record for a configuration, ShowAndHide judges the result, and the test runs
// that pair over all configurations, in two scenes where needed.
class ViewsCompleteTest : public FurnishedGameTest {
protected:
    // Opened as the game opens it: a cursor over a thing of its kind, a window over what it is about. None when the
    // scene has nothing that this configuration could be shown for.
    IView* Show(Config id) const {
        ViewsSystem& views = Views();
        if (const InteractionObjectID kind = CursorKind(id); kind != InteractionObjectID::None) {
            InteractionObject* object = FindInScene(kind);
            // The only way to return null. It concerns cursors alone, so windows are never put off
            // to the second scene.
            if (!object) return nullptr;
            switch (id) {
            case Config::PickupCursor: return &views.Show(id, nullptr, PickupCursorDataViewController(object));
            case Config::LootCursor: return &views.Show(id, nullptr, LootCursorDataViewController(object));
            case Config::CraftMachineCursor:
                // This cursor is about the machine below the interaction object, not about the
                // object itself.
                return &views.Show(id, nullptr,
                                   CraftMachineCursorDataViewController(object->GetNode().FindBelow<CraftMachine>()));
            case Config::SleepCursor: return &views.Show(id, nullptr, SleepCursorDataViewController(object));
            case Config::ActivateByItemsCursor:
                return &views.Show(id, nullptr, ActivateByItemsCursorDataViewController(object));
            case Config::MainQuestInteractableCursor:
                return &views.Show(id, nullptr, MainQuestInteractableCursorDataViewController(object));
            case Config::DungeonEntranceCursor:
                return &views.Show(id, nullptr, DungeonEntranceCursorDataViewController(object));
            // Only PuzzleSwitchCursor gets here, as the other kinds that CursorKind knows have
            // their own case above.
            default: return &views.Show(id, nullptr, SwitchCursorDataViewController(object));
            }
        }
        // The building health, sleep and recipes windows read from the camp, so it must be
        // standing before they are shown.
        switch (id) {
        case Config::BuildingHealth:
            return &views.Show(
                id, nullptr,
                BuildingHealthDataViewController(*camp.foundation->GetNode().FindBelow<BuildingDamageble>()));
        case Config::Sleep:
            return &views.Show(id, nullptr, SleepDataViewController(*camp.bed->GetNode().FindBelow<BuildingBad>()));
        case Config::RecipesPopup:
            return &views.Show(
                id, nullptr,
                RecipesPopupDataViewController(camp.workbench->GetNode().FindBelow<CraftMachine>()->Recipes()));
        case Config::QuantityPickerPopup: return &views.Show(id, nullptr, QuantityPickerData{.maxAmount = 7});
        case Config::QuestionPopup:
            return &views.Show(id, nullptr,
                               QuestionPopupViewControllerData{
                                   .questionText = "Reset the talents?", .yesButtonText = "Yes", .noButtonText = "No"});
        case Config::TutorialMessages:
            return &views.Show(id, nullptr,
                               TutorialMessagesViewData{.message = "Tap here", .messagePosition = {960, 540}});
        case Config::Store: return &views.Show(id, nullptr, StoreDataViewController(std::string(coinsStoreTab)));
        case Config::PurchaseResultPopup:
            return &views.Show(id, nullptr,
                               PurchaseResultPopupDataViewController(
                                   PurchaseReward{.coins = 50, .items = {{&Definition("Rope"), 3}}}));
        // The remaining configurations open without a record.
        default: return &views.Show(id);
        }
    }

    // The faults of showing and hiding the configuration, by name; empty when it went as it should.
    Lines ShowAndHide(Config id) {
        const std::string name = EnumName(id);
        // Dereferenced unchecked; the test has asserted beforehand that each configuration has its
        // row.
        const ViewConfigData& row = *ViewsMapper::GetConfigData(id);
        IView* view = Show(id);
        // The view gets two frames before it is judged, and two more after hiding, so errors
        // raised while it runs are caught too.
        RunFrames(2);
        Lines faults;
        // The test recognises this sentence by its ending to decide what to try again in the mine,
        // so the wording must stay the same in both places.
        if (!view) return {name + ": nothing in the scene to show it for"};
        // The exact type is compared; a class derived from the one in the row counts as a fault.
        if (std::type_index(typeid(*view)) != row.View) faults.push_back(name + ": the view is of another type");
        if (!Views().IsShownAs(*view, id)) faults.push_back(name + ": not shown");
        // Errors are collected once here and once after hiding, so each line says in which of the
        // two phases it arose.
        for (const std::string& error : TakeErrors()) faults.push_back(fmt::format("{} shown: {}", name, error));
        Views().Hide(*view);
        RunFrames(2);
        if (Views().IsShownAs(*view, id)) faults.push_back(name + ": still shown");
        for (const std::string& error : TakeErrors()) faults.push_back(fmt::format("{} hidden: {}", name, error));
        return faults;
    }

    // Empty until the test puts the camp up.
    Camp camp;
};

TEST_F(ViewsCompleteTest, EveryConfigurationShowsAndHidesAndEveryTemplateIsUsed) {
    const std::vector<Config> ids = EnumMembers<Config>();
    const std::vector<ViewID> templates = EnumMembers<ViewID>();
    // The counts are fixed on purpose to match the enums: adding or removing a configuration or a
    // template means changing them here.
    EXPECT_EQ(ids.size(), 56U);
    EXPECT_EQ(templates.size(), 50U);

    Lines unused, unmade;
    for (const ViewID viewId : templates) {
        // A template the provider has nothing for would break the showing below, so this list
        // stops the test, whereas an unused template is only reported.
        if (!Views().viewsProvider[viewId]) unmade.push_back(EnumName(viewId));
        if (std::ranges::none_of(ViewsMapper::Datas().Datas(),
                                 [viewId](const auto& row) { return row.second.ViewID == viewId; }))
            unused.push_back(EnumName(viewId));
    }
    EXPECT_EQ(unused, Lines{}) << "templates that no configuration shows";
    ASSERT_EQ(unmade, Lines{}) << "templates that the views system cannot make";

    Lines rowless;
    for (const Config id : ids)
        if (!ViewsMapper::GetConfigData(id)) rowless.push_back(EnumName(id));
    // Must stop the test here, because ShowAndHide reads the row without a check.
    ASSERT_EQ(rowless, Lines{}) << "configurations without a row in the view table";

    camp = PutUpCamp();
    KeepCreaturesAway();
    Lines faults;
    std::vector<Config> elsewhere;
    for (const Config id : ids) {
        Lines found = ShowAndHide(id);
        // A lone fault with this ending means that the island lacks the thing, so the
        // configuration waits for the mine. Any other result is final: faults are kept, and an
        // empty list adds nothing.
        if (found.size() == 1 && found.front().ends_with("nothing in the scene to show it for"))
            elsewhere.push_back(id);
        else
            faults.insert(faults.end(), found.begin(), found.end());
    }
    // The puzzles' cursors are for the dungeons' things.
    GoTo(SceneIndex::Mine);
    // No third chance: if the mine has nothing to show a cursor for either, that sentence now
    // counts as a fault.
    for (const Config id : elsewhere) {
        const Lines found = ShowAndHide(id);
        faults.insert(faults.end(), found.begin(), found.end());
    }
    // Checked once after both scenes, so one failing screen does not hide the others.
    EXPECT_EQ(faults, Lines{});
}

} // namespace
} // namespace Tolvan
