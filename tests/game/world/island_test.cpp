/*
 * Probes the island with rays, capsules and a flood over the ground's cells to check that places,
 * trails, doors and water are where a walker needs them. FloorAt finds the surface at a point on
 * the map, and the depth and obstacle helpers build on it. Walkways works from terrain and water
 * heights alone and knows nothing of props, while ObstaclesBetween tests a straight walk against
 * colliders. The last test prepares a second island and compares it with the one in play.
 */
#include "content/island/island.h"
#include "content/island/pools.h"
#include "content/island/trails.h"
#include "engine/physics/physics.h"
#include "game/framework/layers.h"
#include "support/game_test.h"

#include <deque>

namespace Tolvan {
namespace {

using Cell = glm::ivec2;

const HeightField& Ground() {
    return Terrain::Active()->Data().Field();
}

Hit FloorAt(Vec2 place, LayerMask layers = {Layer::Ground, Layer::Water}) {
    // The ray runs from height 200 down to -100. With the default layers water is met before the
    // bed below it, so a wet place gives the water's surface.
    const std::optional<Hit> floor = Physics::Raycast({place.x, 200, place.y}, -Axis::up, 300, layers);
    if (!floor) throw std::runtime_error(fmt::format("nothing to stand on at {}, {}", place.x, place.y));
    return *floor;
}

// The result is negative where the ground stands above the water's surface, which the pool test
// uses to measure banks. A place with no collider of the Water layer at all makes FloorAt throw.
float WaterDepthAt(Vec2 place) {
    const Hit water = FloorAt(place, {Layer::Water});
    return water.collider->Tag() == Tag::Water ? water.point.y - Ground().HeightAt(place) : 0;
}

// The names of what a walker of this girth would bump into, above the height of a step.
std::string InTheWayAt(Vec3 feet, float radius) {
    std::array<Hit, 4> found;
    // The lower centre lies one radius above 0.45 m, so the capsule's lowest point is at 0.45 m
    // whatever the girth. For a radius of 0.5 the centre is at 0.95 m.
    const Capsule body{feet + Axis::up * (0.45f + radius), feet + Axis::up * 2.0f, radius};
    std::string names;
    // Ground and Water are left out of the layers, so the floor itself is not reported.
    for (const Hit& hit : Physics::SurfacesNear(body, 0, LayerMask{Layer::Default, Layer::Barrier}, found))
        names += hit.collider->GetNode().Parent()->name + "/" + hit.collider->GetNode().name + " ";
    return names;
}

// What is met on a straight walk, which must have no step in it that is too high.
std::string ObstaclesBetween(Vec2 from, Vec2 to) {
    // A sample falls about every 0.25 m: a walk of 60 m has 240 steps and 241 samples. The ends
    // must be at least 0.25 m apart, because the number of steps is divided by below.
    const int steps = static_cast<int>(glm::distance(from, to) / 0.25f);
    float lastHeight = Ground().HeightAt(from);
    std::string obstacles;
    for (int step = 0; step <= steps; ++step) {
        const Vec3 feet = FloorAt(glm::mix(from, to, static_cast<float>(step) / static_cast<float>(steps))).point;
        // The exchange hands over the height of the last sample and stores this one for the next,
        // so each step is compared with its neighbour and not with the start.
        EXPECT_NEAR(feet.y, std::exchange(lastHeight, feet.y), 0.3f) << feet.x << ", " << feet.z;
        // An obstacle that spans several samples in a row is listed once. Empty names add nothing,
        // since any text ends with an empty one.
        if (const std::string names = InTheWayAt(feet, 0.5f); !obstacles.ends_with(names)) obstacles += names;
    }
    return obstacles;
}

// The ground cell by cell, as a walker meets it: any slope leads down, but only gentle ones and water lead up.
class Walkways {
public:
    Walkways() {
        // Rows run along z with x inside them, the same order by which IndexOf counts.
        for (int z = 0; z < cells; ++z)
            for (int x = 0; x < cells; ++x) {
                const Vec2 middle = MiddleOf({x, z});
                // Sea level holds unless the cell's middle lies inside a pool, where the distance
                // is negative and the pool's own level takes over.
                float water = seaLevel;
                for (const Pool& pool : pools)
                    if (pool.DistanceTo(middle) < 0) water = pool.center.y;
                const float height = Ground().HeightAt(middle);
                // The slope is sampled half a metre to either side of the middle, and the steeper
                // of the two counts.
                const float level =
                    std::min(Ground().NormalAt(middle + Vec2{0.5f, 0}).y, Ground().NormalAt(middle - Vec2{0.5f, 0}).y);
                // A flooded cell stands at the water's level and is gentle whatever its bed is
                // like. On dry ground, 0.643 for the upward part of the normal means a slope of
                // about 50 degrees.
                floors.push_back({std::max(height, water), height < water || level > 0.643f});
            }
    }

