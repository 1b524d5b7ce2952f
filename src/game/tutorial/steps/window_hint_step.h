// The shape of the steps that lead the player through the main menu's windows to make an item and then use it: a top-up
// of what the item's hand recipe needs, listeners on the bag and on the inventory, craft and main menu windows, and the
// hints of both halves, to craft (the craft tab, the recipe, the craft button) and to find the item (the inventory tab,
// the category, the item's slot, its panel's first action). Each step puts these rows in its own chain.
#pragma once

#include "game/tutorial/steps/hint_chain_step.h"

#include <array>
#include <optional>
#include <string>

namespace Tolvan {

class CraftView;
class Element;
class Inventory;
class InventoryButtonView;
class ItemActionPanel;
class ItemCollection;
class MainMenuView;
class PlayerInventoryView;
struct RecipeData;

// What a step of this shape says of its own item.
struct ItemLesson {
    std::string itemName;
    // The inventory window's main category and the item's own.
    std::array<int, 2> categoryTabs{0, 0};
    // Where the item is made: none for an item that is only found.
    bool crafted = true;
    const char* selectItemKey = "";
    const char* missingSlot = "";
    const char* mainActionKey = "";
    const char* missingMainAction = "";
    const char* craftKey = "";
    const char* selectRecipeKey = "";
    const char* missingRecipe = "";
    const char* missingRecipeButton = "";
};

class WindowHintStep : public HintChainStep {
public:
    void Start() override;
    void Stop() override;

protected:
    explicit WindowHintStep(ItemLesson itemLesson) : lesson(std::move(itemLesson)) {}

    // Beside the common ones, before the inventory window's own.
    virtual void AddStepListeners() {}

    // Each stores what it finds, and none when closed.
    PlayerInventoryView* IsInventoryOpen();
    CraftView* IsCraftOpen();
    MainMenuView* IsMainMenuOpen();
    // The one shown, or the one found last.
    InventoryButtonView* InventoryButton();

    ItemCollection& MainCollection() const;
    bool HasInMainCollection(std::string_view name) const;
    bool IsCategoryTabOpen();
    // The item that the inventory window's panel is open for, if it is named so.
    bool PanelShows(std::string_view name);
    // The craft window's description shows an item, that one if a name is given.
    bool CraftShows(std::optional<std::string_view> name);
    // The panel of the open inventory window, among its live children.
    ItemActionPanel* ActivePanel();

    // From finding the item in the grid to opening the inventory; the first two are the step's own.
    std::vector<HintRow> InventoryRows(std::function<void()> inGrid, std::function<void()> openInventory);
    std::vector<HintRow> CraftRows();

    void ShowPanelAction(std::string_view key, std::string_view missingButton);
    void ShowSelectItem();
    void ShowSelectInventoryMainCategoryTab();
    void ShowInventoryTabButtonPointer();
    void ShowInventoryButtonPointer();
    void ShowCraftItem();
    void ShowSelectRecipe();
    void ShowCraftTabButtonPointer();
    // The first slot of the inventory grid that holds some of the item, or none, with an error line.
    Element* GridSlotWith(std::string_view name, std::string_view missing);

    const ItemLesson lesson;
    Ref<Inventory> playerInventory;
    Ref<PlayerInventoryView> playerInventoryView;
    Ref<CraftView> craftView;
    Ref<MainMenuView> mainMenuView;
    Ref<InventoryButtonView> inventoryButtonView;
    Ref<ItemActionPanel> inventoryActionPanel;

private:
    void AddNeededResources() const;
    void SubscribeInventoryEvents();
    void UnsubscribeInventoryEvents() { windowListeners.Clear(); }
    void OnInventoryEndShow();
    void OnInventoryEndHide();
    void OnCraftEndShow();
    void OnCraftEndHide();
    const RecipeData* HandRecipe() const;

    // The inventory window's panel and tabs, and the craft window's description.
    Subscriptions windowListeners;
    Subscriptions craftListener;
};

// The player's inventory; there is always one while the game runs.
Inventory& PlayerInventoryComponent();

} // namespace Tolvan
