/*
 * Walks a character up stairs, over a foundation and along a floor until a wall holds it, then
 * sends a ray the same way. The base fixture places the pieces, and a fake stick stands in for the
 * player. The walker is added switched off and wired before it starts.
 */
#include "building_test.h"
#include "kits/character/character_locomotion.h"
#include "support/fake_controls.h"

namespace Tolvan {
namespace {

// Someone on foot before stairs that lead up to a foundation, with a floor beyond it and a wall at the floor's end.
class WalkOnPiecesTest : public BuildingTest {
protected:
    WalkOnPiecesTest() {
        input.controls = controls;
        character.input = input;
        walker.SetActive(true);
        character.SetPositionAndRotation(home + Vec3{0, 0, -7}, noRotation);
        RunFrames();
    }

    Vec3 Place() const { return walker.Position() - home; }

    BuildingPiece& foundation = PlaceAt("Foundation", {0, 0});
    BuildingPiece& stairs = PlaceAt("Stairs", {0.3f, -1.8f});
    BuildingPiece& floor = PlaceAt("Floor", {0.2f, 1.7f});
    BuildingPiece& wall = PlaceAt("Wall", {0.3f, 4.4f});
    Node& walker = root.AddInactiveChild("Walker");
    VirtualControlsManager& controls = walker.Add<VirtualControlsManager>();
    PlayerInput& input = walker.Add<PlayerInput>();
    CharacterLocomotion& character = walker.Add<CharacterLocomotion>();
    FakeStick& stick = walker.Add<FakeStick>();
};

TEST_F(WalkOnPiecesTest, StairsAndFloorsAreWalkedAndAWallStopsBothTheWalkerAndWhatFlies) {
    EXPECT_THAT(stairs.GetNode().Position() - home, IsNear(Vec3{0, 0, -3}));
    EXPECT_THAT(stairs.Holders(), testing::ElementsAre(&foundation));

    stick.push = {0, 1};
    // At about 4.2 m/s, 1.2 s leads from z -7 to about -2, part way up the stairs. Three seconds
    // more would reach z 10 if the wall did not hold.
    RunSeconds(1.2);
    EXPECT_TRUE(character.IsGrounded());
    EXPECT_GT(Place().y, 0.2f);
    EXPECT_LT(Place().y, 0.9f);
    RunSeconds(3);
    EXPECT_TRUE(character.IsGrounded());
    EXPECT_NEAR(Place().y, 1, 0.02f);
    EXPECT_GT(Place().z, 3.5f);
    EXPECT_LT(Place().z, 4.4f);

    // The collider may sit below the piece's own node, so the piece is looked for upwards from it.
    const auto hit = Physics::Raycast(home + Vec3{0, 2, 0}, Axis::forward, 10, QueryFilter{});
    EXPECT_EQ(hit ? hit->collider->GetNode().FindAbove<BuildingPiece>() : nullptr, &wall);
}

} // namespace
} // namespace Tolvan
