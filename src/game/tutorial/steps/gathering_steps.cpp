/*
 * Drives four steps that show a hint and wait for the player. The bars step is a routine that
 * shows a message, waits for a tap or a timeout and then completes. The wood, stone and meat steps
 * put up a world hint, listen for additions to the main collection and complete when the count is
 * reached. Each Stop takes down the hints and ends the waiting.
 */
#include "game/tutorial/steps/gathering_steps.h"

#include "engine/core/input.h"
#include "engine/core/time.h"
#include "game/framework/models_holder.h"
#include "game/inventory/craft/craft_model.h"
#include "game/player/hud/player_indicators_view.h"
#include "game/tutorial/hints/tutorial_messages_model.h"
#include "game/tutorial/steps/tutorial_hints.h"
#include "game/tutorial/steps/window_hint_step.h"
#include "game/tutorial/tutorial_model.h"
#include "kits/inventory/inventory.h"
#include "kits/inventory/item_register.h"

#include <algorithm>

namespace Tolvan {
namespace {

// Beside the bars, which sit at the left of their layer.
constexpr Vec2 besideTheBars{510, 0};
constexpr double tapWaitSeconds = 15;

int MainAmountOf(std::string_view name) {
    const ItemDefinition* definition = ItemRegister::Instance().Find(name);
    return definition ? PlayerInventoryComponent().MainItemCollection().GetItemAmount(*definition) : 0;
}

// Of the first hand recipe of that name, if there is one.
int IngredientAmount(std::string_view recipeName, std::string_view ingredientName) {
    const auto& recipes = Models().craftModel->RecipeDatas();
    const auto entry = std::ranges::find_if(
        recipes, [recipeName](const RecipeData& data) { return data.recipe && data.recipe->name == recipeName; });
    if (entry == recipes.end()) return 0;
    int amount = 0;
    // Sums all matching entries, so an ingredient listed twice counts in full: 2 and 3 give 5.
    for (const ItemAmount& ingredient : entry->recipe->ingredients)
        if (ingredient.definition->name == ingredientName) amount += ingredient.amount;
    return amount;
}

} // namespace

void HealthFoodWaterTutorialStep::Start() {
    TutorialStepBase::Start();
    // The handle is kept so that Stop can end the routine in the middle of a wait.
    bars = Models().TutorialModel->StartRoutineFor(*this, ShowBars());
}

void HealthFoodWaterTutorialStep::Stop() {
    TutorialStepBase::Stop();
    Models().tutorialMessagesModel->HideMessage();
    bars.Stop();
}

Routine HealthFoodWaterTutorialStep::ShowBars() {
    const auto* view = ShownViewOf<PlayerIndicatorsView>(ViewConfigID::PlayerIndicators);
    // With no bars on screen there is nothing to point out, so the step completes at once and does
    // not hold the player up.
    if (!view || !view->indicatorsContainer) {
        CompleteStep();
        co_return;
    }
    Element& element = *view->indicatorsContainer;
    // Shifts the bubble along x only: a bar position of 100 gives 610, with y unchanged.
    const Vec2 position = TutorialMessagesModel::GetPositionInCanvas(element, LayerID::ButtonsSafeArea) + besideTheBars;
    co_await ShowOneMessage(TutorialText("Kye_Tutorial_Indicators"), position, element);
    co_await Seconds(1.0);
    CompleteStep();
}

// Stays at least a second, so that a tap meant for something else does not dismiss it unread.
Routine HealthFoodWaterTutorialStep::ShowOneMessage(std::string text, Vec2 position, Ref<Element> element) {
    Models().tutorialMessagesModel->ShowMessage(text, position, LayerID::ButtonsSafeArea, true, element.Get());
    co_await Seconds(1.0);
    // Counted from after the fixed second, so an untouched message goes away about 16 seconds
    // after it appeared, 1 plus 15.
    waitEndTime = static_cast<float>(Time::Now() + tapWaitSeconds);
    co_await Until([this] { return WaitForTap(); });
    Models().tutorialMessagesModel->HideMessage();
}

bool HealthFoodWaterTutorialStep::WaitForTap() const {
    const auto touches = Input::Instance().Touches();
    // Only a touch that is just beginning counts, so a finger held down since before does not
    // dismiss the message.
    const bool tapped =
        std::ranges::any_of(touches, [](const Touch& touch) { return touch.phase == TouchPhase::Began; });
    return tapped || Time::Now() >= waitEndTime;
}

void GatherTutorialStep::Start() {
    TutorialStepBase::Start();
    ShowWorldHint(targetType, lineKey);
    // Read from the recipes once per start, and before the listener is added, so that
    // CheckIsEnough never compares with the initial 0.
    needed = NeededAmount();
    playerInventory = PlayerInventoryComponent();
    listeners.Add(playerInventory->MainItemCollection().OnAdd, this, &GatherTutorialStep::CheckIsEnough);
}

void GatherTutorialStep::Stop() {
    TutorialStepBase::Stop();
    HideTutorialLineAndBubble();
    HideWorldTarget();
    listeners.Clear();
}

bool GatherTutorialStep::IsPlayerHasEnough() const {
    return MainAmountOf(itemName) >= needed;
}

void GatherTutorialStep::CheckIsEnough() {
    if (!IsPlayerHasEnough()) return;
    // The hints come down before CompleteStep, so that a hint put up as a result of completing is
    // not hidden here.
    Models().tutorialMessagesModel->HideMessage();
    HideWorldTarget();
    CompleteStep();
}

int CutTreeTutorialStep::GetNeededWoodAmount() {
    // If the pickaxe takes 3 wood and the fire 2, the goal is 5. A recipe that is not found adds
    // 0.
    return IngredientAmount("PickaxeStone", "Wood") + IngredientAmount("Fire", "Wood");
}

int MineStoneTutorialStep::GetNeededStoneAmount() {
    return IngredientAmount("Fire", "Stone");
}

void GetMeatTutorialStep::Start() {
    TutorialStepBase::Start();
    playerInventory = PlayerInventoryComponent();
    listeners.Add(playerInventory->MainItemCollection().OnAdd, this, &GetMeatTutorialStep::CheckComplete);
    ShowWorldHint(WorldTargetType::EasyAnimal, "Key_Tutorial_Get_Meat");
    // Comes last, because it may complete the step, and nothing after it should put up a hint or a
    // listener again.
    CheckComplete();
}

void GetMeatTutorialStep::Stop() {
    TutorialStepBase::Stop();
    HideTutorialLineAndBubble();
    HideWorldTarget();
    listeners.Clear();
}

// May be done inside Start, for a player who carries meat already.
void GetMeatTutorialStep::CheckComplete() {
    if (IsActive() && MainAmountOf(meatName) >= 1) CompleteStep();
}

} // namespace Tolvan
