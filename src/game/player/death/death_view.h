// The death screen: what dying has cost, and the ways back.
#pragma once

#include "engine/ui/label.h"
#include "game/framework/views/view_controller.h"

namespace Tolvan {

class DeathView final : public ViewBase {
public:
    Ref<Label> penaltyText;
    Ref<Label> resurrectCoinsPriceText;
    // Only one of the two resurrection buttons is shown.
    Ref<Node> resurrectCoinsButtonGO;
    Ref<Node> resurrectVideoButtonGO;

    void RestartButton() const { OnRestartButton.Raise(); }
    void ResurectVideoButton() const { OnResurectVideoButton.Raise(); }
    void ResurectCoinsButton() const { OnResurectCoinsButton.Raise(); }

    Event<> OnRestartButton;
    Event<> OnResurectVideoButton;
    Event<> OnResurectCoinsButton;
};

class DeathViewController final : public ViewControllerBase<DeathView> {
    void Show() override;
    void Hide() override;

    // Again whenever what it shows changes: a game loaded at 0 health shows this before its records are applied.
    void Fill() const;
};

} // namespace Tolvan
