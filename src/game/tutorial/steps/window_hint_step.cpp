/*
 * Joins the game's events to the hint chain and supplies the rows and hint methods that a step
 * combines. Start tops up the ingredients, asks for a first hint and subscribes; from then on
 * changes in the bag and the windows lead to UpdateMessages, which runs the chosen row's action a
 * frame later. Because of that frame, the Show methods look up their window again and log an error
 * if it is gone. The Is...Open methods both answer and store the view they found, and GridSlotWith
 * depends on that stored view.
 */
#include "game/tutorial/steps/window_hint_step.h"

#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "game/framework/models_holder.h"
#include "game/inventory/craft/craft_model.h"
#include "game/inventory/craft/craft_view.h"
#include "game/inventory/window/inventory_button.h"
#include "game/inventory/window/player_inventory_view.h"
#include "game/shell/menu/main_menu.h"
#include "game/tutorial/steps/tutorial_hints.h"
#include "kits/inventory/item_register.h"

#include <algorithm>

namespace Tolvan {
namespace {

const ItemDefinition* Definition(std::string_view name) {
    return ItemRegister::Instance().Find(name);
}

// An empty slot or panel has an info without an item, so it is tested before its definition is
// read.
bool IsNamed(const ItemInfo& info, std::string_view name) {
    return info && info.Definition()->name == name;
}

// Gives null both for a tab that is not in the map and for one whose entry is empty.
Element* TabButton(const MainMenuView& menu, MainMenuTabs tab) {
    const auto found = menu.tabButtons.find(tab);
    return found != menu.tabButtons.end() && found->second ? &ElementOf(*found->second) : nullptr;
}

} // namespace

Inventory& PlayerInventoryComponent() {
    return *Models().playerGO->FindBelow<Inventory>();
}

// The order matters: playerInventory must be set before anything calls MainCollection, which reads
// it unchecked. The ingredients are given before the bag's listeners exist, so the top-up does not
// set off updates of its own.
void WindowHintStep::Start() {
    HintChainStep::Start();
    playerInventory = PlayerInventoryComponent();
    if (lesson.crafted) AddNeededResources();
    UpdateMessages();

    ItemCollection& main = MainCollection();
    listeners.Add(main.OnAdd, this, &WindowHintStep::UpdateMessages);
    listeners.Add(main.OnRemove, this, &WindowHintStep::UpdateMessages);
    ViewsSystem& views = Views();
    listeners.Add(views.OnEndShow().AddListener(ViewConfigID::MainMenu, this, &WindowHintStep::UpdateMessages));
    listeners.Add(views.OnEndHide().AddListener(ViewConfigID::MainMenu, this, &WindowHintStep::UpdateMessages));
    listeners.Add(
        views.OnEndShow().AddListener(ViewConfigID::PlayerInventory, this, &WindowHintStep::OnInventoryEndShow));
    listeners.Add(
        views.OnEndHide().AddListener(ViewConfigID::PlayerInventory, this, &WindowHintStep::OnInventoryEndHide));
    if (lesson.crafted) {
        listeners.Add(views.OnEndShow().AddListener(ViewConfigID::Craft, this, &WindowHintStep::OnCraftEndShow));
        listeners.Add(views.OnEndHide().AddListener(ViewConfigID::Craft, this, &WindowHintStep::OnCraftEndHide));
    }
    AddStepListeners();
    // An inventory window that is already open sends no further end-of-show event, so its panel
    // and tabs are subscribed to here.
    SubscribeInventoryEvents();
}

// The base class ends what is in listeners and the waiting action. The two window subscriptions
// are kept apart from those because they come and go with their windows while the step runs.
void WindowHintStep::Stop() {
    HintChainStep::Stop();
    UnsubscribeInventoryEvents();
    craftListener.Clear();
}

// The recipe is found by its own name, which has to equal the item's name. The first match wins,
// and entries without a recipe are passed over, so callers may read entry->recipe unchecked.
const RecipeData* WindowHintStep::HandRecipe() const {
    const auto& recipes = Models().craftModel->RecipeDatas();
    const auto found = std::ranges::find_if(
        recipes, [this](const RecipeData& entry) { return entry.recipe && entry.recipe->name == lesson.itemName; });
    return found != recipes.end() ? &*found : nullptr;
}

// Only what is missing is given, and nothing is taken away.
void WindowHintStep::AddNeededResources() const {
    const RecipeData* entry = HandRecipe();
    if (!entry) return;
    ItemCollection& main = MainCollection();
    for (const ItemAmount& ingredient : entry->recipe->ingredients) {
        // With 3 in the bag and 5 needed, 2 are added; with 5 or more, none. A step that is
        // started again after the player's death comes through here again and gets only what has
        // been used up since.
        const int have = main.GetItemAmount(*ingredient.definition);
        if (have < ingredient.amount) main.AddItem(Item(*ingredient.definition), ingredient.amount - have);
    }
}

void WindowHintStep::SubscribeInventoryEvents() {
    // Reached from Start and at each showing of the window; without the clearing, a second pass
    // would leave two subscriptions to the same events.
    windowListeners.Clear();
    PlayerInventoryView* window = IsInventoryOpen();
    if (!window) return;
    inventoryActionPanel = Ref<ItemActionPanel>();
    // The search is not limited to active children, so that a panel still closed when the window
    // opens is heard when it opens later. ActivePanel, which asks what is on screen now, does
    // limit it.
    if (auto* panel = window->GetNode().FindBelow<ItemActionPanel>(Search::All)) {
        inventoryActionPanel = *panel;
        windowListeners.Add(panel->OnOpen, this, &WindowHintStep::UpdateMessages);
        windowListeners.Add(panel->OnClose, this, &WindowHintStep::UpdateMessages);
    }
    windowListeners.Add(window->TabControl().OnTabChange, this, &WindowHintStep::UpdateMessages);
}

void WindowHintStep::OnInventoryEndShow() {
    SubscribeInventoryEvents();
    UpdateMessages();
}

void WindowHintStep::OnInventoryEndHide() {
    UnsubscribeInventoryEvents();
    UpdateMessages();
}

// Each recipe that the player picks shows its item in the description.
void WindowHintStep::OnCraftEndShow() {
    craftListener.Clear();
    if (CraftView* window = IsCraftOpen())
        craftListener.Add(window->ItemDescription().OnSetValueEvent, this, &WindowHintStep::UpdateMessages);
    UpdateMessages();
}

void WindowHintStep::OnCraftEndHide() {
    craftListener.Clear();
    UpdateMessages();
}

// A closed window also empties the stored reference, so no method goes on working with a window
// that has gone.
PlayerInventoryView* WindowHintStep::IsInventoryOpen() {
    auto* window = ShownViewOf<PlayerInventoryView>(ViewConfigID::PlayerInventory);
    playerInventoryView = window ? Ref<PlayerInventoryView>(*window) : Ref<PlayerInventoryView>();
    return window;
}

CraftView* WindowHintStep::IsCraftOpen() {
    auto* window = ShownViewOf<CraftView>(ViewConfigID::Craft);
    craftView = window ? Ref<CraftView>(*window) : Ref<CraftView>();
    return window;
}

MainMenuView* WindowHintStep::IsMainMenuOpen() {
    auto* menu = ShownViewOf<MainMenuView>(ViewConfigID::MainMenu);
    mainMenuView = menu ? Ref<MainMenuView>(*menu) : Ref<MainMenuView>();
    return menu;
}

InventoryButtonView* WindowHintStep::InventoryButton() {
    // Unlike the windows above, a button that is not shown now leaves the stored one in place.
    if (auto* button = ShownViewOf<InventoryButtonView>(ViewConfigID::InventoryButton)) inventoryButtonView = *button;
    return inventoryButtonView.Get();
}

ItemCollection& WindowHintStep::MainCollection() const {
    return playerInventory->MainItemCollection();
}

// May be asked before Start has set playerInventory, or for a name that the register does not
// know; both count as not having the item.
bool WindowHintStep::HasInMainCollection(std::string_view name) const {
    const ItemDefinition* definition = Definition(name);
    return definition && playerInventory && MainCollection().HasItem(*definition);
}

bool WindowHintStep::IsCategoryTabOpen() {
    const PlayerInventoryView* window = IsInventoryOpen();
    // With categoryTabs {0, 1}, a selected index of 0 or 1 counts as open and 2 does not; the
    // default {0, 0} accepts index 0 alone.
    return window &&
           std::ranges::find(lesson.categoryTabs, window->TabControl().SelectedIndex()) != lesson.categoryTabs.end();
}

ItemActionPanel* WindowHintStep::ActivePanel() {
    const PlayerInventoryView* window = IsInventoryOpen();
    return window ? window->GetNode().FindBelow<ItemActionPanel>(Search::Active) : nullptr;
}

bool WindowHintStep::PanelShows(std::string_view name) {
    const ItemActionPanel* panel = ActivePanel();
    return panel && panel->GetNode().IsActive() && IsNamed(panel->GetItemInfo(), name);
}

bool WindowHintStep::CraftShows(std::optional<std::string_view> name) {
    const CraftView* window = IsCraftOpen();
    if (!window) return false;
    const ItemInfo& shown = window->ItemDescription().CurrentItemInfo();
    // Without a name, any item in the description will do; an empty description gives false either
    // way.
    return name ? IsNamed(shown, *name) : static_cast<bool>(shown);
}

// Once the item is in the main collection, one of these rows holds whatever is open: the window on
// a right tab, the window on another tab, the menu without the window, or no menu. Rows placed
// after them are therefore reached only while the item is missing.
std::vector<WindowHintStep::HintRow> WindowHintStep::InventoryRows(std::function<void()> inGrid,
                                                                   std::function<void()> openInventory) {
    // Copied into each condition, since the rows are kept in the step long after this local is
    // gone.
    const auto has = [this] { return HasInMainCollection(lesson.itemName); };
    return {
        {[this, has] { return IsInventoryOpen() && has() && IsCategoryTabOpen(); }, std::move(inGrid)},
        {[this, has] { return has() && IsInventoryOpen() && !IsCategoryTabOpen(); },
         [this] { ShowSelectInventoryMainCategoryTab(); }},
        {[this, has] { return has() && IsMainMenuOpen() && !IsInventoryOpen(); },
         [this] { ShowInventoryTabButtonPointer(); }},
        {[this, has] { return has() && !IsMainMenuOpen(); }, std::move(openInventory)},
    };
}

// Between them the rows cover each state of the menu and the craft window, so a chain that ends
// with them finds a hint. With the craft window open on another item, the second row points at the
// recipe; picking it fires OnSetValueEvent and the first row then points at the craft button. The
// crafted item sets off the bag's OnAdd, and the inventory rows, if placed earlier, take over.
std::vector<WindowHintStep::HintRow> WindowHintStep::CraftRows() {
    return {
        {[this] { return CraftShows(lesson.itemName); }, [this] { ShowCraftItem(); }},
        {[this] { return IsCraftOpen() && !CraftShows(lesson.itemName); }, [this] { ShowSelectRecipe(); }},
        {[this] { return IsMainMenuOpen() && !IsCraftOpen(); }, [this] { ShowCraftTabButtonPointer(); }},
        {[this] { return !IsMainMenuOpen(); }, [this] { ShowInventoryButtonPointer(); }},
    };
}

void WindowHintStep::ShowPanelAction(std::string_view key, std::string_view missingButton) {
    if (!IsActive()) return;
    if (!IsInventoryOpen()) return Log::Error("Can't find PlayerInventoryView");
    ItemActionPanel* panel = ActivePanel();
    if (!panel) return Log::Error("Can't find ItemActionPanel");
    const std::vector<MyActionButton*> buttons = panel->ActiveButtons();
    if (buttons.empty()) return Log::Error("{}", missingButton);
    // The hand goes to the first of the active buttons, so the lesson's text has to fit whatever
    // action the panel lists first for the item.
    ShowWindowPointer(ElementOf(*buttons.front()), key);
}

// Reads playerInventoryView without a check, so a caller must first have had a window back from
// IsInventoryOpen.
Element* WindowHintStep::GridSlotWith(std::string_view name, std::string_view missing) {
    for (const Ref<ItemViewSlot>& slot : playerInventoryView->InventoryGrid().slots) {
        const ItemInfo& info = slot->itemView->GetItemInfo();
        if (info.amount > 0 && IsNamed(info, name)) return &slot->GetElement();
    }
    Log::Error("{}", missing);
    return nullptr;
}

// For steps whose grid action is to tap the item; such a step has to fill in selectItemKey and
// missingSlot in its lesson.
void WindowHintStep::ShowSelectItem() {
    if (!IsActive()) return;
    if (!IsInventoryOpen()) return Log::Error("Can't find PlayerInventoryView");
    if (Element* slot = GridSlotWith(lesson.itemName, lesson.missingSlot))
        ShowWindowPointer(*slot, lesson.selectItemKey);
}

void WindowHintStep::ShowSelectInventoryMainCategoryTab() {
    if (!IsActive()) return;
    const PlayerInventoryView* window = IsInventoryOpen();
    if (!window) return Log::Error("Can't find PlayerInventoryView");
    const auto& tabs = window->TabControl().tabs;
    if (tabs.empty() || !tabs.front()) return Log::Error("Can't find category tab");
    // The hint leads to the first tab, even though IsCategoryTabOpen accepts either of the
    // lesson's two.
    ShowWindowPointer(ElementOf(*tabs.front()), "Key_Tutorial_Select_Main_Category");
}

void WindowHintStep::ShowInventoryTabButtonPointer() {
    if (!IsActive()) return;
    const MainMenuView* menu = IsMainMenuOpen();
    // A closed menu and a menu without this tab both end in the one error line below.
    Element* tab = menu ? TabButton(*menu, MainMenuTabs::Inventory) : nullptr;
    if (!tab) return Log::Error("Can't find MainMenuView");
    ShowWindowPointer(*tab, "Key_Tutorial_Open_Inventory_Tab");
}

void WindowHintStep::ShowInventoryButtonPointer() {
    if (!IsActive()) return;
    InventoryButtonView* view = InventoryButton();
    // The view fills its layer; the button is inside it.
    const Button* button = view ? view->GetNode().FindBelow<Button>() : nullptr;
    if (!button) return Log::Error("Can't find InventoryButtonView");
    ShowButtonPointer(ElementOf(*button), "Key_Tutorial_Open_Inventory");
}

void WindowHintStep::ShowCraftItem() {
    if (!IsActive()) return;
    CraftView* window = IsCraftOpen();
    if (!window) return Log::Error("Can't find CraftView");
    ShowWindowPointer(ElementOf(window->CraftButton()), lesson.craftKey);
}

void WindowHintStep::ShowSelectRecipe() {
    if (!IsActive()) return;
    const CraftView* window = IsCraftOpen();
    if (!window) return Log::Error("Can't find CraftView");
    const RecipeData* entry = HandRecipe();
    if (!entry) return Log::Error("{}", lesson.missingRecipe);
    const auto& buttons = window->RecipeButtons();
    const auto button = std::ranges::find_if(buttons, [entry](const Ref<RecipeButtonView>& candidate) {
        // Recipe buttons that are inactive are skipped, so the hand does not point at something
        // the player cannot see.
        return candidate && candidate->GetNode().IsActive() && candidate->RecipeID() == entry->recipe->id;
    });
    if (button == buttons.end()) return Log::Error("{}", lesson.missingRecipeButton);
    ShowWindowPointer(ElementOf(**button), lesson.selectRecipeKey);
}

void WindowHintStep::ShowCraftTabButtonPointer() {
    if (!IsActive()) return;
    const MainMenuView* menu = IsMainMenuOpen();
    Element* tab = menu ? TabButton(*menu, MainMenuTabs::Craft) : nullptr;
    if (!tab) return Log::Error("Can't find MainMenuView");
    ShowWindowPointer(*tab, "Key_Tutorial_Open_Craft_Tab");
}

} // namespace Tolvan
