#include "content/screens/control_pieces.h"
#include "content/shell/settings.h"
#include "content/tables/tables.h"
#include "game/shell/settings/settings_view.h"

namespace Tolvan {

void BuildSettingsView(Element& root) {
    auto& view = root.Add<SettingsView>();
    view.privacyPolicyLink = Tables::Instance().links.privacyPolicy;
    view.chatGroupLink = Tables::Instance().links.chatGroup;

    const WindowParts window = AddWindow(root, UiText("Key_Settings"), {1200, 0});
    window.close.button->OnClick.Wire(view, &SettingsView::Close);
    view.languangeDropdown = AddDropdown(AddEntry(window.body, UiText("Key_Language")));
    view.graphicsDropdown = AddDropdown(AddEntry(window.body, UiText("Key_Graphics")));
    view.frameRateDropdown = AddDropdown(AddEntry(window.body, UiText("Key_Frame_Rate")));
    view.soundsToggle = AddToggle(AddEntry(window.body, UiText("Key_Sounds")));
    view.sensitivitySlider = AddSlider(AddEntry(window.body, UiText("Key_Sensitivity")));

    const Element& links = AddRow(window.body, Spot::center, 2 * Theme::step);
    const auto addLink = [&](const char* key, auto click, Emphasis emphasis = Emphasis::Plain) {
        const ButtonView& button = AddButton(links, UiText(key), emphasis);
        Grow(ElementOf(button));
        Grow(button.text->GetElement());
        button.button->OnClick.Wire(view, click);
    };
    addLink("Key_Privacy_Policy", &SettingsView::PrivacyClick);
    addLink("Key_Chat_Group", &SettingsView::DiscordClick);
    addLink("Key_Rate_Game", &SettingsView::RateClick, Emphasis::Main);
}

void BuildSettingsButtonView(Element& root) {
    auto& view = root.Add<SettingsButtonView>();
    const Element& area = AddArea(root, "SettingsButton", Theme::Hud::MenuButtonArea(Theme::Hud::MenuButton::Settings));
    AddHudButton(area, Sprite::Icon("settings")).button.OnClick.Wire(view, &SettingsButtonView::Click);
}

} // namespace Tolvan
