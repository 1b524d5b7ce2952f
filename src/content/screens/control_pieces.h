// The pieces of a screen that are pressed, dragged or read off: buttons, tabs, slots, bars and the settings' controls.
#pragma once

#include "content/screens/pieces.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/number_field.h"
#include "game/shell/widgets/gauges.h"

namespace Tolvan {

// A screen has one main button at most.
enum class Emphasis { Main, Plain, Danger };

// As wide as its text needs, and no less than a good target.
ButtonView& AddButton(const Element& parent, const Wording& wording, Emphasis emphasis = Emphasis::Plain);
ButtonView& AddIconButton(const Element& parent, Sprite icon, Emphasis emphasis = Emphasis::Plain);

// A row of tabs, and what AddTab does to each of them.
Element& AddTabStrip(const Element& parent);
void DressTab(TabsButtonView& tab, Sprite icon, const Wording& wording);

// The tabs share the strip's width. Either the icon or the wording may be left out.
template <std::derived_from<TabsButtonView> Tab = TabsButtonView>
Tab& AddTab(const Element& strip, Sprite icon, const Wording& wording = {}) {
    auto& tab = Grow(AddRow(strip, Spot::center)).Add<Tab>();
    DressTab(tab, std::move(icon), wording);
    return tab;
}

struct HudButtonParts {
    Element& element;
    Button& button;
    Image& icon;
};

// Round, silent, and made to lie over the world.
HudButtonParts AddHudButton(const Element& parent, Sprite icon, float size = Theme::Hud::menuButtons.size.y);

// A ring just inside a round button's edge, which fills clockwise.
Image& AddRingGauge(const Element& button, Color color);

struct NoticeParts {
    Node& node;
    Label& text;
};

// A short line in the warning colour after its icon: why something cannot be done yet.
NoticeParts AddNotice(const Element& parent, Sprite icon);

inline constexpr Vec2 slotSize{120};
inline constexpr float slotIconSize = slotSize.x - 2 * Theme::step;

// How wide a slot's icon is drawn on this screen, in pixels.
int SlotIconPixels();

struct SlotParts {
    Element& element;
    Image& icon;
    Label& count;
    // The nodes of these two begin inactive.
    Image& wear;
    Node& selection;
};

SlotParts AddSlot(const Element& parent);

// A gauge from 0 to 1 as wide as there is room, with a pale trail where it has just dropped.
Slider& AddBar(const Element& parent, Color color, float height = 28);
IndicatorSlider& AddIndicator(const Element& parent, Sprite icon, Color color);

Toggle& AddToggle(const Element& parent);
Slider& AddSlider(const Element& parent);
Dropdown& AddDropdown(const Element& parent);
// Between buttons for one less and one more.
NumberField& AddNumberField(const Element& parent);

} // namespace Tolvan
