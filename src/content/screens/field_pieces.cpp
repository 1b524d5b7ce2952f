/*
 * Builds the controls of the settings: toggle, slider, dropdown and number field. Each function
 * lays out the visible pieces, adds the control and gives it references to the pieces that it
 * drives. The toggle and the dropdown's option row get their click through SoundOn, while the
 * number field reuses the icon buttons for its steps.
 */
#include "content/screens/control_pieces.h"
#include "game/framework/general_sounds.h"
#include "game/framework/models_holder.h"

namespace Tolvan {
namespace {

using Theme::step;
using Theme::touchSize;

constexpr Vec2 fieldSize{420, touchSize};
constexpr float knobSize = 56;
// Above every layer.
constexpr int openListOrder = 10'000;

void SoundOn(auto& event, const Element& element) {
    auto& click = element.Add<PlaySingleSound>();
    // The models are looked up while the control is being built, so the general sounds model must
    // exist by then.
    click.sound = Models().generalSoundsModel->sounds.buttonClick;
    event.Wire(click, &PlaySingleSound::Play);
}

// Draws a complete switch, track and knob, for one state. AddToggle makes two of them, so no knob
// has to move.
Node& AddSwitchState(const Element& toggle, const PanelStyle& track, Vec2 side) {
    constexpr float rim = 6;
    const Element& state = AddPanel(toggle, Theme::Rounded(track), Colors::white, {0, step}).GetElement();
    // With side.x at 0 the offset is 6, and at 1 it is -6, so the knob keeps the same gap from
    // either edge.
    state.AddChild("Knob").Pin(side, Vec2{knobSize}, {(1 - 2 * side.x) * rim, 0}).Add<Image>(Theme::knob);
    return state.GetNode();
}

Toggle& AddOptionRow(const Element& list) {
    Element& row = list.AddChild("Option");
    row.sizeOffset.y = touchSize;
    row.Add<Image>(Theme::card);
    AddLabel(row, {}, Theme::strong.Aligned(Spot::left)).GetElement().Stretch({step, 0, 5 * step, 0});
    auto& toggle = row.Add<Toggle>();
    const Image& check = AddIcon(row, Sprite::Icon("check"), 44, Theme::accent);
    // AddIcon centres its box, so the tick is pinned again, into the space that the label's right
    // inset keeps free.
    check.GetElement().Pin(Spot::right, Vec2{44}, {-step, 0});
    toggle.whenOn = check.GetNode();
    SoundOn(toggle.OnChanged, row);
    return toggle;
}

} // namespace

Toggle& AddToggle(const Element& parent) {
    const Element& element = AddBox(parent, "Toggle", {132, touchSize});
    auto& toggle = element.Add<Toggle>();
    toggle.whenOff = AddSwitchState(element, Theme::well, Spot::left);
    toggle.whenOn = AddSwitchState(element, Theme::accentFace, Spot::right);
    // Set before the sound is wired, so building a toggle cannot make it click.
    toggle.SetIsOnSilently(false);
    SoundOn(toggle.OnChanged, element);
    return toggle;
}

Slider& AddSlider(const Element& parent) {
    Element& element = AddBox(parent, "Slider", fieldSize);
    element.takesTouches = true;
    // Half a knob, 28, is left free at each end. The track is thus 364 of the field's 420 wide,
    // and a knob centred on its end still lies within the field.
    const Element& track =
        AddPanel(element, Theme::Rounded(Theme::well), Colors::white, {knobSize / 2, 40}).GetElement();
    auto& slider = element.Add<Slider>();
    slider.fill = AddPanel(track, Theme::Rounded(Theme::tinted), Theme::accent);
    slider.handle = AddBox(track, "Handle", Vec2{knobSize});
    slider.handle->Add<Image>(Theme::knob);
    slider.SetValueSilently(0);
    return slider;
}

Dropdown& AddDropdown(const Element& parent) {
    const Element& element = AddBox(parent, "Dropdown", fieldSize);
    const Element& face = AddPanel(element, Theme::well, Colors::white, {0, step / 2}).GetElement();
    auto& dropdown = element.Add<Dropdown>();
    dropdown.caption = AddLabel(face, {}, Theme::strong.Aligned(Spot::left));
    dropdown.caption->GetElement().Stretch({1.5f * step, 0, 5 * step, 0});
    AddIcon(face, Sprite::Icon("chevron"), 40, Theme::accent)
        .GetElement()
        .Pin(Spot::right, Vec2{40}, {-1.5f * step, 0});

    Element& list = AddColumn(element, Spot::top, step / 4);
    list.GetNode().SetActive(false);
    list.GetNode().Get<Layout>()->padding = step / 2;
    // Brings the upper anchor down to the field's lower edge, so that the list's height comes from
    // its rows and not from the field.
    list.anchorMax.y = 0;
    list.Add<Canvas>(openListOrder);
    PanelStyle solid = Theme::Rounded(Theme::window, Theme::radius + step / 2);
    // The list opens over other controls, so its face is made opaque at both ends of the gradient.
    solid.top.a = solid.bottom.a = 1;
    list.Add<Image>(solid);

    // Catches a press beside the open list and closes it. As a child of the list it is there only
    // while the list is active, and ignoring the layout keeps it from taking a row's place.
    Element& elsewhere = AddBox(list, "Elsewhere", 10.0f * Canvas::referenceSize);
    elsewhere.ignoresLayout = true;
    elsewhere.Add<Button>().OnClick.Wire(dropdown, &Dropdown::Close);
    dropdown.list = list;
    dropdown.firstRow = AddOptionRow(list);
    return dropdown;
}

NumberField& AddNumberField(const Element& parent) {
    // The size is zero because a row fits its content and so gets its size from the three
    // children.
    const Element& row = AddRow(parent, Spot::center).Pin(Spot::center, Vec2{0});
    const ButtonView& less = AddIconButton(row, Sprite::Icon("minus"));
    // The number gets what two buttons and two steps leave of the field's width, which keeps it in
    // line with the slider and the dropdown.
    const Element& element = AddBox(row, "NumberField", {fieldSize.x - 2 * (touchSize + step), touchSize});
    const ButtonView& more = AddIconButton(row, Sprite::Icon("plus"));

    element.Add<Image>(Theme::well);
    auto& field = element.Add<NumberField>();
    field.label = AddLabel(element, "0", Theme::heading);
    field.whenTyping = AddPanel(element, Theme::Ring(4, Theme::radius), Theme::accent).GetNode();
    field.whenTyping->SetActive(false);
    less.button->OnClick.Wire(field, &NumberField::Step, -1);
    more.button->OnClick.Wire(field, &NumberField::Step, 1);
    return field;
}

} // namespace Tolvan
