// The developer's window, which exists only in a debug build: immunity, teleports to the seven places, coins,
// experience, the time of day and any item of the catalogue. A HUD button opens it.
#pragma once

#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "game/framework/controllers/controller_base.h"
#include "game/framework/views/held_view.h"
#include "game/shell/widgets/button_view.h"

#include <cstdint>

namespace Tolvan {

class CharacterLocomotion;
class Inventory;
class ItemDefinition;
class PlayerDamageable;

#ifdef NDEBUG
inline constexpr bool isDebugBuild = false;
#else
inline constexpr bool isDebugBuild = true;
#endif

class DebugCommandsButtonView final : public ViewBase {
public:
    void Click() const { OnClick.Raise(); }
    Event<> OnClick;
};

class DebugCommandsButtonViewController final : public ViewControllerBase<DebugCommandsButtonView> {
    void Show() override;
    void Hide() override {}
};

class ActivateDebugCommandsButtonController final : public ControllerBase {
    void Enabled() override;
    void Disabled() override { view.Hide(); }

    HeldView view;
};

// One row of the items page. The page grows by cloning the first.
class AddItemEntryView final : public Component, public Cloneable {
public:
    Ref<Image> iconImage;
    Ref<Label> nameText;
    Ref<ButtonView> Add1Button;
    Ref<ButtonView> Add10Button;
};

class DebugCommandsView final : public ViewBase {
public:
    Ref<TabsButtonView> commandsButton;
    Ref<TabsButtonView> itemsButton;
    Ref<Node> commandsTab;
    Ref<Node> itmesTab;
    Ref<Toggle> immunityToggle;
    Ref<ButtonView> teleporStart;
    Ref<ButtonView> teleporMid;
    Ref<ButtonView> teleporShip;
    Ref<ButtonView> teleporSwamp;
    Ref<ButtonView> teleporMine;
    Ref<ButtonView> teleporTemple;
    Ref<ButtonView> teleporBridge;
    Ref<Slider> dayTimeSlider;
    // At least one.
    std::vector<Ref<AddItemEntryView>> addItemEntryViews;

    void Close() const { OnClose.Raise(); }
    void AddCoins(std::int32_t coins) const { OnAddCoins.Raise(coins); }
    void AddExperience(std::int32_t experience) const { OnAddExperience.Raise(experience); }

    Event<> OnClose;
    Event<std::int32_t> OnAddCoins;
    Event<std::int32_t> OnAddExperience;
};

class DebugCommandsViewController final : public ViewControllerBase<DebugCommandsView> {
public:
    struct Teleport {
        Ref<ButtonView> DebugCommandsView::* button;
        Vec3 position;
    };

    // Where each teleport puts the player's feet.
    static const std::array<Teleport, 7> teleports;

private:
    void Show() override;
    void Hide() override {}
    // The clock runs on while the window is open, and the slider shows it.
    void Frame() override;

    void OpenCommandsTab() const;
    void OpenItemsTab();
    void SetUpEntry(AddItemEntryView& entry, const ItemDefinition& definition);
    void SetImmunity(bool immune) const;
    void SetDayTime(float time) const;
    void AddCoins(std::int32_t coins) const;
    void AddExperience(std::int32_t experience) const;
    void AddItems(const ItemDefinition& definition, int amount) const;
    void TeleportTo(Vec3 position) const;
    void Close() const;

    Ref<Inventory> playerInventory;
    Ref<PlayerDamageable> playerDamageable;
    Ref<CharacterLocomotion> characterLocomotion;
};

} // namespace Tolvan
