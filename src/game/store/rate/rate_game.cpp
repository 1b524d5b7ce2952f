/*
 * Waits a moment after the first switching on, adds one to the run count and shows the popup if
 * the new count is listed. The popup holds its own pause from Show to Hide, and both answers close
 * it through the views system, so Hide is the one place that lets go of the pause.
 */
#include "game/store/rate/rate_game.h"

#include "engine/core/counting.h"
#include "engine/core/device.h"
#include "game/framework/game_pause_model.h"
#include "game/framework/models_holder.h"
#include "game/framework/views/views_system.h"
#include "game/store/rate_game_model.h"

namespace Tolvan {

// Once a run: Created comes only with the first switching on.
void RateGameController::Created() {
    StartRoutine(CountRun());
}

Routine RateGameController::CountRun() {
    co_await Seconds(countAfterSeconds);
    RateGameModel& rating = *Models().rateGameModel;
    // Counted before the question below, which looks for the new count: with 3 listed, a stored 2
    // becomes 3 and the popup shows.
    rating.SetGameRunTimes(SaturatingSum(rating.GameRunTimes(), 1));
    if (rating.IsNeedToShowRateMessage()) Views().Show(ViewConfigID::RateMePopup);
}

void RateMePopupViewController::Show() {
    subscriptions.Add(View().OnYesClick, this, &RateMePopupViewController::Yes);
    subscriptions.Add(View().OnCancelClick, this, &RateMePopupViewController::Cancel);
    Models().gamePauseModel->Pause(GamePauseSource::RateMePopup);
}

void RateMePopupViewController::Hide() {
    Models().gamePauseModel->Unpause(GamePauseSource::RateMePopup);
}

void RateMePopupViewController::Yes() {
    RateGameModel& rating = *Models().rateGameModel;
    // From here on IsNeedToShowRateMessage answers false, whatever the run count.
    rating.SetGameRated(true);
    Views().Hide(View());
    Device::Instance().OpenUrl(rating.StoreLink());
}

void RateMePopupViewController::Cancel() {
    Views().Hide(View());
}

} // namespace Tolvan
