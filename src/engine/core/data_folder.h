// The folder of the player's files, held by one running game at a time.
#pragma once

#include "engine/core/files.h"
#include "engine/core/service.h"

namespace Tolvan {

class DataFolder : public Service<DataFolder> {
public:
    // Makes the folder if need be. Throws StartupError if it cannot, or if another copy of the game holds it.
    explicit DataFolder(std::filesystem::path folder);

    static std::filesystem::path PathOf(std::string_view fileName) { return Instance().path / fileName; }

private:
    std::filesystem::path path;
    OpenFile lock;
};

} // namespace Tolvan
