/*
 * Everything the window shows is worked out afresh from the craft model, the player's level and
 * the inventory, so no derived state is kept here but the selected recipe's id. Show binds the
 * inventory, draws once, then subscribes UpdateView to the events of those three sources. The
 * click handlers mostly change a model and leave the redraw to those events; choosing a recipe,
 * which changes no model, redraws its own parts directly. Buying the points back goes from a price
 * check to a question and then to the purchase, whose callback resets them.
 */
#include "game/inventory/craft/craft_view.h"

#include "game/framework/general_sounds.h"
#include "game/framework/models_holder.h"
#include "game/inventory/craft/craft_model.h"
#include "game/player/leveling/leveling_model.h"
#include "game/shell/menu/main_menu.h"
#include "game/shell/messages/question_popup.h"
#include "game/store/purchases_model.h"
#include "game/store/store_data_view_controller.h"
#include "kits/localization/localization.h"
#include "kits/tween/ui_properties.h"

#include <fmt/format.h>

namespace Tolvan {
namespace {

CraftModel& Craft() {
    return *Models().craftModel;
}

int PlayerLevel() {
    return Models().levelingModel->PlayerLevel();
}

std::string UiString(std::string_view key) {
    return Localization::Instance().Text("UI Table", key);
}

// Falls back to the definition's own name when it carries no LocName key.
std::string ItemName(const ItemDefinition& definition) {
    const auto* key = definition.Find<std::string>("LocName");
    return key ? Localization::Instance().Text("Items Table", *key) : definition.name;
}

// Follows the unlocked recipes, so it changes with each unlock: with costs 2 and 3 spent at 1 coin
// a point it is 5. After a reset it is 0.
int ResetPrice() {
    return Craft().GetSpendedCraftPoints() * Craft().ResetOnePointPrice();
}

} // namespace

// Without an inventory the player counts as holding none, so a need of 3 reads "0/3". The held
// number is not capped: 5 held reads "5/3", in the enough colour.
void IngredientAmountView::SetValue(const ItemInfo& itemInfo) {
    const int held = inventory ? inventory->GetItemAmount(*itemInfo.Definition()) : 0;
    amountText->SetText(fmt::format("{}/{}", held, itemInfo.amount));
    amountText->SetColor(held >= itemInfo.amount ? enoughColor : shortColor);
}

void IngredientAmountView::Clear() {
    amountText->SetText("");
}

void CraftIngredientsView::Initialize(Inventory& inventory) {
    // The window calls this at each Show. The flag keeps a slot from hearing the same tap twice.
    if (std::exchange(initialized, true)) return;
    int index = 0;
    for (const Ref<ItemViewSlot>& slot : itemViewInredients) {
        slot->index = index++;
        slot->OnSubmit.Add(this, [this](const ItemViewSlot& tapped) { OnIngredientSlotClicked(tapped.index); });
        slot->itemView->SetInventory(&inventory);
    }
}

void CraftIngredientsView::UpdateIngredients(const CraftingRecipe* recipe) {
    if (recipe) UpdateIngredients(recipe->ingredients);
}

void CraftIngredientsView::UpdateIngredients(std::span<const ItemAmount> itemDefinitionAmounts) {
    // Walks the slots rather than the ingredients, so slots left over from a longer recipe are
    // switched off: with 4 slots and 2 ingredients, 0 and 1 show and 2 and 3 hide.
    for (std::size_t i = 0; i < itemViewInredients.size(); ++i) {
        ItemViewSlot& slot = *itemViewInredients[i];
        const bool shown = i < itemDefinitionAmounts.size();
        slot.GetNode().SetActive(shown);
        if (shown)
            slot.itemView->SetValue(
                {.item = Item(*itemDefinitionAmounts[i].definition), .amount = itemDefinitionAmounts[i].amount});
    }
}

void CraftIngredientsView::OnIngredientSlotClicked(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= itemViewInredients.size() || !itemDescription) return;
    const ItemInfo& shown = itemViewInredients[static_cast<std::size_t>(index)]->itemView->GetItemInfo();
    if (!shown) return;
    // The slot holds the amount the recipe needs; the description is of a single item.
    itemDescription->SetValue(shown.WithAmount(1));
    if (itemDescriptionPanel) itemDescriptionPanel->SetActive(true);
}

