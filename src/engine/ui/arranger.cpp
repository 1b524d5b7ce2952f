/*
 * Flattens the trees under the root canvases into one list, in which each element comes before all
 * that is inside it. Going backwards therefore meets children before parents, to measure them, and
 * going forwards meets parents first, to share out their room. Widths are finished before heights
 * are begun, since a height may depend on a width. Only then are the elements placed on the screen
 * and stacked by sorting order.
 */
#include "engine/ui/arranger.h"

#include "engine/core/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/visual.h"

#include <algorithm>

namespace Tolvan {
namespace {

// How far the long sides of a pressed control draw in.
constexpr float pressedShrink = 10;

// Null for a part that is missing or not live, so callers treat both alike.
template <class T>
const T* Live(const Ref<T>& part) {
    const T* found = part.Get();
    return found && found->IsLive() ? found : nullptr;
}

// The columns are the element's own axes as they lie in its parent.
glm::mat2 AxesOf(const Transform& local) {
    if (local.rotation == noRotation) return {local.scale.x, 0, 0, local.scale.y};
    return {Vec2(local.rotation * Axis::right) * local.scale.x, Vec2(local.rotation * Axis::up) * local.scale.y};
}

Rect WholeScreen() {
    return {Vec2{0}, Screen::Instance().Size()};
}

} // namespace

void Arranger::Run() {
    roots.clear();
    for (const Canvas* canvas : Canvas::All())
        if (!ElementOf(*canvas).Parent()) roots.push_back(canvas);
    // Among equal sorting orders, the older root comes first and so lies further back.
    std::ranges::sort(roots, {}, [](const Canvas* root) { return std::pair(root->bornInFrame, root->Id()); });

    entries.clear();
    for (const Canvas* root : roots) Gather(root->GetNode(), noParent);

    const Vec2 canvasSize = Canvas::Size();
    for (const int axis : {0, 1}) {
        for (std::size_t i = entries.size(); i-- > 0;) Measure(i, axis);
        for (std::size_t i = 0; i < entries.size(); ++i) {
            if (entries[i].parent == noParent) entries[i].size = canvasSize;
            ArrangeChildren(i, axis);
        }
    }
    PlaceAll();
    Stack();
}

void Arranger::Gather(const Node& node, std::size_t parent) {
    auto* element = node.Get<Element>();
    // A node without an element passes on its parent's entry, so its children belong to the
    // nearest element above. The entry is kept by index because the list may move as it grows.
    const std::size_t index = element ? entries.size() : parent;
    if (element) entries.push_back({{element}, parent});
    node.ForEachActiveChild([&](const Node& child) { Gather(child, index); });
    if (element) entries[index].end = entries.size();
}

// Steps from one child to the next over all that is inside it. The list is shared and refilled by
// each call.
Layout::Items Arranger::LaidOutBy(std::size_t parent) {
    items.clear();
    for (std::size_t i = parent + 1; i < entries[parent].end; i = entries[i].end)
        if (!entries[i].element->ignoresLayout) items.push_back(&entries[i]);
    return items;
}

void Arranger::Measure(std::size_t index, int axis) {
    Entry& entry = entries[index];
    const Element& element = *entry.element;
    float& wanted = entry.wanted[axis] = element.sizeOffset[axis];
    if (!element.fitsContent[axis]) return;

    // A size that was given is the least.
    if (const Layout* layout = Live(element.layout)) {
        const Vec2 padding = layout->padding.low + layout->padding.high;
        // The width passed on is settled only when heights are measured; widths are all measured
        // before any is arranged.
        wanted = std::max(wanted, layout->Measure(axis, LaidOutBy(index), entry.size.x - padding.x) + padding[axis]);
    } else if (const Visual* visual = element.LiveVisual()) {
        wanted = std::max(wanted, visual->ContentSize(axis, entry.size.x));
    }
}

void Arranger::ArrangeChildren(std::size_t index, int axis) {
    const Entry& entry = entries[index];
    const Layout* layout = Live(entry.element->layout);
    if (layout) layout->Arrange(axis, LaidOutBy(index), entry.size - layout->padding.low - layout->padding.high);
    // Children outside the layout anchor themselves to the parent's full size, padding included.
    for (std::size_t i = index + 1; i < entry.end; i = entries[i].end)
        if (!layout || entries[i].element->ignoresLayout) entries[i].Anchor(axis, 0, entry.size[axis]);
}

void Arranger::PlaceAll() {
    const Element::Placed screen{.toScreen = {glm::mat2{Canvas::Scale()}}, .clip = WholeScreen()};
    for (const Entry& entry : entries) {
        const Element& element = *entry.element;
        const Vec2 pivot = entry.corner + entry.size * element.pivot;
        if (entry.parent == noParent) {
            Place(entry, screen, pivot);
            continue;
        }
        const Element& parent = *entries[entry.parent].element;
        // The parent has been placed already, as it comes earlier in the list.
        Element::Placed outer = parent.placed;
        if (parent.clipsChildren) outer.clip = outer.clip.Within(outer.toScreen.ToOuter(outer.rect));
        // An element's own coordinates start at its pivot, so the parent's lower left corner is at
        // rect.min and not at 0: for a size of 100 by 40 and a pivot in the middle, at -50, -20.
        Place(entry, outer, outer.rect.min + pivot + element.anchoredPosition);
    }
}

void Arranger::Place(const Entry& entry, const Element::Placed& outer, Vec2 position) const {
    Element& element = *entry.element;
    // Starts as a copy of what is around it, so tone, opacity, clip and order are inherited unless
    // changed below.
    Element::Placed& placed = element.placed = outer;
    placed.rect = {-entry.size * element.pivot, entry.size * (1.0f - element.pivot)};
    placed.toScreen = {outer.toScreen.axes * AxesOf(element.GetNode().Local()), outer.toScreen.ToOuter(position)};

    if (element.tone != Tone::Normal) placed.tone = element.tone;
    // Asks for the element's own tone, not the inherited one, or the children of a pressed control
    // would shrink twice.
    if (element.tone == Tone::Pressed) {
        // A control 400 wide shrinks by 10 / 400, to 390. Below 100 units it shrinks by a tenth,
        // so 50 becomes 45.
        const float shrink = pressedShrink / std::max({entry.size.x, entry.size.y, 10 * pressedShrink});
        // The shift keeps the middle in place, wherever the pivot is.
        placed.toScreen = {placed.toScreen.axes * (1 - shrink), placed.toScreen.ToOuter(placed.rect.Center() * shrink)};
    }
    if (const OpacityGroup* group = Live(element.group)) {
        placed.opacity *= group->Alpha();
        // Once a group lets fingers through, no group inside it can stop them.
        placed.reachable &= group->takesTouches;
    }
    if (const Canvas* canvas = Live(element.canvas)) {
        placed.sortingOrder = canvas->sortingOrder;
        placed.clip = WholeScreen();
    }
}

void Arranger::Stack() {
    turns.clear();
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (const Element& element = *entries[i].element; element.takesTouches || element.visual)
            turns.emplace_back(element.placed.sortingOrder, i);
    if (!std::ranges::is_sorted(turns)) std::ranges::sort(turns);

    stacked.clear();
    for (const auto& [order, index] : turns) stacked.push_back(entries[index].element);
}

} // namespace Tolvan
