// The map window, which uncovers the explored cells over the island's picture and marks the player and the shown
// pointers, pausing the game while it is open; and the HUD button that opens it, shown only in the open world.
#pragma once

#include "engine/ui/image.h"
#include "game/framework/controllers/view_owning_controller.h"
#include "game/guidance/pointers_view.h"

namespace Tolvan {

class MapView final : public ViewBase {
public:
    // One a cell, in the order of the map's cells.
    std::vector<Ref<Image>> cells;
    // At least one, from which more are cloned.
    std::vector<Ref<PointerMarkerView>> pointerMarkers;
    Ref<Element> playerMark;
    // Spans the whole grid.
    Ref<Element> markersHolderTransform;

    void Click() const { OnClick.Raise(); }
    Event<> OnClick;
};

class MapViewController final : public ViewControllerBase<MapView> {
public:
    // Interface units a metre, as last shown.
    float UiAndRealMapCorrelation() const { return uiAndRealMapCorrelation; }

private:
    void Show() override;
    void Hide() override;

    void PlacePlayer() const;
    void ShowCells() const;
    void ShowPointers();
    void Close() const;

    float uiAndRealMapCorrelation = 0;
    Ref<Node> playerTransform;
};

class MapButtonView final : public ViewBase {
public:
    void Click() const { OnClick.Raise(); }
    Event<> OnClick;
};

class MapButtonViewController final : public ViewControllerBase<MapButtonView> {
    void Show() override;
    void Hide() override {}
};

class ActivateMapButtonController final : public ControllerBase {
private:
    void Enabled() override;
    void Disabled() override;

    void Evaluate();

    HeldView view;
    Subscriptions subscriptions;
};

} // namespace Tolvan
