// The HUD button that opens the inventory window, and fills as the bag grows heavy.
#pragma once

#include "engine/ui/image.h"
#include "game/framework/controllers/view_owning_controller.h"

namespace Tolvan {

class InventoryButtonView final : public ViewBase {
public:
    Ref<Image> fillImage;
    Color normalFillColor = Colors::white;
    Color overloadedFillColor = Colors::white;

    void Click() const { OnClick.Raise(); }
    Event<> OnClick;
};

class InventoryButtonViewController final : public ViewControllerBase<InventoryButtonView> {
    void Show() override;
    void Hide() override {}
    void Refresh() const;
};

class InventoryButtonController final : public ViewOwningController<ViewConfigID::InventoryButton> {};

} // namespace Tolvan
