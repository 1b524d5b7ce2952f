/*
 * Sets an enemy ahead of the player and checks that the aim's ray finds its hit box, that a bow
 * shot lowers its health and that its body stops a walking player.
 */
#include "game/player/aim/raycast_manager.h"
#include "game/player/aim/raycast_model.h"
#include "support/enemy.h"
#include "support/items.h"
#include "support/player_test.h"

namespace Tolvan {
namespace {

class EnemyHitByPlayerTest : public PlayerTest {
protected:
    static const Node& Eyes() { return Top().FindBelow<RaycastManager>()->GetNode(); }

    // Its head at the height of the eyes, that far ahead.
    static TestEnemy AddAhead(float ahead) {
        const Vec3 at = Eyes().Position() + Eyes().Forward() * ahead;
        return AddTestEnemy(Top(), at - Vec3{0, 1.2f, 0});
    }

    Ref<FakeButton> trigger = Models().playerGO->Add<FakeButton>("Fire1");
};

TEST_F(EnemyHitByPlayerTest, TheAimFindsAnEnemysHitBoxAndTheBowHurtsIt) {
    const TestEnemy enemy = AddAhead(2.5f);
    RunFrames(4);
    const Collider* aimed = Models().raycastModel->HitCollider();
    ASSERT_NE(aimed, nullptr);
    EXPECT_EQ(aimed->GetNode().layer, Layer::Enemy);
    EXPECT_EQ(aimed->GetNode().Parent(), enemy.node.Get());

    EquipInHand("Bow Wooden");
    RunFrames();
    trigger->Tap();
    // The loop ends at the first change from 30, and after 100 rounds without one, so a shot that
    // misses fails the test below instead of hanging it.
    for (int frame = 0; frame < 100 && enemy.Health() == 30; ++frame) RunFrames();
    EXPECT_LT(enemy.Health(), 30);
}

TEST_F(EnemyHitByPlayerTest, ThePlayerCannotWalkThroughAnEnemy) {
    const Node& player = *Models().playerGO;
    // Dropping the height keeps the enemy level with the player, and normalising makes the 2.0
    // below a true distance.
    const Vec3 ahead = glm::normalize(Vec3{player.Forward().x, 0, player.Forward().z});
    const TestEnemy enemy = AddTestEnemy(Top(), player.Position() + ahead * 2.0f);
    stick->push = {0, 1};
    RunSeconds(2);
    // The dot product starts near -2 and would turn positive once the player had passed the enemy.
    EXPECT_LT(glm::dot(player.Position() - enemy.node->Position(), ahead), 0) << "it stays on its own side";
}

} // namespace
} // namespace Tolvan
