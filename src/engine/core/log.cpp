#include "engine/core/log.h"

#include <cstdio>
#include <utility>

namespace Tolvan::Log {
namespace {

const Redirect::Sink* currentSink = nullptr;

} // namespace

void Write(Level level, std::string_view line) {
    if (currentSink) {
        (*currentSink)(level, line);
        return;
    }
    // Not fmt::print, which throws when the disk under the log is full.
    std::fputs(fmt::format("{}{}\n", level == Level::Error ? "error: " : "", line).c_str(), stderr);
}

Redirect::Redirect(Sink newSink) : sink(std::move(newSink)), outer(std::exchange(currentSink, &sink)) {}

Redirect::~Redirect() {
    currentSink = outer;
}

} // namespace Tolvan::Log
