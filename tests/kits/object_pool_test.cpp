/*
 * Checks that a pool lends returned nodes again, placed and scaled afresh, and never a node that
 * is already lent, destroyed or not its own.
 */
#include "kits/pool/object_pool.h"
#include "support/engine_test.h"
#include "support/probe.h"

namespace Tolvan {
namespace {

class ObjectPoolTest : public EngineTest {
protected:
    ObjectPoolTest() {
        pool.Define("Wolf", [](Node& node) {
            // Notes the position on creation, which shows that the node is placed before its
            // components wake.
            node.Add<Probe>().during["Created"] = [&node] { Note(fmt::format("at {}", node.Position().x)); };
        });
    }

    Node& TakeWolf(float x = 0) { return *pool.Take("Wolf", {x, 0, 0}, noRotation); }

    ObjectPool pool;
};

TEST_F(ObjectPoolTest, AReturnedNodeIsLentAgainEvenIfItsBorrowerIsGone) {
    EXPECT_EQ(pool.Take("Dragon", {}, noRotation), nullptr);
    Node& wolf = TakeWolf(5);
    EXPECT_EQ(TakeTrace(), (Lines{"Wolf.Created", "at 5", "Wolf.Enabled"}));

    Node& borrower = root.AddChild("borrower");
    // Keeping the world scale under this parent makes the wolf's local scale a third, which the
    // next loan must set back to 1.
    borrower.SetLocalScale(Vec3{3});
    wolf.SetParent(borrower, Keep::World);
    // The return comes while the borrower is being destroyed, and the wolf must not go down with
    // it.
    borrower.Add<Probe>().during["Disabled"] = [&] { pool.Return(wolf); };
    borrower.Destroy();
    RunFrames();

    EXPECT_FALSE(wolf.IsActiveInTree());
    EXPECT_EQ(&TakeWolf(8), &wolf);
    EXPECT_TRUE(wolf.IsActiveInTree());
    EXPECT_THAT(wolf.Position(), IsNear(Vec3{8, 0, 0}));
    EXPECT_THAT(wolf.LocalScale(), IsNear(Vec3{1}));
}

TEST_F(ObjectPoolTest, NoNodeIsLentTwiceOrAfterItsEnd) {
    Node& wolf = TakeWolf();
    Node& doomed = TakeWolf();
    pool.Return(wolf);
    // Were the second return counted, the two takes below would both get this wolf.
    pool.Return(wolf);
    pool.Return(doomed);
    pool.Return(root);
    doomed.Destroy();
    RunFrames();

    EXPECT_EQ(&TakeWolf(), &wolf);
    EXPECT_NE(&TakeWolf(), &wolf);
    EXPECT_TRUE(root.IsActive());
}

} // namespace
} // namespace Tolvan
