/*
 * Reads and parses the whole file in the constructor, so an AuthoredFile that exists has a parsed
 * root. Each failure goes through Refuse.
 */
#include "engine/core/authored_file.h"

#include "engine/core/failure.h"
#include "engine/core/files.h"

#include <fmt/format.h>

namespace Tolvan {

// The path is set before the reading starts, since Refuse puts it in the message.
AuthoredFile::AuthoredFile(std::filesystem::path file) : path(std::move(file)) {
    const std::optional<std::string> text = ReadFile(path);
    if (!text) Refuse("the file", "cannot be read");
    std::string problem;
    std::optional<Json> json = Json::Parse(*text, &problem);
    if (!json) Refuse("the file", "is not JSON: " + problem);
    root = std::move(*json);
}

void AuthoredFile::Refuse(std::string_view entry, std::string_view problem) const {
    throw StartupError(fmt::format("{}: {} {}", path.string(), entry, problem));
}

} // namespace Tolvan
