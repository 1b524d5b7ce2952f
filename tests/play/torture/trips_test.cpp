// Trips into the dungeons and back, through their doors: after each, the heap and the count of live objects must be
// where they were after the first few, or every trip would leave a dungeon's worth behind.
//
// Fifty trips, unless TOLVAN_TRIPS asks for another number.
#include "game/world/detect_player_zone.h"
#include "game/world/scenes/scene_passages.h"
#include "play/torture/torture.h"

#include <sanitizer/allocator_interface.h>

#include <fstream>

namespace Tolvan {
namespace {

// Once every dungeon has been seen once and its pools and caches have grown to what they need.
constexpr int settledAfterTrip = 5;

class DungeonTrips : public TortureTest {
protected:
    DungeonTrips() : TortureTest(5, "dungeon trips", TutorialPlay::Held) {}

    // Into the zone of the first way that leads to that scene, and on until it is loaded.
    void GoTo(int scene) {
        for (const Ref<SceneEntrance>& entrance : Top().FindAllBelow<SceneEntrance>())
            if (entrance->entranceToSceneIndex == scene) {
                PutPlayerAt(entrance->detectPlayerZone->GetNode().Position());
                Frames(5);
                ReachControl();
                Frames(60);
                return;
            }
        Failed(fmt::format("no way to scene {}", scene));
    }

    static std::size_t ResidentBytes() {
        std::size_t pages = 0;
        std::ifstream("/proc/self/statm") >> pages >> pages;
        return pages * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    }
};

TEST_F(DungeonTrips, LeaveTheHeapAsTheyFoundIt) {
    const std::int64_t trips = FromEnvironment("TOLVAN_TRIPS", 50);
    constexpr std::array dungeons{SceneIndex::Mine, SceneIndex::TempleDepths, SceneIndex::Hold};
    std::size_t settledHeap = 0;
    std::size_t settledObjects = 0;
    for (int trip = 1; trip <= trips && !HasFailure(); ++trip) {
        where.SetDoing(fmt::format("trip {}", trip));
        GoTo(dungeons[trip % 3]);
        ASSERT_EQ(Models().sceneTransitionModel->CurrentSceneIndex(), dungeons[trip % 3]);
        const std::size_t below = __sanitizer_get_current_allocated_bytes();
        GoTo(SceneIndex::Island);
        ASSERT_EQ(Models().sceneTransitionModel->CurrentSceneIndex(), SceneIndex::Island);
        ASSERT_TRUE(IsSound());

        const std::size_t heap = __sanitizer_get_current_allocated_bytes();
        const std::size_t objects = ExistingCount();
        std::cout << fmt::format(
            "trip {}: heap {:.3f} MiB ({:.3f} MiB in the dungeon), {} objects, resident {:.0f} MiB\n", trip,
            static_cast<double>(heap) / (1 << 20), static_cast<double>(below) / (1 << 20), objects,
            static_cast<double>(ResidentBytes()) / (1 << 20));
        if (trip == settledAfterTrip) {
            settledHeap = heap;
            settledObjects = objects;
        } else if (trip > settledAfterTrip) {
            // Room for what the island's creatures happen to be doing, which is far less than a dungeon holds.
            EXPECT_LT(heap, settledHeap + std::size_t{512} * 1024) << "trip " << trip;
            EXPECT_LT(objects, settledObjects + 20) << "trip " << trip;
        }
    }
}

} // namespace
} // namespace Tolvan
