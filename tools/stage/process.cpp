/*
 * Starts a child with one of its output streams joined to a pipe, and reads that pipe line by
 * line. A successful start sets the running flag and the first wait clears it, after which signals
 * and further waits do nothing.
 */
#include "stage/process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <csignal>
#include <stdexcept>
#include <utility>

namespace Tolvan {
namespace {

// The pointers lead into texts, which must outlive the list unchanged; the extra last element
// stays null and ends it.
std::vector<char*> AsList(std::vector<std::string>& texts) {
    std::vector<char*> list(texts.size() + 1);
    std::ranges::transform(texts, list.begin(), [](std::string& text) { return text.data(); });
    return list;
}

void Inherit(std::vector<std::string>& variables) {
    for (char** entry = environ; *entry; ++entry) {
        const std::string_view inherited = *entry;
        // The '=' stays in the name, so a given HOMEPAGE=x does not displace an inherited HOME=y.
        const std::string_view name = inherited.substr(0, inherited.find('=') + 1);
        if (std::ranges::none_of(variables, [&](const std::string& given) { return given.starts_with(name); }))
            variables.emplace_back(inherited);
    }
}

} // namespace

Process::Process(std::vector<std::string> command, std::vector<std::string> variables, Stream read) {
    std::array<int, 2> ends{};
    if (pipe2(ends.data(), O_CLOEXEC) != 0) throw std::runtime_error("cannot make a pipe");
    pipe = ends[0];
    Inherit(variables);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], static_cast<int>(read));
    running = posix_spawnp(&id, command.front().c_str(), &actions, nullptr, AsList(command).data(),
                           AsList(variables).data()) == 0;
    posix_spawn_file_actions_destroy(&actions);
    // While this copy of the writing end is open, NextLine would never see the end of the stream.
    close(ends[1]);
    if (running) return;
    close(pipe);
    throw std::runtime_error("cannot start " + command.front());
}

Process::~Process() {
    Signal(SIGKILL);
    ExitCode();
    close(pipe);
}

// Text after the last newline is dropped when the stream ends.
std::optional<std::string> Process::NextLine() const {
    std::string line;
    for (char next = 0; read(pipe, &next, 1) == 1; line += next)
        if (next == '\n') return line;
    return std::nullopt;
}

// The id may belong to another process once this one has been waited for, hence the check.
void Process::Signal(int signal) const {
    if (running) kill(id, signal);
}

int Process::ExitCode() {
    int status = 0;
    if (!std::exchange(running, false) || waitpid(id, &status, 0) != id) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace Tolvan
