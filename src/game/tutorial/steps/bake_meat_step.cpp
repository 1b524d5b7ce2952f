/*
 * Guides the player from walking to a placed fire to having baked meat in the bag. The constructor
 * pairs each test with the hint it allows, and listeners on the machine model, the world targets,
 * the bag and the open window call UpdateMessages as the state changes. Completion comes through
 * OnPlayerInventoryUpdate, once the bag holds a baked meat. The window tests and hints all rest on
 * IsCraftMachineViewFireOpen, which looks the window and its machine up afresh on each call.
 */
#include "game/tutorial/steps/bake_meat_step.h"

#include "engine/core/log.h"
#include "game/framework/models_holder.h"
#include "game/guidance/world_targets.h"
#include "game/inventory/machines/craft_machine_model.h"
#include "game/inventory/machines/craft_machine_view.h"
#include "game/tutorial/steps/tutorial_hints.h"
#include "game/tutorial/steps/window_hint_step.h"
#include "game/world/objects/world_objects.h"
#include "kits/inventory/item_register.h"
#include "kits/inventory/recipes.h"

#include <algorithm>

namespace Tolvan {
namespace {

// Meat goes into this one of the fire's ingredient slots.
constexpr std::size_t meatIngredientSlot = 2;

// The info is tested first, so that no definition is read from an empty one.
bool IsNamed(const ItemInfo& info, std::string_view name) {
    return info && info.Definition()->name == name;
}

// A name the register does not know counts as 0, so a test for 1 or more simply fails.
int AmountOf(const Inventory& inventory, std::string_view name) {
    const ItemDefinition* definition = ItemRegister::Instance().Find(name);
    return definition ? inventory.MainItemCollection().GetItemAmount(*definition) : 0;
}

} // namespace

BakeMeatTutorialStep::BakeMeatTutorialStep() {
    // The rows run from the last stage back to the first. Several tests can hold at once: with the
    // fire window open on the main tab, raw meat in the bag and a fire among the targets, both the
    // drag row and the walking row are true. The order therefore carries meaning, and a new row
    // belongs at its stage.
    rows = {
        {[this] { return IsCanShowTakeBakedMeat(); }, [this] { ShowTakeBakedMeat(); }},
        {[this] { return IsCanShowBoostMeat(); }, [this] { ShowBoostMeat(); }},
        {[this] { return IsNeedShowMoveMeat(); }, [this] { ShowMoveMeat(); }},
        {[this] { return IsCanShowDragMeat(); }, [this] { ShowDragMeat(); }},
        {[this] { return IsNeedShowSelectInventoryMainCategoryTab(); },
         [this] { ShowSelectInventoryMainCategoryTab(); }},
        {[] { return IsCanShowGoToFire(); }, [this] { ShowGoToFire(); }},
    };
}

void BakeMeatTutorialStep::Start() {
    HintChainStep::Start();
    playerInventory = PlayerInventoryComponent();
    // Needs playerInventory, set just above. It runs before the inventory listener is added below,
    // so these additions do not call OnPlayerInventoryUpdate while the step is still starting.
    AddNeededResources();
    UpdateMessages();
    Models().craftMachineModel->IsTutorialFireFreeSkip = true;

    listeners.Add(Models().craftMachineModel->OnCraftFinished, this, &BakeMeatTutorialStep::UpdateMessages);
    listeners.Add(Models().worldTargetsModel->OnTargetsDictionaryChanged, this, &BakeMeatTutorialStep::UpdateMessages);
    listeners.Add(playerInventory->MainItemCollection().OnUpdate, this, &BakeMeatTutorialStep::OnPlayerInventoryUpdate);
    listeners.Add(Views().OnEndShow().AddListener(ViewConfigID::CraftMachine, this,
                                                  &BakeMeatTutorialStep::OnShowCraftMachineView));
    listeners.Add(Views().OnEndHide().AddListener(ViewConfigID::CraftMachine, this,
                                                  &BakeMeatTutorialStep::OnHideCraftMachineView));
}

// The free skip lasts exactly as long as the step runs.
void BakeMeatTutorialStep::Stop() {
    HintChainStep::Stop();
    Models().craftMachineModel->IsTutorialFireFreeSkip = false;
    // Both groups are private to this class, so the base Stop cannot clear them. Left in place,
    // they would go on calling a step that has ended.
    machineListener.Clear();
    windowListeners.Clear();
    HideWorldTarget();
}

// From the machines' recipe, not the hand list: meat is never baked by hand.
void BakeMeatTutorialStep::AddNeededResources() const {
    const CraftingRecipe* recipe = RecipeRegister::Instance().Find(bakedMeatName);
    if (!recipe) return;
    ItemCollection& main = playerInventory->MainItemCollection();
    for (const ItemAmount& ingredient : recipe->ingredients) {
        const int have = main.GetItemAmount(*ingredient.definition);
        // Only the shortfall is added: with 3 needed and 1 in the bag, 2 are added, and with 3 or
        // more, none. Starting the step again therefore does not pile up ingredients.
        if (have < ingredient.amount) main.AddItem(Item(*ingredient.definition), ingredient.amount - have);
    }
}

// Looks at what the bag holds and not at where it came from, so baked meat that arrives by another
// way than this fire ends the step too.
void BakeMeatTutorialStep::OnPlayerInventoryUpdate() {
    if (AmountOf(*playerInventory, bakedMeatName) >= 1)
        CompleteStep();
    else
        UpdateMessages();
}

void BakeMeatTutorialStep::OnShowCraftMachineView() {
    // Cleared before adding, so that showing the window again replaces the listener and does not
    // double it. The machine is listened to whatever it stands in, while the window's listeners
    // below are added only for a fire.
    machineListener.Clear();
    if (CraftMachine* machine = WindowMachine())
        machineListener.Add(machine->OnCraftProcessStarted, this, &BakeMeatTutorialStep::UpdateMessages);
    windowListeners.Clear();
    if (CraftMachineView* window = IsCraftMachineViewFireOpen()) {
        windowListeners.Add(window->TabControl().OnTabChange, this, &BakeMeatTutorialStep::UpdateMessages);
        inventoryActionPanel = Ref<ItemActionPanel>();
        // Searched with Search::All, unlike in ActivePanel, because a panel that is still closed
        // must be found for its OnOpen to be heard. The reference was emptied just before, so it
        // does not keep an earlier window's panel when this one has none.
        if (auto* panel = window->GetNode().FindBelow<ItemActionPanel>(Search::All)) {
            inventoryActionPanel = *panel;
            windowListeners.Add(panel->OnOpen, this, &BakeMeatTutorialStep::UpdateMessages);
            windowListeners.Add(panel->OnClose, this, &BakeMeatTutorialStep::UpdateMessages);
        }
    }
    UpdateMessages();
}

void BakeMeatTutorialStep::OnHideCraftMachineView() {
    // The machine's listener is not touched here; it stays until the next show or Stop.
    windowListeners.Clear();
    UpdateMessages();
}

CraftMachine* BakeMeatTutorialStep::WindowMachine() {
    return Models().craftMachineViewModel->GetCraftMachine();
}

// Gives null unless the window is shown, has a machine, and that machine sits below a world object
// with the Fire ID. Each call also rewrites craftMachineViewFire, which is why the tests built on
// it are not const.
CraftMachineView* BakeMeatTutorialStep::IsCraftMachineViewFireOpen() {
    auto* window = ShownViewOf<CraftMachineView>(ViewConfigID::CraftMachine);
    const CraftMachine* machine = WindowMachine();
    const WorldObject* holder = machine ? machine->GetNode().FindAbove<WorldObject>() : nullptr;
    const bool isFire = window && holder && holder->GetWorldObjectID() == WorldObjectID::Fire;
    craftMachineViewFire = isFire ? Ref<CraftMachineView>(*window) : Ref<CraftMachineView>();
    return isFire ? window : nullptr;
}

bool BakeMeatTutorialStep::IsCanShowTakeBakedMeat() {
    // The machine can be used without a null test, because a fire window is returned only when
    // there is a machine. The order of the two operands matters for this.
    return IsCraftMachineViewFireOpen() && AmountOf(WindowMachine()->ResultInventory(), bakedMeatName) >= 1;
}

bool BakeMeatTutorialStep::IsCanShowBoostMeat() {
    if (!IsCraftMachineViewFireOpen()) return false;
    const CraftMachine& machine = *WindowMachine();
    const CraftMachineRecipe* current = machine.CurrentCraftRecipe();
    // A fire that is baking something else gets no boost hint: the process must be running, and on
    // the baked meat recipe.
    return machine.IsCraftProcess() && current && current->Recipe().name == bakedMeatName;
}

ItemActionPanel* BakeMeatTutorialStep::ActivePanel() {
    CraftMachineView* window = IsCraftMachineViewFireOpen();
    return window ? window->GetNode().FindBelow<ItemActionPanel>(Search::Active) : nullptr;
}

bool BakeMeatTutorialStep::IsNeedShowMoveMeat() {
    const ItemActionPanel* panel = ActivePanel();
    return panel && panel->GetNode().IsActive() && IsNamed(panel->GetItemInfo(), meatName);
}

bool BakeMeatTutorialStep::IsPlayerHasMeat() const {
    return AmountOf(*playerInventory, meatName) >= 1;
}

// True on tab 0, the main one, and on tab 3, the food one. Another tab and a missing fire window
// both give false, so a caller that negates the answer must check the window itself.
bool BakeMeatTutorialStep::IsInventoryMainOrWeaponCategoryTabOpen() {
    const CraftMachineView* window = IsCraftMachineViewFireOpen();
    if (!window) return false;
    const int tab = window->TabControl().SelectedIndex();
    return tab == inventoryMainCategoryTabIndex || tab == inventoryFoodCategoryTabIndex;
}

bool BakeMeatTutorialStep::IsCanShowDragMeat() {
    return IsCraftMachineViewFireOpen() && IsPlayerHasMeat() && IsInventoryMainOrWeaponCategoryTabOpen();
}

bool BakeMeatTutorialStep::IsNeedShowSelectInventoryMainCategoryTab() {
    // The counterpart of IsCanShowDragMeat: with raw meat in the bag and the fire window open,
    // exactly one of the two holds. Without the window check this would also be true with no
    // window open.
    return IsPlayerHasMeat() && IsCraftMachineViewFireOpen() && !IsInventoryMainOrWeaponCategoryTabOpen();
}

bool BakeMeatTutorialStep::IsCanShowGoToFire() {
    const auto& targets = Models().worldTargetsModel->TargetsDictionary();
    const auto fires = targets.find(WorldTargetType::Fire);
    // The fire type may be absent or have an empty list; both mean that there is no fire to walk
    // to.
    return fires != targets.end() && !fires->second.empty();
}

void BakeMeatTutorialStep::ShowTakeBakedMeat() {
    if (!IsActive()) return;
    CraftMachineView* window = IsCraftMachineViewFireOpen();
    if (!window) return Log::Error("Can't find CraftMachineView Fire");
    ShowWindowPointer(ElementOf(window->TakeResultButton()), "Key_Tutorial_Take_Meat");
}

void BakeMeatTutorialStep::ShowBoostMeat() {
    if (!IsActive()) return;
    CraftMachineView* window = IsCraftMachineViewFireOpen();
    if (!window) return Log::Error("Can't find CraftMachineView Fire");
    ShowWindowPointer(ElementOf(window->SkipAllButton()), "Key_Tutorial_Boost_Meat");
}

void BakeMeatTutorialStep::ShowMoveMeat() {
    if (!IsActive()) return;
    if (!IsCraftMachineViewFireOpen()) return Log::Error("Can't find CraftMachineView Fire");
    ItemActionPanel* panel = ActivePanel();
    if (!panel) return Log::Error("Can't find ItemActionPanel");
    // The second active button is taken to be the one that moves the item, so this hint depends on
    // the panel's button order and needs at least two active buttons.
    const std::vector<MyActionButton*> buttons = panel->ActiveButtons();
    if (buttons.size() < 2) return Log::Error("Can't find MoveButton");
    ShowWindowPointer(ElementOf(*buttons[1]), "Key_Tutorial_Drag_Meat");
}

void BakeMeatTutorialStep::ShowDragMeat() {
    if (!IsActive()) return;
    CraftMachineView* window = IsCraftMachineViewFireOpen();
    if (!window) return Log::Error("Can't find CraftMachineView Fire");
    Element* from = nullptr;
    for (const Ref<ItemViewSlot>& slot : window->PlayerInventorySlotsContainers().slots) {
        const ItemInfo& info = slot->itemView->GetItemInfo();
        if (info.amount > 0 && IsNamed(info, meatName)) {
            from = &slot->GetElement();
            break;
        }
    }
    if (!from) return Log::Error("Can't find slot with meat!");
    const auto& ingredients = window->IngredientsInventorySlotsContainers().slots;
    // Index 2 needs at least three slots; with two, the test 2 <= 2 holds and the hint is given up
    // with an error.
    if (ingredients.size() <= meatIngredientSlot) return Log::Error("Can't find ingredient slot");
    ShowDragHint(*from, ingredients[meatIngredientSlot]->GetElement(), "Key_Tutorial_Drag_Meat");
}

void BakeMeatTutorialStep::ShowSelectInventoryMainCategoryTab() {
    if (!IsActive()) return;
    CraftMachineView* window = IsCraftMachineViewFireOpen();
    if (!window) return Log::Error("Can't find CraftMachineView Fire");
    const auto& tabs = window->TabControl().tabs;
    // The front tab is index 0, the same as inventoryMainCategoryTabIndex. If the main category
    // moves, both must change.
    if (tabs.empty() || !tabs.front()) return Log::Error("Can't find category tab");
    ShowWindowPointer(ElementOf(*tabs.front()), "Key_Tutorial_Select_Main_Category");
}

void BakeMeatTutorialStep::ShowGoToFire() {
    if (!IsActive()) return;
    ShowWorldHint(WorldTargetType::Fire, "Key_Tutorial_Use_Fire");
}

} // namespace Tolvan
