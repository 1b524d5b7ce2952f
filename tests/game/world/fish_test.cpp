/*
 * Places shoals of its own at measured distances from the player and checks when a fish appears,
 * flees, is caught and is replaced. The fixture sets the clock to noon and defines a pool of
 * long-resting fish, and BuildShoal makes spawners that draw on that pool by name. Tests let
 * Settle pass before they ask for SpawnedFish, because a spawner has no fish until it has looked
 * for the player. After a restart the clock and the pool are set up again before a new shoal is
 * built.
 */
#include "engine/core/local_clock.h"
#include "game/player/leveling/leveling_model.h"
#include "game/world/fish/fishes_spawner.h"
#include "game/world/spawners/spawner_savers.h"
#include "kits/pool/object_pool.h"
#include "support/game_test.h"

namespace Tolvan {
namespace {

const LocalTime noon = LocalTime::FromDate(2026, 6, 1).PlusHours(12);

constexpr const char* poolName = "Test fish";

// Rests long, so that only the player can set it off.
void BuildSleepyFish(Node& node) {
    // Equal limits leave nothing to chance: the rest lasts 100 seconds, far longer than the flight
    // test watches one fish.
    auto& fish = node.Add<Fish>();
    fish.idleMinTime = 100;
    fish.idleMaxTime = 100;
}

class FishTest : public GameTest {
protected:
    FishTest() {
        KeepCreaturesAway();
        LocalClock::Set(noon);
        DefinePool();
    }

    static void DefinePool() { ObjectPool::Instance().Define(poolName, BuildSleepyFish); }

    void RestartAt(LocalTime moment) {
        Restart();
        LocalClock::Set(moment);
        DefinePool();
    }

    static Vec3 Player() { return Models().playerGO->Position(); }

    // Under a saver, as shoals stand on the island.
    static FishesSpawner& BuildShoal(Vec3 position, Vec3 box = {20, 0, 20}) {
        // The group starts inactive and is switched on last, so that the saver has its key and the
        // spawner its pool and zone before either goes to work.
        Node& group = Top().AddInactiveChild("Shoal");
        // The key is fixed, so a shoal built after a restart stands for the same one as before it.
        group.Add<SpawnerSaver>().key = "TestShoal";
        Node& node = group.AddChild("Spawner");
        node.SetPosition(position);
        auto& spawner = node.Add<FishesSpawner>();
        spawner.fishPoolName = poolName;
        spawner.swimZoneSize = box;
        group.SetActive(true);
        return spawner;
    }

