// The island is saved by squares: each square's spawners of one kind sit under a node of their own with a saver whose
// key names the kind and the square, so that no saved list holds the whole island, and a change in one corner leaves
// the entries of all the others where they were.
#pragma once

#include "engine/core/node.h"

#include <fmt/format.h>

#include <map>

namespace Tolvan {

// The island's 1000 m make eight squares a side.
inline constexpr float regionSize = 125;

inline int RegionOf(Vec3 position) {
    const auto along = [](float metres) { return std::clamp(static_cast<int>(metres / regionSize), 0, 7); };
    return along(position.z) * 8 + along(position.x);
}

// The saver's key is "<kind>_<square>", which a saved game goes by: never change the kind's name or the squares.
template <class RegionSaver>
class Regions {
public:
    Regions(Node& parent, std::string kindName)
        : holder(parent.AddInactiveChild(kindName)), kind(std::move(kindName)) {}

    // The node under which what stands at this place goes. Its saver matches entries to spawners in the order in which
    // they were added below it, so add them in the order of the island's placements.
    Node& For(Vec3 position) {
        const int region = RegionOf(position);
        auto found = regions.find(region);
        if (found == regions.end()) {
            Node& node = holder.AddChild(fmt::format("{}_{}", kind, region));
            node.Add<RegionSaver>().key = node.name;
            found = regions.emplace(region, &node).first;
        }
        return *found->second;
    }

    // Once all are in, so that each saver finds all of its spawners when it is enabled.
    void Activate() { holder.SetActive(true); }

private:
    Node& holder;
    std::string kind;
    std::map<int, Node*> regions;
};

} // namespace Tolvan
