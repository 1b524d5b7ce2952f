// Counts each run of the game and, on the runs that are listed, asks the player to rate it. Yes opens the store's page
// and ends the asking for good; cancel waits for the next listed run.
#pragma once

#include "game/framework/controllers/controller_base.h"
#include "game/framework/views/view_controller.h"

namespace Tolvan {

class RateGameController final : public ControllerBase {
    void Created() override;

    // Game time, so that the saved game has been applied by then.
    static constexpr double countAfterSeconds = 1.5;

    Routine CountRun();
};

class RateMePopupView final : public ViewBase {
public:
    void YestButton() const { OnYesClick.Raise(); }
    void CancelButton() const { OnCancelClick.Raise(); }

    Event<> OnYesClick;
    Event<> OnCancelClick;
};

class RateMePopupViewController final : public ViewControllerBase<RateMePopupView> {
    void Show() override;
    void Hide() override;

    void Yes();
    void Cancel();
};

} // namespace Tolvan
