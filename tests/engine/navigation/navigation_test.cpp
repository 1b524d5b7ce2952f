/*
 * Builds a navigation mesh over simple blocks and checks paths, sampling, rebuilding and the
 * agents that walk on it. Each test places its blocks, lets the mesh settle by running frames, and
 * then asks its questions, since tiles are built one a frame and nothing can be found before its
 * tile stands. Later fixtures add to the first: one limits the number of tiles, the other adds
 * agents and a loop that runs until they arrive. Path results land in one shared list of corners,
 * which the next request overwrites.
 */
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/mesh_collider.h"
#include "support/allocations.h"
#include "support/physics_test.h"

namespace Tolvan {
namespace {

constexpr int groundLayer = 3;
constexpr int waterLayer = 4;

NavigationSettings TestSettings() {
    NavigationSettings settings;
    settings.walkable = {groundLayer, waterLayer};
    return settings;
}

// A flat square of ground, 30 m across, around the origin, and obstacles on the default layer.
class NavigationTest : public PhysicsTest {
protected:
    explicit NavigationTest(const NavigationSettings& settings = TestSettings()) : navigation(settings) {
        // The block is 1 m thick and centred at -0.5, so its top lies at height 0 and its edges at
        // 15 and -15.
        AddBlock(root, {0, -0.5f, 0}, {30, 1, 30}, groundLayer);
    }
    // The agents leave the crowd before it goes.
    ~NavigationTest() override { engine.Shutdown(); }

    // Follows the origin and runs frames until nothing is left to build, giving up after 200. A
    // failed ASSERT leaves only this helper and not the test that called it.
    void Settle() {
        navigation.Follow(Vec3{0});
        for (int frame = 0; frame < 200 && !navigation.IsSettled(); ++frame) RunFrames();
        ASSERT_TRUE(navigation.IsSettled());
    }

    PathStatus Path(Vec3 from, Vec3 to) { return navigation.FindPath(from, to, corners); }

    // Leaves height out, because the mesh does not lie exactly on the ground; an agent at rest
    // stands 0.01 m above it.
    static float FlatDistance(Vec3 a, Vec3 b) { return glm::length(Vec2{a.x - b.x, a.z - b.z}); }

