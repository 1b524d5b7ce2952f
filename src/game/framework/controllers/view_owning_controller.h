// The controller that shows one view for as long as it is switched on, as most of the HUD's do.
#pragma once

#include "game/framework/controllers/controller_base.h"
#include "game/framework/views/held_view.h"

namespace Tolvan {

template <ViewConfigID configuration>
class ViewOwningController : public ControllerBase {
protected:
    void Enabled() override { view.Show(configuration); }
    void Disabled() override { view.Hide(); }

    HeldView view;
};

} // namespace Tolvan
