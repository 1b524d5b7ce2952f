/*
 * Links the player's equipped items to the player's models in two separate ways. The bonuses
 * controller adds up the attribute lines of weapons and armour again whenever either collection
 * updates, and writes the sums to the models. The damage controller listens for hits taken, items
 * used and restarts after death, and passes each through Wear, which lowers durability and removes
 * what has run out. Both look up the inventory below the player when enabled and do nothing with
 * it if there is none.
 */
#include "game/player/attack/equipment.h"

#include "engine/core/node.h"
#include "engine/core/random.h"
#include "game/framework/general_sounds.h"
#include "game/framework/models_holder.h"
#include "game/player/attack/attack_damage.h"
#include "game/player/bars/bar_models.h"
#include "game/player/damage/armor.h"
#include "game/player/damage/player_damageable.h"
#include "game/player/death/player_death_model.h"

namespace Tolvan {
namespace {

constexpr std::string_view weaponCollectionName = "EquippedWeapon";
constexpr std::string_view armorCollectionName = "EquippedArmor";
constexpr std::string_view durabilityName = "Durability";
constexpr std::string_view durabilityMaxName = "DurabilityMax";

Inventory* FindPlayerInventory() {
    return Models().playerGO ? Models().playerGO->FindBelow<Inventory>() : nullptr;
}

// Adds to what the sums already hold, so weapons and armour can share them. A missing collection
// adds nothing.
void AddLines(EquipmentAttributeSums& sums, const ItemCollection* collection) {
    if (!collection) return;
    // A stack counts once, whatever its amount.
    for (const ItemStack& stack : collection->Stacks())
        if (stack.amount > 0)
            for (const EquipmentAttribute& line : ReadEquipmentAttributes(stack.item)) sums.Add(line);
}

} // namespace

void EquipmentBonusesController::Enabled() {
    inventory = FindPlayerInventory();
    if (!inventory) return;
    weapons = inventory->GetItemCollection(weaponCollectionName);
    armor = inventory->GetItemCollection(armorCollectionName);
    for (ItemCollection* collection : {weapons, armor})
        if (collection) subscriptions.Add(collection->OnUpdate, this, &EquipmentBonusesController::Recompute);
    // Items equipped before this point have no update to announce them, so the first sums are made
    // by hand.
    Recompute();
}

// The last bonuses stay in the models.
void EquipmentBonusesController::Disabled() {
    subscriptions.Clear();
}

void EquipmentBonusesController::Recompute() {
    // The sums are a member and Add accumulates, so without this each update would count the same
    // items again.
    sums.Clear();
    AddLines(sums, weapons);
    AddLines(sums, armor);

    using enum EquipmentAttributeType;
    const ModelsHolder& models = Models();
    // Every kind is written, including those that sum to 0; that is how the bonus of an item taken
    // off disappears.
    models.playerHealthModel->SetEquipmentBonus(sums[Health]);
    models.playerManaModel->SetEquipmentBonus(sums[Mana]);
    models.playerWaterModel->SetEquipmentBonus(sums[Water]);
    models.playerFoodModel->SetEquipmentBonus(sums[Food]);
    models.playerArmorModel->SetEquipmentArmorBonus(sums[Armor]);
    models.playerAttackBonusesModel->SetEquipmentMeleeAttackBonus(sums[MeleeAttack]);
    models.playerAttackBonusesModel->SetEquipmentRangeAttackBonus(sums[RangeAttack]);
    models.playerAttackBonusesModel->SetEquipmentMagicAttackBonus(sums[MagicAttack]);
    models.playerAttackCriticalModel->SetEquipmentCriticalChanceBonus(sums[CritChance]);
    models.playerStaminaModel->SetEquipmentBonus(sums[Stamina]);
}

void EquipmentDamageController::Enabled() {
    inventory = FindPlayerInventory();
    if (inventory) {
        armorSlots = inventory->GetSlotCollection(armorCollectionName);
        weaponSlots = inventory->GetSlotCollection(weaponCollectionName);
    }
    playerDamageable = Models().playerGO->FindBelow<PlayerDamageable>();
    if (playerDamageable)
        subscriptions.Add(playerDamageable->OnTakeDamage, this,
                          [this](float /*damage*/, Target* /*from*/) { WearRandomArmor(); });
    subscriptions.Add(Models().equipmentDamageModel->OnFPItemUsed, this,
                      [this](const ItemDefinition* /*used*/) { WearWeapon(); });
    subscriptions.Add(Models().playerDeathModel->OnRestart, this, &EquipmentDamageController::WearAfterDeath);
}

void EquipmentDamageController::Disabled() {
    subscriptions.Clear();
}

// Empty slots are drawn too, so the more that is worn, the more often a hit finds something.
void EquipmentDamageController::WearRandomArmor() {
    if (!inventory || !armorSlots || armorSlots->SlotCount() == 0) return;
    // With four slots and two pieces worn, about half of the hits wear nothing, as Wear ignores an
    // empty slot.
    Wear(*armorSlots, Random().Index(armorSlots->SlotCount()), Models().equipmentDamageModel->EquipmentDamage());
}

void EquipmentDamageController::WearWeapon() {
    WearWeaponBy(Models().equipmentDamageModel->EquipmentDamage());
}

// Only slot 0 of the weapon collection wears. The breaking sound belongs to this path; armour
// breaks without it.
void EquipmentDamageController::WearWeaponBy(float amount) {
    if (!inventory || !weaponSlots) return;
    if (Wear(*weaponSlots, 0, amount))
        Models().generalSoundsModel->PlaySound(Models().generalSoundsModel->sounds.itemBroken);
}

void EquipmentDamageController::WearAfterDeath() {
    if (!inventory) return;
    const float share = Models().playerDeathModel->EquipmentDurabilityRelativePenalty();
    // The loss is a share of the item's maximum, not of what is left: a share of 0.1 and a maximum
    // of 50 cost 5, even if only 4 remain, and then the item breaks.
    const auto fullWear = [share](const ItemStack* held) {
        return held ? share * held->item.GetFloat(durabilityMaxName) : 0.0f;
    };
    if (armorSlots)
        for (std::size_t slot = 0; slot < armorSlots->SlotCount(); ++slot)
            if (const float amount = fullWear(armorSlots->GetItemAtSlot(slot)); amount > 0)
                Wear(*armorSlots, slot, amount);
    // The slot count is checked before slot 0 is read. The weapon goes through WearWeaponBy so
    // that breaking on death is heard as well.
    if (weaponSlots && weaponSlots->SlotCount() > 0)
        if (const float amount = fullWear(weaponSlots->GetItemAtSlot(0)); amount > 0) WearWeaponBy(amount);
}

// True only when the item was removed. An empty slot or an item without a durability value gives
// false and stays as it is.
bool EquipmentDamageController::Wear(ItemSlotCollection& slots, std::size_t slot, float amount) {
    const ItemStack* held = slots.GetItemAtSlot(slot);
    if (!held) return false;
    const auto* durability = held->item.Find<float>(durabilityName);
    if (!durability) return false;
    const float left = *durability - amount;
    // SetStackFloat wants the index of the stack, not of the slot. held points into the array of
    // stacks, so its offset from the start is that index.
    slots.SetStackFloat(static_cast<std::size_t>(held - slots.Stacks().data()), std::string(durabilityName), left);
    // Reaching exactly 0 breaks the item: 1 left less a wear of 1 removes it, while 1.5 leaves 0.5
    // and keeps it.
    if (left > 0) return false;
    slots.RemoveItemAtSlot(slot);
    return true;
}

} // namespace Tolvan
