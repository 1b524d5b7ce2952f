/*
 * Turns a plan of open cells into the nodes and colliders of a dungeon. Open gathers cells and
 * areas, Place and KeepFresh add props and savers along the way, and Build reads what has been
 * gathered, so it comes last and is called once. Cells decide where walls, floors and roofs go,
 * while whole areas decide the ground to walk on.
 */
#include "content/dungeons/dungeon_builder.h"

#include "content/island/island_scene.h"
#include "engine/physics/collider.h"
#include "game/framework/layers.h"
#include "game/world/scenes/dungeon_saves.h"
#include "kits/saving/saver.h"

namespace Tolvan {
namespace {

using Model::dungeonCell;
using Model::dungeonHeight;

int Variants(PropKind kind) {
    return TypeOf(kind).variants;
}

// Scatters neighbouring seeds over the variants, yet gives the same seed the same piece each time.
// The unsigned product wraps, and the shift leaves 0 to 65535, so the remainder is never negative:
// with 4 variants, seed 1 gives 40503 % 4 = 3 and seed 2 gives 2. The count must not be zero.
int Pick(int seed, int variants) {
    return static_cast<int>((static_cast<unsigned>(seed) * 2654435761U) >> 16U) % variants;
}

} // namespace

DungeonBuilder::DungeonBuilder(Node& dungeonRoot, const Island& world, Vec3 corner, DungeonStyle look)
    : root(dungeonRoot), island(world), origin(corner), style(look), props(dungeonRoot.AddChild("Props")) {}

// Areas may overlap: the set keeps a shared cell once, so it gets one floor and no wall inside,
// though each area still gets its own ground box.
void DungeonBuilder::Open(CellArea area) {
    areas.push_back(area);
    for (int x = area.x; x < area.x + area.width; ++x)
        for (int z = area.z; z < area.z + area.depth; ++z) open.emplace(x, z);
}

Vec3 DungeonBuilder::At(Vec2 cells) const {
    return origin + Vec3{cells.x * dungeonCell, 0, cells.y * dungeonCell};
}

Transform DungeonBuilder::Facing(Vec2 cells, float heading) const {
    return {At(cells), FromEuler({0, heading, 0})};
}

Node& DungeonBuilder::Place(PropKind kind, Vec2 cells, float heading, int variant, float scale) {
    Transform transform = Facing(cells, heading);
    transform.scale = Vec3{scale};
    return Place(props, kind, transform, variant);
}

// Variants past the last wrap round, so 5 of 3 becomes 2; a negative one would stay negative.
Node& DungeonBuilder::Place(Node& parent, PropKind kind, const Transform& local, int variant) {
    return AddProp(parent, island, {.kind = kind, .variant = variant % Variants(kind), .transform = local});
}

void DungeonBuilder::AddWall(Node& walls, Vec2 edge, float heading, int seed) {
    Node& wall = Place(walls, style.wall, Facing(edge, heading), Pick(seed, Variants(style.wall)));
    // Its face is on the edge, and it is thick behind it, so that nothing slips through at a corner.
    auto& solid = wall.Add<BoxCollider>();
    solid.size = {dungeonCell + 0.5f, dungeonHeight + 1, 1};
    solid.center = {0, dungeonHeight / 2, -0.5f};
}

void DungeonBuilder::Build() {
    Node& walls = root.AddChild("Walls");
    Node& floors = root.AddChild("Floors");
    for (const auto& [x, z] : open) {
        const Vec2 cell{static_cast<float>(x), static_cast<float>(z)};
        const int seed = x * 31 + z * 17;
        Place(floors, style.floor, Facing(cell + 0.5f, 0), Pick(seed, Variants(style.floor)));
        Place(floors, style.ceiling, Facing(cell + 0.5f, 90.0f * static_cast<float>(seed % 4)),
              Pick(seed + 1, Variants(style.ceiling)));
        // A wall goes up only where the neighbour is closed. The headings turn its face into the
        // open cell, which leaves the thick collider on the closed side.
        if (!open.contains({x, z - 1})) AddWall(walls, cell + Vec2{0.5f, 0}, 0, seed);
        if (!open.contains({x, z + 1})) AddWall(walls, cell + Vec2{0.5f, 1}, 180, seed + 2);
        if (!open.contains({x - 1, z})) AddWall(walls, cell + Vec2{0, 0.5f}, 90, seed + 3);
        if (!open.contains({x + 1, z})) AddWall(walls, cell + Vec2{1, 0.5f}, 270, seed + 4);
    }
    for (const CellArea& area : areas) {
        const Vec2 size{static_cast<float>(area.width), static_cast<float>(area.depth)};
        Node& ground = floors.AddChild("Ground");
        ground.layer = Layer::Ground;
        ground.SetPosition(At(Vec2{area.x, area.z} + size / 2.0f));
        auto& box = ground.Add<BoxCollider>();
        box.size = {size.x * dungeonCell, 1, size.y * dungeonCell};
        // The box is 1 thick and centred at -0.5, so its top lies exactly at floor height.
        box.center = {0, -0.5f, 0};
    }
    // Hands over the savers gathered so far; one passed to KeepFresh after this would be left out
    // of the reset.
    root.Add<DungeonSavesController>().savers = savers;
}

} // namespace Tolvan
