// Turns the solid world inside one tile into the data of a navigation mesh tile.
#pragma once

#include "engine/core/bounds.h"
#include "engine/navigation/navigation_settings.h"

#include <array>
#include <optional>
#include <vector>

namespace Tolvan {

class Collider;

// Built data, which belongs to whoever takes it and is freed with dtFree.
struct TileData {
    unsigned char* bytes = nullptr;
    int size = 0;
};

// The ground under a solid box in the way, which its faces alone would leave walkable as the floor under a table.
struct SolidVolume {
    // Its outline seen from above, as x, y, z triples whose y is not read.
    std::array<float, 24> outline{};
    int corners = 0;
    float low = 0;
    float high = 0;
};

class TileBuilder {
public:
    explicit TileBuilder(const NavigationSettings& chosen);

    // Empty where there is nothing to walk on.
    std::optional<TileData> Build(int x, int z);

    // The tile's own square, without the border that it is built with.
    Bounds TileBounds(int x, int z) const;
    int BorderCells() const;

private:
    void Gather(const Bounds& region);
    void AddTriangle(Vec3 a, Vec3 b, Vec3 c, bool walkable);
    void AddBox(Vec3 center, const std::array<Vec3, 3>& axes, bool walkable);
    void AddSolid(Vec3 center, const std::array<Vec3, 3>& axes);

    const NavigationSettings& settings;
    std::vector<Collider*> colliders;
    std::vector<float> vertices;
    std::vector<int> triangles;
    std::vector<unsigned char> areas;
    std::vector<SolidVolume> solids;
};

} // namespace Tolvan
