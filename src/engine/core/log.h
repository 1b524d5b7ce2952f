// The log: one line a message on standard error, where errors start with "error:".
#pragma once

#include <fmt/format.h>

#include <functional>
#include <string_view>

namespace Tolvan::Log {

enum class Level { Info, Error };

void Write(Level level, std::string_view line);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

// Sends the log somewhere else for as long as it lives.
class Redirect {
public:
    using Sink = std::function<void(Level, std::string_view)>;

    explicit Redirect(Sink newSink);
    Redirect(const Redirect&) = delete;
    Redirect& operator=(const Redirect&) = delete;
    ~Redirect();

private:
    Sink sink;
    const Sink* outer;
};

} // namespace Tolvan::Log
