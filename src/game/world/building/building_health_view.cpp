/*
 * Shows a repair panel for the damaged piece under the player's aim and carries out the repair.
 * One controller finds the piece from the aim and the distance, listens to its health and shows or
 * hides the panel; the other fills the panel and, on the button, trades material from the bag for
 * health. They meet only in the piece handed over as the panel's data and in its OnChanged, which
 * both listen to.
 */
#include "game/world/building/building_health_view.h"

#include "game/framework/models_holder.h"
#include "game/framework/views/views_system.h"
#include "game/player/aim/raycast_model.h"
#include "game/player/cursors/interaction_cursors_model.h"

#include <fmt/format.h>

#include <cmath>

namespace Tolvan {

int BuildingHealthViewController::GetNeededRepairItemsCount() const {
    const BuildingHealth* health = piece ? piece->GetBuildingHealth() : nullptr;
    if (!health || health->FullHealth() <= 0) return 0;
    const float missing = (health->FullHealth() - health->Health()) / health->FullHealth();
    // Rounded up, so that part of an item costs a whole one: at 74 of 100, with 10 items for a
    // full repair, 2.6 becomes 3.
    return static_cast<int>(std::ceil(missing * static_cast<float>(piece->FullRepairItemsCount())));
}

int BuildingHealthViewController::GetInventoryRepairItemsCount() const {
    if (!playerInventory || !piece || !piece->RepairItem()) return 0;
    return playerInventory->GetItemAmount(*piece->RepairItem());
}

void BuildingHealthViewController::Show() {
    // Searched for only while none is held, so later showings reuse the one found.
    if (!playerInventory && Models().playerGO) playerInventory = Models().playerGO->FindBelow<Inventory>();
    piece = Data().buildingDamageble;
    if (BuildingHealth* health = piece ? piece->GetBuildingHealth() : nullptr)
        subscriptions.Add(health->OnChanged, this, &BuildingHealthViewController::SetupView);
    subscriptions.Add(View().OnRepair, this, &BuildingHealthViewController::OnRepair);
    SetupView();
}

void BuildingHealthViewController::Hide() {
    piece = {};
}

void BuildingHealthViewController::SetupView() {
    const BuildingHealth* health = piece ? piece->GetBuildingHealth() : nullptr;
    if (!health) return;
    BuildingHealthView& view = View();
    if (view.FillImage()) view.FillImage()->SetFillAmount(health->Health() / health->FullHealth());
    if (view.ResoucesIcon() && piece->RepairItem())
        if (const Sprite icon = piece->RepairItem()->Icon()) view.ResoucesIcon()->sprite = icon;
    const int needed = GetNeededRepairItemsCount();
    const int have = GetInventoryRepairItemsCount();
    if (Label* text = view.ResoucesText()) {
        // The need comes first, then the stock: "3 / 5" is enough, "3 / 2" is not.
        text->SetText(fmt::format("{0} / {1}", needed, have));
        text->SetColor(have < needed ? view.NotEnoughResourcesColor() : view.EnoughResourcesColor());
    }
}

void BuildingHealthViewController::OnRepair() {
    BuildingHealth* health = piece ? piece->GetBuildingHealth() : nullptr;
    if (!health || health->IsFull() || !playerInventory || !piece->RepairItem()) return;
    // Both counts are taken at the press, and before the repair, since a whole piece needs
    // nothing.
    const int needed = GetNeededRepairItemsCount();
    if (GetInventoryRepairItemsCount() < needed) return;
    playerInventory->MainItemCollection().RemoveItem(*piece->RepairItem(), needed);
    // Last, since a change of health makes the watching controller hide or replace this very
    // panel.
    health->ResetHealth();
}

void ActivateBuildingHealthViewController::Enabled() {
    subscriptions.Add(Models().raycastModel->OnHitChanged, this, &ActivateBuildingHealthViewController::OnHitChanged);
}

void ActivateBuildingHealthViewController::Disabled() {
    subscriptions.Clear();
    StopWatchOnBuilding();
    HideView();
}

void ActivateBuildingHealthViewController::Frame() {
    CheckIsInDisntance();
}

void ActivateBuildingHealthViewController::OnHitChanged(Collider* /*collider*/) {
    UpdateWatchOnBuilding();
}

// Checked each frame, since the player can walk nearer or away while the aim rests on the same
// collider. The watch is redone only when the answer flips.
void ActivateBuildingHealthViewController::CheckIsInDisntance() {
    const RaycastModel& aim = *Models().raycastModel;
    const bool inDistance =
        aim.HasHitObject() && aim.HitDistance() <= Models().interactionCursorsModel->InteractionDistance();
    isInDistnceChanged = inDistance != isInDisntance;
    isInDisntance = inDistance;
    if (isInDistnceChanged) UpdateWatchOnBuilding();
}

void ActivateBuildingHealthViewController::UpdateWatchOnBuilding() {
    const RaycastModel& aim = *Models().raycastModel;
    BuildingDamageble* aimed = nullptr;
    if (isInDisntance && aim.HasHitObject()) {
        const Node& hit = aim.HitCollider()->GetNode();
        // The collider hit may carry the piece's own component or only a hit box, which leads to
        // the same piece.
        aimed = hit.Get<BuildingDamageble>();
        if (!aimed)
            if (const auto* box = hit.Get<BuildingHitBox>()) aimed = box->damageable.Get();
    }
    if (aimed != buildingDamageble.Get()) watch.Clear();
    buildingDamageble = aimed;
    if (aimed)
        StartWatchOnBuilding();
    else
        StopWatchOnBuilding();
}

void ActivateBuildingHealthViewController::StartWatchOnBuilding() {
    // The aim can move between colliders of one piece and come here again; without the clearing,
    // UpdateView would be bound twice.
    watch.Clear();
    if (BuildingHealth* health = buildingDamageble->GetBuildingHealth())
        watch.Add(health->OnChanged, this, &ActivateBuildingHealthViewController::UpdateView);
    HideView();
    UpdateView();
}

void ActivateBuildingHealthViewController::StopWatchOnBuilding() {
    watch.Clear();
    HideView();
}

void ActivateBuildingHealthViewController::UpdateView() {
    const BuildingHealth* health = buildingDamageble ? buildingDamageble->GetBuildingHealth() : nullptr;
    // At zero the piece is on its way out, and a whole one needs no repair, so neither gets a
    // panel.
    if (!health || health->IsFull() || health->IsEmpty())
        HideView();
    else
        ShowView();
}

// A fresh panel for every change, so that it always shows the piece as it is.
void ActivateBuildingHealthViewController::ShowView() {
    HideView();
    buildingHealthView =
        &Views().Show(ViewConfigID::BuildingHealth, nullptr, BuildingHealthDataViewController(*buildingDamageble));
}

void ActivateBuildingHealthViewController::HideView() {
    if (buildingHealthView) Views().Hide(buildingHealthView);
    // Emptied, so that the repeated hiding on the way to a new panel does nothing the second time.
    buildingHealthView = {};
}

} // namespace Tolvan
