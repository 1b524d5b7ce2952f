// A dungeon is fresh again some hours after it was first entered, by the device's clock.
#pragma once

#include "engine/core/local_clock.h"
#include "kits/saving/record_saver.h"

namespace Tolvan {

struct DungeonSaveData {
    int dungeonSceneIndex = 0;
    std::int64_t resetTimeTicks = 0;

    void Fields(auto& field) {
        field("dungeonSceneIndex", dungeonSceneIndex);
        field("resetTimeTicks", resetTimeTicks);
    }
};

struct DungeonSavesData {
    std::vector<DungeonSaveData> dungeonSaves;

    void Fields(auto& field) { field("dungeonSaves", dungeonSaves); }
};

class DungeonSavesModel : public RecordSaver<DungeonSavesData> {
public:
    float dungeonResetTimeSec = 36'000;

    float DungeonResetTimeSec() const { return dungeonResetTimeSec; }

    // The earliest of all moments, for one that was never entered.
    LocalTime GetDungeonResetDateTime(int dungeonSceneIndex) const;
    void SetDungeonResetDateTime(int dungeonSceneIndex, LocalTime moment);

    bool IsDungeonFresh(int dungeonSceneIndex) const {
        return GetDungeonResetDateTime(dungeonSceneIndex) < LocalClock::Now();
    }
};

// In each dungeon: if it is due to be fresh as the player enters, deletes its savers' records before they load them.
class DungeonSavesController : public Component {
public:
    std::vector<Ref<Saver>> savers;

private:
    void Created() override;
};

} // namespace Tolvan
