/*
 * Turns an announced gain into experience and levels, and a restart into a loss of experience.
 * Both arrive as events while the controller is enabled, and both write through LevelingModel's
 * setters, which tell the views. A restart's penalty touches the experience alone and leaves the
 * level as it is.
 */
#include "game/player/leveling/leveling_controller.h"

#include "game/framework/general_sounds.h"
#include "game/framework/models_holder.h"
#include "game/player/death/player_death_model.h"
#include "game/player/leveling/leveling_model.h"
#include "game/shell/messages/message_feed.h"

#include <fmt/format.h>

#include <algorithm>

namespace Tolvan {

void LevelingController::Enabled() {
    subscriptions.Add(Models().levelingModel->OnAddExperience, this, &LevelingController::AddExperience);
    subscriptions.Add(Models().playerDeathModel->OnRestart, this, &LevelingController::TakeDeathPenalty);
}

void LevelingController::AddExperience(int amount) {
    Models().messageViewModel->ShowMessage(fmt::format("+{} 经验", amount), MessageColor::Green);
    LevelingModel& leveling = *Models().levelingModel;
    // In 64 bits, so that neither a huge gain nor a saved experience below 0 can overflow on the way. What is stored
    // never passes the row's own figure.
    std::int64_t left = amount;
    // Each pass either uses up the gain or climbs a level, so the loop ends. With 400 gathered,
    // rows of 500 and 1000 and a gain of 700, the first pass takes 100 and climbs, and the second
    // stores the other 600.
    while (left > 0) {
        const PlayerLevelInfo* next = leveling.TryGetNexLevelInfo();
        // At the top of the table the rest of the gain is dropped.
        if (!next) break;
        const std::int64_t need = std::int64_t{next->experience} - leveling.PlayerExperience();
        const std::int64_t taken = std::clamp<std::int64_t>(left, 0, std::max<std::int64_t>(need, 0));
        left -= taken;
        leveling.SetPlayerExperience(static_cast<int>(leveling.PlayerExperience() + taken));
        if (leveling.PlayerExperience() < next->experience) continue;
        leveling.SetPlayerLevel(leveling.PlayerLevel() + 1);
        // Reset after the level is raised, so that whoever redraws on this change already finds
        // the new level's row.
        leveling.SetPlayerExperience(0);
        leveling.LevelUP();
        Models().generalSoundsModel->PlaySound(Models().generalSoundsModel->sounds.levelUp);
    }
}

void LevelingController::TakeDeathPenalty() {
    LevelingModel& leveling = *Models().levelingModel;
    leveling.SetPlayerExperience(leveling.PlayerExperience() - Models().playerDeathModel->GetExperiencePenalty());
}

} // namespace Tolvan
