// One saved game on disk: {"version": 1, "records": {"key": "text", ...}}.
#pragma once

#include "engine/core/guarded_file.h"

#include <map>
#include <string>

namespace Tolvan {

using SavedRecords = std::map<std::string, std::string, std::less<>>;

class SaveSlot {
public:
    static constexpr int version = 1;

    explicit SaveSlot(int number);

    // Empty for a new game. Throws StartupError for a slot that a newer game wrote.
    SavedRecords Load();

    bool Write(const SavedRecords& records);

private:
    std::filesystem::path path;
    GuardedFile file;
};

} // namespace Tolvan
