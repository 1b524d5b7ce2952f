// An X server of the test's own, as large as the game's window, with a mouse and a keyboard to work.
#pragma once

#include "stage/process.h"

#include <gtest/gtest.h>

#include <csignal>
#include <sstream>

namespace Tolvan {

class VirtualDisplay {
public:
    VirtualDisplay() = default;
    VirtualDisplay(const VirtualDisplay&) = delete;

    // Killed outright, it would leave its socket behind.
    ~VirtualDisplay() {
        server.Signal(SIGTERM);
        server.ExitCode();
    }

    const std::string& Name() const { return name; }

    // Takes xdotool's commands, such as "mousemove 10 20 click 1", and returns when they are done.
    void Do(const std::string& commands) const {
        std::vector<std::string> words{"xdotool"};
        std::istringstream stream(commands);
        for (std::string word; stream >> word;) words.push_back(word);
        EXPECT_EQ(Process(words, {"DISPLAY=" + name}).ExitCode(), 0) << commands;
    }

    // There is no window manager to do it.
    void FocusGame() const { Do("search --sync --onlyvisible --name Tolvan windowfocus --sync"); }

private:
    Process server{{"Xvfb", "-displayfd", "1", "-screen", "0", "1280x720x24", "-nolisten", "tcp", "-noreset"},
                   {},
                   Process::Stream::Output};
    std::string name = ":" + server.NextLine().value();
};

} // namespace Tolvan
