/*
 * Pairs view IDs with templates that know how to build those views. Each builder, declared in one
 * of the headers included here, takes a root element and fills it; From wraps the builder in a
 * template, and ViewTemplates hands back all the pairs together. Nothing is built while the table
 * is made: a builder runs when its template is called with a node, and it then works under an
 * element newly added to that node. No state is kept here between calls.
 */
#include "content/screens/view_templates.h"

#include "content/adverts/adverts.h"
#include "content/building/building.h"
#include "content/guidance/guidance.h"
#include "content/inventory/bag.h"
#include "content/inventory/craft.h"
#include "content/inventory/loot_window.h"
#include "content/inventory/machine_window.h"
#include "content/inventory/monitor.h"
#include "content/player/cursors.h"
#include "content/player/progress.h"
#include "content/player/talents.h"
#include "content/player/tool_hints.h"
#include "content/quests/quest_screens.h"
#include "content/screens/hud_screens.h"
#include "content/screens/message_screens.h"
#include "content/shell/debug.h"
#include "content/shell/menu.h"
#include "content/shell/settings.h"
#include "content/sky/sleep.h"
#include "content/store/offers.h"
#include "content/store/store_screens.h"
#include "content/tutorial/lessons.h"
#include "content/tutorial/tutorial_screens.h"

namespace Tolvan {
namespace {

// Each begins as an element that fills its layer or container.
Template From(void (*build)(Element& root)) {
    // The lambda holds its own copy of the function pointer, so the template stays good after From
    // has returned. Each call adds a fresh element to the node it is given, so calling one
    // template twice gives two separate roots.
    return [build](Node& node) { build(node.Add<Element>()); };
}

} // namespace

// To add a view, give it an ID, write a builder that takes an Element& and returns void, include
// its header above and add a row here. The builders share one signature, so the compiler also
// accepts a row that joins an ID to another view's builder. What keeps the rows right is the
// naming: Hotbar goes with BuildHotbarView, and so on down the table.
ViewsProvider ViewTemplates() {
    // Each ID has a single row, and a row holds no more than a wrapped function pointer.
    return {
        {ViewID::ControllButtons, From(BuildControllButtonsView)},
        {ViewID::PlayerInventory, From(BuildPlayerInventoryView)},
        {ViewID::InventoryButton, From(BuildInventoryButtonView)},
        {ViewID::Hotbar, From(BuildHotbarView)},
        {ViewID::InventoryMonitor, From(BuildInventoryMonitorView)},
        {ViewID::QuantityPickerPopup, From(BuildQuantityPickerPopupView)},
        {ViewID::PlaceBuilding, From(BuildPlaceBuildingView)},
        {ViewID::BuildingHealth, From(BuildBuildingHealthView)},
        {ViewID::PlayerIndicators, From(BuildPlayerIndicatorsView)},
        {ViewID::Experience, From(BuildExperienceView)},
        {ViewID::EnemyHealth, From(BuildEnemyHealthView)},
        {ViewID::Message, From(BuildMessageView)},
        {ViewID::Craft, From(BuildCraftView)},
        {ViewID::CraftButton, From(BuildCraftButtonView)},
        {ViewID::LootInventory, From(BuildLootInventoryView)},
        {ViewID::CraftMachine, From(BuildCraftMachineView)},
        {ViewID::RecipesPopup, From(BuildRecipesPopupView)},
        {ViewID::PlayerAttributes, From(BuildPlayerAttributesView)},
        {ViewID::QuestionPopup, From(BuildQuestionPopupView)},
        {ViewID::Death, From(BuildDeathView)},
        {ViewID::MainMenu, From(BuildMainMenuView)},
        {ViewID::TalentsButton, From(BuildTalentsButtonView)},
        {ViewID::Coins, From(BuildCoinsView)},
        {ViewID::Settings, From(BuildSettingsView)},
        {ViewID::SettingsButton, From(BuildSettingsButtonView)},
        {ViewID::StoreButton, From(BuildStoreButtonView)},
        {ViewID::Store, From(BuildStoreView)},
        {ViewID::PurchaseResultPopup, From(BuildPurchaseResultPopupView)},
        {ViewID::PlayerDamaged, From(BuildPlayerDamagedView)},
        {ViewID::RateMePopup, From(BuildRateMePopupView)},
        {ViewID::FreeCoinsButton, From(BuildFreeCoinsButtonView)},
        {ViewID::SceneLoading, From(BuildSceneLoadingView)},
        {ViewID::DefaultCursor, From(BuildDefaultCursorView)},
        {ViewID::InteractCursor, From(BuildInteractCursorView)},
        {ViewID::DungeonEntranceCursor, From(BuildDungeonEntranceCursorView)},
        {ViewID::ActivateByItemsCursor, From(BuildActivateByItemsCursorView)},
        {ViewID::ToolHint, From(BuildToolHintView)},
        {ViewID::Sleep, From(BuildSleepView)},
        {ViewID::Pointers, From(BuildPointersView)},
        {ViewID::Map, From(BuildMapView)},
        {ViewID::MapButton, From(BuildMapButtonView)},
        {ViewID::Quests, From(BuildQuestsView)},
        {ViewID::QuestsButton, From(BuildQuestsButtonView)},
        {ViewID::QuestsMessages, From(BuildQuestsMessagesView)},
        {ViewID::TutorialMessages, From(BuildTutorialMessagesView)},
        {ViewID::ControllsTutorial, From(BuildControllsTutorialView)},
        {ViewID::BowTutorial, From(BuildBowTutorialView)},
        {ViewID::DebugCommandsButton, From(BuildDebugCommandsButtonView)},
        {ViewID::DebugCommands, From(BuildDebugCommandsView)},
        {ViewID::OfferPopup, From(BuildOfferPopupView)},
    };
}

} // namespace Tolvan
