// The HUD button that opens the main menu on its quests tab, shown once the tutorial is over.
#pragma once

#include "engine/core/listener.h"
#include "game/framework/controllers/controller_base.h"
#include "game/framework/views/held_view.h"
#include "game/framework/views/view_controller.h"

namespace Tolvan {

class QuestsButtonView final : public ViewBase {
public:
    void Click() const { OnClick.Raise(); }
    Event<> OnClick;
};

class QuestsButtonViewController final : public ViewControllerBase<QuestsButtonView> {
    void Show() override;
    void Hide() override {}
};

class ActivateQuestsButtonController final : public ControllerBase {
    void Enabled() override;
    void Disabled() override;

    void ShowOnceTheTutorialIsOver();

    HeldView view;
    Subscriptions tutorial;
};

} // namespace Tolvan
