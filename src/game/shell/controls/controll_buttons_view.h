// The part of the HUD that holds the controls: it shows stamina on the run button and the weapon on the attack button.
#pragma once

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/framework/controllers/view_owning_controller.h"
#include "game/shell/controls/virtual_button.h"
#include "kits/inventory/inventory.h"

namespace Tolvan {

class AttackButtonView final : public Component {
public:
    Ref<Image> durabilityFillImage;
    Ref<Image> weaponIconImage;
    // For the bare hand, in its own tint; a weapon's picture keeps its own colours.
    Sprite defaultIcon;
    Color defaultIconColor = Colors::white;
};

class ControllButtonsView final : public ViewBase {
public:
    Ref<Image> staminaFillImage;
    Ref<Image> runButtonImage;
    Color inactiveRunButtonColor = Colors::white;
    Color activeRunButtonColor{0, 1, 0, 1};
    Ref<Button> jumpButton;
    Ref<MyVirtualButton> jumpVirtualButton;
    Ref<AttackButtonView> attackButtonView;
};

class ControllButtonsViewController final : public ViewControllerBase<ControllButtonsView> {
    void Show() override;
    void Hide() override {}

    void RefreshStamina() const;
    void RefreshRunColor() const;
    void RefreshJumpButton() const;
    // Also when the weapon wears, which changes its collection.
    void RefreshAttackButton() const;

    ItemCollection* equippedWeaponCollection = nullptr;
};

class ControllButtonsController final : public ViewOwningController<ViewConfigID::ControllButtons> {};

} // namespace Tolvan
