// The small panel shown while a piece is being placed: place, turn and stop.
#pragma once

#include "engine/core/listener.h"
#include "game/framework/controllers/controller_base.h"
#include "game/framework/views/held_view.h"
#include "game/framework/views/view_controller.h"
#include "kits/inventory/inventory.h"

namespace Tolvan {

enum class BuildMode;

class PlaceBuildingView final : public ViewBase {
public:
    Ref<Node> rotateButton;
    Ref<Node> placeButton;

    void Place() const { OnPlace.Raise(); }
    void Rotate() const { OnRotate.Raise(); }
    void Cancel() const { OnCancel.Raise(); }

    bool IsRotateButtonActive() const { return rotateButton && rotateButton->IsActive(); }
    void SetIsRotateButtonActive(bool value) const {
        if (rotateButton) rotateButton->SetActive(value);
    }
    Node* PlaceButton() const { return placeButton.Get(); }

    Event<> OnPlace;
    Event<> OnRotate;
    Event<> OnCancel;
};

class PlaceBuildingViewController final : public ViewControllerBase<PlaceBuildingView> {
    void Show() override;
    void Hide() override {}

    void OnPlace();
    void OnRotate();
    void OnCancel();
    void OnChangedBuildMode(BuildMode mode);
    // Pieces that take a socket are turned by the socket they take.
    void UpdateRotateButton();
};

// Shows the panel from the start of placement until it is cancelled.
class ActivatePlaceBuildingViewController final : public ControllerBase {
public:
    IView* View() const { return view.Get(); }

private:
    void Enabled() override;
    void Disabled() override;

    void OnInitBuilding(const ItemInfo& itemInfo);
    void ShowView();
    void HideView();

    HeldView view;
    Subscriptions subscriptions;
};

} // namespace Tolvan
