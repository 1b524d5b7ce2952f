// The due times of a group of spawners, and the amounts left in a group of resource nodes. Entries are matched to the
// spawners below the saver by their place in the tree, inactive ones included.
#pragma once

#include "game/world/spawners/mineable_resources.h"
#include "kits/saving/record_saver.h"

#include <cstdint>
#include <vector>

namespace Tolvan {

struct SpawnerSaverData {
    std::vector<std::int64_t> spawnersRespawnTime;

    void Fields(auto& field) { field("spawnersRespawnTime", spawnersRespawnTime); }
};

// A spawner beyond the end of the saved list is new in the scene, and is present at once.
class SpawnerSaver final : public RecordSaver<SpawnerSaverData>, public Cloneable {
public:
    void ApplyData(std::string_view text) override;

private:
    void AfterEnabled() override;
    void UpdateRecord() override;

    std::vector<Ref<Spawner>> spawners;
};

struct MineableResourcesSaveData {
    std::int64_t respawnTimeTicks = 0;
    float amaunt = 0;

    void Fields(auto& field) {
        field("respawnTimeTicks", respawnTimeTicks);
        field("amaunt", amaunt);
    }
};

struct MineableResourcesSaverData {
    std::vector<MineableResourcesSaveData> mineableResourcesSaveDatas;

    void Fields(auto& field) { field("mineableResourcesSaveDatas", mineableResourcesSaveDatas); }
};

// A node beyond the end of the saved list keeps the values that it has.
class MineableResourcesSaver final : public RecordSaver<MineableResourcesSaverData>, public Cloneable {
public:
    void ApplyData(std::string_view text) override;

private:
    void AfterEnabled() override;
    void UpdateRecord() override;

    std::vector<Ref<MineableResources>> nodes;
};

} // namespace Tolvan
