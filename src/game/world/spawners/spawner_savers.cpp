/*
 * Copies due times and amounts between spawners and a saved record, matched by index. AfterEnabled
 * collects the spawners and fills the record from them; ApplyData takes loaded text and pushes the
 * record out to them. The lists are gathered once per AfterEnabled, so both directions use the
 * same order.
 */
#include "game/world/spawners/spawner_savers.h"

#include "engine/core/node.h"

#include <algorithm>

namespace Tolvan {

void SpawnerSaver::AfterEnabled() {
    spawners = GetNode().FindAllBelow<Spawner>(Search::All);
    UpdateRecord();
}

void SpawnerSaver::UpdateRecord() {
    std::vector<std::int64_t>& times = data.spawnersRespawnTime;
    for (std::size_t i = 0; i < spawners.size(); ++i) {
        const std::int64_t ticks = spawners[i] ? spawners[i]->RespawnTimeTicks() : 0;
        if (i < times.size()) {
            // Times beyond the last spawner stay: with three saved and two spawners, the third is
            // kept.
            times[i] = ticks;
        } else {
            times.push_back(ticks);
        }
    }
}

void SpawnerSaver::ApplyData(std::string_view text) {
    if (!text.empty()) ReplaceRecord(text);
    const std::vector<std::int64_t>& times = data.spawnersRespawnTime;
    for (std::size_t i = 0; i < spawners.size(); ++i) {
        // Zero is long past, so a spawner without an entry spawns when its Init runs.
        if (spawners[i]) spawners[i]->SetRespawnTimeTicks(i < times.size() ? times[i] : 0);
    }
}

void MineableResourcesSaver::AfterEnabled() {
    nodes = GetNode().FindAllBelow<MineableResources>(Search::All);
    UpdateRecord();
}

// Nodes beyond the loaded list's end are appended, so that a node added to the scene is kept from its first save on.
void MineableResourcesSaver::UpdateRecord() {
    std::vector<MineableResourcesSaveData>& entries = data.mineableResourcesSaveDatas;
    // Only ever grows, so entries beyond the present nodes are not cut off.
    entries.resize(std::max(entries.size(), nodes.size()));
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        if (nodes[i]) entries[i] = {.respawnTimeTicks = nodes[i]->RespawnTimeTicks(), .amaunt = nodes[i]->Amaunt()};
    }
}

void MineableResourcesSaver::ApplyData(std::string_view text) {
    if (!text.empty()) ReplaceRecord(text);
    const std::vector<MineableResourcesSaveData>& entries = data.mineableResourcesSaveDatas;
    for (std::size_t i = 0; i < std::min(entries.size(), nodes.size()); ++i) {
        if (!nodes[i]) continue;
        nodes[i]->SetRespawnTimeTicks(entries[i].respawnTimeTicks);
        nodes[i]->SetAmaunt(entries[i].amaunt);
    }
}

} // namespace Tolvan