void CraftIngredientsView::CloseDescription() const {
    if (itemDescriptionPanel) itemDescriptionPanel->SetActive(false);
}

void CraftViewController::Show() {
    // Found at the first Show and kept. It has to be set before UpdateView, because
    // SetupCraftButton dereferences it.
    if (!playerInventory) playerInventory = Models().playerGO->FindBelow<Inventory>();

    CraftView& view = View();
    view.craftIngredientsView->Initialize(*playerInventory);
    view.itemDescription->Initialize();
    view.craftIngredientsView->CloseDescription();
    view.recipesScrollbar->SetValue(1);

    // Must come before the selection below: this gives the buttons their recipe ids, and the first
    // button's id is the default choice.
    UpdateView();

    // It lies inside the main menu, which closes with it.
    subscriptions.Add(view.OnClose, this, [] { Models().mainMenuViewModel->Hide(); });
    subscriptions.Add(view.craftButton->button->OnClick, this, &CraftViewController::OnCraftClick);
    subscriptions.Add(view.unlockButton->button->OnClick, this, &CraftViewController::OnUnlockClick);
    subscriptions.Add(view.resetButton->button->OnClick, this, &CraftViewController::ResetRecipesClick);
    // OnUnlockClick does not redraw anything itself; the window follows the model through this
    // event.
    subscriptions.Add(Craft().OnRecipeOpened, this, [this](std::uint32_t) { UpdateView(); });
    subscriptions.Add(Craft().OnCraftPointsReseted, this, &CraftViewController::UpdateView);
    subscriptions.Add(Models().levelingModel->OnLevelChanged, this, &CraftViewController::UpdateView);
    // Crafting relies on this too: OnCraftClick leaves the held amounts and the craft button to be
    // refreshed from here.
    subscriptions.Add(playerInventory->MainItemCollection().OnUpdate, this, &CraftViewController::UpdateView);
    for (const Ref<RecipeButtonView>& button : view.recipeButtons)
        subscriptions.Add(button->OnClick, this, &CraftViewController::OnRecipeClick);

    // Another screen may ask for a recipe through the main menu. With no such wish the first in
    // the list is selected, and there is nothing to scroll to.
    const std::optional<std::uint32_t> asked = Models().mainMenuViewModel->SelectCraftRecipeID();
    OnRecipeClick(asked ? *asked : view.recipeButtons.front()->RecipeID());
    if (asked) StartRoutine(RevealSelectedRecipe());
}

Routine CraftViewController::RevealSelectedRecipe() {
    co_await NextFrame();
    // Surplus buttons are only hidden and still carry the id of an earlier row, hence the test for
    // active ones. The selected id is read after the wait, so a click made meanwhile is respected.
    for (const Ref<RecipeButtonView>& button : View().recipeButtons)
        if (button->GetNode().IsActive() && button->RecipeID() == selectedRecipeID)
            View().recipesScrollbar->view->Reveal(ElementOf(*button));
}

// The question has a view of its own, so it is closed here or it would outlast the window.
void CraftViewController::Hide() {
    questionPopupView.Hide();
}

void CraftViewController::UpdateView() {
    SetupRecepies();
    SetupCraftButton();
    UpdateRecipe();
    UpdateCraftPoints();
    UpdateResetButton();
}

RecipeButtonView& CraftViewController::AddRecipeButton() {
    // The first button is the pattern, so the view must come with at least one, even if the recipe
    // list is short.
    auto& button = CloneOf(*View().recipeButtons.front());
    if (button.GetNode().Parent() != View().recipesHolder.Get())
        button.GetNode().SetParent(*View().recipesHolder, Keep::Local);
    subscriptions.Add(button.OnClick, this, &CraftViewController::OnRecipeClick);
    View().recipeButtons.emplace_back(button);
    return button;
}

