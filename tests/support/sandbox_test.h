// The base of every fixture: a folder of the test's own, a trace of what happened, and a watch on the log.
// An error line that the test does not take, or an object that outlives it, fails it.
#pragma once

#include "engine/core/log.h"
#include "engine/core/object.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <string>
#include <vector>

namespace Tolvan {

using Lines = std::vector<std::string>;

// An Object, so that a test can own listeners.
class SandboxTest : public testing::Test, public Object {
public:
    static void Note(std::string line) { trace.push_back(std::move(line)); }

    // An action that notes the line.
    static auto Noting(std::string line) {
        return [line = std::move(line)] { Note(line); };
    }

protected:
    SandboxTest();
    ~SandboxTest() override;

    // Each gives what has come since it was last asked.
    static Lines TakeTrace() { return std::exchange(trace, {}); }
    Lines TakeErrors() { return std::exchange(errors, {}); }

    // Names are relative to the folder.
    void Put(const std::string& name, std::string_view text) const;
    std::string Contents(const std::string& name) const;
    Lines FileNames() const;

    // Where the test program, the game and the assets are.
    static std::filesystem::path BuildFolder();

    const std::filesystem::path folder;

private:
    static inline Lines trace;

    Lines errors;
    Log::Redirect redirect;
    std::size_t objectsAtStart = ExistingCount();
};

} // namespace Tolvan
