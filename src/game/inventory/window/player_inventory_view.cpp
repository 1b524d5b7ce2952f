/*
 * Connects the inventory window to the player's inventory and models. Showing it hands the
 * inventory to the slot containers, resets the action panel, fills every number once and then
 * subscribes so that each model refreshes its own label. A clicked item opens the action panel,
 * whose open and close events switch between the description and the empty state. Hiding closes
 * the panel and takes the inventory away from the containers.
 */
#include "game/inventory/window/player_inventory_view.h"

#include "game/framework/models_holder.h"
#include "game/framework/views/views_system.h"
#include "game/inventory/views/item_description.h"
#include "game/player/attack/attack_damage.h"
#include "game/player/bars/bar_models.h"
#include "game/player/damage/armor.h"
#include "game/player/leveling/leveling_model.h"
#include "kits/localization/localization.h"

#include <fmt/format.h>

#include <cmath>

namespace Tolvan {

// Rounds to a whole number and groups the digits in threes; infinities and NaN become 0.
std::string WholeNumberText(float value) {
    // In a double, since a saved game can hold a bar far past what any whole type does.
    const double whole = std::isfinite(value) ? std::round(static_cast<double>(value)) : 0;
    // The sign is kept apart so that the grouping below counts digits alone.
    std::string digits = fmt::format("{:.0f}", std::abs(whole));
    // Works from the right, so a comma put in does not shift the places still to come. For 1234567
    // the commas go in at 4 and then at 1, giving 1,234,567; three digits start at 0 and get none.
    for (auto at = static_cast<std::ptrdiff_t>(digits.size()) - 3; at > 0; at -= 3)
        digits.insert(static_cast<std::size_t>(at), ",");
    // A small negative such as -0.4 rounds to negative zero, which is not below 0, so it shows as
    // 0 without a sign.
    return whole < 0 ? "-" + digits : digits;
}

// Both collections may be null. Without a weapon in slot 0 the first equippable stack stands in,
// and without a stack or an "Attack" attribute the result is 0.
float WeaponAttackValue(const ItemSlotCollection* equippedWeapon, const ItemCollection* equippable) {
    const ItemStack* held = equippedWeapon ? equippedWeapon->GetItemAtSlot(0) : nullptr;
    if (!held && equippable && !equippable->IsEmpty()) held = &equippable->Stacks().front();
    const float* attack = held ? held->item.Find<float>("Attack") : nullptr;
    if (!attack) return 0;
    const ItemDefinition& definition = held->item.Definition();
    const std::string_view category = definition.category ? std::string_view(definition.category->name) : "";
    // Any other category, or none at all, counts as melee.
    const AttackType type = category == "MagicWeapon"    ? AttackType::Magic
                            : category == "RangedWeapon" ? AttackType::Ranged
                                                         : AttackType::Melee;
    const CalculateDamageResult result = Models().playerAttackDamageModel->CalculateDamage(*attack, type);
    // The calculation may come out critical, so that result is halved to keep the displayed number
    // steady: a critical 60 shows as 30.
    return result.isCritical ? result.damage / 2 : result.damage;
}

void PlayerInventoryViewController::Show() {
    PlayerInventoryView& view = View();
    inventory = *Models().playerGO->FindBelow<Inventory>();
    // These are looked up before the stats are filled, because the attack label is computed from
    // them. Either may be null.
    equippedWeapon = inventory->GetSlotCollection("EquippedWeapon");
    equippable = inventory->GetItemCollection("Equippable");
    for (const Ref<ItemViewSlotsContainer>& container : view.itemViewSlotsContainers) {
        container->SetInventory(inventory.Get());
        // The panel itself is the listener here, so a click goes straight to it without passing
        // through this controller.
        subscriptions.Add(container->OnItemClicked, view.actionPanel.Get(), &ItemActionPanel::OpenFor);
        subscriptions.Add(container->OnDraw, this, [this](ItemViewSlotsContainer&) { FollowPanelItem(); });
    }
    // The panel is closed before its events are subscribed to, so the closed state is applied by
    // hand to give the window a known start.
    view.actionPanel->Close();
    PanelClosed();
    subscriptions.Add(view.actionPanel->OnOpen, this, &PlayerInventoryViewController::PanelOpened);
    subscriptions.Add(view.actionPanel->OnClose, this, &PlayerInventoryViewController::PanelClosed);

    // The subscriptions below report changes only, so every label is filled once here.
    SetupStats();
    view.inventoryScrollbar->SetValue(1);

    // Each event refreshes just its own label, so a change of one bar does not rewrite the others.
    subscriptions.Add(Models().playerHealthModel->OnChanged, this, &PlayerInventoryViewController::SetupHealth);
    subscriptions.Add(Models().playerFoodModel->OnChanged, this, &PlayerInventoryViewController::SetupFood);
    subscriptions.Add(Models().playerWaterModel->OnChanged, this, &PlayerInventoryViewController::SetupWater);
    subscriptions.Add(Models().playerStaminaModel->OnChanged, this, &PlayerInventoryViewController::SetupStamina);
    subscriptions.Add(Models().playerArmorModel->OnArmorChanged, this, &PlayerInventoryViewController::SetupArmor);
    subscriptions.Add(Models().playerAttackCriticalModel->OnCriticalChanceChanged, this,
                      &PlayerInventoryViewController::SetupCritChance);
    // Without this collection there is nothing to listen to, and the attack label keeps the value
    // it was given above.
    if (equippedWeapon) subscriptions.Add(equippedWeapon->OnUpdate, this, &PlayerInventoryViewController::SetupAttack);
    subscriptions.Add(Models().levelingModel->OnLevelChanged, this, &PlayerInventoryViewController::SetupLevel);
    subscriptions.Add(Models().levelingModel->OnExperienceChanged, this,
                      &PlayerInventoryViewController::SetupExperience);
    // The close event only asks the views system to hide the view; the clean-up is in Hide.
    subscriptions.Add(view.OnClose, this, [this] { Views().Hide(Ref<IView>(View())); });
}

// The containers are given the inventory again at the next Show.
void PlayerInventoryViewController::Hide() {
    View().actionPanel->Close();
    for (const Ref<ItemViewSlotsContainer>& container : View().itemViewSlotsContainers)
        container->SetInventory(nullptr);
}

void PlayerInventoryViewController::SetupStats() const {
    SetupHealth();
    SetupFood();
    SetupWater();
    SetupAttack();
    SetupArmor();
    SetupStamina();
    SetupCritChance();
    SetupLevel();
    SetupExperience();
}

void PlayerInventoryViewController::SetupHealth() const {
    const PlayerHealthModel& bar = *Models().playerHealthModel;
    View().healthText->SetText(WholeNumberText(bar.Value()) + "/" + WholeNumberText(bar.Maximum()));
}

void PlayerInventoryViewController::SetupFood() const {
    const PlayerFoodModel& bar = *Models().playerFoodModel;
    View().foodText->SetText(WholeNumberText(bar.Value()) + "/" + WholeNumberText(bar.Maximum()));
}

void PlayerInventoryViewController::SetupWater() const {
    const PlayerWaterModel& bar = *Models().playerWaterModel;
    View().waterText->SetText(WholeNumberText(bar.Value()) + "/" + WholeNumberText(bar.Maximum()));
}

// Computed anew each time from the stored collections, so swapping the weapon needs no other state
// to be updated.
void PlayerInventoryViewController::SetupAttack() const {
    View().attackText->SetText(WholeNumberText(WeaponAttackValue(equippedWeapon, equippable)));
}

void PlayerInventoryViewController::SetupArmor() const {
    View().armorText->SetText(WholeNumberText(Models().playerArmorModel->Armor()));
}

// Unlike health, food and water, stamina shows its maximum alone.
void PlayerInventoryViewController::SetupStamina() const {
    View().staminaText->SetText(WholeNumberText(Models().playerStaminaModel->Maximum()));
}

void PlayerInventoryViewController::SetupCritChance() const {
    View().critChanceText->SetText(WholeNumberText(Models().playerAttackCriticalModel->CriticalChance()) + "%");
}

void PlayerInventoryViewController::SetupLevel() const {
    View().levelText->SetText(fmt::format("{} {}", Localization::Instance().Text("UI Table", "Key_Lvl"),
                                          Models().levelingModel->PlayerLevel()));
}

// A null next level means there is none left to reach, and the text says so in place of the two
// numbers.
void PlayerInventoryViewController::SetupExperience() const {
    const LevelingModel& leveling = *Models().levelingModel;
    const PlayerLevelInfo* next = leveling.TryGetNexLevelInfo();
    View().experienceText->SetText(next ? fmt::format("{} / {}", leveling.PlayerExperience(), next->experience)
                                        : "Max Level");
}

// The description is optional, the empty-state node is not.
void PlayerInventoryViewController::PanelOpened(const ItemInfo& info) const {
    View().noSelection->SetActive(false);
    if (View().description) View().description->SetValue(info);
}

// Also clears the selection in every container, so no slot stays marked for a panel that is no
// longer open.
void PlayerInventoryViewController::PanelClosed() const {
    View().noSelection->SetActive(true);
    if (View().description) View().description->Clear();
    for (const Ref<ItemViewSlotsContainer>& container : View().itemViewSlotsContainers) container->Select(nullptr);
}

void PlayerInventoryViewController::FollowPanelItem() const {
    View().actionPanel->FollowItem();
}

} // namespace Tolvan
