/*
 * Asks the physics world for rays, sweeps, overlaps and closest points, and checks the answers
 * against known geometry or against a second way to the same result. Blocks are sized so that
 * expected distances can be worked out by hand, and random tests compare a box with a mesh of it,
 * or terrain with its height field. The last test runs the queries again and counts allocations.
 * Colliders belong to nodes, so moving, scaling, cloning or switching off a node has to show in
 * the next query.
 */
#include "engine/core/random.h"
#include "engine/physics/mesh_collider.h"
#include "support/allocations.h"
#include "support/physics_test.h"

namespace Tolvan {
namespace {

constexpr Vec3 down{0, -1, 0};
constexpr LayerMask everything = LayerMask::All();

std::shared_ptr<HeightField> RoughGround() {
    // Forty cells of 2.5 m make a square of 100 m, with 41 samples a side. Heights lie between 0
    // and 3, which the terrain test relies on for its starting points.
    auto field = std::make_shared<HeightField>(40, 2.5f);
    for (int z = 0; z <= 40; ++z)
        for (int x = 0; x <= 40; ++x) field->Set(x, z, Random().Between(0, 3));
    return field;
}

// The cube from -0.5 to 0.5.
CollisionMeshPtr CubeMesh() {
    const auto corner = OrientedBox{Vec3{0}, Vec3{0.5f}}.Corners();
    std::vector<Triangle> triangles;
    // Each row is one face. Its four indices share one bit, as 0, 2, 3, 1 all lack the 4, and
    // neighbours in a row differ in a single bit. So the row runs around the rim, and the two
    // triangles below cover the square without overlap.
    for (const auto [a, b, c, d] :
         {std::array{0, 2, 3, 1}, {4, 5, 7, 6}, {0, 1, 5, 4}, {2, 6, 7, 3}, {0, 4, 6, 2}, {1, 3, 7, 5}}) {
        triangles.push_back({corner[a], corner[b], corner[c]});
        triangles.push_back({corner[a], corner[c], corner[d]});
    }
    return MakeCollisionMesh(triangles);
}

class QueriesTest : public PhysicsTest {
protected:
    // Gives the distance to the first hit along z from the origin, or -1 for none, which no real
    // distance can be.
    static float FirstAhead(QueryFilter filter = {}) {
        const auto hit = Physics::Raycast(Vec3{0}, Axis::forward, 100, filter);
        return hit ? hit->distance : -1;
    }
};

TEST_F(QueriesTest, ARayFindsTheNearestThatItsFilterLetsItSee) {
    // The ray starts inside this block and must not report it. Near faces of the others lie at 2,
    // 5 and 8, half their size of 2 before their centres.
    AddBlock(root, Vec3{0}, Vec3{1});
    AddBlock(root, {0, 0, 3}, Vec3{2}).isTrigger = true;
    BoxCollider& wall = AddBlock(root, {0, 0, 6}, Vec3{2}, 1);
    AddBlock(root, {0, 0, 9}, Vec3{2}, 31);

    EXPECT_FLOAT_EQ(FirstAhead(), 5);
    EXPECT_FLOAT_EQ(FirstAhead({everything, Triggers::Include}), 2);
    EXPECT_FLOAT_EQ(FirstAhead(LayerMask{31}), 8);
    EXPECT_EQ(Physics::Linecast(Vec3{0}, {0, 0, 5.1f}, everything).value().collider, &wall);
    EXPECT_FALSE(Physics::Linecast(Vec3{0}, {0, 0, 4.9f}, everything));
    // A line without length hits nothing, even from inside a block.
    EXPECT_FALSE(Physics::Linecast(Vec3{0}, Vec3{0}, everything));
}

TEST_F(QueriesTest, ACollidersPlaceFollowsItsNodeAtOnce) {
    Node& holder = root.AddChild("Holder");
    BoxCollider& block = AddBlock(holder, {0, 0, 10}, {2, 2, 4});
    EXPECT_FLOAT_EQ(FirstAhead(), 8);
    // The scale doubles the distance to the centre as well as the size: 20 less half of 8 is 16.
    // After the quarter turn below, the side of 2 m faces the ray, now 4 m long, which gives 18.
    holder.SetLocalScale(Vec3{2});
    EXPECT_FLOAT_EQ(FirstAhead(), 16);
    block.GetNode().SetRotation(FromEuler({0, 90, 0}));
    EXPECT_NEAR(FirstAhead(), 18, 1e-4);

    holder.SetActive(false);
    EXPECT_EQ(FirstAhead(), -1);
    // A move made while switched off has to count once the node is on again: 30 + 20 - 2 = 48.
    holder.SetPosition({0, 0, 30});
    holder.SetActive(true);
    EXPECT_NEAR(FirstAhead(), 48, 1e-4);

    Node& clone = holder.Clone();
    clone.SetPosition({0, 0, 5});
    EXPECT_NEAR(FirstAhead(), 23, 1e-4);
    // The clone is moved and destroyed before another query, so a pending change of place must not
    // outlive its collider.
    clone.SetPosition({0, 0, 6});
    clone.Destroy();
    RunFrames();
    EXPECT_NEAR(FirstAhead(), 48, 1e-4);
}

TEST_F(QueriesTest, RoundCollidersScaleWithTheirNodes) {
    Node& node = root.AddChild("Round");
    node.SetLocal({{0, 0, 10}, noRotation, {1, 2, 3}});
    auto& sphere = node.Add<SphereCollider>();
    // The sphere stays round under an uneven scale: it reaches 1.5 along x as well as along z,
    // though the scales are 1 and 3.
    EXPECT_NEAR(FirstAhead(), 8.5f, 1e-3);
    EXPECT_THAT(sphere.ClosestPoint({5, 0, 10}), IsNear(Vec3{1.5f, 0, 10}));
    // A point inside the collider is its own closest point.
    EXPECT_THAT(sphere.ClosestPoint({1, 0, 10}), IsNear(Vec3{1, 0, 10}));

    auto& capsule = node.Add<CapsuleCollider>();
    capsule.axis = Axis::forward;
    EXPECT_NEAR(FirstAhead(), 7, 1e-3);
    EXPECT_THAT(capsule.ClosestPoint({0, 5, 11}), IsNear(Vec3{0, 1, 11}));
}

// Two separate workings of one shape, mirrored and far from the origin, must agree on every kind of query.
TEST_F(QueriesTest, ABoxAndAMeshOfItAgree) {
    // The negative x scale mirrors the shape, which turns the winding of the mesh's triangles
    // around; the normals must still agree with those of the box.
    const Transform place{{800, 30, 600}, FromEuler({20, 50, 70}), {-1, 2, 3}};
    // Both shapes fill the same space, so they are kept on separate layers and each sweep below
    // sees only one.
    Collider& box = AddBlock(root, Vec3{0}, Vec3{1}, 1);
    Collider& mesh = root.AddChild("Mesh").Add<MeshCollider>(CubeMesh());
    box.GetNode().SetLocal(place);
    mesh.GetNode().SetLocal(place);

    int hits = 0;
    for (int i = 0; i < 500; ++i) {
        // Starts lie 6 m from the centre, outside the box, whose corners are under 1.9 m away.
        // Aiming at a random point within 2.5 m of the centre gives both hits and misses.
        const Vec3 from = place.position + glm::normalize(Random().InUnitBall()) * 6.0f;
        const Vec3 direction = place.position + Random().InUnitBall() * 2.5f - from;
        // Odd rounds sweep a single point, which amounts to a ray, and even ones a capsule of
        // radius 0.3.
        const Capsule capsule = i % 2 ? Capsule{from, from, 0} : Capsule{from, from + Random().InUnitBall(), 0.3f};
        const auto onBox = Physics::Sweep(capsule, direction, 12, LayerMask{1});
        const auto onMesh = Physics::Sweep(capsule, direction, 12, LayerMask{0});
        EXPECT_THAT(mesh.ClosestPoint(from), IsNear(box.ClosestPoint(from)));
        ASSERT_EQ(onBox.has_value(), onMesh.has_value());
        if (!onBox || !onMesh) continue;
        ++hits;
        EXPECT_NEAR(onBox->distance, onMesh->distance, 5e-3);
        EXPECT_GT(glm::dot(onBox->normal, onMesh->normal), 0.99f);
    }
    // Without this, the test would pass even if both shapes were missed every time.
    EXPECT_GT(hits, 100);
}

TEST_F(QueriesTest, TheTerrainIsExactlyItsHeightField) {
    const auto field = RoughGround();
    root.Add<TerrainCollider>(field);
    for (int i = 0; i < 500; ++i) {
        Vec2 place{Random().Between(1, 99), Random().Between(1, 99)};
        // Some go straight down a seam, and some come slanting from afar.
        if (i % 3 == 0) place = glm::round(place / 1.25f) * 1.25f;
        // The target lies below the lowest ground, and both kinds of start lie above the highest
        // of 3 m, so each line must cross the surface.
        const Vec3 target{place.x, -1, place.y};
        const Vec3 from = i % 3 == 1 ? Vec3{50, 6, 50} : target + Vec3{0, 9, 0};
        const Vec3 point = Physics::Linecast(from, target, everything).value().point;
        EXPECT_NEAR(point.y, field->HeightAt(OnMap(point)), 1e-3);
    }
    EXPECT_FALSE(Physics::Raycast({-1, 9, 50}, down, 20, everything));
}

TEST_F(QueriesTest, ABoxOverlapsByShapeAndNotByBounds) {
    // Half a metre to each side and 5 m along the diagonal where x equals z. The block at {-3, 0,
    // 3} lies within its upright bounds, which reach about 3.9 m, but not within the box itself.
    const OrientedBox slanted{Vec3{0}, {0.5f, 0.5f, 5}, FromEuler({0, 45, 0})};
    Collider& touched = AddBlock(root, {3, 0, 3}, Vec3{1});
    Collider& around = AddBlock(root, Vec3{0}, Vec3{50});
    AddBlock(root, {-3, 0, 3}, Vec3{1});
    const auto addAt = [this](Vec3 position) -> Node& {
        Node& node = root.AddChild("Thing");
        node.SetPosition(position);
        return node;
    };
    Collider& sphere = addAt({-2, 0.9f, -2}).Add<SphereCollider>();
    Collider& mesh = addAt({1, 0.9f, 1}).Add<MeshCollider>(CubeMesh());
    addAt({2, 0, -2}).Add<SphereCollider>();
    addAt({3, 0, -3}).Add<MeshCollider>(CubeMesh());

    std::array<Collider*, 8> room{};
    const auto found = Physics::OverlapBox(slanted, everything, room);
    EXPECT_THAT(std::vector(found.begin(), found.end()),
                testing::UnorderedElementsAre(&touched, &around, &sphere, &mesh));
    // Four colliders overlap, but the room given is for two, so the result is cut to fit.
    EXPECT_EQ(Physics::OverlapBox(slanted, everything, std::span(room).first(2)).size(), 2u);
}

TEST_F(QueriesTest, QueriesAndMovingCollidersAllocateNothing) {
    Collider& terrain = root.Add<TerrainCollider>(RoughGround());
    root.AddChild("Mesh").Add<MeshCollider>(CubeMesh());
    Node& walker = AddBlock(root, Vec3{1}, Vec3{1}).GetNode();
    const auto work = [&] {
        std::array<Collider*, 4> colliders{};
        std::array<Hit, 4> hits{};
        walker.SetPosition(walker.Position() + Axis::right);
        Physics::Sweep({{0, 9, 0}, {0, 10, 0}, 1}, down, 20, everything);
        Physics::OverlapBox({Vec3{0}, Vec3{3}}, everything, colliders);
        Physics::SurfacesNear({Vec3{0}, Vec3{1}, 1}, 1, everything, hits);
        terrain.ClosestPoint({20, 9, 20});
        RunFrames();
    };
    // The first runs may still allocate while storage grows, so only the third is counted. Each
    // run moves the walker 1 m, so the counted one deals with a changed collider too.
    work();
    work();
    EXPECT_EQ(AllocationsDuring(work), 0);
}

} // namespace
} // namespace Tolvan
