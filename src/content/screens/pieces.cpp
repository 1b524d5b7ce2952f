/*
 * Provides the basic pieces of a screen, from rows, labels and icons up to whole windows and
 * lists. Several of them look for a StackLayout on the parent and size themselves by its axis, so
 * the parent's layout must be in place before the child is added. AddWindow and AddPopup share
 * AddFrame, and the two lists share AddScrolling and differ in the layout of their content.
 */
#include "content/screens/pieces.h"

#include "content/screens/control_pieces.h"
#include "kits/localization/localized_label.h"
#include "kits/tween/ui_properties.h"

namespace Tolvan {
namespace {

using Theme::step;

constexpr float scrollBarWidth = 10;

// Starts again from alpha 0 whenever it is enabled, so a view that is shown again also fades in
// again. It uses the node's OpacityGroup without a test, which is why AddFrame adds the group
// first.
class FadeIn final : public ElementPart {
    void Enabled() override {
        auto& group = *GetNode().Get<OpacityGroup>();
        group.SetAlpha(0);
        fade = StartTween(*this).To(group, groupAlpha, 1, 0.12f).InRealTime();
    }

    TweenHandle fade;
};

Element& AddStack(const Element& parent, Direction direction, Vec2 alignment, float gap) {
    Element& stack = parent.AddChild(direction == Direction::Row ? "Row" : "Column");
    // A stack begins by fitting its content both ways; Grow later gives that up along the parent's
    // axis.
    stack.fitsContent = glm::bvec2{true};
    stack.Add<StackLayout>(direction, gap).alignment = alignment;
    return stack;
}

// Only for elements that already have a layout, such as those from AddRow and AddColumn.
Element& Pad(Element& stack, Insets padding) {
    stack.GetNode().Get<Layout>()->padding = padding;
    return stack;
}

Element& AddFrame(Element& view, Vec2 size, float padding, float gap) {
    view.takesTouches = true;
    view.Add<Image>(PanelStyle{}, Theme::shade);
    view.Add<OpacityGroup>();
    view.Add<FadeIn>();
    Element& frame = Pad(AddColumn(view, Spot::top, gap), padding).Pin(Spot::center, size);
    // A height of 0 means that the content decides: {760, 0} keeps its width and fits its height,
    // while {1200, 800} stays fixed both ways.
    frame.fitsContent = {false, size.y == 0};
    frame.Add<Image>(Theme::window);
    return frame;
}

ListParts AddScrolling(const Element& parent) {
    const Element& list = Grow(parent.AddChild("List"));
    const Element& window = list.AddChild("Window").Stretch({0, 0, step + scrollBarWidth, 0});
    Element& content = window.AddChild("Content");
    // Held by its top edge, the content grows downwards as entries are added, and the first one
    // stays in place.
    content.anchorMin.y = content.pivot.y = 1;
    content.fitsContent.y = true;
    auto& view = window.Add<ScrollView>();
    view.content = content;

    // The strip that takes touches is wider than the visible handle by a step on each side. Moved
    // right by one step, it begins exactly where the window ends, and the handle, inset by a step,
    // ends flush with the list.
    Element& track = list.AddChild("ScrollBar").Pin(Spot::right, {scrollBarWidth + 2 * step, 0}, {step, 0});
    track.anchorMin.y = 0;
    track.anchorMax.y = 1;
    track.takesTouches = true;
    auto& bar = track.Add<ScrollBar>();
    bar.view = view;
    bar.handle = AddPanel(track, {.radius = Theme::round}, WithAlpha(Theme::mutedInk, 0.45f), {step, 0}).GetElement();
    return {view, bar, content};
}

} // namespace

Element& AddRow(const Element& parent, Vec2 alignment, float gap) {
    return AddStack(parent, Direction::Row, alignment, gap);
}

Element& AddColumn(const Element& parent, Vec2 alignment, float gap) {
    return AddStack(parent, Direction::Column, alignment, gap);
}

// Lets the share alone decide the length along the parent's stack: x is cleared in a row, y in a
// column. Sizes set earlier on that axis are lost, so this comes after Pin. Without a stack around
// it, only the share is stored. The element must have a parent.
Element& Grow(Element& element, float share) {
    element.grow = share;
    if (const auto* stack = element.Parent()->GetNode().Get<StackLayout>()) {
        element.fitsContent[stack->Axis()] = false;
        element.sizeOffset[stack->Axis()] = 0;
    }
    return element;
}

Element& AddBox(const Element& parent, std::string name, Vec2 size) {
    return parent.AddChild(std::move(name)).Pin(Spot::center, size);
}

Element& AddArea(const Element& parent, std::string name, const Theme::Hud::Area& area) {
    return parent.AddChild(std::move(name)).Pin(area.spot, area.size, area.offset);
}

Label& AddLabel(const Element& parent, const Wording& wording, const Theme::Type& type) {
    Element& element = parent.AddChild("Label");
    // In a stack the height follows the text. In a row the label also takes the spare width, but
    // in a column growing would stretch its height instead. Elsewhere the caller sets the size.
    if (const auto* stack = parent.GetNode().Get<StackLayout>()) {
        element.fitsContent.y = true;
        element.grow = stack->Axis() == 0 ? 1 : 0;
    }
    auto& label = element.Add<Label>(wording.text, type.style, type.color);
    // With a table, the text is also the entry that LocalizedLabel is given; without one it stays
    // as written.
    if (!wording.table.empty()) element.Add<LocalizedLabel>(wording.table, wording.text);
    return label;
}

Label& AddShortLabel(const Element& parent, const Wording& wording, const Theme::Type& type) {
    Label& label = AddLabel(parent, wording, type);
    // Undoes the growth that AddLabel gives in a row, so the label is only as wide as its text.
    label.GetElement().fitsContent.x = true;
    label.GetElement().grow = 0;
    return label;
}

Image& AddIcon(const Element& parent, Sprite icon, float size, Color color) {
    return AddBox(parent, "Icon", Vec2{size}).Add<Image>(std::move(icon), color);
}

Image& AddPanel(const Element& parent, const PanelStyle& style, Color tint, Insets insets) {
    Element& panel = parent.AddChild("Panel").Stretch(insets);
    // A panel covers its parent as a face or a frame; a stack would otherwise line it up with the
    // other children.
    panel.ignoresLayout = true;
    return panel.Add<Image>(style, tint);
}

Element& AddCard(const Element& parent) {
    Element& card = Pad(AddRow(parent), {1.5f * step, step / 2});
    // In a stack the card is as high as a touch target plus the half step of padding above and
    // below it.
    card.sizeOffset.y = parent.GetNode().Get<StackLayout>() ? Theme::touchSize + step : 0;
    card.Add<Image>(Theme::card);
    return card;
}

Element& AddEntry(const Element& parent, const Wording& name) {
    Element& card = AddCard(parent);
    AddLabel(card, name, Theme::strong.Aligned(Spot::left));
    return card;
}

WindowParts AddWindow(Element& view, const Wording& title, Vec2 size) {
    const Element& frame = AddFrame(view, size, 2 * step, step);
    Element& header = Pad(AddRow(frame), {step / 2, 0, 0, 0});
    // AddLabel makes the title grow in this row, which pushes the close button to the far end.
    Label& name = AddLabel(header, title, Theme::title.Aligned(Spot::left));
    ButtonView& close = AddIconButton(header, Sprite::Icon("close"));

    Element& rule = frame.AddChild("Rule");
    rule.sizeOffset.y = 3;
    rule.Add<Image>(PanelStyle{}, WithAlpha(Theme::accent, 0.5f));

    Element& body = AddColumn(frame);
    // With a fixed height the body takes what the header and the rule leave. With a height of 0
    // the frame fits its content and has no spare room to share, so the body keeps its own size.
    return {name, header, close, size.y > 0 ? Grow(body) : body};
}

Element& AddPopup(Element& view, float width) {
    return AddFrame(view, {width, 0}, 3 * step, 2 * step);
}

ListParts AddList(const Element& parent) {
    const ListParts list = AddScrolling(parent);
    // AddScrolling leaves the content without a layout, so each kind of list has to add its own.
    list.content.Add<StackLayout>(Direction::Column, step / 2);
    return list;
}

ListParts AddGridList(const Element& parent, Vec2 cellSize) {
    const ListParts list = AddScrolling(parent);
    list.content.Add<GridLayout>(cellSize, step / 2).alignment = Spot::top;
    return list;
}

} // namespace Tolvan
