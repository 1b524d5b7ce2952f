/*
 * Says where a run stands when it dies, and ends one that hangs. SetFrame and SetDoing renew a
 * time stamp that a watcher thread checks every second; once it is too old, the watcher signals
 * the main thread, whose handler prints its stack and aborts, and the abort handler then prints
 * the whereabouts. The handlers and the current pointer belong to the whole process, so one object
 * at a time can be served.
 */
#include "play/torture/whereabouts.h"

#include <fmt/format.h>
#include <pthread.h>
#include <sanitizer/common_interface_defs.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>

namespace Tolvan {
namespace {

std::atomic<const Whereabouts*> current = nullptr;
pthread_t mainThread;

// Not safe in a signal handler, strictly; but the process is dying anyway, and this is what tells how to replay it.
void SayWhere() {
    // The exchange empties the pointer, so the line is printed once even if both the abort handler
    // and the sanitizer's callback get here.
    if (const Whereabouts* where = current.exchange(nullptr))
        fmt::print(stderr, "\nthe run died at {}\n", where->Text());
}

void OnAbort(int signal) {
    SayWhere();
    // Without the default action back in place, the raise would lead into this handler again.
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

// Sent by the watch to the main thread, so that the stack shows where it hangs.
void OnHang(int) {
    __sanitizer_print_stack_trace();
    std::abort();
}

} // namespace

std::int64_t FromEnvironment(const char* variable, std::int64_t fallback) {
    const char* value = std::getenv(variable);
    // Unset and empty both give the fallback, but text without a leading number gives 0.
    return value && *value ? std::strtoll(value, nullptr, 10) : fallback;
}

Whereabouts::Whereabouts(std::string runName, std::string unit, std::chrono::seconds hang)
    : run(std::move(runName)), counted(std::move(unit)), hangAfter(hang), watcher([this] { Watch(); }) {
    // The object must be made on the thread that runs the frames, as this is the one whose stack a
    // hang shows.
    mainThread = pthread_self();
    current = this;
    __sanitizer_set_death_callback(SayWhere);
    std::signal(SIGABRT, OnAbort);
    std::signal(SIGUSR2, OnHang);
}

Whereabouts::~Whereabouts() {
    current = nullptr;
    std::signal(SIGABRT, SIG_DFL);
    std::signal(SIGUSR2, SIG_DFL);
    __sanitizer_set_death_callback(nullptr);
    {
        const std::lock_guard lock(mutex);
        stopping = true;
    }
    stop.notify_one();
    watcher.join();
}

void Whereabouts::SetFrame(std::int64_t value) {
    frame = value;
    Beat();
}

void Whereabouts::SetDoing(std::string_view what) {
    const std::lock_guard lock(mutex);
    doing = what;
    lastBeat = std::chrono::steady_clock::now();
}

std::string Whereabouts::Text() const {
    // A signal handler may call this while its own thread holds the mutex, and waiting for it then
    // would never end.
    std::unique_lock lock(mutex, std::try_to_lock);
    return fmt::format("{}, {} {}, while {}", run, counted, frame.load(), lock ? doing : "(busy)");
}

void Whereabouts::Beat() {
    const std::lock_guard lock(mutex);
    lastBeat = std::chrono::steady_clock::now();
}

void Whereabouts::Watch() {
    std::unique_lock lock(mutex);
    while (!stop.wait_for(lock, std::chrono::seconds(1), [this] { return stopping; })) {
        if (std::chrono::steady_clock::now() - lastBeat < hangAfter) continue;
        fmt::print(stderr, "\nnothing has moved on for {} s at {}, {} {}: it hangs\n", hangAfter.count(), run, counted,
                   frame.load());
        // Released so that Text, called from the abort handler, can still say what was being done.
        lock.unlock();
        pthread_kill(mainThread, SIGUSR2);
        // Should the main thread not even take the signal.
        std::this_thread::sleep_for(std::chrono::seconds(10));
        std::_Exit(EXIT_FAILURE);
    }
}

} // namespace Tolvan
