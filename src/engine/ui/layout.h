// Layouts place the active children of their element: in a row, a column or a grid.
#pragma once

#include "engine/ui/element.h"

#include <span>

namespace Tolvan {

// An element while it is being laid out. Widths are settled for all before heights, which may depend on them.
struct LayoutItem {
    Element* element;
    // The size that it asks for.
    Vec2 wanted{0};
    // What it gets: its lower left from its parent's, and its size.
    Vec2 corner{0};
    Vec2 size{0};

    // By its anchors, in a stretch of the parent.
    void Anchor(int axis, float start, float length);
};

class Layout : public ElementPart {
public:
    using Items = std::span<LayoutItem* const>;

    Insets padding;
    // Where the children gather if there is room to spare.
    Vec2 alignment = Spot::topLeft;

    // Both without the padding. The width is known once the axis is y.
    virtual float Measure(int axis, Items items, float width) const = 0;
    virtual void Arrange(int axis, Items items, Vec2 room) const = 0;

private:
    void Created() final { GetElement().layout = this; }
};

enum class Direction { Row, Column };

// From the left, or from the top. Across that, each child follows its own anchors.
class StackLayout final : public Layout {
public:
    explicit StackLayout(Direction direction, float gap = 0) : spacing(gap), along(direction == Direction::Column) {}

    float spacing;

    // 0 for a row and 1 for a column.
    int Axis() const { return along; }

    float Measure(int axis, Items items, float width) const override;
    void Arrange(int axis, Items items, Vec2 room) const override;

private:
    int along;
};

// Side by side from the left, going on to a new line below whenever the next would not fit beside the others.
class FlowLayout final : public Layout {
public:
    explicit FlowLayout(float gap = 0, float lineGap = 0) : spacing(gap), lineSpacing(lineGap) {}

    float spacing;
    float lineSpacing;

    // Across, as wide as all on one line.
    float Measure(int axis, Items items, float width) const override;
    void Arrange(int axis, Items items, Vec2 room) const override;

private:
    // Calls back with each item, its x within its line, the number of its line and the y of that line's top.
    template <class Visit>
    float Flow(Items items, float width, Visit&& visit) const;
};

// Equal cells, row by row.
class GridLayout final : public Layout {
public:
    GridLayout(Vec2 cell, float gap, int columnCount = 0) : cellSize(cell), spacing(gap), columns(columnCount) {}

    Vec2 cellSize;
    float spacing;
    // None is as many as fit.
    int columns;

    float Measure(int axis, Items items, float width) const override;
    void Arrange(int axis, Items items, Vec2 room) const override;

private:
    int ColumnsIn(float width) const;
};

} // namespace Tolvan
