#include "kits/services/analytics_service.h"

#include "engine/core/json.h"
#include "engine/core/log.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <utility>

namespace Tolvan {
namespace {

std::string LineOf(std::string_view name, const AnalyticsParameters& parameters) {
    JsonWriter json;
    json.BeginObject();
    json.Key("event");
    json.String(name);
    json.Key("parameters");
    json.BeginObject();
    for (const AnalyticsParameter& parameter : parameters) {
        json.Key(parameter.name);
        if (const auto* number = std::get_if<std::int32_t>(&parameter.value))
            json.Integer(*number);
        else
            json.String(std::get<std::string>(parameter.value));
    }
    json.EndObject();
    json.EndObject();
    return json.Text() + '\n';
}

} // namespace

std::filesystem::path AnalyticsService::PreviousPath() const {
    std::filesystem::path previous = path;
    return previous.replace_extension(".previous" + path.extension().string());
}

void AnalyticsService::Initialize() {
    if (initialized) return;
    initialized = true;
    if (!Reopen()) return;
    for (const std::string& line : std::exchange(early, {})) Append(line);
}

void AnalyticsService::CustomEvent(std::string_view name, const AnalyticsParameters& parameters) {
    std::string line = LineOf(name, parameters);
    if (initialized) return Append(line);
    if (early.size() == earlyEventsBound) early.erase(early.begin());
    early.push_back(std::move(line));
}

bool AnalyticsService::Reopen() {
    file.emplace(path, O_WRONLY | O_CREAT | O_APPEND);
    if (!file->IsOpen()) {
        Report("cannot open", LastSystemError());
        file.reset();
        return false;
    }
    struct stat status{};
    size = ::fstat(file->Descriptor(), &status) == 0 ? static_cast<std::size_t>(status.st_size) : 0;
    return true;
}

void AnalyticsService::Append(const std::string& line) {
    if (file && size > 0 && size + line.size() > fileBound) {
        file.reset();
        std::error_code error;
        std::filesystem::rename(path, PreviousPath(), error);
        if (error) Report("cannot set aside", error);
        // Without the rename the old file would only grow: begin anew all the same.
        if (error) std::filesystem::resize_file(path, 0, error);
        Reopen();
    }
    if (!file) Reopen();
    if (!file) return;
    const int descriptor = file->Descriptor();
    std::string_view rest = line;
    while (!rest.empty()) {
        const ssize_t count = ::write(descriptor, rest.data(), rest.size());
        if (count > 0) {
            rest.remove_prefix(count);
            continue;
        }
        if (count < 0 && errno == EINTR) continue;
        Report("cannot write", LastSystemError());
        // A line is there whole or not at all, so that every line of the file stays readable.
        if (::ftruncate(descriptor, static_cast<off_t>(size)) != 0) file.reset();
        return;
    }
    size += line.size();
}

void AnalyticsService::Report(std::string_view problem, std::error_code error) {
    if (std::exchange(reported, true)) return;
    Log::Error("analytics: {} {}: {}; events are dropped", problem, path.string(), error.message());
}

} // namespace Tolvan
