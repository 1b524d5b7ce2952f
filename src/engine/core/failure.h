// The two ways in which the program gives up: a broken promise in the code, and a game that must not start.
#pragma once

#include <source_location>
#include <stdexcept>
#include <string_view>

namespace Tolvan {

// Logs the problem and aborts, in every build. For mistakes in code, never for what a player or a file can cause.
[[noreturn]] void Fail(std::string_view problem, std::source_location where = std::source_location::current());

inline void Require(bool condition, std::string_view problem,
                    std::source_location where = std::source_location::current()) {
    if (!condition) [[unlikely]]
        Fail(problem, where);
}

// Thrown while the game is being put together. Its message is for the player.
class StartupError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace Tolvan
