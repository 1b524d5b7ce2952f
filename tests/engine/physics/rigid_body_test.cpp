/*
 * Lets crates fall, rest, pass through triggers and be moved by hand, and checks where they end up
 * and which events they raise. Each crate notes the name of whatever it touches, so the trace
 * tells contacts and trigger events in order. Time passes only through RunSeconds and RunFrames,
 * so changes to a body or node take effect in the frames that follow.
 */
#include "engine/physics/mesh_collider.h"
#include "engine/physics/rigid_body.h"
#include "support/physics_test.h"

namespace Tolvan {
namespace {

class RigidBodyTest : public PhysicsTest {
protected:
    // A crate 0.4 m high, whose node is at its foot.
    RigidBody& AddCrate(Vec3 position) {
        BoxCollider& box = AddBlock(root, position, Vec3{0.4f});
        box.center = {0, 0.2f, 0};
        auto& body = box.GetNode().Add<RigidBody>();
        body.OnContact.Add(this, [](const Hit& hit) { Note(hit.collider->GetNode().name); });
        return body;
    }

    // Eight cells of 4 m stretch from 0 to 32 in x and z, so crates are dropped at positive
    // coordinates to land on it.
    Collider& ground = root.AddChild("Ground").Add<TerrainCollider>(std::make_shared<HeightField>(8, 4.0f));
};

TEST_F(RigidBodyTest, ItRestsOnWhatItMeetsAndFallsOnWhenThatGoes) {
    AddBlock(root, {9, 4, 10}, Vec3{1}, 2);
    Node& shelf = AddBlock(root, {9, 2, 10}, Vec3{1}).GetNode();
    RigidBody& crate = AddCrate({9, 5, 10});
    // The crate must fall through the upper block, which is on layer 2, and stop on the shelf,
    // whose top is at 2.5.
    crate.collidesWith = {0};
    RunSeconds(6);
    EXPECT_NEAR(crate.GetNode().Position().y, 2.5f, 0.03f);
    EXPECT_EQ(crate.velocity, Vec3{0});
    // Six seconds with a long rest give a single contact, as lying still does not report the shelf
    // again.
    EXPECT_EQ(TakeTrace(), Lines{"Block"});

    shelf.Destroy();
    RunSeconds(6);
    EXPECT_LT(crate.GetNode().Position().y, 0.45f);
    EXPECT_THAT(TakeTrace(), testing::Contains("Ground"));

    // A new velocity must set a resting body moving: after half a second it is about 2.5 - 1.2 =
    // 1.3 m up.
    crate.velocity = {0, 5, 0};
    RunSeconds(0.5);
    EXPECT_GT(crate.GetNode().Position().y, 1);
}

TEST_F(RigidBodyTest, AFastOneDoesNotPassThroughTheGroundAndMayDestroyItselfOnContact) {
    RigidBody& crate = AddCrate({9, 20, 10});
    // At this speed the crate covers its own height of 0.4 m in under 7 ms.
    crate.velocity = {0, -60, 0};
    // The second handler destroys the crate while the contact is still being reported, and no
    // further contact may follow.
    crate.OnContact.Add(this, [&crate] { crate.GetNode().Destroy(); });
    RunSeconds(1);
    EXPECT_EQ(TakeTrace(), Lines{"Ground"});
}

TEST_F(RigidBodyTest, ItCanBeHeldPlacedAndLetGo) {
    RigidBody& crate = AddCrate({9, 20, 10});
    Node& node = crate.GetNode();
    crate.useGravity = false;
    crate.velocity = {1, 0, 0};
    RunSeconds(1);
    EXPECT_THAT(node.Position(), IsNear(Vec3{10, 20, 10}));
    // Placing the node moves the body but keeps its velocity, so it drifts on by 1 m in x.
    node.SetPosition({5, 30, 5});
    RunSeconds(1);
    EXPECT_THAT(node.Position(), IsNear(Vec3{6, 30, 5}));

    // While kinematic, the body is moved neither by gravity nor by the velocity it still has.
    crate.useGravity = crate.isKinematic = true;
    RunSeconds(1);
    EXPECT_THAT(node.Position(), IsNear(Vec3{6, 30, 5}));
    crate.isKinematic = false;
    RunSeconds(1);
    // One second of free fall from 30 is about 4.9 m.
    EXPECT_NEAR(node.Position().y, 25, 0.2f);
}

TEST_F(RigidBodyTest, ATriggerTellsOfEachEntryAndExitOnceAndStopsNothing) {
    BoxCollider& zone = AddBlock(root, {9, 3, 10}, Vec3{2});
    zone.isTrigger = true;
    zone.OnTriggerEnter.Add(this, Noting("enter"));
    zone.OnTriggerExit.Add(this, Noting("exit"));
    RigidBody& crate = AddCrate({9, 5, 10});
    RunSeconds(1.02);
    // The crate also reaches the ground at about this time, so other notes may be in the trace.
    EXPECT_THAT(TakeTrace(), testing::IsSupersetOf({"enter", "exit"}));

    crate.isKinematic = true;
    // Being placed inside the zone counts as an entry even for a kinematic body, and switching its
    // node off counts as an exit.
    crate.GetNode().SetPosition({9, 3, 10});
    RunFrames(3);
    EXPECT_EQ(TakeTrace(), Lines{"enter"});
    crate.GetNode().SetActive(false);
    RunFrames(3);
    EXPECT_EQ(TakeTrace(), Lines{"exit"});

    // The visitor is destroyed from within the entry event itself; the zone must then report
    // neither a second entry nor an exit.
    zone.OnTriggerEnter.Add(this, [](Collider& visitor) { visitor.GetNode().Destroy(); });
    crate.GetNode().SetActive(true);
    RunFrames(3);
    EXPECT_EQ(TakeTrace(), Lines{"enter"});
}

} // namespace
} // namespace Tolvan
