// The real game under torture: played from a seed that replays it exactly, watched for frames that never return, and
// checked between steps for what must always hold, whatever the player or the device did.
#pragma once

#include "game/framework/views/view_ids.h"
#include "play/torture/whereabouts.h"
#include "support/game_test.h"

#include <random>

namespace Tolvan {

// Before the game, so that the watch covers its first launch too.
struct Watched {
    explicit Watched(std::string run) : where(std::move(run)) {}
    Whereabouts where;
};

class TortureTest : public Watched, public GameTest {
protected:
    static LocalTime FirstMorning();

    TortureTest(std::uint64_t seed, std::string run, TutorialPlay tutorial = TutorialPlay::Runs);

    // Counted, and watched.
    void Frame(double seconds = Time::physicsStepSeconds);
    void Frames(int count, double seconds = Time::physicsStepSeconds);

    // Through the title and any loading, or a failure if that never ends.
    void ReachControl();

    // With the clock running on from where it was. A saved relaunch is a quit and a start; the other drops the game,
    // as a crash would.
    void Relaunch(bool saved);

    // A failure, said with the whereabouts, if anything that must hold between two steps does not. False then.
    bool IsSound();

    bool Failed(std::string_view what);

    // The middles of what the interface shows and a finger would reach there: buttons, slots, tabs, bars.
    static std::vector<Vec2> Reachable();

    // Down for so many frames, and up.
    void Press(Vec2 pixel, int frames);

    // Clear of the ids of the test's own fingers.
    static constexpr FingerId firstFinger = 1'000'000;
    FingerId lastFinger = firstFinger;

    std::uint64_t seed;
    std::mt19937_64 random;
    std::int64_t frame = 0;
    int relaunches = 0;

private:
    int framesInTransition = 0;
    int framesLost = 0;
};

// Whether a view of that configuration is shown.
bool IsShown(ViewConfigID id);

} // namespace Tolvan
