// The HUD button that opens the main menu on its craft tab.
#pragma once

#include "game/framework/controllers/view_owning_controller.h"
#include "game/framework/views/view_controller.h"

namespace Tolvan {

class CraftButtonView final : public ViewBase {
public:
    void Click() const { OnClick.Raise(); }
    Event<> OnClick;
};

class CraftButtonViewController final : public ViewControllerBase<CraftButtonView> {
    void Show() override;
    void Hide() override {}
};

class ActivateCraftButtonController final : public ViewOwningController<ViewConfigID::CraftButton> {};

} // namespace Tolvan
