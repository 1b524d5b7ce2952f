// The two offers of a store pack: the starter pack shortly after the game starts, and the equipment pack after a
// restart from the death screen. Each comes at most once a local calendar day, only once the tutorial is done, with a
// tier of pack chosen by the player's level and by what the store still has.
#pragma once

#include "engine/core/local_clock.h"
#include "engine/core/routine.h"
#include "game/framework/controllers/controller_base.h"
#include "game/store/store_model.h"
#include "kits/saving/record_saver.h"

namespace Tolvan {

struct OfferShowData {
    // The local date on which the offer was last made, as ticks; 0 for never.
    std::int64_t lastShowTimeTicks = 0;

    void Fields(auto& field) { field("lastShowTimeTicks", lastShowTimeTicks); }
};

// The saved day of one kind of offer.
class OfferShowModel : public RecordSaver<OfferShowData> {
public:
    LocalTime LastShowDate() const { return LocalTime::FromTicks(data.lastShowTimeTicks); }
    void SetLastShowDate(LocalTime date) { data.lastShowTimeTicks = date.Ticks(); }

    // Strictly a later day than the last offer's.
    bool IsDueToday() const { return LocalClock::Today() > LastShowDate(); }
};

// The packs belong to the game's tables.
class ShowStarterPackOfferModel final : public OfferShowModel {
public:
    float startShowDelaySec = 1;
    const StoreProduct* starterPackTier1 = nullptr;
    const StoreProduct* starterPackTier2 = nullptr;
    int tier2PackPlayerLevel = 8;

    // None when no tier can be had at this level.
    const StoreProduct* PackFor(int playerLevel) const;
};

class ShowEquipmentPackOfferModel final : public OfferShowModel {
public:
    const StoreProduct* equipmentPackTier1 = nullptr;
    const StoreProduct* equipmentPackTier2 = nullptr;
    const StoreProduct* equipmentPackTier3 = nullptr;
    int tier2PackPlayerLevel = 8;
    int tier3PackPlayerLevel = 14;
    float showDelaySec = 4;

    const StoreProduct* PackFor(int playerLevel) const;
};

class ShowStarterPackOfferController final : public ControllerBase {
    void Enabled() override { StartRoutine(CheckAfterAFrame()); }

    Routine CheckAfterAFrame();
    Routine ShowAfterDelay();
};

class ShowEquipmentPackOfferController final : public ControllerBase {
    void Enabled() override;
    void Disabled() override { subscriptions.Clear(); }

    void Restarted();
    Routine ShowAfterDelay();

    // A second restart before the first offer's delay is over would offer the pack twice that day.
    RoutineHandle showing;
    Subscriptions subscriptions;
};

} // namespace Tolvan