    // Long enough for the first look for the player.
    static void Settle() { RunSeconds(1.2); }
};

TEST_F(FishTest, AFishRestsUntilThePlayerComesWithinThreeMetresAndThenDashesOff) {
    // The limit is exclusive: at 3.0 m the fish must stay, at 2.9 m it must flee.
    for (const float distance : {3.0f, 2.9f}) {
        SCOPED_TRACE(fmt::format("at {} m", distance));
        FishesSpawner& spawner = BuildShoal(Player() + Vec3{distance, 0, 0});
        Settle();
        Fish* fish = spawner.SpawnedFish();
        ASSERT_NE(fish, nullptr);
        const Vec3 start = fish->GetNode().Position();
        // It looks for the player now and then, and may have seen the player already as it settled.
        bool escaped = fish->IsEscape() || glm::distance(start, spawner.GetNode().Position()) > 0.1f;
        // The flag stays set once an escape is seen in one of the 25 frames, even if the fish is
        // no longer escaping in the last one.
        for (int frame = 0; frame < 25; ++frame) {
            RunFrames();
            escaped = escaped || fish->IsEscape();
        }
        EXPECT_EQ(escaped, distance < 3);
        if (distance >= 3) {
            RunSeconds(2);
            EXPECT_THAT(fish->GetNode().Position(), IsNear(start)) << "it keeps resting";
        } else {
            // It has turned to its new point by now and swims there without resting.
            RunSeconds(0.5);
            const Vec3 before = fish->GetNode().Position();
            RunSeconds(0.2);
            // A speed of 1.5 m a second gives 0.3 m in 0.2 seconds, with 0.02 m of tolerance.
            EXPECT_NEAR(glm::distance(before, fish->GetNode().Position()), 1.5f * 0.2f, 0.02f);
            const Vec3 heading = glm::normalize(fish->DestinationPoint() - before);
            EXPECT_GT(glm::dot(fish->GetNode().Forward(), heading), 0.999f) << "it faces where it swims";
        }
        // The whole group goes, saver included, and a frame passes before a shoal is built at the
        // next distance.
        spawner.GetNode().Parent()->Destroy();
        RunFrames();
    }
}

TEST_F(FishTest, ABoxTurnedAQuarterAboutTheVerticalSwapsItsSpread) {
    Node& node = Top().AddChild("Fish");
    auto& fish = node.Add<Fish>();
    const Vec3 centre{100, 9, 50};
    fish.Init({4, 1, 2}, {0, 90, 0}, centre);
    Vec3 most{0};
    // Keeps the greatest offset on each axis. The box has half sizes 2, 0.5 and 1, and the quarter
    // turn swaps x and z, so the limits are 1, 0.5 and 2. With 2000 points the offsets must also
    // come close to them, which shows that the box is filled.
    for (int i = 0; i < 2000; ++i) most = glm::max(most, glm::abs(fish.RandomPointInZone() - centre));
    EXPECT_LE(most.x, 1.0f + 1e-4f);
    EXPECT_LE(most.z, 2.0f + 1e-4f);
    EXPECT_LE(most.y, 0.5f + 1e-4f);
    EXPECT_GT(most.x, 0.95f);
    EXPECT_GT(most.z, 1.9f);
}

TEST_F(FishTest, ACaughtFishGivesExperienceLeavesAtOnceAndAnotherComesAMinuteLater) {
    FishesSpawner& spawner = BuildShoal(Player() + Vec3{10, 0, 0});
    Settle();
    Fish* fish = spawner.SpawnedFish();
    ASSERT_NE(fish, nullptr);
    int experience = 0;
    // Declared after the counter that its listener writes to, so it is destroyed first when the
    // test ends.
    Subscriptions counting;
    counting.Add(Models().levelingModel->OnAddExperience, this, [&experience](int amount) { experience += amount; });

    fish->FishDeath();
    EXPECT_EQ(experience, 20);
    EXPECT_EQ(spawner.SpawnedFish(), nullptr);
    EXPECT_FALSE(fish->GetNode().IsActiveInTree()) << "back in the pool";
    // At 59 seconds the shoal must still be empty and at 61.5 it must have a fish, which leaves
    // room for the spawner's next look after the minute is over.
    RunSeconds(59);
    EXPECT_EQ(spawner.SpawnedFish(), nullptr);
    RunSeconds(2.5);
    ASSERT_NE(spawner.SpawnedFish(), nullptr);
    EXPECT_THAT(spawner.SpawnedFish()->GetNode().Position(), IsNear(spawner.GetNode().Position()));
}

TEST_F(FishTest, AFishIsKeptOnlyWhileThePlayerIsNearAndTheShoalIsOn) {
    // The two shoals stand 151 m and 149 m away, one on each side of the distance within which a
    // fish is kept.
    FishesSpawner& far = BuildShoal(Player() + Vec3{151, 0, 0});
    FishesSpawner& near = BuildShoal(Player() + Vec3{0, 0, 149});
    Settle();
    EXPECT_EQ(far.SpawnedFish(), nullptr);
    ASSERT_NE(near.SpawnedFish(), nullptr);
    // The node is held directly, since the next check is about this very fish and not about what
    // its spawner reports.
    Node& fish = near.SpawnedFish()->GetNode();
    near.GetNode().SetActive(false);
    EXPECT_FALSE(fish.IsActiveInTree());
    near.GetNode().SetActive(true);
    Settle();
    EXPECT_NE(near.SpawnedFish(), nullptr) << "taken again once it looks";
}

TEST_F(FishTest, AShoalWhoseFishWasCaughtStaysEmptyAfterARestartUntilItsTime) {
    const Vec3 place = Player() + Vec3{10, 0, 0};
    FishesSpawner* spawner = &BuildShoal(place);
    Settle();
    ASSERT_NE(spawner->SpawnedFish(), nullptr);
    spawner->SpawnedFish()->FishDeath();
    RunFrames();

    // The fish was caught little more than a second after noon. Starting again at 30 seconds, 20
    // more lead to about 50, when the minute is not over, and another 12 to about 62, when it is.
    RestartAt(noon.PlusSeconds(30));
    spawner = &BuildShoal(place);
    RunSeconds(20);
    EXPECT_EQ(spawner->SpawnedFish(), nullptr);
    RunSeconds(12);
    EXPECT_NE(spawner->SpawnedFish(), nullptr);
}

} // namespace
} // namespace Tolvan
