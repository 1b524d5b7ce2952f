/*
 * Turns the panel's buttons into calls on the building model and its builder, and ties the panel's
 * life to the model's events. One controller forwards the buttons and keeps the rotate button in
 * step with the selected piece; the other shows the panel when placement begins, and hides it on
 * cancelling or when it is itself disabled.
 */
#include "game/world/building/place_building_view.h"

#include "game/framework/models_holder.h"
#include "game/shell/menu/main_menu.h"
#include "game/world/building/building_model.h"

namespace Tolvan {

void PlaceBuildingViewController::Show() {
    subscriptions.Add(View().OnPlace, this, &PlaceBuildingViewController::OnPlace);
    subscriptions.Add(View().OnRotate, this, &PlaceBuildingViewController::OnRotate);
    subscriptions.Add(View().OnCancel, this, &PlaceBuildingViewController::OnCancel);
    // Without a builder there is no mode to follow, and the update below finds no selected piece
    // and turns the rotate button off.
    if (Builder* builder = Models().buildingModel->builder.Get())
        subscriptions.Add(builder->OnBuildModeChanged, this, &PlaceBuildingViewController::OnChangedBuildMode);
    UpdateRotateButton();
}

void PlaceBuildingViewController::OnPlace() {
    Models().buildingModel->TryPlaceBuilding();
}

void PlaceBuildingViewController::OnRotate() {
    if (Builder* builder = Models().buildingModel->builder.Get()) builder->RotatePreview();
}

void PlaceBuildingViewController::OnCancel() {
    Models().buildingModel->CancelBuilding();
}

// The mode is ignored because the selected piece is read afresh from the builder.
void PlaceBuildingViewController::OnChangedBuildMode(BuildMode /*mode*/) {
    UpdateRotateButton();
}

void PlaceBuildingViewController::UpdateRotateButton() {
    const Builder* builder = Models().buildingModel->builder.Get();
    const BuildingPiece* selected = builder ? builder->Selected() : nullptr;
    View().SetIsRotateButtonActive(selected && !selected->needsSocket);
}

void ActivatePlaceBuildingViewController::Enabled() {
    subscriptions.Add(Models().buildingModel->OnInitBuilding, this,
                      &ActivatePlaceBuildingViewController::OnInitBuilding);
    subscriptions.Add(Models().buildingModel->OnCancelBuilding, this, &ActivatePlaceBuildingViewController::HideView);
}

void ActivatePlaceBuildingViewController::Disabled() {
    subscriptions.Clear();
    // With the subscriptions gone no cancel event can reach this controller, so the panel must be
    // hidden here.
    HideView();
}

void ActivatePlaceBuildingViewController::OnInitBuilding(const ItemInfo& /*itemInfo*/) {
    if (Models().mainMenuViewModel) Models().mainMenuViewModel->Hide();
    ShowView();
}

void ActivatePlaceBuildingViewController::ShowView() {
    view.Show(ViewConfigID::PlaceBuilding);
}

void ActivatePlaceBuildingViewController::HideView() {
    view.Hide();
}

} // namespace Tolvan