    // Members are destroyed before the base fixture that holds the engine, so the destructor above
    // shuts the engine down while this object still exists.
    Navigation navigation;
    std::vector<Vec3> corners;
};

TEST_F(NavigationTest, APathGoesAroundAWallWithoutCrossingIt) {
    // The wall runs from -10 to 10 in z and leaves a gap of 5 m at either end of the ground.
    AddBlock(root, {0, 1.5f, 0}, {1, 3, 20});
    Settle();

    ASSERT_EQ(Path({-5, 0, 0}, {5, 0, 0}), PathStatus::Complete);
    // A way around needs at least one turn between start and end.
    ASSERT_GE(corners.size(), 3u);
    EXPECT_LT(FlatDistance(corners.front(), {-5, 0, 0}), 0.1f);
    EXPECT_LT(FlatDistance(corners.back(), {5, 0, 0}), 0.1f);
    bool aroundTheEnd = false;
    for (std::size_t i = 0; i + 1 < corners.size(); ++i) {
        aroundTheEnd = aroundTheEnd || std::abs(corners[i].z) > 10;
        // The line is raised by 1 m so that it would strike the wall instead of grazing the
        // ground, and the mask leaves only the layer of the obstacles.
        EXPECT_FALSE(Physics::Linecast(corners[i] + Axis::up, corners[i + 1] + Axis::up, LayerMask{0}));
    }
    EXPECT_TRUE(aroundTheEnd);
}

TEST_F(NavigationTest, APathToAnIslandThatCannotBeReachedIsPartialAndEndsOnTheShore) {
    // This ground spans 25 to 35 in x, so 10 m of nothing lie between it and the edge at 15.
    AddBlock(root, {30, -0.5f, 0}, {10, 1, 10}, groundLayer);
    Settle();

    ASSERT_EQ(Path({0, 0, 0}, {30, 0, 0}), PathStatus::Partial);
    ASSERT_FALSE(corners.empty());
    EXPECT_NEAR(corners.back().x, 15, 1) << "on the near shore";
    // The shore is 15 m from the goal, so this bound also keeps the end from lying more than about
    // 9 m to the side.
    EXPECT_LT(FlatDistance(corners.back(), {30, 0, 0}), 17.5f);
    // A complete path on the island itself shows that its tiles stand, so the partial result above
    // comes from the gap.
    EXPECT_EQ(Path({30, 0, 0}, {31, 0, 3}), PathStatus::Complete);
}

TEST_F(NavigationTest, TheSurfaceOfTheWaterIsWalkable) {
    AddBlock(root, {30, -0.5f, 0}, {10, 1, 10}, groundLayer);
    // The water spans 14 to 26 in x and so overlaps both shores by 1 m; its top is level with
    // theirs at height 0.
    AddBlock(root, {20, -0.05f, 0}, {12, 0.1f, 4}, waterLayer);
    Settle();

    EXPECT_EQ(Path({0, 0, 0}, {30, 0, 0}), PathStatus::Complete);
    EXPECT_LT(FlatDistance(corners.back(), {30, 0, 0}), 0.1f);
}

TEST_F(NavigationTest, ARequestOffTheMeshIsInvalidAndHasNoCorners) {
    Settle();
    const float nothing = std::numeric_limits<float>::quiet_NaN();
    const struct {
        Vec3 from;
        Vec3 to;
    } cases[] = {
        {{0, 0, 0}, {100, 0, 100}},
        {{100, 0, 100}, {0, 0, 0}},
        {{0, -30, 0}, {5, 0, 5}},
        {{0, 0, 0}, {nothing, 0, 0}},
    };
    for (const auto& [from, to] : cases) {
        // Old corners are put in first, so that an empty list proves that a failed request clears
        // it.
        corners.assign(3, Vec3{1});
        EXPECT_EQ(Path(from, to), PathStatus::Invalid) << from.y << " to " << to.x;
        EXPECT_TRUE(corners.empty());
    }
}

TEST_F(NavigationTest, SamplingFindsTheNearestPointWithinTheRadius) {
    AddBlock(root, {0, 1, 0}, {4, 2, 4});
    Settle();
    // The ground ends at 15, but the mesh stops a little short of it, hence 14.6. From z = 17 a
    // radius of 4 reaches it and a radius of 1 does not. The point above the block has only the
    // block's top within reach, which is on no walkable layer. A radius of zero or less finds
    // nothing, even on the mesh.
    const struct {
        Vec3 point;
        float radius;
        std::optional<Vec3> found;
    } cases[] = {
        {{5, 1, 5}, 2, Vec3{5, 0, 5}},   {{5, 0, 17}, 4, Vec3{5, 0, 14.6f}}, {{5, 0, 17}, 1, std::nullopt},
        {{0, 3, 0}, 1.5f, std::nullopt}, {{5, 0, 5}, 0, std::nullopt},       {{5, 0, 5}, -1, std::nullopt},
    };
    for (const auto& [point, radius, expected] : cases) {
        const auto found = navigation.SamplePosition(point, radius);
        ASSERT_EQ(found.has_value(), expected.has_value()) << point.x << ", " << point.z << " within " << radius;
        if (found) {
            EXPECT_NEAR(found->x, expected.value().x, 0.3f);
            EXPECT_NEAR(found->y, expected.value().y, 0.3f);
            EXPECT_NEAR(found->z, expected.value().z, 0.3f);
        }
    }
}

TEST_F(NavigationTest, TerrainIsWalkableAtItsOwnHeight) {
    // Eight cells of 2 m need nine samples a side, which is why both loops include 8. Each sample
    // in x is 0.3 m higher than the last, a gentle slope.
    auto field = std::make_shared<HeightField>(8, 2.0f);
    for (int z = 0; z <= 8; ++z)
        for (int x = 0; x <= 8; ++x) field->Set(x, z, static_cast<float>(x) * 0.3f);
    Node& hill = root.AddChild("Hill");
    hill.layer = groundLayer;
    hill.SetPosition({-8, 2, -8});
    hill.Add<TerrainCollider>(field);
    Settle();

    // At x = -2 the ray is 6 m into the field, three samples along, so it meets the slope about
    // 0.9 m above the node's height of 2, well clear of the flat ground below.
    const auto ground = Physics::Raycast({-2, 20, -2}, -Axis::up, 40, LayerMask{groundLayer});
    ASSERT_TRUE(ground);
    const auto found = navigation.SamplePosition(ground.value().point + Vec3{0, 0.5f, 0}, 1);
    ASSERT_TRUE(found);
    EXPECT_NEAR(found.value().y, ground.value().point.y, 0.3f);
}

TEST_F(NavigationTest, ATileIsBuiltAgainWhereABlockWasAdded) {
    Settle();
    ASSERT_EQ(Path({-5, 0, 0}, {5, 0, 0}), PathStatus::Complete);
    EXPECT_EQ(corners.size(), 2u);

    // At 40 m the wall is longer than the ground is wide, so once it is in the mesh no way around
    // is left.
    const BoxCollider& wall = AddBlock(root, {0, 1.5f, 0}, {1, 3, 40});
    RunFrames();
    EXPECT_EQ(Path({-5, 0, 0}, {5, 0, 0}), PathStatus::Complete) << "only what is asked for is built again";

    const float nothing = std::numeric_limits<float>::quiet_NaN();
    // Default bounds, bounds that are not numbers and a followed point that is not a number must
    // queue no work, so the mesh stays settled until the real rebuild below.
    navigation.Rebuild(Bounds{});
    navigation.Rebuild({Vec3{nothing}, Vec3{nothing}});
    navigation.Follow(Vec3{nothing});
    EXPECT_TRUE(navigation.IsSettled());
    navigation.Rebuild(wall.WorldBounds());
    EXPECT_FALSE(navigation.IsSettled());
    Settle();
    EXPECT_EQ(Path({-5, 0, 0}, {5, 0, 0}), PathStatus::Partial);
}

TEST_F(NavigationTest, TilesAreBuiltOneAFrameNearTheFollowedPoint) {
    navigation.Follow(Vec3{0});
    EXPECT_FALSE(navigation.SamplePosition(Vec3{0}, 1));
    RunFrames();
    EXPECT_TRUE(navigation.SamplePosition({1, 0, 1}, 1)) << "the nearest tile comes first";
    // Tiles meet at the origin. This point is 1.4 m from the tile that was built, more than the
    // radius of 1, so it stays unfound until its own tile comes.
    EXPECT_FALSE(navigation.SamplePosition({-1, 0, -1}, 1));
    EXPECT_FALSE(navigation.IsSettled());
}

// Room for the four tiles of one square of ground.
class SmallMeshTest : public NavigationTest {
protected:
    SmallMeshTest() : NavigationTest(Small()) {}

