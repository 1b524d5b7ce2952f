/*
 * Assembles buttons, tabs, gauges and slots from simpler rows, boxes, icons and panels, and
 * returns the parts that callers fill in later. MakeButton gives text and icon buttons the same
 * face and view, and InkOn matches the ink to that face. AddIndicator is built around AddBar,
 * which joins a slider to its fill and its trail.
 */
#include "content/screens/control_pieces.h"

#include "engine/ui/canvas.h"

#include <cmath>

namespace Tolvan {
namespace {

using Theme::step;
using Theme::touchSize;

constexpr float iconSize = 52;

Color InkOn(Emphasis emphasis) {
    return emphasis == Emphasis::Main ? Theme::inkOnAccent : Theme::ink;
}

ButtonView& MakeButton(const Element& element, Emphasis emphasis, float radius) {
    // The value of Emphasis is the index, so the faces must keep the enum's order: Danger is 2 and
    // picks dangerFace.
    constexpr std::array faces{Theme::accentFace, Theme::plainFace, Theme::dangerFace};
    element.Add<Image>(Theme::Rounded(faces[static_cast<std::size_t>(emphasis)], radius));
    auto& view = element.Add<ButtonView>();
    view.button = element.Add<Button>();
    view.canvasGroup = element.Add<OpacityGroup>();
    return view;
}

} // namespace

ButtonView& AddButton(const Element& parent, const Wording& wording, Emphasis emphasis) {
    Element& element = AddRow(parent, Spot::center).Pin(Spot::center, {2.6f * touchSize, touchSize});
    element.GetNode().name = "Button";
    // AddRow has already put a layout on this node, which is why the pointer is used without a
    // test.
    element.GetNode().Get<Layout>()->padding = {2 * step, 0};
    ButtonView& view = MakeButton(element, emphasis, Theme::radius);
    view.text = AddShortLabel(element, wording, Theme::strong.In(InkOn(emphasis)));
    return view;
}

ButtonView& AddIconButton(const Element& parent, Sprite icon, Emphasis emphasis) {
    const Element& element = AddBox(parent, "Button", Vec2{touchSize});
    AddIcon(element, std::move(icon), iconSize, InkOn(emphasis));
    return MakeButton(element, emphasis, Theme::round);
}

Element& AddTabStrip(const Element& parent) {
    Element& strip = AddRow(parent, Spot::left, step / 2);
    strip.GetNode().name = "Tabs";
    return strip;
}

void DressTab(TabsButtonView& tab, Sprite icon, const Wording& wording) {
    Element& element = ElementOf(tab);
    // With both anchors at half height, sizeOffset.y is the tab's whole height and does not depend
    // on the strip's.
    element.anchorMin.y = element.anchorMax.y = 0.5f;
    element.sizeOffset.y = touchSize;
    tab.button = element.Add<Button>();
    tab.backgound = element.Add<Image>(Theme::tinted);
    if (icon) tab.iconImage = AddIcon(element, std::move(icon), iconSize);
    // A tab without an icon gets a label even when the wording is empty; only an icon without
    // wording leaves the text unset.
    if (!tab.iconImage || !wording.text.empty()) tab.text = AddShortLabel(element, wording);
    tab.normalBGColor = Theme::card.top;
    tab.selectedBGColor = Theme::accent;
    tab.normalIconColor = tab.normalTextColor = Theme::mutedInk;
    tab.selectedIconColor = tab.selectedTextColor = Theme::inkOnAccent;
    // Naming the class skips an override in a derived tab, whose own fields AddTab's caller has
    // not filled in yet. It runs last, when the pieces and colours are in place.
    tab.TabsButtonView::SetIsSelected(false);
}

HudButtonParts AddHudButton(const Element& parent, Sprite icon, float size) {
    Element& element = AddBox(parent, "HudButton", Vec2{size});
    element.Add<Image>(Theme::Rounded(Theme::glass));
    // The braces are evaluated from left to right, so the Button is added before the icon. The
    // icon scales with the button: a size of 230 gives about 124.
    return {element, element.Add<Button>(), AddIcon(element, std::move(icon), 0.54f * size)};
}

Image& AddRingGauge(const Element& button, Color color) {
    Image& ring = AddPanel(button, Theme::Ring(9), color);
    // Only the way of filling is set here; how much of the ring shows is left to whoever holds the
    // image.
    ring.fillMethod = FillMethod::Radial;
    return ring;
}

int SlotIconPixels() {
    // Rounds to the nearest pixel, so 65.28 becomes 65. The scale is read at each call, and a
    // stored result does not follow a later change of scale.
    return static_cast<int>(std::lround(slotIconSize * Canvas::Scale()));
}

NoticeParts AddNotice(const Element& parent, Sprite icon) {
    Element& row = AddRow(parent, Spot::center, step / 2);
    AddIcon(row, std::move(icon), 40, Theme::bad);
    return {row.GetNode(), AddShortLabel(row, {}, Theme::strong.In(Theme::bad))};
}

SlotParts AddSlot(const Element& parent) {
    Element& element = AddBox(parent, "Slot", slotSize);
    element.takesTouches = true;
    element.Add<Image>(Theme::well);
    Image& icon = AddIcon(element, {}, slotIconSize, Colors::white);
    // The vertical insets are 8 and 104, which leave a strip 8 high out of the slot's 120.
    Image& wear = AddPanel(element, {.radius = Theme::round}, Theme::good, {step, 8, step, slotSize.y - 16});
    Label& count = AddLabel(element, {}, Theme::figure.Aligned(Spot::bottomRight));
    count.GetElement().Stretch({10, 4});
    Node& selection = AddPanel(element, Theme::Ring(5, Theme::radius), Theme::accent).GetNode();
    wear.GetNode().SetActive(false);
    selection.SetActive(false);
    return {element, icon, count, wear, selection};
}

Slider& AddBar(const Element& parent, Color color, float height) {
    constexpr float rim = 4;
    Element& element = parent.AddChild("Bar");
    element.anchorMin.y = element.anchorMax.y = 0.5f;
    element.sizeOffset.y = height;
    // Only in a row does the bar grow, because there the spare room lies along its width. In a
    // column, growing would clear the height set just above.
    if (const auto* stack = parent.GetNode().Get<StackLayout>(); stack && stack->Axis() == 0) Grow(element);
    element.Add<Image>(PanelStyle{.radius = Theme::round}, WithAlpha(Theme::night, 0.66f));

    // The trail lies 1.5 further in than the fill on each side. In a bar 28 high the fill is 20
    // high and the trail 17.
    Image& trail = AddPanel(element, {.radius = Theme::round}, WithAlpha(Theme::ink, 0.85f), rim + 1.5f);
    auto& slider = element.Add<Slider>();
    slider.fill = AddPanel(element, Theme::Rounded(Theme::tinted), color, rim);
    slider.SetValueSilently(1);

    auto& difference = element.Add<DifferenceFill>();
    difference.slider = slider;
    difference.image = trail;
    return slider;
}

IndicatorSlider& AddIndicator(const Element& parent, Sprite icon, Color color) {
    constexpr float badgeSize = 56;
    Element& element = parent.AddChild("Indicator");
    element.sizeOffset.y = badgeSize;
    auto& indicator = element.Add<IndicatorSlider>();
    indicator.normalColor = Theme::ink;
    indicator.emptyColor = Theme::bad;

    // The left inset of 60 is the badge's 56 and a gap of 4, so the bar begins beside the badge.
    indicator.slider = AddBar(element.AddChild("Gauge").Stretch({badgeSize + 4, 0, 0, 0}), color, 40);
    // The count hangs from the bar's own element, so it is placed within the bar and not within
    // the whole indicator.
    indicator.countText = AddLabel(indicator.slider->GetElement(), {}, Theme::figure.Aligned(Spot::left));
    indicator.countText->GetElement().Stretch({step + 2, 0});

    const Element& badge = element.AddChild("Badge").Pin(Spot::left, Vec2{badgeSize});
    PanelStyle face = Theme::Rounded(Theme::glass);
    face.border = color;
    badge.Add<Image>(face);
    indicator.icon = AddIcon(badge, std::move(icon), 0.62f * badgeSize);
    return indicator;
}

} // namespace Tolvan
