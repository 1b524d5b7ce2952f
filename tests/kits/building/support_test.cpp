#include "building_test.h"

namespace Tolvan {
namespace {

using testing::UnorderedElementsAre;

// Two foundations with a floor between them. On the first also stand a wall, and a floor with a wall at its far edge;
// on the floor between them stands another wall.
class SupportTest : public BuildingTest {
protected:
    SupportTest() {
        for (BuildingPiece* piece : {&first, &second, &between, &wall, &outer, &outerWall, &betweenWall}) {
            auto* physics = piece->FindCondition<PhysicsCondition>();
            physics->OnAffectedByPhysics.Add(this, [this, piece] { fell.push_back(piece->name); });
            conditions.emplace_back(*physics);
        }
        builder.OnStructureChanged.Add(this, [this](const Bounds& where) { changes.push_back(where); });
    }

    void ExpectStanding(std::initializer_list<BuildingPiece*> pieces) {
        for (BuildingPiece* piece : pieces) EXPECT_EQ(piece->State(), PieceState::Placed) << piece->name;
    }

    BuildingPiece& first = PlaceAt("Foundation", {0, 0});
    BuildingPiece& second = PlaceAt("Foundation", {0, 6});
    BuildingPiece& between = PlaceAt("Floor", {0.2f, 1.7f});
    BuildingPiece& wall = PlaceAt("Wall", {0.2f, -1.4f});
    BuildingPiece& outer = PlaceAt("Floor", {-1.7f, 0.2f});
    BuildingPiece& outerWall = PlaceAt("Wall", {-4.4f, 0.2f});
    BuildingPiece& betweenWall = PlaceAt("Wall", {1.4f, 3.2f});
    std::vector<Ref<PhysicsCondition>> conditions;
    std::vector<std::string> fell;
    std::vector<Bounds> changes;
};

TEST_F(SupportTest, RemovingAFoundationBringsDownWhatStoodOnlyOnItButNotWhatAnotherFoundationHolds) {
    EXPECT_THAT(between.Holders(), UnorderedElementsAre(&first, &second, &betweenWall));
    EXPECT_THAT(outerWall.Holders(), UnorderedElementsAre(&outer));

    first.Remove();
    EXPECT_EQ(first.State(), PieceState::Removed);
    EXPECT_TRUE(first.Exists());
    EXPECT_THAT(fell, UnorderedElementsAre("Wall", "Floor", "Wall"));
    // Where the paths around the buildings must be looked at again: the foundation, and each piece that fell.
    ASSERT_EQ(changes.size(), 4);
    EXPECT_THAT(changes[0].min - home, IsNear(Vec3{-1.5f, 0, -1.5f}));
    EXPECT_THAT(changes[0].max - home, IsNear(Vec3{1.5f, 1, 1.5f}));
    for (BuildingPiece* piece : {&wall, &outer, &outerWall}) EXPECT_EQ(piece->State(), PieceState::Removed);
    ExpectStanding({&second, &between, &betweenWall});
    EXPECT_THAT(between.Holders(), UnorderedElementsAre(&second, &betweenWall));

    const Ref<BuildingPiece> fallen = outer;
    const float height = outer.GetNode().Position().y;
    RunSeconds(0.5);
    ASSERT_TRUE(fallen);
    EXPECT_LT(outer.GetNode().Position().y, height - 0.5f);
    RunSeconds(1.5);
    EXPECT_FALSE(fallen);
    EXPECT_THAT(fell, testing::SizeIs(3));

    // A removed piece offers its edges to nothing, and what stood on the other foundation goes with it.
    Choose("Floor");
    AimAt({-1.7f, 0.2f});
    EXPECT_FALSE(builder.IsPreviewValid());
    second.Remove();
    EXPECT_THAT(fell, testing::SizeIs(5));
}

TEST_F(SupportTest, ASleepingPieceFallsOnlyWhenItWakes) {
    for (const Ref<PhysicsCondition>& physics : conditions) physics->SetSleeping(true);
    first.Remove();
    EXPECT_TRUE(fell.empty());
    ExpectStanding({&wall, &outer, &outerWall});
    RunSeconds(2);

    wall.FindCondition<PhysicsCondition>()->SetSleeping(false);
    EXPECT_THAT(fell, testing::ElementsAre("Wall"));
    outer.FindCondition<PhysicsCondition>()->SetSleeping(false);
    EXPECT_THAT(fell, testing::ElementsAre("Wall", "Floor"));
    ExpectStanding({&outerWall, &second, &between});
    outerWall.FindCondition<PhysicsCondition>()->SetSleeping(false);
    EXPECT_THAT(fell, testing::SizeIs(3));
    ExpectStanding({&second, &between, &betweenWall});
}

} // namespace
} // namespace Tolvan
