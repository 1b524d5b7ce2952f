/*
 * Lays out the settings window and the HUD button for it. BuildSettingsView stacks three
 * dropdowns, a row with a toggle and a slider, and a row of links, and hands the controls to
 * SettingsView. The choices and current values of those controls are not set here.
 */
#include "content/screens/control_pieces.h"
#include "content/shell/settings.h"
#include "content/tables/tables.h"
#include "game/shell/settings/settings_view.h"
#include "kits/services/advert_display.h"

namespace Tolvan {

void BuildSettingsView(Element& root) {
    auto& view = root.Add<SettingsView>();
    view.privacyPolicyLink = Tables::Instance().links.privacyPolicy;
    view.chatGroupLink = Tables::Instance().links.chatGroup;

    const WindowParts window = AddWindow(root, UiText("Key_Settings"), {1280, 0});
    window.close.button->OnClick.Wire(view, &SettingsView::Close);
    // Above the banner that a player who never paid sees beneath it.
    window.header.Parent()->SetAnchoredPosition({0, bannerHeight / 2});
    view.languangeDropdown = AddDropdown(AddEntry(window.body, UiText("Key_Language")));
    view.graphicsDropdown = AddDropdown(AddEntry(window.body, UiText("Key_Graphics")));
    view.frameRateDropdown = AddDropdown(AddEntry(window.body, UiText("Key_Frame_Rate")));
    Element& pair = AddRow(window.body, Spot::left, Theme::step);
    // The row needs a height of its own because its cards take theirs from it; if it fitted its
    // contents instead, neither would have a height to start from.
    pair.fitsContent.y = false;
    pair.sizeOffset.y = Theme::touchSize + Theme::step;
    // Each as tall as the row, which it shares with the other.
    const auto addHalf = [&pair](const char* key, float share) -> Element& {
        Element& card = Grow(AddEntry(pair, UiText(key)), share);
        card.sizeOffset.y = 0;
        return card;
    };
    // The shares of 2 and 3 give the slider more of the width than the toggle.
    view.soundsToggle = AddToggle(addHalf("Key_Sounds", 2));
    view.sensitivitySlider = AddSlider(addHalf("Key_Sensitivity", 3));

    const Element& links = AddRow(window.body, Spot::center, 2 * Theme::step);
    // `click` is a pointer to a method of the view, which Wire ties to this view. Button and text
    // both grow, so that the three links fill the row.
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
