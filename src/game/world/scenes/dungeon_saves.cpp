/*
 * Drops a dungeon's saved records when its time has come, and keeps the next reset time of each
 * dungeon in a saved list. The controller asks the model whether the dungeon is fresh, deletes the
 * records of its savers and then stores a new time, which keeps the dungeon from being fresh until
 * that has passed.
 */
#include "game/world/scenes/dungeon_saves.h"

#include "engine/core/scenes.h"
#include "game/framework/models_holder.h"
#include "game/world/scenes/scene_transition_model.h"
#include "kits/saving/save_system.h"

#include <algorithm>

namespace Tolvan {

LocalTime DungeonSavesModel::GetDungeonResetDateTime(int dungeonSceneIndex) const {
    const auto entry = std::ranges::find(data.dungeonSaves, dungeonSceneIndex, &DungeonSaveData::dungeonSceneIndex);
    return entry == data.dungeonSaves.end() ? LocalTime() : LocalTime::FromTicks(entry->resetTimeTicks);
}

void DungeonSavesModel::SetDungeonResetDateTime(int dungeonSceneIndex, LocalTime moment) {
    const auto entry = std::ranges::find(data.dungeonSaves, dungeonSceneIndex, &DungeonSaveData::dungeonSceneIndex);
    if (entry == data.dungeonSaves.end())
        data.dungeonSaves.push_back({dungeonSceneIndex, moment.Ticks()});
    else
        entry->resetTimeTicks = moment.Ticks();
}

void DungeonSavesController::Created() {
    // A game that was saved in here goes on as it was.
    const SceneTransitionModel& transition = *Models().sceneTransitionModel;
    // Loading a saved game begins a transition from the scene to itself, so equal indexes tell it
    // from walking in.
    if (transition.LoadingSceneIndex() == transition.PreviousSceneIndex()) return;

    DungeonSavesModel& dungeons = *Models().dungeonSavesModel;
    const std::optional<int> scene = Scenes::Instance().IndexOf(GetNode());
    if (!scene || !dungeons.IsDungeonFresh(*scene)) return;
    for (const Ref<Saver>& saver : savers)
        if (saver) SaveSystem::Instance().DeleteRecord(saver->Key());
    // Later visits do not put the time off: with 36'000 seconds, a first entry at 08:00 sets
    // 18:00, and one at 12:00 returns above.
    dungeons.SetDungeonResetDateTime(*scene, LocalClock::Now().PlusSeconds(dungeons.DungeonResetTimeSec()));
}

} // namespace Tolvan
