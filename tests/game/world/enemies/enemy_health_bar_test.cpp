/*
 * Checks when an enemy's health bar is shown and where it lands on the screen. Enemies are placed
 * relative to the main camera, so a test controls the distance and the sideways offset of the
 * pivot that the bar follows. Damage brings the view up at once, while its place and scale are
 * read after a frame has run.
 */
#include "engine/render/camera.h"
#include "game/framework/views/views_system.h"
#include "game/world/enemies/enemy_health_view.h"
#include "support/enemy.h"
#include "support/game_test.h"

namespace Tolvan {
namespace {

class EnemyHealthBarTest : public GameTest {
protected:
    static Node& Eye() { return Camera::Main()->GetNode(); }

    // With its pivot that far ahead of the camera, and that far to the right of the view's middle.
    static TestEnemy AddAhead(float distance, float right = 0) {
        const Vec3 pivotAt = Eye().Position() + Eye().Forward() * distance + Eye().Rotation() * Axis::right * right;
        // The pivot sits 2 above the enemy's feet, so the enemy goes 2 lower to put the pivot
        // exactly at the chosen point.
        return AddTestEnemy(Top(), pivotAt - Vec3{0, 2, 0}, {}, [](Node& node) {
            Node& pivot = node.AddChild("Pivot");
            pivot.SetLocalPosition({0, 2, 0});
            auto& bar = node.Add<EnemyHealthViewController>();
            bar.enemyHealth = node.Get<EnemyHealth>();
            bar.pivot = pivot;
        });
    }

    static EnemyHealthView* BarOf(const TestEnemy& enemy) {
        return enemy.node->Get<EnemyHealthViewController>()->View();
    }

    static Element& Placed(const EnemyHealthView& view) { return *view.GetNode().Get<Element>(); }
};

TEST_F(EnemyHealthBarTest, OnlyAWoundedLivingEnemyShowsABarOfItsHealth) {
    const TestEnemy first = AddAhead(10);
    const TestEnemy second = AddAhead(12, 2);
    RunFrames();
    EXPECT_EQ(BarOf(first), nullptr) << "unhurt";

    first.damageable->DoDamage({.damage = 6});
    second.damageable->DoDamage({.damage = 15});
    ASSERT_NE(BarOf(first), nullptr);
    ASSERT_NE(BarOf(second), nullptr);
    EXPECT_NE(BarOf(first), BarOf(second));
    // 6 of 30 lost leaves 24 / 30 = 0.8, and 15 lost leaves 0.5.
    EXPECT_FLOAT_EQ(BarOf(first)->IndicatorSlider().Slider().Value(), 0.8f);
    EXPECT_FLOAT_EQ(BarOf(second)->IndicatorSlider().Slider().Value(), 0.5f);

    // Held by reference before the death, because the controller no longer gives the view out
    // afterwards.
    const Ref<IView> firstBar = BarOf(first);
    first.damageable->DoDamage({.damage = 100});
    EXPECT_EQ(BarOf(first), nullptr) << "dead";
    EXPECT_FALSE(ViewsSystem::Instance().IsShownAs(firstBar, ViewConfigID::EnemyHealth));

    const Ref<IView> secondBar = BarOf(second);
    second.node->SetActive(false);
    EXPECT_FALSE(ViewsSystem::Instance().IsShownAs(secondBar, ViewConfigID::EnemyHealth)) << "gone back to its pool";
}

TEST_F(EnemyHealthBarTest, TheBarFollowsThePivotSmallerWithDistanceAndGoesBeyondItsReach) {
    struct Case {
        float distance;
        bool shown;
        float scale;
    };
    for (const Case c : {Case{20, true, 0.6f}, Case{39.5f, true, 0.21f}, Case{40.5f, false, 0}, Case{-5, false, 0}}) {
        SCOPED_TRACE(c.distance);
        const TestEnemy enemy = AddAhead(c.distance);
        enemy.damageable->DoDamage({.damage = 10});
        RunFrames();
        const EnemyHealthView* bar = BarOf(enemy);
        ASSERT_NE(bar, nullptr);
        // Out of reach the view still exists and just its slider is switched off, so the check is
        // on the slider's node.
        EXPECT_EQ(bar->indicatorSlider->GetNode().IsActive(), c.shown);
        if (c.shown) {
            EXPECT_NEAR(Placed(*bar).GetNode().LocalScale().x, c.scale, 0.01f);
            EXPECT_NEAR(glm::length(Placed(*bar).AnchoredPosition()), 0, 1) << "in the middle of the screen";
        }
        enemy.node->Destroy();
        RunFrames();
    }
}

TEST_F(EnemyHealthBarTest, ABarOffTheSideOfTheScreenStaysWithinItsPadding) {
    const TestEnemy enemy = AddAhead(10, -30);
    enemy.damageable->DoDamage({.damage = 10});
    RunFrames();
    const EnemyHealthView* bar = BarOf(enemy);
    ASSERT_NE(bar, nullptr);
    const float width = Placed(*bar).Parent()->Size().x;
    // Positions count from the middle of the parent, so the left padding of 6.5 percent lies at
    // -0.435 of the width, or -435 on a parent 1000 wide.
    EXPECT_NEAR(Placed(*bar).AnchoredPosition().x, 0.065f * width - width / 2, 0.5f);
}

} // namespace
} // namespace Tolvan
