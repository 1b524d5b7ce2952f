/*
 * Walks the player along the route from the start to each listed place, one test per place, and
 * checks that the walk keeps making headway, ends near the place and leaves health full.
 */
#include "content/island/trails.h"
#include "game/player/bars/bar_models.h"
#include "stage/walker.h"
#include "support/game_test.h"

namespace Tolvan {

static void PrintTo(const Place& place, std::ostream* out) {
    *out << place.name;
}

namespace {

class WalkTest : public GameTest, public testing::WithParamInterface<Place> {};

TEST_P(WalkTest, ItCanBeReachedFromTheStartByTouchAlone) {
    // The way is what is tried here, not the fights on it.
    KeepCreaturesAway();
    const Node& player = *Models().playerGO;
    Walker walker(Route(Places::start, GetParam()));
    // Past the first 10 seconds, each 250th frame must find the player over 5 units from the last
    // checked spot. The exchange has already stored the new spot when the message prints, so it
    // names where the player is now.
    for (Vec3 earlier = player.Position(); walker.Steer();) {
        RunFrames();
        if (Time::FrameCount() % 250 != 0 || Time::Now() < 10) continue;
        ASSERT_GT(glm::distance(std::exchange(earlier, player.Position()), player.Position()), 5)
            << "stuck at " << earlier.x << ", " << earlier.z;
    }

    EXPECT_LT(glm::distance(player.Position(), GetParam().position), 2.5f);
    EXPECT_TRUE(Models().playerHealthModel->IsFull()) << "the way there has a fall in it";
}

INSTANTIATE_TEST_SUITE_P(Places, WalkTest, testing::ValuesIn(Places::all));

} // namespace
} // namespace Tolvan
