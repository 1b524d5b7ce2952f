/*
 * Sets the time scale to 0 on each pause, and back to 1 only once no source is left in the set.
 */
#include "game/framework/game_pause_model.h"

#include "engine/core/time.h"

namespace Tolvan {

void GamePauseModel::Pause(GamePauseSource source) {
    pauseSources.insert(source);
    Time::SetScale(0);
}

void GamePauseModel::Unpause(GamePauseSource source) {
    pauseSources.erase(source);
    if (pauseSources.empty()) Time::SetScale(1);
}

} // namespace Tolvan
