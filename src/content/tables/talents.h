// talents.json: the talents in the order of their window, and what each of their levels asks and gives.
#pragma once

#include "engine/core/authored_file.h"
#include "game/player/talents/player_attributes_model.h"

namespace Tolvan {

struct TalentTables {
    // Coins for each spent point, to have them all back.
    int resetOnePointPrice = 0;
    std::vector<AttributeLevelsData> talents;
};

// Each talent once, Health among them, with at least one level, the levels opening in order; its texts are in
// "Other Table" and its icon among the icons.
TalentTables ReadTalents(const AuthoredFile& file, const std::filesystem::path& iconsFolder);

} // namespace Tolvan
