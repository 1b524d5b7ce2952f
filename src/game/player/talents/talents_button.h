// The HUD button that opens the talents, and its badge, which shows while there are points to spend.
#pragma once

#include "engine/core/listener.h"
#include "game/framework/controllers/view_owning_controller.h"

namespace Tolvan {

class TalentsButtonView final : public ViewBase {
public:
    void Click() const { OnClick.Raise(); }
    Event<> OnClick;
};

class TalentsButtonViewController final : public ViewControllerBase<TalentsButtonView> {
    void Show() override;
    void Hide() override {}
};

class ActivateTalentsButtonController final : public ViewOwningController<ViewConfigID::TalentsButton> {};

class TalentsNotificationActivator final : public Component, public Cloneable {
public:
    Ref<Node> notificationObject;

private:
    void Enabled() override;
    void Disabled() override { subscriptions.Clear(); }

    void Refresh() const;

    Subscriptions subscriptions;
};

} // namespace Tolvan
