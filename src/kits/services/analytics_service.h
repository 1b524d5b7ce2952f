// Where the game's progress events go: one JSON line an event in a file of the player's, which stands in for a
// phone's analytics service. Nothing leaves the machine, and a file that cannot be written never troubles play.
#pragma once

#include "engine/core/files.h"
#include "engine/core/service.h"

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace Tolvan {

struct AnalyticsParameter {
    std::string name;
    std::variant<std::int32_t, std::string> value;
};

using AnalyticsParameters = std::vector<AnalyticsParameter>;

class AnalyticsService final : public Service<AnalyticsService> {
public:
    // Past this, the file is set aside as "name.previous.jsonl", replacing the one before, and a new one begun: the
    // two together never pass twice the bound, and the latest events are always kept.
    static constexpr std::size_t fileBound = 1 << 20;
    // Events sent before the service has started wait here; past this many, the oldest go.
    static constexpr std::size_t earlyEventsBound = 64;

    explicit AnalyticsService(std::filesystem::path file) : path(std::move(file)) {}

    // Opens the file. Until then events are held back, as a phone's service holds them while it starts.
    void Initialize();
    bool IsInitialized() const { return initialized; }

    // Fire and forget: a line that cannot be written is dropped, with one error line for the whole run.
    void CustomEvent(std::string_view name, const AnalyticsParameters& parameters);

    const std::filesystem::path& Path() const { return path; }
    std::filesystem::path PreviousPath() const;

private:
    void Append(const std::string& line);
    bool Reopen();
    void Report(std::string_view problem, std::error_code error);

    std::filesystem::path path;
    std::optional<OpenFile> file;
    std::size_t size = 0;
    std::vector<std::string> early;
    bool initialized = false;
    bool reported = false;
};

} // namespace Tolvan
