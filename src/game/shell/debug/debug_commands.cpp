/*
 * Binds the debug window's controls to the player's components and the shared models. Show looks
 * up the player's parts, subscribes the handlers and opens the commands page; the handlers then
 * act on those parts or go straight to a model. The items page is filled from the item register
 * each time it opens, reusing the rows that it already has.
 */
#include "game/shell/debug/debug_commands.h"

#include "game/framework/models_holder.h"
#include "game/player/damage/player_damageable.h"
#include "game/player/leveling/leveling_model.h"
#include "game/store/coins_model.h"
#include "game/world/sky/day_night_cycle_model.h"
#include "game/world/spawners/player_inventory.h"
#include "kits/character/character_locomotion.h"
#include "kits/inventory/inventory.h"
#include "kits/inventory/item_register.h"
#include "kits/localization/localization.h"

namespace Tolvan {

using Self = DebugCommandsViewController;

const std::array<Self::Teleport, 7> Self::teleports{{
    {&DebugCommandsView::teleporStart, {464.48f, 11.55f, 77.41f}},
    {&DebugCommandsView::teleporMid, {407.77f, 28.67f, 357.55f}},
    {&DebugCommandsView::teleporShip, {832.86f, 13.29f, 309.72f}},
    {&DebugCommandsView::teleporSwamp, {166.14f, 15.03f, 541.52f}},
    {&DebugCommandsView::teleporMine, {423.47f, 36.47f, 568.97f}},
    {&DebugCommandsView::teleporTemple, {426.42f, 19.3f, 777.7f}},
    {&DebugCommandsView::teleporBridge, {854.35f, 34.73f, 609.74f}},
}};

void DebugCommandsButtonViewController::Show() {
    subscriptions.Add(View().OnClick, this, [] { Views().Show(ViewConfigID::DebugCommands); });
}

void ActivateDebugCommandsButtonController::Enabled() {
    // Outside a debug build the branch is discarded, so Enabled asks for no button there, while
    // Disabled still calls Hide on the holder.
    if constexpr (isDebugBuild) view.Show(ViewConfigID::DebugCommandsButton);
}

void Self::Show() {
    const Node& player = *Models().playerGO;
    // Looked up anew at each Show. The handlers that use these three test them for null first, and
    // do nothing without them.
    playerInventory = FindPlayerInventory();
    playerDamageable = player.FindBelow<PlayerDamageable>();
    characterLocomotion = player.Get<CharacterLocomotion>();

    DebugCommandsView& view = View();
    subscriptions.Add(view.OnClose, this, &Self::Close);
    subscriptions.Add(view.OnAddCoins, this, &Self::AddCoins);
    subscriptions.Add(view.OnAddExperience, this, &Self::AddExperience);
    subscriptions.Add(view.immunityToggle->OnChanged, this, &Self::SetImmunity);
    subscriptions.Add(view.dayTimeSlider->OnChanged, this, &Self::SetDayTime);
    // The table names each button by a pointer to a member of the view, so one loop serves them
    // all. The position is copied into the handler.
    for (const Teleport& teleport : teleports)
        subscriptions.Add((view.*teleport.button)->button->OnClick, this,
                          [this, position = teleport.position] { TeleportTo(position); });
    subscriptions.Add(view.commandsButton->button->OnClick, this, &Self::OpenCommandsTab);
    subscriptions.Add(view.itemsButton->button->OnClick, this, &Self::OpenItemsTab);
    // Comes after the lookups, because it reads playerDamageable to set the toggle.
    OpenCommandsTab();
}

void Self::Frame() {
    // Set silently, or each frame's refresh would come back through SetDayTime as if the slider
    // had been dragged.
    View().dayTimeSlider->SetValueSilently(Models().dayNightCycleModel->Time());
}

void Self::OpenCommandsTab() const {
    const DebugCommandsView& view = View();
    view.commandsButton->SetIsSelected(true);
    view.itemsButton->SetIsSelected(false);
    view.commandsTab->SetActive(true);
    view.itmesTab->SetActive(false);
    view.immunityToggle->SetIsOnSilently(playerDamageable && playerDamageable->Immunity());
    view.dayTimeSlider->SetValueSilently(Models().dayNightCycleModel->Time());
}

// The rows follow the catalogue's order, and each row's buttons add that row's item alone.
void Self::OpenItemsTab() {
    DebugCommandsView& view = View();
    view.commandsButton->SetIsSelected(false);
    view.itemsButton->SetIsSelected(true);
    view.itmesTab->SetActive(true);
    view.commandsTab->SetActive(false);

    const auto& definitions = ItemRegister::Instance().Definitions();
    std::vector<Ref<AddItemEntryView>>& entries = view.addItemEntryViews;
    for (std::size_t index = 0; index < definitions.size(); ++index) {
        // The list grows by one at a time, so index never passes its size: with 3 rows and 5
        // items, rows 3 and 4 are cloned.
        if (index == entries.size()) entries.emplace_back(CloneOf(*entries.front()));
        AddItemEntryView& entry = *entries[index];
        entry.GetNode().SetActive(true);
        SetUpEntry(entry, definitions[index]);
    }
    // Rows left over are switched off but kept for reuse: with 8 rows and 5 items, these are rows
    // 5 to 7.
    for (std::size_t index = definitions.size(); index < entries.size(); ++index)
        entries[index]->GetNode().SetActive(false);
}

void Self::SetUpEntry(AddItemEntryView& entry, const ItemDefinition& definition) {
    entry.iconImage->sprite = definition.Icon();
    entry.nameText->SetText(Localization::Instance().Text("Items Table", definition.LocName()));
    // A reused row still has the listeners of its last set-up; left there, one click would add the
    // items several times. The new ones hold the definition by reference, so it must outlive them.
    entry.Add1Button->RemoveAllListeners();
    entry.Add1Button->AddListener(this, [this, &definition] { AddItems(definition, 1); });
    entry.Add10Button->RemoveAllListeners();
    entry.Add10Button->AddListener(this, [this, &definition] { AddItems(definition, 10); });
}

void Self::SetImmunity(bool immune) const {
    if (playerDamageable) playerDamageable->SetImmunity(immune);
}

void Self::SetDayTime(float time) const {
    Models().dayNightCycleModel->SetTime(time);
}

void Self::AddCoins(std::int32_t coins) const {
    CoinsModel& model = *Models().coinsModel;
    model.SetCoins(model.Coins() + coins);
}

void Self::AddExperience(std::int32_t experience) const {
    Models().levelingModel->AddExperience(experience);
}

void Self::AddItems(const ItemDefinition& definition, int amount) const {
    if (playerInventory) playerInventory->MainItemCollection().AddItem(Item(definition), amount);
}

void Self::TeleportTo(Vec3 position) const {
    // The facing is replaced too, whichever way the character stood before.
    if (characterLocomotion) characterLocomotion->SetPositionAndRotation(position, noRotation);
}

void Self::Close() const {
    Views().Hide(View());
}

} // namespace Tolvan
