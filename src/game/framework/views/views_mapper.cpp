/*
 * Builds the table that turns a ViewConfigID into what is needed to show a screen: its view class,
 * the view controller that fills it if it has one, its ViewID and its layer. Two functions list
 * the rows, and Datas merges them into one map on its first call and returns that same map from
 * then on. To add a screen, include its header, write a row under an id of its own, and keep to
 * the order of the ids.
 */
#include "game/framework/views/views_mapper.h"

#include "game/guidance/pointers_view.h"
#include "game/inventory/craft/craft_button.h"
#include "game/inventory/craft/craft_view.h"
#include "game/inventory/hotbar/hotbar_view.h"
#include "game/inventory/loot/loot_inventory_view.h"
#include "game/inventory/machines/craft_machine_view.h"
#include "game/inventory/machines/recipes_popup.h"
#include "game/inventory/monitor/inventory_monitor.h"
#include "game/inventory/window/inventory_button.h"
#include "game/inventory/window/player_inventory_view.h"
#include "game/inventory/window/quantity_picker.h"
#include "game/player/cursors/craft_machine_cursor.h"
#include "game/player/cursors/cursor_view_controllers.h"
#include "game/player/death/death_view.h"
#include "game/player/hints/tool_hints.h"
#include "game/player/hud/player_damaged_view.h"
#include "game/player/hud/player_indicators_view.h"
#include "game/player/leveling/experience_view.h"
#include "game/player/talents/player_attributes_view.h"
#include "game/player/talents/talents_button.h"
#include "game/quests/panel/quests_messages.h"
#include "game/quests/screens/quests_button.h"
#include "game/quests/screens/quests_view.h"
#include "game/quests/world/main_quest_cursor.h"
#include "game/shell/controls/controll_buttons_view.h"
#include "game/shell/debug/debug_commands.h"
#include "game/shell/map/map_view.h"
#include "game/shell/menu/main_menu.h"
#include "game/shell/messages/message_feed.h"
#include "game/shell/messages/question_popup.h"
#include "game/shell/settings/settings_view.h"
#include "game/store/offers/offer_popup.h"
#include "game/store/rate/rate_game.h"
#include "game/store/screens/coins_view.h"
#include "game/store/screens/purchase_result_popup.h"
#include "game/store/screens/store_buttons.h"
#include "game/store/screens/store_view.h"
#include "game/tutorial/bow/bow_tutorial.h"
#include "game/tutorial/controls/controlls_tutorial.h"
#include "game/tutorial/hints/tutorial_messages_view.h"
#include "game/world/building/building_health_view.h"
#include "game/world/building/place_building_view.h"
#include "game/world/enemies/enemy_health_view.h"
#include "game/world/scenes/scene_loading_view.h"
#include "game/world/sleep/sleep_cursor.h"
#include "game/world/sleep/sleep_view.h"

