#include "engine/core/data_folder.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>

#include <cerrno>

namespace Tolvan {
namespace {

[[noreturn]] void RefuseFolder(const std::filesystem::path& folder, std::error_code error) {
    throw StartupError(fmt::format("cannot use {} for the saved game: {}", folder.string(), error.message()));
}

std::filesystem::path Made(std::filesystem::path folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) RefuseFolder(folder, error);
    return folder;
}

} // namespace

// The lock is on the folder itself: it needs no write permission, and it goes with the process however that ends.
DataFolder::DataFolder(std::filesystem::path folder)
    : path(Made(std::move(folder))), lock(path, O_RDONLY | O_DIRECTORY) {
    if (!lock.IsOpen()) RefuseFolder(path, LastSystemError());
    if (::flock(lock.Descriptor(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK)
        throw StartupError(fmt::format("another copy of the game is already running on {}", path.string()));
}

} // namespace Tolvan
