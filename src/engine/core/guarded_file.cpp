/*
 * Loads and replaces a file by way of sibling files in its folder. Load moves aside what the
 * reader refuses, and remembers in yetToSetAside what could not be moved. Write does nothing until
 * that list is empty, then writes a new file, keeps the current one as the previous, and renames
 * the new one into place.
 */
#include "engine/core/guarded_file.h"

#include "engine/core/files.h"
#include "engine/core/log.h"

namespace Tolvan {
namespace {

namespace fs = std::filesystem;

// Not the opposite of "exists": a file that cannot even be looked at may well be there.
bool IsAbsent(const fs::path& file) {
    // Links are not followed, so a dangling link counts as present.
    std::error_code ignored;
    return fs::symlink_status(file, ignored).type() == fs::file_type::not_found;
}

} // namespace

void GuardedFile::Load(const Reader& read) {
    if (TryLoad(path, read)) return;
    if (const fs::path previous = Sibling("previous"); TryLoad(previous, read))
        Log::Error("going on from {} instead of {}", previous.string(), path.filename().string());
}

bool GuardedFile::TryLoad(const fs::path& file, const Reader& read) {
    if (IsAbsent(file)) return false;
    if (const auto text = ReadFile(file); text && read(*text)) return true;
    if (!SetAside(file)) yetToSetAside.push_back(file);
    return false;
}

// True means that nothing is in the way any more, so a file that has since vanished also leaves
// the list.
bool GuardedFile::SetAside(const fs::path& file) const {
    if (IsAbsent(file)) return true;
    std::error_code error;
    fs::path aside;
    int number = 0;
    // Counting up to a free name spares the files set aside earlier. If the look-up itself fails,
    // exists() answers false, which ends the loop, and the error then prevents the rename.
    do aside = Sibling(fmt::format("unreadable-{}", ++number));
    while (fs::exists(aside, error));

    if (!error) fs::rename(file, aside, error);
    if (error)
        Log::Error("{} cannot be read or moved, so nothing is saved over it: {}", file.string(), error.message());
    else
        Log::Error("{} cannot be read; it is kept as {}", file.string(), aside.filename().string());
    return !error;
}

bool GuardedFile::Write(std::string_view text) {
    std::erase_if(yetToSetAside, [this](const fs::path& file) { return SetAside(file); });
    if (!yetToSetAside.empty()) return false;

    const fs::path fresh = Sibling("new");
    // The contents must be on the disk before the rename, or a crash could leave the final name on
    // an incomplete file.
    std::error_code error = WriteAndSync(fresh, text);
    if (!error) {
        // A failure in here is only logged, and the new text still gets written.
        KeepAsPrevious();
        fs::rename(fresh, path, error);
    }
    if (error) {
        Log::Error("cannot write {}: {}", path.string(), error.message());
        fs::remove(fresh, error);
        return false;
    }
    SyncFolder(path.parent_path());
    return true;
}

// A second name rather than a rename, so that there is no moment without the file.
void GuardedFile::KeepAsPrevious() const {
    if (IsAbsent(path)) return;
    const fs::path secondName = Sibling("old");
    std::error_code error;
    // A leftover from an interrupted run would make the hard link fail.
    fs::remove(secondName, error);
    fs::create_hard_link(path, secondName, error);
    // For file systems without hard links. Success clears the error, so the rename below goes
    // ahead.
    if (error) fs::copy_file(path, secondName, error);
    if (!error) fs::rename(secondName, Sibling("previous"), error);
    if (error) Log::Error("cannot keep the previous {}: {}", path.string(), error.message());
}

fs::path GuardedFile::Sibling(std::string_view role) const {
    return path.parent_path() / fmt::format("{}.{}{}", path.stem().string(), role, path.extension().string());
}

} // namespace Tolvan
