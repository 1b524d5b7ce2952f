/*
 * Works out the experience a death costs, as a share of what the next level asks for, limited to
 * what the player has.
 */
#include "game/player/death/player_death_model.h"

#include "game/framework/models_holder.h"
#include "game/player/leveling/leveling_model.h"

#include <algorithm>

namespace Tolvan {

int PlayerDeathModel::GetExperiencePenalty() const {
    const LevelingModel& leveling = *Models().levelingModel;
    const PlayerLevelInfo* next = leveling.TryGetNexLevelInfo();
    if (!next) return 0;
    // At 0.2 of 1000 the share is 200, and a player with 150 loses 150. The cast drops fractions.
    const auto share = static_cast<int>(experienceRelativePenalty * static_cast<float>(next->experience));
    return std::min(leveling.PlayerExperience(), share);
}

} // namespace Tolvan
