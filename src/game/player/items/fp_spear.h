// The spear: it strikes like any melee weapon, and catches the fish that it is thrust at, showing the catch on its
// point for a moment before the loot goes into the bag.
#pragma once

#include "engine/core/routine.h"
#include "game/player/items/fp_melee_weapon.h"

#include <utility>
#include <vector>

namespace Tolvan {

class FPSpear final : public FPMeleeWeapon {
public:
    Ref<Node> catchedFishPosition;
    float catchedFishTime = 1;
    AudioClip pickupSound;

    // The caught fish on show, if any.
    Node* CatchedFish() const { return catchedFishGO.Get(); }

private:
    void Created() override;
    void Enabled() override;
    void Disabled() override;
    void OnItemUsed() override;
    void PlayPickupSound() const;

    void Catch(class Fish& fish);
    Routine HandOver();
    void ReturnShownFish();
    void GiveLoot();

    Ref<Inventory> playerInventory;
    Ref<Node> catchedFishGO;
    // What each part of the shown fish was drawn with before it was on the spear.
    std::vector<std::pair<Ref<Node>, int>> shownFishLayers;
    std::optional<std::vector<ItemAmount>> fishLoot;
    RoutineHandle handOver;
};

} // namespace Tolvan
