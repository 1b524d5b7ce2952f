// What becomes of a placed piece when it is struck: its saved health, the intake of hits, its removal at none or when
// it loses its support, and the goods that it then lets fall.
#pragma once

#include "engine/core/listener.h"
#include "engine/core/node.h"
#include "game/player/bars/health.h"
#include "game/player/damage/damage_info.h"
#include "kits/building/building_piece.h"
#include "kits/inventory/inventory.h"
#include "kits/inventory/recipes.h"
#include "kits/saving/record_saver.h"

namespace Tolvan {

class WorldObject;

struct BuildingHealthData {
    float health = 100;

    void Fields(auto& field) { field("health", health); }
};

class BuildingHealth final : public RecordSaver<BuildingHealthData>, public IHealth, public Cloneable {
public:
    float fullHealth = 100;

    float Health() const override { return data.health; }
    void SetHealth(float value) override;
    float FullHealth() const override { return fullHealth; }
    // The template decides it.
    void SetFullHealth(float /*value*/) override {}

private:
    void ApplyRecord() override { OnChanged.Raise(); }
};

// Takes the hits of the piece's colliders. The player's take a share of its full health, others their damage.
class BuildingDamageble final : public Component, public IDamageable, public Cloneable {
public:
    Ref<BuildingHealth> buildingHealth;
    Ref<WorldObject> worldObject;
    Ref<BuildingPiece> pieceBehaviour;
    float playerDamage = 0.26f;
    const ItemDefinition* repairItem = nullptr;
    int fullRepairItemsCount = 10;

    BuildingHealth* GetBuildingHealth() const { return buildingHealth.Get(); }
    const ItemDefinition* RepairItem() const { return repairItem; }
    int FullRepairItemsCount() const { return fullRepairItemsCount; }

    void DoDamage(const DamageInfo& info) override;

    // The attacker is empty for a hit that has none.
    Event<float, Target*> OnTakeDamage;
    Event<Target*> OnDeathFrom;
};

// On a collider below the piece's root: passes its hits to the piece.
class BuildingHitBox final : public Component, public IDamageable, public Cloneable {
public:
    Ref<BuildingDamageble> damageable;

    void DoDamage(const DamageInfo& info) override {
        if (damageable) damageable->DoDamage(info);
    }
};

// A piece that the builder brings down for want of support is deleted as it begins to fall.
class BuildingDestroyByPhysics final : public Component, public Cloneable {
public:
    Ref<BuildingPiece> pieceBehaviour;
    Ref<WorldObject> worldObject;

private:
    void Enabled() override;
    void Disabled() override;
    void OnAffectedByPhysics() const;

    Subscriptions subscriptions;
};

// As its piece is deleted: what its inventories hold and half of what it cost fall around it as pickups.
class BuildingDestroyDropItems final : public Component, public Cloneable {
public:
    Ref<WorldObject> worldObject;
    std::vector<Ref<Inventory>> inventories;
    const CraftingRecipe* buildingRecipe = nullptr;
    float recipeItemsDropQuantity = 0.5f;
    Vec3 centerOffset{0, 0.3f, 0};
    float dropRadius = 0.2f;
    Template itemPickup;

private:
    void Enabled() override;
    void Disabled() override;

    void DropItems(WorldObject& deleted);
    void DropFromInventories() const;
    void DropRecipeItems() const;
    void DropItem(const Item& item, int count) const;

    Subscriptions subscriptions;
};

} // namespace Tolvan
