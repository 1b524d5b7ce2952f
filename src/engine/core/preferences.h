// Whole numbers by name that outlive the saved game, in preferences.json.
#pragma once

#include "engine/core/guarded_file.h"
#include "engine/core/service.h"

#include <map>
#include <string>

namespace Tolvan {

class Preferences : public Service<Preferences> {
public:
    Preferences();

    int GetInt(std::string_view key, int fallback = 0) const;

    // Written at once.
    void SetInt(std::string_view key, int value);

    // Tries again if the last write failed. Every save of the game calls this.
    void Flush();

private:
    bool Read(std::string_view text);

    GuardedFile file;
    std::map<std::string, int, std::less<>> values;
    bool unwritten = false;
};

} // namespace Tolvan
