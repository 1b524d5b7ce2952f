/*
 * Times the two pack offers and picks the pack for each. Both controllers take the same path: test
 * the tutorial and the day, wait, choose a pack by the player's level after the wait, hand it to
 * the popup's model and record the date. The starter check runs once for each switching on, the
 * equipment check on each restart.
 */
#include "game/store/offers/offers.h"

#include "engine/core/time.h"
#include "game/framework/models_holder.h"
#include "game/player/death/player_death_model.h"
#include "game/player/leveling/leveling_model.h"
#include "game/store/offers/offer_popup.h"
#include "game/tutorial/tutorial_model.h"

namespace Tolvan {
namespace {

// A null pack counts as unavailable, so a tier that is not set is passed over.
bool Available(const StoreProduct* pack) {
    return pack && Models().storeModel->IsProductAvailable(pack->id);
}

bool IsTutorialComplete() {
    return Models().TutorialModel->IsTutorialComplete();
}

int PlayerLevel() {
    return Models().levelingModel->PlayerLevel();
}

// The day is used up whether or not a pack was found.
void Offer(OfferShowModel& offer, const StoreProduct* pack) {
    if (pack) Models().offerPopupViewModel->ShowOfferPopup({pack});
    offer.SetLastShowDate(LocalClock::Today());
}

} // namespace

// With the limit at 8, level 8 gets tier 2 or nothing, while level 7 gets tier 1, or tier 2 when
// tier 1 is not available.
const StoreProduct* ShowStarterPackOfferModel::PackFor(int playerLevel) const {
    if (playerLevel >= tier2PackPlayerLevel) return Available(starterPackTier2) ? starterPackTier2 : nullptr;
    if (Available(starterPackTier1)) return starterPackTier1;
    return Available(starterPackTier2) ? starterPackTier2 : nullptr;
}

// Falls back to higher tiers only: with limits 8 and 14, level 5 tries tiers 1, 2 and 3 in turn,
// level 10 tries 2 and 3, and level 14 only 3.
const StoreProduct* ShowEquipmentPackOfferModel::PackFor(int playerLevel) const {
    if (playerLevel < tier2PackPlayerLevel && Available(equipmentPackTier1)) return equipmentPackTier1;
    if (playerLevel < tier3PackPlayerLevel && Available(equipmentPackTier2)) return equipmentPackTier2;
    return Available(equipmentPackTier3) ? equipmentPackTier3 : nullptr;
}

// A frame, so that the saved game has been applied.
Routine ShowStarterPackOfferController::CheckAfterAFrame() {
    co_await NextFrame();
    if (IsTutorialComplete() && Models().showStarterPackOfferModel->IsDueToday()) co_await ShowAfterDelay();
}

Routine ShowStarterPackOfferController::ShowAfterDelay() {
    ShowStarterPackOfferModel& offer = *Models().showStarterPackOfferModel;
    co_await Seconds(offer.startShowDelaySec);
    Offer(offer, offer.PackFor(PlayerLevel()));
}

void ShowEquipmentPackOfferController::Enabled() {
    subscriptions.Add(Models().playerDeathModel->OnRestart, this, &ShowEquipmentPackOfferController::Restarted);
}

void ShowEquipmentPackOfferController::Restarted() {
    if (showing.IsRunning() || !IsTutorialComplete() || !Models().showEquipmentPackOfferModel->IsDueToday()) return;
    showing = StartRoutine(ShowAfterDelay());
}

Routine ShowEquipmentPackOfferController::ShowAfterDelay() {
    ShowEquipmentPackOfferModel& offer = *Models().showEquipmentPackOfferModel;
    co_await Seconds(offer.showDelaySec);
    Offer(offer, offer.PackFor(PlayerLevel()));
}

} // namespace Tolvan
