// Reading and writing whole files, with the operating system's errors as values.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace Tolvan {

class OpenFile {
public:
    // The flags are those of open(2). On failure the file is not open and errno says why.
    OpenFile(const std::filesystem::path& path, int flags);
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile();

    bool IsOpen() const { return descriptor >= 0; }
    int Descriptor() const { return descriptor; }

private:
    int descriptor;
};

std::error_code LastSystemError();

std::optional<std::string> ReadFile(const std::filesystem::path& path);

// Returns once the text is on the disk.
std::error_code WriteAndSync(const std::filesystem::path& path, std::string_view text);

// Puts the renames done in a folder on the disk, where the file system can.
void SyncFolder(const std::filesystem::path& folder);

} // namespace Tolvan
