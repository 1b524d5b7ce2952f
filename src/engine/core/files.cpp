/*
 * Wraps POSIX descriptors to read or write a whole file in one call, with system errors handed
 * back as values. Both directions open through OpenFile, whose destructor closes the descriptor on
 * every return, and loop until all bytes are through.
 */
#include "engine/core/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>

namespace Tolvan {

// The mode 0644 counts only when O_CREAT is among the flags.
OpenFile::OpenFile(const std::filesystem::path& path, int flags)
    : descriptor(::open(path.c_str(), flags | O_CLOEXEC, 0644)) {}

OpenFile::~OpenFile() {
    if (IsOpen()) ::close(descriptor);
}

// Call it before anything else can change errno. In WriteAndSync the result is built before the
// file's destructor calls close.
std::error_code LastSystemError() {
    return {errno, std::generic_category()};
}

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
    const OpenFile file(path, O_RDONLY);
    if (!file.IsOpen()) return std::nullopt;
    std::string text;
    std::array<char, 1 << 16> block;
    // Zero is the end of the file and ends the loop. An error is -1, so it enters the body, where
    // an interrupted call is tried again.
    while (const ssize_t count = ::read(file.Descriptor(), block.data(), block.size())) {
        if (count > 0)
            text.append(block.data(), count);
        else if (errno != EINTR)
            return std::nullopt;
    }
    return text;
}

std::error_code WriteAndSync(const std::filesystem::path& path, std::string_view text) {
    const OpenFile file(path, O_WRONLY | O_CREAT | O_TRUNC);
    if (!file.IsOpen()) return LastSystemError();
    // One write may take only part of the text, so the rest is offered again.
    while (!text.empty()) {
        if (const ssize_t count = ::write(file.Descriptor(), text.data(), text.size()); count >= 0)
            text.remove_prefix(count);
        else if (errno != EINTR)
            return LastSystemError();
    }
    return ::fsync(file.Descriptor()) == 0 ? std::error_code{} : LastSystemError();
}

void SyncFolder(const std::filesystem::path& folder) {
    if (const OpenFile file(folder, O_RDONLY | O_DIRECTORY); file.IsOpen()) ::fsync(file.Descriptor());
}

} // namespace Tolvan
