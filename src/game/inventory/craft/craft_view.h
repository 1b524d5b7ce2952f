// The craft window, the main menu's craft tab: the hand recipes in a list, the selected one's ingredients and what it
// makes, and the buttons that craft it, unlock it with craft points and buy every spent point back for coins.
#pragma once

#include "engine/core/routine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "game/framework/views/held_view.h"
#include "game/framework/views/view_controller.h"
#include "game/inventory/views/item_description.h"
#include "game/shell/widgets/button_view.h"
#include "kits/inventory/recipes.h"
#include "kits/tween/tween.h"

#include <optional>

namespace Tolvan {

// One recipe in the list.
class RecipeButtonView final : public Component, public Cloneable {
public:
    Ref<Image> icon;
    Ref<Label> itemName;
    Ref<Node> selectionGO;
    Ref<Node> lockGO;
    Ref<OpacityGroup> canvasGroup;
    float openAlpha = 1;
    // While the player's level is below the recipe's.
    float lockedByLevel = 0.5f;

    std::uint32_t RecipeID() const { return recipeID; }
    void SetRecipeID(std::uint32_t value) { recipeID = value; }

    void Click() const { OnClick.Raise(recipeID); }

    void SetIcon(Sprite sprite) const { icon->sprite = std::move(sprite); }
    void SetName(std::string_view text) const { itemName->SetText(text); }
    void SetIsSelected(bool selected) const { selectionGO->SetActive(selected); }
    void SetIsLocked(bool locked) const { lockGO->SetActive(locked); }
    void SetIsLockedByLevel(bool locked) const { canvasGroup->SetAlpha(locked ? lockedByLevel : openAlpha); }

    Event<std::uint32_t> OnClick;

private:
    std::uint32_t recipeID = 0;
};

// How many of an ingredient the player holds against how many the recipe needs.
class IngredientAmountView final : public ItemViewModule, public Cloneable {
public:
    Ref<Label> amountText;
    Color enoughColor = Colors::white;
    Color shortColor = Colors::white;

    void SetValue(const ItemInfo& itemInfo) override;
    void Clear() override;
    void SetInventory(Inventory* value) override { inventory = value; }

private:
    Ref<Inventory> inventory;
};

// The ingredient slots. A tapped one shows its item in a description panel of its own.
class CraftIngredientsView final : public Component, public Cloneable {
public:
    std::vector<Ref<ItemViewSlot>> itemViewInredients;
    // Opened over the window for a tapped ingredient; may be none.
    Ref<Node> itemDescriptionPanel;
    Ref<ItemDescription> itemDescription;

    // Once: numbers the slots, hears their taps, and lets them count what the inventory holds.
    void Initialize(Inventory& inventory);
    // Nothing for no recipe.
    void UpdateIngredients(const CraftingRecipe* recipe);
    void UpdateIngredients(std::span<const ItemAmount> itemDefinitionAmounts);
    void OnIngredientSlotClicked(int index);
    void CloseDescription() const;

private:
    bool initialized = false;
};

class CraftView final : public ViewBase {
public:
    // The first is also the pattern of further buttons, which are made under the holder.
    std::vector<Ref<RecipeButtonView>> recipeButtons;
    Ref<Node> recipesHolder;
    Ref<CraftIngredientsView> craftIngredientsView;
    Ref<LocalizedItemDescription> itemDescription;
    Ref<ButtonView> craftButton;
    Ref<ButtonView> unlockButton;
    Ref<ButtonView> resetButton;
    Ref<Node> lockedDescriptionGO;
    Ref<Label> lockedDescriptionText;
    Ref<Label> craftPointsText;
    Ref<Label> unlockCraftPointsText;
    Ref<Label> resetPriceText;
    Ref<Node> craftAnimationGO;
    Ref<Image> craftAnimationFillImage;
    Ref<ScrollBar> recipesScrollbar;

    const std::vector<Ref<RecipeButtonView>>& RecipeButtons() const { return recipeButtons; }
    ButtonView& CraftButton() const { return *craftButton; }
    LocalizedItemDescription& ItemDescription() const { return *itemDescription; }

    void Close() const { OnClose.Raise(); }

    Event<> OnClose;
};

class CraftViewController final : public ViewControllerBase<CraftView> {
public:
    std::uint32_t SelectedRecipeID() const { return selectedRecipeID; }

private:
    void Show() override;
    void Hide() override;

    void UpdateView();
    void SetupRecepies();
    void SetupCraftButton() const;
    void UpdateRecipe() const;
    void UpdateCraftPoints() const;
    void UpdateResetButton() const;

    void OnRecipeClick(std::uint32_t recipeID);
    void OnCraftClick();
    void OnUnlockClick() const;
    void ResetRecipesClick();
    static void ResetRecipesYes();
    void PlayCraftAnimation();
    // Once the list has been laid out.
    Routine RevealSelectedRecipe();

    RecipeButtonView& AddRecipeButton();
    const CraftingRecipe* SelectedRecipe() const;

    std::uint32_t selectedRecipeID = 0;
    CraftingProcessor craftingProcessor;
    Ref<Inventory> playerInventory;
    HeldView questionPopupView;
    TweenHandle craftAnimation;
};

} // namespace Tolvan
