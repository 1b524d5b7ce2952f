// The settings window, and the HUD button that opens it. The window edits the four settings models at once, pauses
// the game while it is open, and shows a banner to a player who has never paid.
#pragma once

#include "engine/ui/dropdown.h"
#include "engine/ui/slider.h"
#include "game/framework/controllers/view_owning_controller.h"

namespace Tolvan {

class SettingsView final : public ViewBase {
public:
    Ref<Dropdown> languangeDropdown;
    Ref<Dropdown> graphicsDropdown;
    Ref<Dropdown> frameRateDropdown;
    Ref<Toggle> soundsToggle;
    Ref<Slider> sensitivitySlider;
    // The pages that its buttons open. The store listing is the rate prompt's.
    std::string privacyPolicyLink;
    std::string chatGroupLink;

    void Close() const { OnClose.Raise(); }
    void PrivacyClick() const { OnPrivacyClick.Raise(); }
    void RateClick() const { OnRateClick.Raise(); }
    void DiscordClick() const { OnDiscordClick.Raise(); }

    Event<> OnClose;
    Event<> OnPrivacyClick;
    Event<> OnRateClick;
    Event<> OnDiscordClick;
};

class SettingsViewController final : public ViewControllerBase<SettingsView> {
    void Show() override;
    void Hide() override;

    void FillControls() const;
    void FillGraphics() const;
    static int FrameRateOptionInEffect();
    void ListenToControls();

    void ChooseLanguage(int index) const;
    void ChooseGraphics(int index) const;
    void ChooseFrameRate(int index) const;
    void Rate() const;
    void Close() const;
};

class SettingsButtonView final : public ViewBase {
public:
    void Click() const { OnClick.Raise(); }

    Event<> OnClick;
};

class SettingsButtonViewController final : public ViewControllerBase<SettingsButtonView> {
    void Show() override;
    void Hide() override {}
};

class ActivateSettingsButtonController final : public ViewOwningController<ViewConfigID::SettingsButton> {};

} // namespace Tolvan