void CraftViewController::SetupRecepies() {
    std::vector<Ref<RecipeButtonView>>& buttons = View().recipeButtons;
    std::size_t index = 0;
    for (const RecipeData& row : Craft().RecipeDatas()) {
        // The size is read anew for each row, since AddRecipeButton lengthens this same vector.
        // With 3 buttons and 5 recipes, rows 0 to 2 reuse what is there and rows 3 and 4 each add
        // one.
        RecipeButtonView& button = index == buttons.size() ? AddRecipeButton() : *buttons[index];
        ++index;
        button.GetNode().SetActive(true);
        button.SetRecipeID(row.recipe->id);
        const ItemDefinition& made = *row.recipe->MainOutput().definition;
        button.SetIcon(made.Icon());
        button.SetName(ItemName(made));
        // The two marks are independent. A free recipe of level 5 seen at level 3 is dimmed but
        // has no lock; a paid one at a level already reached has the lock but is not dimmed.
        button.SetIsLockedByLevel(PlayerLevel() < row.openLevel);
        button.SetIsLocked(!Craft().IsRecipeOpened(row.recipe->id));
        button.SetIsSelected(row.recipe->id == selectedRecipeID);
    }
    // Hidden, not destroyed, so that a later draw can use them again.
    for (; index < buttons.size(); ++index) buttons[index]->GetNode().SetActive(false);
}

// Redoes just what depends on the selection; the points and the reset price stay as they are.
void CraftViewController::OnRecipeClick(std::uint32_t recipeID) {
    selectedRecipeID = recipeID;
    for (const Ref<RecipeButtonView>& button : View().recipeButtons)
        button->SetIsSelected(button->RecipeID() == recipeID);
    SetupCraftButton();
    UpdateRecipe();
}

// Looked up by id at each use. Null when the register does not know the id, which the callers
// check for.
const CraftingRecipe* CraftViewController::SelectedRecipe() const {
    return RecipeRegister::Instance().FindById(selectedRecipeID);
}

// Shows one of three things: the craft button, the level that is still needed, or the unlock
// button. Each branch sets all three nodes, so nothing remains from the recipe selected before.
void CraftViewController::SetupCraftButton() const {
    const CraftView& view = View();
    const CraftingRecipe* recipe = SelectedRecipe();
    if (!recipe) {
        view.craftButton->GetNode().SetActive(false);
        view.unlockButton->GetNode().SetActive(false);
        view.lockedDescriptionGO->SetActive(false);
        return;
    }
    const int level = Craft().GetRecipeLevel(selectedRecipeID);
    const bool opened = Craft().IsRecipeOpened(selectedRecipeID);
    const int playerLevel = PlayerLevel();
    // Being open is not enough: a free recipe counts as open at level 1, yet with an open level of
    // 5 it must still fall through to the level text.
    if (opened && playerLevel >= level) {
        view.craftButton->GetNode().SetActive(true);
        // Missing ingredients disable the button but leave it visible.
        view.craftButton->SetInteractable(craftingProcessor.CanCraft(*recipe, *playerInventory));
        view.unlockButton->GetNode().SetActive(false);
        view.lockedDescriptionGO->SetActive(false);
        return;
    }
    view.craftButton->GetNode().SetActive(false);
    // Tested before the unlock button is offered, because CanOpenRecipe compares points only.
    // Moving this check below would let a recipe be unlocked ahead of its level.
    if (playerLevel < level) {
        view.unlockButton->GetNode().SetActive(false);
        view.lockedDescriptionGO->SetActive(true);
        view.lockedDescriptionText->SetText(fmt::format("{0} {1}", UiString("Key_Unlocks_At"), level));
        return;
    }
    const int cost = Craft().GetRecipeCost(selectedRecipeID);
    view.unlockButton->GetNode().SetActive(true);
    // At level 4 with 2 points a level there are 2 * (4 - 1) = 6 points. With 4 spent, 2 are left,
    // so a cost of 3 disables the button and a cost of 2 enables it.
    view.unlockButton->SetInteractable(Craft().GetNotSpendedCraftPoints(playerLevel) >= cost);
    view.lockedDescriptionGO->SetActive(false);
    view.unlockCraftPointsText->SetText(std::to_string(cost));
}

