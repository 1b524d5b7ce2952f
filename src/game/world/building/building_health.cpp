/*
 * Takes a hit on a placed piece through to its end: the damage lowers the saved health, and the
 * hit that brings it to zero removes the piece from the builder and deletes its world object. A
 * piece that loses its support is deleted through its world object too, with its health untouched.
 * The drops hang on that object's OnPredelete and not on the health, so they need not know what
 * led to the deletion.
 */
#include "game/world/building/building_health.h"

#include "engine/core/random.h"
#include "game/framework/models_holder.h"
#include "game/world/objects/world_objects.h"
#include "game/world/targets/target.h"
#include "kits/building/piece_conditions.h"
#include "kits/inventory/item_pickup.h"

#include <cmath>

namespace Tolvan {

void BuildingHealth::SetHealth(float value) {
    const float previous = data.health;
    // Health 22 less 26 gives -4, which is kept as 0 and raises OnChanged, then OnDeath. A further
    // hit at 0 raises neither.
    data.health = std::clamp(value, 0.0f, fullHealth);
    if (data.health != previous) OnChanged.Raise();
    if (previous > 0 && data.health == 0) OnDeath.Raise();
}

// Arrows stuck in the piece follow it by a handle, not as its children, so they stay where they are when it goes.
void BuildingDamageble::DoDamage(const DamageInfo& info) {
    if (!buildingHealth) return;
    Target* attacker = info.fromTarget.Get();
    const float remembered = buildingHealth->Health();
    // The damage figure of a player's hit is ignored: 0.26 of a full health of 100 is 26, so a
    // whole piece goes to 74, 48, 22 and 0 in four hits.
    const float amount = attacker && attacker->TargetID() == TargetID::Player
                             ? buildingHealth->FullHealth() * playerDamage
                             : info.damage;
    buildingHealth->SetHealth(remembered - amount);
    OnTakeDamage.Raise(amount, attacker);
    // A hit on a piece already at zero still reports its damage, but cannot remove the piece
    // twice.
    if (remembered == 0 || buildingHealth->Health() != 0) return;
    OnDeathFrom.Raise(attacker);
    if (pieceBehaviour) pieceBehaviour->Remove();
    if (worldObject) worldObject->DelelteWorldObject(true);
}

void BuildingDestroyByPhysics::Enabled() {
    if (!pieceBehaviour) return;
    if (auto* physics = pieceBehaviour->FindCondition<PhysicsCondition>())
        subscriptions.Add(physics->OnAffectedByPhysics, this, &BuildingDestroyByPhysics::OnAffectedByPhysics);
}

void BuildingDestroyByPhysics::Disabled() {
    subscriptions.Clear();
}

// The builder lets it fall and disposes of it.
void BuildingDestroyByPhysics::OnAffectedByPhysics() const {
    if (worldObject) worldObject->DelelteWorldObject(false);
}

void BuildingDestroyDropItems::Enabled() {
    // The drop reads the inventories, the node's position and its parent, so it has to run before
    // the deletion.
    if (worldObject) subscriptions.Add(worldObject->OnPredelete, this, &BuildingDestroyDropItems::DropItems);
}

void BuildingDestroyDropItems::Disabled() {
    subscriptions.Clear();
}

void BuildingDestroyDropItems::DropItems(WorldObject& /*deleted*/) {
    DropFromInventories();
    DropRecipeItems();
}

void BuildingDestroyDropItems::DropFromInventories() const {
    for (const Ref<Inventory>& inventory : inventories) {
        if (!inventory) continue;
        // A copy, since the pickups are made as it is walked.
        const std::vector<ItemStack> stacks(inventory->MainItemCollection().Stacks().begin(),
                                            inventory->MainItemCollection().Stacks().end());
        for (const ItemStack& stack : stacks)
            if (stack.amount > 0) DropItem(stack.item, stack.amount);
    }
}

void BuildingDestroyDropItems::DropRecipeItems() const {
    if (!buildingRecipe) return;
    // Rounded up, so that a small cost still gives something back: at 0.5, an amount of 5 drops 3
    // and an amount of 1 drops 1.
    for (const ItemAmount& ingredient : buildingRecipe->ingredients)
        if (ingredient.definition)
            DropItem(Item(*ingredient.definition),
                     static_cast<int>(std::ceil(recipeItemsDropQuantity * static_cast<float>(ingredient.amount))));
}

void BuildingDestroyDropItems::DropItem(const Item& item, int count) const {
    if (!itemPickup || count <= 0) return;
    const float r1 = Random().Fraction();
    const float r2 = Random().Fraction();
    const float r3 = Random().Fraction();
    const float radius = dropRadius;
    // With fractions from 0 to 1, dropRadius is the whole width of the spread: at 0.2 a pickup
    // appears up to 0.1 to either side and 0.3 to 0.5 above the node.
    const Vec3 position = GetNode().Position() + centerOffset +
                          Vec3{r1 * radius - radius * 0.5f, r2 * radius, r3 * radius - radius * 0.5f};
    WorldObjectsModel* objects = Models().worldObjectsModel.Get();
    Node* holder = objects ? objects->WorldObjectsHolder() : nullptr;
    // Not built under the piece itself, which is about to go and would take the pickup with it.
    Node& made = (holder ? *holder : *GetNode().Parent()).Build(itemPickup, "PickupBag");
    made.SetPosition(position);
    made.SetActive(true);
    auto* pickup = made.FindBelow<ItemPickup>();
    if (!pickup || !pickup->itemObject) {
        made.Destroy();
        return;
    }
    // Kept with the saved game, as every pickup on the ground is.
    if (auto* bag = made.Get<WorldObject>(); bag && objects) objects->RegisterCreatedWorldObject(*bag);
    pickup->itemObject->SetItem(item, count);
}

} // namespace Tolvan
