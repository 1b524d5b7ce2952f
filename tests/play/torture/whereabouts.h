// Where a seeded run stands, said however the run ends: in a failed check, an abort, a sanitizer's report, or a frame
// that never returns. With the seed and the frame, the same run can be played again up to that point.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

namespace Tolvan {

// A whole number from the environment, for the long runs and for replays; the fallback when it is not set.
std::int64_t FromEnvironment(const char* variable, std::int64_t fallback);

class Whereabouts {
public:
    // A step that takes longer than `hang` is taken to hang: the process is stopped with the main thread's stack.
    // What the run counts are frames, unless it names another unit.
    explicit Whereabouts(std::string runName, std::string unit = "frame",
                         std::chrono::seconds hang = std::chrono::seconds(120));
    Whereabouts(const Whereabouts&) = delete;
    Whereabouts& operator=(const Whereabouts&) = delete;
    ~Whereabouts();

    // Each restarts the watch for a hang.
    void SetFrame(std::int64_t value);
    void SetDoing(std::string_view what);

    std::int64_t Frame() const { return frame; }

    // "monkey seed 7 (TOLVAN_MONKEY_SEED), frame 1234, while step 80: tapping anywhere".
    std::string Text() const;

private:
    void Beat();
    void Watch();

    const std::string run;
    const std::string counted;
    const std::chrono::seconds hangAfter;
    std::atomic<std::int64_t> frame = 0;
    std::string doing;
    mutable std::mutex mutex;
    std::condition_variable stop;
    bool stopping = false;
    std::chrono::steady_clock::time_point lastBeat = std::chrono::steady_clock::now();
    std::thread watcher;
};

} // namespace Tolvan
