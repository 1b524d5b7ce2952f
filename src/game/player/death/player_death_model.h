// What dying costs and how the player comes back: the penalties, the restart point, and whether this saved game has
// used its one resurrection by advert.
#pragma once

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "kits/saving/record_saver.h"

namespace Tolvan {

struct PlayerDeathData {
    bool videoResurrectUsed = false;
    void Fields(auto& field) { field("videoResurrectUsed", videoResurrectUsed); }
};

class PlayerDeathModel final : public RecordSaver<PlayerDeathData> {
public:
    // In the open world.
    Vec3 restartPlayerPosition{0};
    // Of the next level's experience, and of each equipped item's maximum durability.
    float experienceRelativePenalty = 0.2f;
    float equipmentDurabilityRelativePenalty = 0.2f;
    // Seconds of game time.
    float resurectInvulnerabilityTime = 3;

    bool VideoResurrectUsed() const { return data.videoResurrectUsed; }
    void SetVideoResurrectUsed(bool value) { data.videoResurrectUsed = value; }

    Vec3 RestartPlayerPosition() const { return restartPlayerPosition; }
    float ExperienceRelativePenalty() const { return experienceRelativePenalty; }
    float EquipmentDurabilityRelativePenalty() const { return equipmentDurabilityRelativePenalty; }
    float ResurectInvulnerabilityTime() const { return resurectInvulnerabilityTime; }

    // Its listeners take the penalties.
    void Restart() const { OnRestart.Raise(); }
    void Resurect() const { OnResurrect.Raise(); }

    // The experience that a restart takes now: never more than the player has, and none at the highest level.
    int GetExperiencePenalty() const;

    Event<> OnRestart;
    Event<> OnResurrect;
};

} // namespace Tolvan
