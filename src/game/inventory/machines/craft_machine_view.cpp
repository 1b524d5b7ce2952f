/*
 * Binds the machine last asked for to the window: its inventories fill the grids, its events
 * refresh the process display and the buttons, and each frame updates the time and the price. Show
 * wires all of this and then calls the Setup methods once, since events report only later changes.
 * The machine itself does the crafting; the window reads its state and acts on it only by moving
 * items out or by shortening its time after a purchase succeeds. The remembered seconds and price
 * decide whether a text is written again, with -1 forcing a write.
 */
#include "game/inventory/machines/craft_machine_view.h"

#include "game/framework/models_holder.h"
#include "game/framework/views/views_system.h"
#include "game/inventory/actions/item_action_models.h"
#include "game/inventory/machines/craft_machine_model.h"
#include "game/inventory/machines/recipes_popup.h"
#include "game/inventory/views/item_description.h"
#include "game/store/ads_model.h"
#include "game/store/purchases_model.h"
#include "game/store/store_data_view_controller.h"
#include "kits/localization/localization.h"

#include <fmt/format.h>

#include <cmath>

namespace Tolvan {
namespace {

const CraftMachineModel& MachineModel() {
    return *Models().craftMachineModel;
}

// Into a buffer of the window's own, which a settled frame does not allocate.
template <class... Args>
std::string_view Written(std::array<char, 32>& buffer, fmt::format_string<Args...> format, Args&&... args) {
    const auto written = fmt::format_to_n(buffer.data(), buffer.size(), format, std::forward<Args>(args)...);
    // The reported size is that of the whole text even when it was cut to fit, so it is capped
    // here to keep the view inside the buffer.
    return {buffer.data(), std::min(written.size, buffer.size())};
}

} // namespace

// Works without a machine too: the machine's grids then get no inventory, and the Setup methods
// hide what belongs to a unit in progress.
void CraftMachineViewController::Show() {
    CraftMachineView& view = View();
    craftMachine = Models().craftMachineViewModel->GetCraftMachine();
    playerInventor = Models().playerGO->FindBelow<Inventory>();
    CraftMachine* machine = Machine();
    view.playerInventorySlotsContainers->SetInventory(playerInventor.Get());
    view.ingredientsInventorySlotsContainers->SetInventory(machine ? &machine->IngredientsInventory() : nullptr);
    view.resultInventorySlotsContainers->SetInventory(machine ? &machine->ResultInventory() : nullptr);
    // Results can be taken out but not put in, so the collection the machine delivers into is not
    // filled by dragging.
    view.resultInventorySlotsContainers->SetBlockDropToContainer(true);
    view.machineIconImage->sprite = machine ? machine->MachineIcon() : Sprite{};

    MoveToOtherInventoryActionModel& move = *Models().moveToOtherInventoryActionModel;
    move.SetInventory1(playerInventor.Get());
    // Move pairs the bag with the ingredients and not with the results, which have their own
    // button.
    move.SetInventory2(machine ? &machine->IngredientsInventory() : nullptr);

    // Captured by value in the handlers below, because this array is gone once Show returns while
    // the handlers live on.
    const std::array<InventoryGrid*, 3> grids{view.playerInventorySlotsContainers.Get(),
                                              view.ingredientsInventorySlotsContainers.Get(),
                                              view.resultInventorySlotsContainers.Get()};
    for (InventoryGrid* grid : grids) {
        // One selection in the window: the tapped item's.
        subscriptions.Add(grid->OnItemClicked, this, [this, grid, grids](ItemViewSlot& slot) {
            for (InventoryGrid* other : grids)
                if (other != grid) other->Select(nullptr);
            View().actionPanel->OpenFor(slot);
        });
        // A redraw can change the slots under an open panel, so the panel is told to follow its
        // item each time.
        subscriptions.Add(grid->OnDraw, this, [this](ItemViewSlotsContainer&) { View().actionPanel->FollowItem(); });
    }
    view.actionPanel->Close();
    // Called directly because OnClose is subscribed only below; the window thus starts with
    // nothing selected, whatever state the panel was left in.
    PanelClosed();
    subscriptions.Add(view.actionPanel->OnOpen, this, &CraftMachineViewController::PanelOpened);
    subscriptions.Add(view.actionPanel->OnClose, this, &CraftMachineViewController::PanelClosed);

    if (machine) {
        subscriptions.Add(machine->OnCraftProcessChanged, this, &CraftMachineViewController::SetupCraftProcess);
        // Results also change without a change of process, as when the player takes them out, so
        // the button listens to the collection itself.
        subscriptions.Add(machine->ResultItemsCollection().OnUpdate, this,
                          &CraftMachineViewController::SetupTakeResultButton);
    }
    subscriptions.Add(view.recipesButton->button->OnClick, this, &CraftMachineViewController::RecipesClick);
    subscriptions.Add(view.skipTimeButton->button->OnClick, this, &CraftMachineViewController::SkipTimeClick);
    subscriptions.Add(view.skipAllButton->button->OnClick, this, &CraftMachineViewController::SkipAllClick);
    subscriptions.Add(view.takeResultButton->button->OnClick, this, &CraftMachineViewController::TakeResultClick);
    subscriptions.Add(view.OnClose, this, [this] { Views().Hide(Ref<IView>(View())); });
    // An advert may finish loading while the window is open, and the button then appears without a
    // reopening.
    subscriptions.Add(Models().adsModel->OnRewardedLoaded, this, &CraftMachineViewController::SetupAdsSkipButton);

    SetupCraftProcess();
    SetupAdsSkipButtonText();
    SetupNameText();
    SetupTakeResultButton();
}

void CraftMachineViewController::Hide() {
    CraftMachineView& view = View();
    view.actionPanel->Close();
    view.playerInventorySlotsContainers->SetInventory(nullptr);
    view.ingredientsInventorySlotsContainers->SetInventory(nullptr);
    view.resultInventorySlotsContainers->SetInventory(nullptr);
    MoveToOtherInventoryActionModel& move = *Models().moveToOtherInventoryActionModel;
    // Move is shared by other windows, so the inventories are withdrawn here and do not stay its
    // targets after this window closes.
    move.SetInventory1(nullptr);
    move.SetInventory2(nullptr);
    recipesPopupView.Hide();
}

// Runs on every start, stop and finish of a unit, and once from Show. It rebuilds everything that
// depends on the current recipe, while Frame only keeps the numbers moving.
void CraftMachineViewController::SetupCraftProcess() {
    SetupAdsSkipButton();
    SetupCoinsSkipButton();
    CraftMachineView& view = View();
    const CraftMachine* machine = Machine();
    const CraftMachineRecipe* recipe = machine ? machine->CurrentCraftRecipe() : nullptr;
    view.craftProcessGO->SetActive(recipe != nullptr);
    if (view.idleNote) view.idleNote->SetActive(recipe == nullptr);
    // Forces the timer to be written even if the new unit shows the same second as the last one
    // did.
    shownSeconds = -1;
    if (recipe) {
        // The output being made stands in the results until the first of it arrives.
        const auto* icon = recipe->Recipe().MainOutput().definition->Find<Sprite>("Icon");
        view.resultItemImage->sprite = icon ? *icon : Sprite{};
        // The same rule as in SetupTakeResultButton, which applies it again when the results
        // change in the middle of a unit.
        view.resultItemImage->GetNode().SetActive(machine->ResultItemsCollection().IsEmpty());
        ShowTimeLeft();
    } else {
        view.resultItemImage->GetNode().SetActive(false);
        view.craftProcessFillImage->SetFillAmount(0);
        view.craftProcessTimerText->SetText("");
    }
}

void CraftMachineViewController::SetupAdsSkipButton() {
    const CraftMachine* machine = Machine();
    // Needs a unit to shorten as well as a loaded advert, so both the process and the advert
    // events lead here.
    View().skipTimeButton->GetNode().SetActive(machine && machine->IsCraftProcess() &&
                                               Models().adsModel->IsRewardedLoaded());
}

void CraftMachineViewController::SetupCoinsSkipButton() {
    const CraftMachine* machine = Machine();
    View().skipAllButton->GetNode().SetActive(machine && machine->IsCraftProcess());
    // Forces the price to be written again; while the machine is idle ShowTimeLeft returns early,
    // and the button that carries the price is hidden.
    shownPrice = -1;
    ShowTimeLeft();
}

void CraftMachineViewController::SetupAdsSkipButtonText() {
    const Localization& strings = Localization::Instance();
    // Whole minutes, with the rest cut off: 900 seconds reads as 15, and so would 959.
    const int minutes = static_cast<int>(MachineModel().AdsSkipTime()) / 60;
    View().skipTimeButton->SetText(fmt::format("{} {}{}", strings.Text("UI Table", "Key_Boost"), minutes,
                                               strings.Text("UI Table", "Key_Minutes")));
}

void CraftMachineViewController::SetupNameText() {
    const CraftMachine* machine = Machine();
    View().nameText->SetText(machine ? Localization::Instance().Text("Other Table", machine->MachineName()) : "");
}

void CraftMachineViewController::SetupTakeResultButton() {
    const CraftMachine* machine = Machine();
    const bool any = machine && !machine->ResultItemsCollection().IsEmpty();
    View().takeResultButton->GetNode().SetActive(any);
    // Left alone while idle, since SetupCraftProcess has already hidden the image and an empty
    // result must not bring it back.
    if (machine && machine->IsCraftProcess()) View().resultItemImage->GetNode().SetActive(!any);
}

void CraftMachineViewController::Frame() {
    ShowTimeLeft();
}

// Only what changed is written again, so that a settled frame makes no text.
void CraftMachineViewController::ShowTimeLeft() {
    const CraftMachine* machine = Machine();
    const CraftMachineRecipe* recipe = machine ? machine->CurrentCraftRecipe() : nullptr;
    if (!recipe) return;
    const CraftMachineView& view = View();
    const float left = machine->CraftTimeLeftSec();
    // The share already done: with 60 seconds a unit and 45 left, the bar stands at 0.25.
    view.craftProcessFillImage->SetFillAmount((recipe->CraftTime() - left) / recipe->CraftTime());
    // Whole seconds, as a clock shows them: the last second of a unit reads 00:00:00.
    const long long seconds = std::max(0LL, static_cast<long long>(std::floor(left)));
    if (seconds != shownSeconds) {
        shownSeconds = seconds;
        // The hours of the day: a wait of days shows only its last.
        view.craftProcessTimerText->SetText(
            Written(timerText, "{:02}:{:02}:{:02}", seconds / 3600 % 24, seconds / 60 % 60, seconds % 60));
    }
    // Rounded up to whole coins, so it changes far less often than the time: at 0.3 coins a
    // minute, 450 seconds cost 2.25 and show as 3.
    const int price = MachineModel().CoinsSkipPrice(*machine);
    if (price != shownPrice) {
        shownPrice = price;
        view.skipCoinsPriceText->SetText(Written(priceText, "{}", price));
    }
}

void CraftMachineViewController::RecipesClick() {
    const CraftMachine* machine = Machine();
    // A popup that is still held makes a second click do nothing.
    if (!machine || recipesPopupView.Get()) return;
    recipesPopupView.Show(ViewConfigID::RecipesPopup, nullptr, RecipesPopupDataViewController(machine->Recipes()));
}

// The advert plays out over time: its reward goes to the machine that it was watched for, if that still stands, and
// not to whichever machine the window shows by then.
void CraftMachineViewController::SkipTimeClick() {
    const PurchasesModel& purchases = *Models().purchasesModel;
    if (!Machine() || !purchases.IsCanMakePurchase(PurchaseId::SkipCraftVideo)) return;
    purchases.MakePurchase(PurchaseId::SkipCraftVideo,
                           [machine = craftMachine](bool success, const std::optional<PurchaseReward>&) {
                               // A skip longer than the time left is not lost: 900 seconds off a
                               // unit with 300 left gives -600, and with 400 seconds a unit the
                               // machine's next frame can finish two units and leave 200 seconds
                               // on the third.
                               if (success && machine) machine->SkipCraftTime(MachineModel().AdsSkipTime());
                           });
}

void CraftMachineViewController::SkipAllClick() {
    if (!Machine()) return;
    const PurchasesModel& purchases = *Models().purchasesModel;
    // Worked out at the click and not taken from the text shown, and the same value is used for
    // both the check and the purchase.
    const int price = MachineModel().CoinsSkipPrice(*Machine());
    // A refusal leads to the store's coins tab and leaves the machine as it is; the player has to
    // click again after buying.
    if (!purchases.IsCanMakePurchaseForCoins(PurchaseId::SkipCraftCoins, price)) {
        Views().Show(ViewConfigID::Store, nullptr, StoreDataViewController(std::string(coinsStoreTab)));
        return;
    }
    purchases.MakePurchaseForCoins(PurchaseId::SkipCraftCoins, price,
                                   [machine = craftMachine](bool success, const std::optional<PurchaseReward>&) {
                                       // The reference is captured by value, so the unit ended
                                       // belongs to the machine that was paid for even if the
                                       // window has moved on to another.
                                       if (success && machine) machine->SkipAllCraftTime();
                                   });
}

void CraftMachineViewController::TakeResultClick() {
    const CraftMachine* machine = Machine();
    if (!machine || !playerInventor) return;
    ItemCollection& from = machine->ResultItemsCollection();
    ItemCollection& to = playerInventor->MainItemCollection();
    // A stack that stays, whole or in part, keeps its place, and the next is behind it.
    for (std::size_t i = 0; i < from.Stacks().size();) {
        // Read before the move, which changes the stack, so that the moved amount is compared with
        // what was there.
        const int amount = from.Stacks()[i].amount;
        // Say there are three stacks, and the bag takes the first whole, half of the second and
        // all of the third. The first leaves and the index stays 0, the second remains and the
        // index goes to 1, the third leaves, and the loop ends with one stack left.
        if (MoveItem(ItemInfo::Of(from, i), amount, to) < amount) ++i;
    }
}

void CraftMachineViewController::PanelOpened(const ItemInfo& info) const {
    View().noSelection->SetActive(false);
    if (View().description) View().description->SetValue(info);
}

// Clears the selection in all three grids, because the panel's item may have come from any of
// them.
void CraftMachineViewController::PanelClosed() const {
    View().noSelection->SetActive(true);
    if (View().description) View().description->Clear();
    View().playerInventorySlotsContainers->Select(nullptr);
    View().ingredientsInventorySlotsContainers->Select(nullptr);
    View().resultInventorySlotsContainers->Select(nullptr);
}

} // namespace Tolvan
