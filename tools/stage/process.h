// Another program, which is killed with this object if it is still running.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Tolvan {

class Process {
public:
    enum class Stream { Output = 1, Errors = 2 };

    // Its environment is this program's, but for the given NAME=VALUE entries. Throws if it cannot be started.
    explicit Process(std::vector<std::string> command, std::vector<std::string> variables = {},
                     Stream read = Stream::Errors);
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    ~Process();

    // Waits for it. None once the program has ended.
    std::optional<std::string> NextLine() const;

    void Signal(int signal) const;

    // Waits for its end. A program that was killed gives -1.
    int ExitCode();

private:
    int id = 0;
    int pipe = -1;
    bool running = false;
};

} // namespace Tolvan
