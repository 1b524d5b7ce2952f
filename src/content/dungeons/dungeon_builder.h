// The shape of a dungeon: rooms and passages on a plan of square cells, walled wherever an open cell meets a closed
// one, floored and roofed in one style, and dressed with the island's own props. A dungeon lies far below the island
// because the player's buildings keep their colliders while it is loaded.
#pragma once

#include "content/dungeons/room_pieces.h"
#include "content/island/island.h"
#include "engine/core/node.h"
#include "kits/saving/saver.h"

#include <set>
#include <utility>

namespace Tolvan {

struct DungeonStyle {
    PropKind wall;
    PropKind floor;
    PropKind ceiling;
};

// From the cell at (x, z), so many cells along each.
struct CellArea {
    int x;
    int z;
    int width = 1;
    int depth = 1;
};

class DungeonBuilder {
public:
    DungeonBuilder(Node& dungeonRoot, const Island& world, Vec3 corner, DungeonStyle look);

    Node& Root() const { return root; }
    const Island& GetIsland() const { return island; }

    void Open(CellArea area);

    // A point on the floor, in cells from the plan's corner: (0.5, 0.5) is the middle of the first cell.
    Vec3 At(Vec2 cells) const;
    Transform Facing(Vec2 cells, float heading) const;

    // One of the island's props, or a piece of the dungeons', standing on the floor.
    Node& Place(PropKind kind, Vec2 cells, float heading = 0, int variant = 0, float scale = 1);
    Node& Place(Node& parent, PropKind kind, const Transform& local, int variant = 0);

    // Whose records a reset deletes.
    void KeepFresh(Saver& saver) { savers.emplace_back(saver); }

    // The walls, floors and roofs of all that is open, and what resets the dungeon.
    void Build();

private:
    void AddWall(Node& walls, Vec2 edge, float heading, int seed);

    Node& root;
    const Island& island;
    Vec3 origin;
    DungeonStyle style;
    std::set<std::pair<int, int>> open;
    std::vector<CellArea> areas;
    std::vector<Ref<Saver>> savers;
    Node& props;
};

} // namespace Tolvan
