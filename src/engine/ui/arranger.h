// Works out where every active element is. It does all of it every time, which is cheap and can never be out of date.
#pragma once

#include "engine/ui/layout.h"

namespace Tolvan {

class Arranger {
public:
    void Run();

    // The elements that can be seen or touched, back to front. They are good until the destroyed are next freed, which
    // a run always follows.
    std::span<const Element* const> Stacked() const { return stacked; }

private:
    static constexpr std::size_t noParent = SIZE_MAX;

    // In the order of the tree, so that what is inside an entry lies between it and its end.
    struct Entry : LayoutItem {
        std::size_t parent = noParent;
        std::size_t end = 0;
    };

    void Gather(const Node& node, std::size_t parent);
    Layout::Items LaidOutBy(std::size_t parent);
    void Measure(std::size_t index, int axis);
    void ArrangeChildren(std::size_t index, int axis);
    void Place(const Entry& entry, const Element::Placed& outer, Vec2 position) const;
    void PlaceAll();
    void Stack();

    std::vector<const Canvas*> roots;
    std::vector<Entry> entries;
    std::vector<LayoutItem*> items;
    std::vector<std::pair<int, std::size_t>> turns;
    std::vector<const Element*> stacked;
};

} // namespace Tolvan