namespace Tolvan {

namespace {

using Id = ViewConfigID;
using Rows = std::vector<std::pair<ViewConfigID, ViewConfigData>>;
using enum LayerID;

// The one place in the framework that names the game's screens: a ViewRow for each, in the order of ViewConfigID, in
// two halves.
Rows FirstRows() {
    // The configuration id is the key, while the ViewID names the view, so several rows can share
    // one view. LootCursor, PickupCursor and CraftMachineCursor all show InteractCursor, each with
    // a different controller. Hotbar and HotbarWindow share both view and controller and differ
    // only in layer, Base against Window. EnemyHealth and DefaultCursor name no controller, so
    // whatever shows them has to fill the view itself if it needs filling.
    return {
        ViewRow<ControllButtonsView, ControllButtonsViewController>(Id::ControllButtons, ViewID::ControllButtons,
                                                                    ButtonsSafeArea),
        ViewRow<PlayerInventoryView, PlayerInventoryViewController>(Id::PlayerInventory, ViewID::PlayerInventory,
                                                                    Window),
        ViewRow<InventoryButtonView, InventoryButtonViewController>(Id::InventoryButton, ViewID::InventoryButton,
                                                                    ButtonsSafeArea),
        ViewRow<PlayerIndicatorsView, PlayerIndicatorsViewController>(Id::PlayerIndicators, ViewID::PlayerIndicators,
                                                                      ButtonsSafeArea),
        ViewRow<EnemyHealthView>(Id::EnemyHealth, ViewID::EnemyHealth, First),
        ViewRow<DefaultCursorView>(Id::DefaultCursor, ViewID::DefaultCursor, Base),
        ViewRow<ExperienceView, ExperienceViewController>(Id::Experience, ViewID::Experience, Base),
        ViewRow<MessageView, MessageViewController>(Id::Message, ViewID::Message, Base),
        ViewRow<InteractCursorView, LootCursorViewController>(Id::LootCursor, ViewID::InteractCursor, Base),
        ViewRow<InteractCursorView, PickupCursorViewController>(Id::PickupCursor, ViewID::InteractCursor, Base),
        ViewRow<CraftView, CraftViewController>(Id::Craft, ViewID::Craft, Window),
        ViewRow<CraftButtonView, CraftButtonViewController>(Id::CraftButton, ViewID::CraftButton, ButtonsSafeArea),
        ViewRow<LootInventoryView, LootInventoryViewController>(Id::LootInventory, ViewID::LootInventory, Window),
        ViewRow<HotbarView, HotbarViewController>(Id::Hotbar, ViewID::Hotbar, Base),
        ViewRow<HotbarView, HotbarViewController>(Id::HotbarWindow, ViewID::Hotbar, Window),
        ViewRow<InventoryMonitorView, InventoryMonitorViewController>(Id::InventoryMonitor, ViewID::InventoryMonitor,
                                                                      Popup),
        ViewRow<PlayerAttributesView, PlayerAttributesViewController>(Id::PlayerAttributes, ViewID::PlayerAttributes,
                                                                      Window),
        ViewRow<QuestionPopupView, QuestionPopupViewController>(Id::QuestionPopup, ViewID::QuestionPopup, Popup),
        ViewRow<InteractCursorView, CraftMachineCursorViewController>(Id::CraftMachineCursor, ViewID::InteractCursor,
                                                                      Base),
        ViewRow<CraftMachineView, CraftMachineViewController>(Id::CraftMachine, ViewID::CraftMachine, Window),
        ViewRow<RecipesPopupView, RecipesPopupViewController>(Id::RecipesPopup, ViewID::RecipesPopup, Popup),
        ViewRow<DeathView, DeathViewController>(Id::Death, ViewID::Death, Popup),
        ViewRow<QuantityPickerPopupView, QuantityPickerPopupViewController>(Id::QuantityPickerPopup,
                                                                            ViewID::QuantityPickerPopup, Popup),
        ViewRow<PlaceBuildingView, PlaceBuildingViewController>(Id::PlaceBuilding, ViewID::PlaceBuilding, Base),
        ViewRow<MainMenuView, MainMenuViewController>(Id::MainMenu, ViewID::MainMenu, Window),
        ViewRow<TalentsButtonView, TalentsButtonViewController>(Id::TalentsButton, ViewID::TalentsButton,
                                                                ButtonsSafeArea),
        ViewRow<CoinsView, CoinsViewController>(Id::Coins, ViewID::Coins, ButtonsSafeArea),
        ViewRow<BuildingHealthView, BuildingHealthViewController>(Id::BuildingHealth, ViewID::BuildingHealth, Base),
    };
}

// Continues the list from where FirstRows stops. The split has no meaning for a lookup, since both
// halves end in the same map; a row may move from one to the other without changing what is found,
// as long as its id appears in just one of them.
Rows LastRows() {
    // The view class and the controller in a row must belong together: a controller built on
    // ViewControllerBase casts the shown view to its own view type in Enable, and Require fails
    // when the cast does. SleepCursor, PuzzleSwitchCursor and MainQuestInteractableCursor reuse
    // InteractCursor, so their controllers must accept an InteractCursorView. Two layers occur
    // only in this half, with one row each: OverWindow for PlayerDamaged and OverPopup for
    // SceneLoading.
    return {
        ViewRow<QuestsView, QuestsViewController>(Id::Quests, ViewID::Quests, Window),
        ViewRow<QuestsButtonView, QuestsButtonViewController>(Id::QuestsButton, ViewID::QuestsButton, ButtonsSafeArea),
        ViewRow<SleepView, SleepViewController>(Id::Sleep, ViewID::Sleep, Popup),
        ViewRow<InteractCursorView, SleepCursorViewController>(Id::SleepCursor, ViewID::InteractCursor, Base),
        ViewRow<ActivateByItemsCursorView, ActivateByItemsCursorViewController>(Id::ActivateByItemsCursor,
                                                                                ViewID::ActivateByItemsCursor, Base),
        ViewRow<SettingsView, SettingsViewController>(Id::Settings, ViewID::Settings, Popup),
        ViewRow<SettingsButtonView, SettingsButtonViewController>(Id::SettingsButton, ViewID::SettingsButton,
                                                                  ButtonsSafeArea),
        ViewRow<StoreButtonView, StoreButtonViewController>(Id::StoreButton, ViewID::StoreButton, ButtonsSafeArea),
        ViewRow<StoreView, StoreViewController>(Id::Store, ViewID::Store, Popup),
        ViewRow<PurchaseResultPopupView, PurchaseResultPopupViewController>(Id::PurchaseResultPopup,
                                                                            ViewID::PurchaseResultPopup, Popup),
        ViewRow<ControllsTutorialView, ControllsTutorialViewController>(Id::ControllsTutorial,
                                                                        ViewID::ControllsTutorial, ButtonsSafeArea),
        ViewRow<BowTutorialView, BowTutorialViewController>(Id::BowTutorial, ViewID::BowTutorial, Base),
        ViewRow<PointersView, PointersViewController>(Id::Pointers, ViewID::Pointers, First),
        ViewRow<DebugCommandsButtonView, DebugCommandsButtonViewController>(
            Id::DebugCommandsButton, ViewID::DebugCommandsButton, ButtonsSafeArea),
        ViewRow<DebugCommandsView, DebugCommandsViewController>(Id::DebugCommands, ViewID::DebugCommands, Window),
        ViewRow<PlayerDamagedView, PlayerDamagedViewController>(Id::PlayerDamaged, ViewID::PlayerDamaged, OverWindow),
        ViewRow<DungeonEntranceCursorView, DungeonEntranceCursorViewController>(Id::DungeonEntranceCursor,
                                                                                ViewID::DungeonEntranceCursor, Base),
        ViewRow<RateMePopupView, RateMePopupViewController>(Id::RateMePopup, ViewID::RateMePopup, Popup),
        ViewRow<ToolHintView, ToolHintViewController>(Id::ToolHint, ViewID::ToolHint, Base),
        ViewRow<FreeCoinsButtonView, FreeCoinsButtonViewController>(Id::FreeCoinsButton, ViewID::FreeCoinsButton,
                                                                    ButtonsSafeArea),
        ViewRow<TutorialMessagesView, TutorialMessagesViewController>(Id::TutorialMessages, ViewID::TutorialMessages,
                                                                      Base),
        ViewRow<QuestsMessagesView, QuestsMessagesViewController>(Id::QuestsMessages, ViewID::QuestsMessages, Base),
        ViewRow<MapButtonView, MapButtonViewController>(Id::MapButton, ViewID::MapButton, ButtonsSafeArea),
        ViewRow<MapView, MapViewController>(Id::Map, ViewID::Map, Window),
        ViewRow<OfferPopupView, OfferPopupViewController>(Id::OfferPopup, ViewID::OfferPopup, Popup),
        ViewRow<SceneLoadingView, SceneLoadingViewController>(Id::SceneLoading, ViewID::SceneLoading, OverPopup),
        ViewRow<InteractCursorView, SwitchCursorViewController>(Id::PuzzleSwitchCursor, ViewID::InteractCursor, Base),
        ViewRow<InteractCursorView, MainQuestInteractableCursorViewController>(Id::MainQuestInteractableCursor,
                                                                               ViewID::InteractCursor, Base),
    };
}

} // namespace

// Hands out a reference to one shared, constant table, so callers need not copy it. An id without
// a row is not noticed here, because nothing compares the rows with the enumeration; it comes to
// light only when that id is looked up.
const ViewsTable& ViewsMapper::Datas() {
    // A local static is built when control first reaches it, not at program start, and the
    // language guarantees that this happens once even if several threads arrive together. The
    // lambda lets the map be filled step by step while the finished table stays const.
    static const ViewsTable rows = [] {
        // The map sorts by key, so the order in which the rows are written does not affect the
        // result.
        ViewsTable::ProviderDictionary all;
        // Inserting a range keeps the entry that is already there. If an id stood in both halves,
        // the row from FirstRows would win and the one from LastRows would be dropped without a
        // message. As the lists stand, 28 and 28 rows with distinct ids give 56 entries. They lead
        // to 50 different views, because six rows share InteractCursor and two share Hotbar.
        for (Rows half : {FirstRows(), LastRows()}) all.insert(half.begin(), half.end());
        // Moved, because the filled map is not needed again once the table has been made from it.
        return ViewsTable(std::move(all));
    }();
    // The table lives in static storage, so the reference outlasts the call, and so do pointers to
    // its entries.
    return rows;
}

} // namespace Tolvan
