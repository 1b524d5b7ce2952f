/*
 * Builds the open world's node tree from the prepared Island. BuildIslandScene sets the ground,
 * the waters, the barrier, the finds, the enemies and the doors first, and then walks the
 * placements, giving way at intervals. A placement becomes either a gathering node or a prop, and
 * three kinds of prop get something more with them. The node that follows the player has to exist
 * before the walk, as the idol's eye looks at it, and gathering is activated only after it.
 */
#include "content/island/island_scene.h"

#include "content/guidance/guidance.h"
#include "content/island/chart.h"
#include "content/island/places.h"
#include "content/island/pools.h"
#include "content/models/rocks.h"
#include "content/models/ruins.h"
#include "content/quests/story_world.h"
#include "content/scenes/dungeon_doors.h"
#include "content/shapes/palette.h"
#include "content/world/chests.h"
#include "content/world/enemy_homes.h"
#include "content/world/finds.h"
#include "content/world/gathering.h"
#include "engine/core/enum_names.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particles.h"
#include "engine/render/water_surface.h"
#include "game/framework/layers.h"
#include "game/world/scenery.h"
#include "game/world/water/water_quality_controller.h"

namespace Tolvan {
namespace {

// The wall stands this far from the origin, to the north and to the east.
constexpr float worldSize = 1000;

void AddGround(Node& root, const Island& island) {
    Node& ground = root.AddChild("Terrain");
    ground.layer = Layer::Ground;
    ground.Add<Terrain>(island.Surface());
    ground.Add<TerrainQualitySettings>();
    ground.Add<TerrainCollider>(island.Ground());
}

// Makes one version of a water's surface for a level of detail. It starts inactive, and AddWater
// hands it to the quality controller under the quality it is for. Only inland water takes its
// colours from the body. Silt makes it cloudier: at 0 the opaque depth is 3, at 0.5 it is 1.5.
Node& AddSurface(Node& water, const Pool& body, bool isSea, WaterDetail detail) {
    Node& node = water.AddInactiveChild(EnumName(detail));
    auto& surface = node.Add<WaterSurface>();
    surface.size = body.size;
    surface.isSea = isSea;
    surface.detail = detail;
    if (!isSea) {
        surface.shallowColor = body.shallowColor;
        surface.deepColor = body.deepColor;
        surface.opaqueDepth = 3 - 3 * body.silt;
    }

    auto& drift = node.Add<AnimatedUVs>();
    drift.speedY = isSea ? -0.016f : -0.006f;
    drift.speedx = drift.speedY / 3;
    return node;
}

void AddWater(Node& root, const Pool& body, bool isSea) {
    Node& water = root.AddChild(std::string(body.name));
    water.SetLocalPosition(body.center);
    water.layer = Layer::Water;
    water.tag = Tag::Water;
    auto& collider = water.Add<BoxCollider>();
    collider.size = {body.size.x, body.depth, body.size.y};
    // The node lies at the water's surface, so the box is lowered by half its depth to put its top
    // there.
    collider.center = {0, -body.depth / 2, 0};

    water.Add<WaterQualityController>().waters = {
        {WaterQuality::Low, AddSurface(water, body, isSea, WaterDetail::Plain)},
        {WaterQuality::Mid, AddSurface(water, body, isSea, WaterDetail::Rippling)},
        {WaterQuality::High, AddSurface(water, body, isSea, WaterDetail::Sparkling)},
    };
}

void AddBarrier(Node& root) {
    Node& barrier = root.AddChild("Barrier");
    barrier.layer = Layer::Barrier;
    barrier.SetLocalPosition({worldSize / 2, seaLevel, worldSize / 2});
    constexpr float thickness = 10;
    for (const Vec3 side : {Axis::right, -Axis::right, Axis::forward, -Axis::forward}) {
        auto& wall = barrier.Add<BoxCollider>();
        // Half of 1000 + 10 puts the wall's middle 505 from the centre and its inner face at 500,
        // just on the world's edge.
        wall.center = side * (worldSize + thickness) / 2.0f;
        // The absolute side is 1 along the axis the wall faces, giving 10 there and 1010 along the
        // other two. The extra 10 makes neighbouring walls overlap at the corners.
        wall.size = glm::mix(Vec3{worldSize + thickness}, Vec3{thickness}, glm::abs(side));
    }
}

// Pollen by day and fireflies by night, and where the idol's eye finds the player.
Node& AddMotes(Node& root) {
    Node& follower = root.AddChild("AroundPlayer");
    follower.Add<FollowPlayer>();
    follower.Add<ParticleEmitter>(ParticleStyle{.shape = ParticleShape::Spark,
                                                .count = 40,
                                                .lifetime = 7,
                                                .area = {14, 4, 14},
                                                .velocity = {0.25f, 0.05f, 0.1f},
                                                .scatter = 0.3f,
                                                .startSize = 0.07f,
                                                .endSize = 0.07f,
                                                .startColor = WithAlpha(Palette::yellow, 0.7f),
                                                .endColor = WithAlpha(Palette::lightLeaf, 0.7f)},
                                  Emission::Surrounding);
    return follower;
}

void AddSpray(Node& waterfall) {
    // Read from the node, so the prop must have its scale before this is called. Sizes and speeds
    // grow with it and lifetimes do not: in 1.3 s the lip's spray falls 0.5 * 10.5 * 1.3 * 1.3,
    // about 8.9 times the scale.
    const float size = waterfall.LocalScale().y;
    Node& lip = waterfall.AddChild("Lip");
    lip.SetLocalPosition(Model::waterfallLip);
    lip.Add<ParticleEmitter>(ParticleStyle{.count = 36,
                                           .lifetime = 1.3f,
                                           .area = Vec3{0.8f, 0.1f, 0.8f} * size,
                                           .velocity = waterfall.Forward() * 2.3f * size,
                                           .acceleration = {0, -10.5f * size, 0},
                                           .startSize = 0.3f * size,
                                           .endSize = 1.1f * size});
    waterfall.Add<ParticleEmitter>(ParticleStyle{.count = 16,
                                                 .lifetime = 1.6f,
                                                 .area = Vec3{1.5f, 0, 1.5f} * size,
                                                 .velocity = {0, 0.5f * size, 0},
                                                 .scatter = 0.7f * size,
                                                 .startSize = size,
                                                 .endSize = 2.6f * size,
                                                 .endColor = WithAlpha(Colors::white, 0.3f)});
}

void AddIdolEye(Node& temple, const Island& island, Node& watched) {
    Node& eye = temple.AddChild("IdolEye");
    eye.SetLocalPosition(Model::templeEye);
    eye.Add<MeshRenderer>(island.IdolEye());
    eye.Add<LookAt>().target = watched;
}

} // namespace

Routine BuildIslandScene(SceneLoad& load, const Island& island) {
    // Before this the ground and the placements are not there to be read. Both arguments are held
    // by reference across the waits, so they must outlive the routine.
    co_await Until([&island] { return island.IsPrepared(); });
    Node& root = load.Root();
    AddGround(root, island);
    AddWater(root, {"Sea", {mapSize / 2, seaLevel, mapSize / 2}, Vec2{mapSize}, seaLevel}, true);
    for (const Pool& pool : pools) AddWater(root, pool, false);
    AddBarrier(root);
    AddFinds(root, *island.Ground());
    AddEnemySpawners(root, island);
    AddDungeonDoors(root, *island.Ground());
    island.Sounds().AddZones(root);
    Node& aroundPlayer = AddMotes(root);

    constexpr std::size_t propsInAFrame = 3000;
    Node& props = root.AddChild("Props");
    const std::span placements = island.Placements();
    Gathering gathering(root, island);
    for (std::size_t index = 0; index < placements.size(); ++index) {
        const Placement& placement = placements[index];
        if (Gathering::IsNode(placement.kind)) {
            gathering.AddNode(placement);
        } else {
            Node& prop = AddProp(props, island, placement);
            if (placement.kind == PropKind::Temple) AddIdolEye(prop, island, aroundPlayer);
            if (placement.kind == PropKind::Waterfall) AddSpray(prop);
            // The story world is added for each Rubble placed; the landmarks hold one, in the
            // gorge.
            if (placement.kind == PropKind::Rubble) AddStoryWorld(root, prop, *island.Ground());
        }
        // Runs for gathering nodes and props alike. The index is the place in the island's fixed
        // order, so it means the same thing in each run.
        gathering.AddPickups(placement, index);
        // Counted from 1, so the first pause comes after 3000 placements and not after the very
        // first.
        if ((index + 1) % propsInAFrame == 0)
            co_await load.Built(static_cast<float>(index) / static_cast<float>(placements.size()));
    }
    gathering.Activate();
    OutlineStandingContainers(props);
}

} // namespace Tolvan