    // Static because it runs before the base class is constructed, to supply its settings.
    static NavigationSettings Small() {
        NavigationSettings settings = TestSettings();
        settings.maxTiles = 4;
        settings.tilesAround = 1;
        return settings;
    }
};

TEST_F(SmallMeshTest, WhenTheMeshIsFullTheTilesFarthestAwayMakeWay) {
    // Far enough away that its tiles and those at the origin share nothing; with room for only
    // four, one ground must give way to the other.
    AddBlock(root, {200, -0.5f, 0}, {30, 1, 30}, groundLayer);

    // Coming back to the origin at the end shows that tiles that were dropped are built again.
    for (const Vec3 followed : {Vec3{0}, Vec3{200, 0, 0}, Vec3{0}}) {
        navigation.Follow(followed);
        // Settle would follow the origin, so the loop is written out here for the point in
        // question.
        for (int frame = 0; frame < 50 && !navigation.IsSettled(); ++frame) RunFrames();
        EXPECT_TRUE(navigation.SamplePosition(followed + Vec3{5, 0, 5}, 1)) << followed.x;
        EXPECT_TRUE(navigation.SamplePosition(followed - Vec3{5, 0, 5}, 1)) << followed.x;
        // 200 minus the followed x is the centre of the other ground: 200 while at 0, and 0 while
        // at 200.
        EXPECT_FALSE(navigation.SamplePosition(Vec3{200, 0, 0} - followed + Vec3{5, 0, 5}, 1)) << followed.x;
    }
}

class AgentTest : public NavigationTest {
protected:
    // The node is placed before the agent is added, so the agent starts out from that position.
    NavMeshAgent& AddAgent(Vec3 position) {
        Node& node = root.AddChild("Walker");
        node.SetPosition(position);
        return node.Add<NavMeshAgent>();
    }

