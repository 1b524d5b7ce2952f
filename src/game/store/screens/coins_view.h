// The coin balance, on the HUD and inside the windows that spend coins.
#pragma once

#include "engine/ui/label.h"
#include "game/framework/controllers/controller_base.h"
#include "game/framework/views/held_view.h"

namespace Tolvan {

class CoinsView final : public ViewBase {
public:
    Ref<Label> coinsText;
};

class CoinsViewController final : public ViewControllerBase<CoinsView> {
    void Show() override;
    void Hide() override {}

    void Refresh() const;
};

// Keeps the balance on the HUD, in the place that the scene gives it.
class ActivateCoinsViewController final : public ControllerBase {
public:
    Ref<Node> container;

private:
    void Enabled() override { view.Show(ViewConfigID::Coins, container.Get()); }
    void Disabled() override { view.Hide(); }

    HeldView view;
};

} // namespace Tolvan
