/*
 * Each layout answers Measure with the length its items need along an axis, and Arrange turns the
 * room it gets into corners and sizes. The x axis must come first, as line breaks and column
 * counts depend on the width. Items run from the top while y points up, so vertical positions are
 * counted backwards.
 */
#include "engine/ui/layout.h"

#include <algorithm>

namespace Tolvan {

void LayoutItem::Anchor(int axis, float start, float length) {
    const float low = element->anchorMin[axis] * length;
    const float span = element->anchorMax[axis] * length - low;
    const bool stretches = element->anchorMin[axis] != element->anchorMax[axis];
    // Anchors that coincide leave no span, so the wanted size counts instead. Between anchors 0
    // and 1 in a length of 200, an offset of -40 gives a size of 160, and a central pivot puts the
    // corner 20 in.
    size[axis] = std::max(stretches ? span + element->sizeOffset[axis] : wanted[axis], 0.0f);
    corner[axis] = start + low + (span - size[axis]) * element->pivot[axis];
}

float StackLayout::Measure(int axis, Items items, float) const {
    float length = 0;
    for (const LayoutItem* item : items)
        length = axis == along ? length + item->wanted[axis] + spacing : std::max(length, item->wanted[axis]);
    // Each item added a gap, and the last one has nothing after it: three of 50 with gaps of 10
    // make 180 - 10 = 170.
    return axis == along && !items.empty() ? length - spacing : length;
}

void StackLayout::Arrange(int axis, Items items, Vec2 room) const {
    if (axis != along) {
        for (LayoutItem* item : items) item->Anchor(axis, padding.low[axis], room[axis]);
        return;
    }

    float shares = 0;
    for (const LayoutItem* item : items) shares += item->element->grow;
    // Negative if the items overflow; those that grow then shrink, down to nothing at the least.
    const float spare = room[axis] - Measure(axis, items, room.x);
    // Growing items use up the spare room, so alignment matters only without them.
    float next = padding.low[axis] + (shares > 0 ? 0 : spare * alignment[axis]);
    for (std::size_t i = 0; i < items.size(); ++i) {
        // A column is filled from the bottom up, starting with the last item, which leaves the
        // first on top.
        LayoutItem& item = *items[axis == 0 ? i : items.size() - 1 - i];
        item.size[axis] = std::max(item.wanted[axis] + (shares > 0 ? spare * item.element->grow / shares : 0), 0.0f);
        item.corner[axis] = next;
        next += item.size[axis] + spacing;
    }
}

template <class Visit>
float FlowLayout::Flow(Items items, float width, Visit&& visit) const {
    float x = 0;
    float top = 0;
    float lineHeight = 0;
    for (LayoutItem* item : items) {
        // An item wider than the whole line stays where it is if it comes first, as a break would
        // only leave an empty line. In a width of 100 with gaps of 5, items of 60 and 30 share a
        // line, and one of 40 starts the next.
        if (x > 0 && x + item->wanted.x > width) {
            top += lineHeight + lineSpacing;
            x = 0;
            lineHeight = 0;
        }
        visit(*item, x, top);
        x += item->wanted.x + spacing;
        lineHeight = std::max(lineHeight, item->wanted.y);
    }
    return top + lineHeight;
}

float FlowLayout::Measure(int axis, Items items, float width) const {
    if (axis == 1) return Flow(items, width, [](LayoutItem&, float, float) {});
    float length = 0;
    for (const LayoutItem* item : items) length += item->wanted.x + spacing;
    return items.empty() ? 0 : length - spacing;
}

void FlowLayout::Arrange(int axis, Items items, Vec2 room) const {
    if (axis == 0) {
        Flow(items, room.x, [&](LayoutItem& item, float x, float) {
            item.size.x = item.wanted.x;
            item.corner.x = padding.low.x + x;
        });
        return;
    }
    const float height = Measure(1, items, room.x);
    // The y of the first line's top: the upper edge of the room for an alignment of 1, and the
    // content's height above the lower edge for 0.
    const float top = padding.low.y + room.y - (room.y - height) * (1 - alignment.y);
    Flow(items, room.x, [&](LayoutItem& item, float, float lineTop) {
        item.size.y = item.wanted.y;
        item.corner.y = top - lineTop - item.size.y;
    });
}

int GridLayout::ColumnsIn(float width) const {
    // The extra gap stands for the one that the last column lacks, and the half unit forgives
    // rounding. Cells of 100 with gaps of 10 in 320 give 330.5 / 110, so 3 columns.
    return columns > 0 ? columns : std::max(static_cast<int>((width + spacing + 0.5f) / (cellSize.x + spacing)), 1);
}

float GridLayout::Measure(int axis, Items items, float width) const {
    const int across = ColumnsIn(width);
    // Rows are rounded up: 7 items in 3 columns need (7 + 2) / 3 = 3.
    const int cells = axis == 0 ? across : (static_cast<int>(items.size()) + across - 1) / across;
    return std::max(static_cast<float>(cells) * (cellSize[axis] + spacing) - spacing, 0.0f);
}

void GridLayout::Arrange(int axis, Items items, Vec2 room) const {
    const int across = ColumnsIn(room.x);
    const float length = Measure(axis, items, room.x);
    const float start = padding.low[axis] + (room[axis] - length) * alignment[axis];
    for (int index = 0; LayoutItem * item : items) {
        const int cell = axis == 0 ? index % across : index / across;
        const float offset = static_cast<float>(cell) * (cellSize[axis] + spacing);
        item->size[axis] = cellSize[axis];
        // Turns rows upside down: with three rows 50 high and gaps of 10, the length is 170, the
        // first row starts at 120 and the last at 0.
        item->corner[axis] = start + (axis == 0 ? offset : length - offset - cellSize.y);
        ++index;
    }
}

} // namespace Tolvan