    // Runs at least one frame before it asks about arrival, and calls eachFrame in the last frame
    // too. Someone who never arrives fails the test after 1000 frames.
    void WalkUntilArrived(std::initializer_list<NavMeshAgent*> walkers, const std::function<void()>& eachFrame = {}) {
        for (int frame = 0; frame < 1000; ++frame) {
            RunFrames();
            if (eachFrame) eachFrame();
            if (std::ranges::all_of(walkers, [](const NavMeshAgent* agent) { return agent->HasArrived(); })) return;
        }
        FAIL() << "they did not arrive";
    }
};

TEST_F(AgentTest, AnAgentWalksAroundAWallAndStopsAtItsStoppingDistance) {
    AddBlock(root, {0, 1.5f, 0}, {1, 3, 20});
    Settle();
    NavMeshAgent& agent = AddAgent({-5, 0, 0});
    agent.stoppingDistance = 1;
    agent.SetSpeed(4);
    ASSERT_TRUE(agent.IsOnNavMesh());
    ASSERT_TRUE(agent.SetDestination({5, 0, 0}));

    float farthestAround = 0;
    int frames = 0;
    WalkUntilArrived({&agent}, [&] {
        farthestAround = std::max(farthestAround, std::abs(agent.GetNode().Position().z));
        const Vec3 velocity = agent.Velocity();
        EXPECT_LE(glm::length(velocity), 4.01f);
        // The first 30 frames are left for turning, and slow steps are skipped because a velocity
        // near zero has no useful direction. A dot product of 0.8 allows about 37 degrees between
        // facing and walking.
        if (++frames > 30 && glm::length(velocity) > 1)
            EXPECT_GT(glm::dot(agent.GetNode().Forward(), glm::normalize(velocity)), 0.8f)
                << "it faces the way it walks";
    });
    EXPECT_GT(farthestAround, 10);
    const Vec3 at = agent.GetNode().Position();
    EXPECT_LE(FlatDistance(at, {5, 0, 0}), 1.05f);
    EXPECT_GT(at.x, 0);
}

TEST_F(AgentTest, TwoAgentsPassEachOtherWithoutOverlapping) {
    Settle();
    NavMeshAgent& east = AddAgent({-6, 0, 0});
    // Set 0.1 m to the side, so the two do not meet exactly head-on.
    NavMeshAgent& west = AddAgent({6, 0, 0.1f});
    ASSERT_TRUE(east.SetDestination({6, 0, 0}));
    ASSERT_TRUE(west.SetDestination({-6, 0, 0}));

    float closest = 100;
    WalkUntilArrived({&east, &west}, [&] {
        closest = std::min(closest, FlatDistance(east.GetNode().Position(), west.GetNode().Position()));
    });
    // Two agents touch when their centres are as far apart as both radii together; 5 cm of overlap
    // are tolerated.
    EXPECT_GE(closest, east.radius + west.radius - 0.05f);
    EXPECT_LT(FlatDistance(east.GetNode().Position(), {6, 0, 0}), 0.2f);
    EXPECT_LT(FlatDistance(west.GetNode().Position(), {-6, 0, 0}), 0.2f);
}

TEST_F(AgentTest, AWarpPlacesAnAgentOnTheMeshAndAPointOffItIsRefused) {
    Settle();
    NavMeshAgent& agent = AddAgent({0, 0, 0});
    ASSERT_TRUE(agent.SetDestination({8, 0, 8}));
    RunFrames();

    EXPECT_TRUE(agent.Warp({-4, 0.5f, 3}));
    EXPECT_THAT(agent.GetNode().Position(), IsNear(Vec3{-4, 0.01f, 3}));
    // A warp also drops the destination, so the frame that follows must not move the agent on
    // towards {8, 0, 8}.
    EXPECT_FALSE(agent.Destination());
    RunFrames();
    EXPECT_THAT(agent.GetNode().Position(), IsNear(Vec3{-4, 0.01f, 3}));

    EXPECT_FALSE(agent.SetDestination({100, 0, 100}));
    EXPECT_FALSE(agent.Destination());
    // A refused warp does not leave the agent where it was on the mesh: afterwards it is on none.
    EXPECT_FALSE(agent.Warp({100, 0, 100}));
    EXPECT_FALSE(agent.IsOnNavMesh());
}

TEST_F(AgentTest, AnAgentThatStartsBeforeItsTileStandsJoinsTheMeshWhenItIsBuilt) {
    NavMeshAgent& agent = AddAgent({3, 0, 3});
    EXPECT_FALSE(agent.IsOnNavMesh());
    Settle();
    // One more frame after the last tile gives the waiting agent the chance to join.
    RunFrames();
    EXPECT_TRUE(agent.IsOnNavMesh());
}

// As a pooled enemy is: cloned from its template, and switched off and on again somewhere else.
TEST_F(AgentTest, AClonedAgentKeepsItsMeasuresAndWalksOnItsOwn) {
    Settle();
    NavMeshAgent& original = AddAgent({-5, 0, -5});
    original.stoppingDistance = 0.5f;
    original.SetSpeed(2);
    ASSERT_TRUE(original.SetDestination({5, 0, -5}));
    Node& copyNode = original.GetNode().Clone();
    copyNode.SetPosition({-5, 0, 5});
    copyNode.SetActive(true);
    NavMeshAgent& copy = *copyNode.Get<NavMeshAgent>();
    EXPECT_FLOAT_EQ(copy.stoppingDistance, 0.5f);
    EXPECT_FLOAT_EQ(copy.Speed(), 2);
    // The measures are copied but the walk is not: the clone has no destination although the
    // original is under way.
    EXPECT_FALSE(copy.Destination());
    ASSERT_TRUE(copy.IsOnNavMesh());

    copyNode.SetActive(false);
    // Moved while switched off, the agent must take up its new place when switched on, or it would
    // set out from the old one.
    copyNode.SetPosition({5, 0, 5});
    copyNode.SetActive(true);
    ASSERT_TRUE(copy.SetDestination({-5, 0, 5}));
    WalkUntilArrived({&original, &copy});
    EXPECT_LT(FlatDistance(original.GetNode().Position(), {5, 0, -5}), 0.55f);
    EXPECT_LT(FlatDistance(copyNode.Position(), {-5, 0, 5}), 0.55f);
}

TEST_F(AgentTest, OnceTheTilesStandAFrameAllocatesNothing) {
    AddBlock(root, {0, 1.5f, 0}, {1, 3, 20});
    Settle();
    NavMeshAgent& first = AddAgent({-5, 0, 0});
    NavMeshAgent& second = AddAgent({5, 0, 2});
    first.SetDestination({5, 0, 0});
    second.SetDestination({-5, 0, 0});
    // These frames and the path after them let buffers grow to their working size before counting
    // starts; corners, for one, keeps its capacity between requests.
    for (int frame = 0; frame < 10; ++frame) RunFrames();
    Path({-5, 0, 0}, {5, 0, 0});

    EXPECT_EQ(AllocationsDuring([&] {
                  for (int frame = 0; frame < 50; ++frame) RunFrames();
                  Path({-5, 0, 0}, {5, 0, 3});
              }),
              0);
}

} // namespace
} // namespace Tolvan
