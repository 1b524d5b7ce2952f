#include "game/player/items/fp_spear.h"

#include "engine/audio/audio.h"
#include "engine/core/node.h"
#include "game/framework/models_holder.h"
#include "game/player/aim/interaction_object.h"
#include "game/player/aim/raycast_model.h"
#include "game/world/fish/fish.h"
#include "game/world/spawners/player_inventory.h"
#include "kits/pool/object_pool.h"

#include <functional>

namespace Tolvan {
namespace {

void ForNodeAndBelow(Node& node, const std::function<void(Node&)>& visit) {
    visit(node);
    for (Node* child : node.Children()) ForNodeAndBelow(*child, visit);
}

} // namespace

void FPSpear::Created() {
    FPMeleeWeapon::Created();
    playerInventory = FindPlayerInventory();
}

// A fish still shown when the spear comes back was handed over when it was put away.
void FPSpear::Enabled() {
    FPMeleeWeapon::Enabled();
    ReturnShownFish();
}

// Put away before the hand-over: the loot goes into the bag at once, so that no catch is lost.
void FPSpear::Disabled() {
    FPMeleeWeapon::Disabled();
    handOver.Stop();
    GiveLoot();
}

void FPSpear::OnItemUsed() {
    const Collider* hit = InReach();
    if (!hit) return;
    if (!Strike(*hit)) {
        const auto* mark = hit->GetNode().Get<InteractionObject>();
        Fish* fish = mark && mark->InteractionObjectID() == InteractionObjectID::Fish ? hit->GetNode().FindAbove<Fish>()
                                                                                      : nullptr;
        if (!fish) {
            PlayHitSound();
            return;
        }
        Catch(*fish);
        ReportUse();
    }
    PlayHitSound();
}

void FPSpear::Catch(Fish& fish) {
    // A second catch inside the moment of the first would take the place of its loot and its fish: the first is
    // handed over now.
    if (fishLoot || catchedFishGO) {
        handOver.Stop();
        ReturnShownFish();
        GiveLoot();
        PlayPickupSound();
    }
    // Its settings are read before it dies, since its spawner may take it away.
    const std::string key = fish.CatchedObjectKey();
    const RandomLootSettings loot = fish.LootSettings();
    fish.FishDeath();

    if (catchedFishPosition) {
        catchedFishGO =
            ObjectPool::Instance().Take(key, catchedFishPosition->Position(), catchedFishPosition->Rotation());
        if (catchedFishGO) {
            catchedFishGO->SetParent(*catchedFishPosition, Keep::World);
            // Drawn as the spear is, so that it never sinks into the wall that the player stands against.
            ForNodeAndBelow(*catchedFishGO, [this](Node& part) {
                shownFishLayers.emplace_back(part, part.layer);
                part.layer = GetNode().layer;
            });
        }
    }
    fishLoot = loot.GetRandomLoot();
    handOver = StartRoutine(HandOver());
}

Routine FPSpear::HandOver() {
    co_await Seconds(catchedFishTime);
    ReturnShownFish();
    GiveLoot();
    PlayPickupSound();
}

void FPSpear::ReturnShownFish() {
    for (const auto& [part, layer] : shownFishLayers)
        if (part) part->layer = layer;
    shownFishLayers.clear();
    if (catchedFishGO) ObjectPool::Instance().Return(*catchedFishGO);
    catchedFishGO = nullptr;
}

void FPSpear::GiveLoot() {
    const std::optional<std::vector<ItemAmount>> loot = std::exchange(fishLoot, std::nullopt);
    if (!loot || !playerInventory) return;
    for (const ItemAmount& pair : *loot) playerInventory->MainItemCollection().AddItem(pair);
}

void FPSpear::PlayPickupSound() const {
    if (audiosourceObject && pickupSound) Audio::Instance().PlayOneShot(pickupSound, *audiosourceObject);
}

} // namespace Tolvan