void CraftViewController::UpdateRecipe() const {
    const CraftingRecipe* recipe = SelectedRecipe();
    View().craftIngredientsView->UpdateIngredients(recipe);
    if (!recipe) return View().itemDescription->Clear();
    const ItemAmount& made = recipe->MainOutput();
    // The amount is what one craft yields, unlike the description of a tapped ingredient, which is
    // for one piece.
    View().itemDescription->SetValue({.item = Item(*made.definition), .amount = made.amount});
}

void CraftViewController::UpdateCraftPoints() const {
    View().craftPointsText->SetText(
        fmt::format("{} {}", UiString("Key_Craft_Points"), Craft().GetNotSpendedCraftPoints(PlayerLevel())));
}

void CraftViewController::UpdateResetButton() const {
    const int spent = Craft().GetSpendedCraftPoints();
    // With nothing spent the button is gone, so a reset for 0 coins is not offered.
    View().resetButton->GetNode().SetActive(spent > 0);
    if (spent > 0) View().resetPriceText->SetText(std::to_string(ResetPrice()));
}

void CraftViewController::OnCraftClick() {
    const CraftingRecipe* recipe = SelectedRecipe();
    // Asked again at the click instead of relying on how the button was last drawn.
    if (!recipe || !craftingProcessor.CanCraft(*recipe, *playerInventory)) return;
    craftingProcessor.Craft(*recipe, *playerInventory);
    // Raised after the craft has run, so listeners find the inventory as the craft left it.
    Craft().ItemCrafted(recipe->MainOutput());
    PlayCraftAnimation();
    Models().generalSoundsModel->PlaySound(Models().generalSoundsModel->sounds.craft);
}

void CraftViewController::PlayCraftAnimation() {
    const CraftView& view = View();
    view.craftAnimationGO->SetActive(true);
    // Back to empty first, so each craft fills the image from 0 to 1 over half a second, also when
    // the last fill was cut short.
    view.craftAnimationFillImage->SetFillAmount(0);
    // The window is open while the game is paused.
    craftAnimation = StartTween(*this)
                         .To(*view.craftAnimationFillImage, imageFill, 1, 0.5f, Ease::Linear)
                         .Call([done = view.craftAnimationGO] {
                             if (done) done->SetActive(false);
                         })
                         .InRealTime();
}

void CraftViewController::OnUnlockClick() const {
    // Points are checked here once more; the level is not, as the button is shown only when it has
    // been reached.
    if (Craft().CanOpenRecipe(selectedRecipeID, PlayerLevel())) Craft().AddOpenRecipe(selectedRecipeID);
}

void CraftViewController::ResetRecipesClick() {
    // Too few coins leads to the store's coin tab, and the question is not asked.
    if (!Models().purchasesModel->IsCanMakePurchaseForCoins(PurchaseId::ResetCraftPointsCoins, ResetPrice())) {
        Views().Show(ViewConfigID::Store, nullptr, StoreDataViewController(std::string(coinsStoreTab)));
        return;
    }
    QuestionPopupViewControllerData question;
    question.questionText = UiString("Key_Reset_Craft_Points");
    question.yesButtonText = UiString("Key_Yes");
    question.noButtonText = UiString("Key_No");
    // A static method, so the popup's callback holds no pointer to this controller.
    question.yesClickCallback = &CraftViewController::ResetRecipesYes;
    questionPopupView.Show(ViewConfigID::QuestionPopup, nullptr, std::move(question));
}

void CraftViewController::ResetRecipesYes() {
    // The price is taken again at the moment of the yes. It has to be worked out before the reset,
    // which brings the spent points, and so the price, to 0.
    Models().purchasesModel->MakePurchaseForCoins(PurchaseId::ResetCraftPointsCoins, ResetPrice(),
                                                  [](bool success, const std::optional<PurchaseReward>&) {
                                                      // A purchase that fails leaves the unlocked recipes
                                                      // as they were.
                                                      if (success) Craft().ResetSpendedCraftPoints();
                                                  });
}

} // namespace Tolvan