    static Vec2 MiddleOf(Cell cell) { return (Vec2(cell) + 0.5f) * Ground().CellSize(); }
    std::size_t IndexOf(Cell cell) const { return static_cast<std::size_t>(cell.y) * cells + cell.x; }
    // Dividing by the cell size and dropping the fraction gives the cell: with cells of 2 m, the
    // place 920, 615 lies in cell 460, 307.
    std::size_t IndexAt(Vec2 place) const { return IndexOf(place / Ground().CellSize()); }

    std::vector<bool> ReachedFrom(Vec2 place) const { return Flood(place, false); }
    std::vector<bool> LeadingTo(Vec2 place) const { return Flood(place, true); }

    const int cells = Ground().Cells();

private:
    struct Floor {
        float height;
        bool isGentle;
    };

    // Spreads from the origin to the four neighbours of each cell. Backwards, it asks whether the
    // neighbour could step to the current cell, and so collects the cells from which the origin
    // can be reached.
    std::vector<bool> Flood(Vec2 origin, bool backwards) const {
        std::vector<bool> reached(floors.size());
        std::deque<Cell> waiting{origin / Ground().CellSize()};
        // The front cell is removed after its neighbours have been tried, since the body reads it
        // through front().
        for (; !waiting.empty(); waiting.pop_front())
            for (const Cell step : {Cell{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
                // At the edge the clamp turns a step outside into a step onto the same cell, which
                // does no harm.
                const Cell next = glm::clamp(waiting.front() + step, 0, cells - 1);
                const Floor& from = floors[IndexOf(backwards ? next : waiting.front())];
                const Floor& to = floors[IndexOf(backwards ? waiting.front() : next)];
                // Any drop passes, and so does a rise of less than 0.45 m. A higher rise, say 1 m,
                // passes between two gentle cells.
                const bool isPassable = to.height < from.height + 0.45f || (from.isGentle && to.isGentle);
                if (reached[IndexOf(next)] || !isPassable) continue;
                // Marked when queued and not when taken out, so that cells do not pile up in the
                // queue and the flood comes to an end.
                reached[IndexOf(next)] = true;
                waiting.push_back(next);
            }
        return reached;
    }

    std::vector<Floor> floors;
};

using IslandTest = GameTest;

TEST_F(IslandTest, EachPlaceIsDryGroundJustBelowItsPosition) {
    for (const Place& place : Places::all) {
        const Hit floor = FloorAt(OnMap(place.position));
        EXPECT_EQ(floor.collider->Layer(), Layer::Ground) << place.name;
        // The floor may lie from 0 to 1 m below the position.
        EXPECT_NEAR(floor.point.y, place.position.y - 0.5f, 0.5f) << place.name;
    }
}

TEST_F(IslandTest, TrailsAreGentleDryAndClear) {
    for (const Trail& trail : Trails())
        for (std::size_t index = 1; index < trail.points.size(); ++index)
            for (const float along : {0.0f, 0.25f, 0.5f, 0.75f}) {
                // Four samples a segment. The segment's end is left to the next one, which starts
                // there.
                const Vec2 place = glm::mix(trail.points[index - 1], trail.points[index], along);
                const std::string where = fmt::format("at {:.0f}, {:.0f}", place.x, place.y);
                const Hit floor = FloorAt(place);
                EXPECT_EQ(floor.collider->GetNode().name, "Terrain") << where;
                // This allows slopes up to about 26 degrees.
                EXPECT_GT(floor.normal.y, 0.9f) << where;
                EXPECT_EQ(InTheWayAt(floor.point, 1.2f), "") << where;
            }
}

TEST(TrailsTest, RoutesJoinTheStartToEveryPlaceWithoutAGap) {
    for (const Place& place : Places::all) {
        const std::vector<Vec2> route = Route(Places::start, place);
        EXPECT_EQ(route.front(), OnMap(Places::start.position));
        EXPECT_LT(glm::distance(route.back(), OnMap(place.position)), 0.01f) << place.name;
        for (std::size_t index = 1; index < route.size(); ++index)
            EXPECT_LT(glm::distance(route[index - 1], route[index]), 6) << place.name;
    }
}

TEST_F(IslandTest, NoPitHoldsAWalker) {
    const Walkways walkways;
    // A pit is a cell that can be reached from the start but does not lead back: a walker may drop
    // down its steep side but not climb out.
    const std::vector<bool> reached = walkways.ReachedFrom(OnMap(Places::start.position));
    const std::vector<bool> returning = walkways.LeadingTo(OnMap(Places::start.position));
    std::string pits;
    for (int z = 0; z < walkways.cells; ++z)
        for (int x = 0; x < walkways.cells; ++x)
            if (reached[walkways.IndexOf({x, z})] && !returning[walkways.IndexOf({x, z})])
                pits += fmt::format("{},{} ", x * 2, z * 2);
    EXPECT_EQ(pits, "");
}

TEST_F(IslandTest, OnlyTheBridgeLeadsToTheTowerAndRubbleBlocksIt) {
    const Walkways walkways;
    // Walkways does not see the bridge, so over the terrain alone the tower must be out of reach.
    EXPECT_FALSE(walkways.ReachedFrom(OnMap(Places::start.position))[walkways.IndexAt({920, 615})]);

    // The space at the end belongs to the expected text, as InTheWayAt puts one after each name.
    EXPECT_EQ(ObstaclesBetween({858, 612}, {918, 612}), "Props/Rubble ");
}

TEST_F(IslandTest, TheDungeonsDoorsCanBeWalkedUpToAndAreShut) {
    struct Door {
        std::string_view name;
        Vec2 outside;
        Vec2 threshold;
    };
    const std::array doors{Door{"mine", {423.5f, 584}, {423.5f, 591}}, Door{"temple", {426.4f, 780}, {426.4f, 815.3f}},
                           Door{"hold", {849, 312.5f}, {855.3f, 322.4f}}};
    for (const auto& [name, outside, threshold] : doors) {
        EXPECT_EQ(ObstaclesBetween(outside, threshold), "") << name;
        const Vec3 feet = FloorAt(threshold).point;
        const Vec2 inwards = threshold - outside;
        // The way to the door must be free, yet just past the threshold a ray in the walking
        // direction, 1 m above the floor, has to meet something solid.
        EXPECT_TRUE(Physics::Raycast(feet + Axis::up, {inwards.x, 0, inwards.y}, 2, LayerMask{Layer::Default})) << name;
    }
}

TEST_F(IslandTest, WaterIsWhereItIsPromised) {
    const Vec2 start = OnMap(Places::start.position);
    // Between 0.05 and 0.95 m deep at 16 m from the start, so one can wade there.
    EXPECT_NEAR(WaterDepthAt(start + Vec2{16, 0}), 0.5f, 0.45f);
    EXPECT_GT(WaterDepthAt(start + Vec2{30, 0}), 1.6f);

    for (const Pool& pool : pools) {
        float deepest = 0;
        float lowestBank = 1;
        for (int z = -20; z <= 20; ++z)
            for (int x = -20; x <= 20; ++x) {
                // Samples a grid of 41 by 41. Dividing by 40.1 and not 40 keeps the outermost
                // samples just within the pool's size, at 0.499 of it from the centre instead of
                // 0.5.
                const float depth = WaterDepthAt(OnMap(pool.center) + Vec2(x, z) / 40.1f * pool.size);
                deepest = std::max(deepest, depth);
                // On the rim the depth is turned round: ground 0.3 m above the water has depth
                // -0.3 and so a bank of 0.3.
                if (std::abs(x) == 20 || std::abs(z) == 20) lowestBank = std::min(lowestBank, -depth);
            }
        EXPECT_NEAR(deepest, pool.depth, 0.2f) << pool.name;
        EXPECT_GT(lowestBank, 0.1f) << pool.name;
    }

    for (const Vec3 outwards : {Axis::right, -Axis::right, Axis::forward, -Axis::forward}) {
        const std::optional<Hit> wall = Physics::Raycast({500, 11, 500}, outwards, 510, LayerMask{Layer::Barrier});
        // FAIL leaves the test at once, so the missing wall is not dereferenced below.
        if (!wall) FAIL() << "the sea has no end";
        // Steps back one metre from the wall, so that the depth is taken on the inner side.
        EXPECT_GT(WaterDepthAt(OnMap(wall->point - outwards)), 3);
    }
}

// Saved games go by the order of the placements. If this changes on purpose, they must be thought of first.
TEST_F(IslandTest, IsAlwaysTheSame) {
    Island island;
    const RoutineHandle preparing = SceneTree::Instance().Keeper().StartRoutine(island.Prepare());
    while (preparing.IsRunning()) RunFrames();
    // Heights must match exactly, with no tolerance.
    EXPECT_TRUE(std::ranges::equal(island.Ground()->Heights(), Ground().Heights()));

    // Multiplying by 31 before each addition makes the order count: 1 then 2 gives 33, but 2 then
    // 1 gives 63. The number is unsigned, so overflow wraps in a defined way.
    std::uint32_t fingerprint = 0;
    // Positions are cut to whole metres, so a move within the same metre goes unnoticed, as do
    // height and tint.
    for (const auto& [kind, variant, transform, tint] : island.Placements())
        for (const int value : {static_cast<int>(kind), variant, static_cast<int>(transform.position.x),
                                static_cast<int>(transform.position.z)})
            fingerprint = fingerprint * 31 + value;
    EXPECT_EQ(fingerprint, 197988508u);
}

} // namespace
} // namespace Tolvan
