/*
 * Carries a sleep from the click on an hour to the closing of the window. SleepToTime stores the
 * target and the healing rate in wake, sets sleeping and starts the view's fade. The fade's middle
 * event runs WakeUp, which moves the clock and heals, and its last event runs Finish, which hides
 * the window. Both showing and hiding reset the state and the view.
 */
#include "game/world/sleep/sleep_view.h"

#include "game/framework/models_holder.h"
#include "game/framework/views/views_system.h"
#include "game/player/bars/bar_models.h"
#include "game/world/sky/day_night_cycle_model.h"
#include "game/world/sleep/sleeping_model.h"
#include "kits/tween/ui_properties.h"

#include <limits>

namespace Tolvan {
namespace {

constexpr Color clearBlack{0, 0, 0, 0};
constexpr Color black{0, 0, 0, 1};

} // namespace

void SleepView::PlayDarkAnimation() {
    darkImage->GetNode().SetActive(true);
    sequence = StartTween(*this)
                   .To(*darkImage, visualColor, black, fadeSeconds, Ease::Linear)
                   .Call([this] {
                       // The listener moves the clock while the image is fully black, so the jump
                       // in the light is not seen.
                       OnDarkAnimationlMid.Raise();
                       popup->SetActive(false);
                   })
                   .To(*darkImage, visualColor, clearBlack, fadeSeconds, Ease::Linear)
                   .Call([this] { OnDarkAnimationlFinished.Raise(); });
}

void SleepView::ResetView() {
    // Stopped first, since a fade still running would go on changing the colour and raise its
    // events after the reset.
    sequence.Stop();
    popup->SetActive(true);
    darkImage->GetNode().SetActive(false);
    darkImage->SetColor(clearBlack);
}

void SleepViewController::Show() {
    SleepView& view = View();
    subscriptions.Add(view.OnMorningClick, this, &SleepViewController::Morning);
    subscriptions.Add(view.OnNoonClick, this, &SleepViewController::Noon);
    subscriptions.Add(view.OnEveningClick, this, &SleepViewController::Evening);
    subscriptions.Add(view.OnMidnightClick, this, &SleepViewController::Midnight);
    subscriptions.Add(view.OnCloseClick, this, &SleepViewController::Close);
    subscriptions.Add(view.OnDarkAnimationlMid, this, &SleepViewController::WakeUp);
    subscriptions.Add(view.OnDarkAnimationlFinished, this, &SleepViewController::Finish);
    wake.reset();
    sleeping = false;
    view.ResetView();
}

// A fade that is cut short leaves nothing behind for the next use of the pooled view.
void SleepViewController::Hide() {
    wake.reset();
    sleeping = false;
    View().ResetView();
}

void SleepViewController::Morning() {
    SleepToTime(Models().sleepingModel->MorningTime());
}

void SleepViewController::Noon() {
    SleepToTime(Models().sleepingModel->NoonTime());
}

void SleepViewController::Evening() {
    SleepToTime(Models().sleepingModel->EveningTime());
}

void SleepViewController::Midnight() {
    SleepToTime(Models().sleepingModel->MidnightTime());
}

void SleepViewController::Close() {
    if (!sleeping) Views().Hide(View());
}

void SleepViewController::SleepToTime(float target) {
    if (sleeping) return;
    const Ref<BuildingBad> bed = Data().buildingBad;
    // Without a bed there is no rate to heal by, so the window closes and no sleep begins.
    if (!bed) {
        Views().Hide(View());
        return;
    }
    sleeping = true;
    // The rate is copied now, so that WakeUp needs nothing from the bed once the screen is dark.
    wake = Wake{target, bed->HealthRestoreRate()};
    View().PlayDarkAnimation();
}

// A target earlier in the day than now is tomorrow's. Midnight, 1, wraps on the clock's next frame.
void SleepViewController::WakeUp() {
    if (!wake) return;
    const Wake woken = *wake;
    wake.reset();
    DayNightCycleModel& clock = *Models().dayNightCycleModel;
    // At 0.8 of day 3, morning at 0.275 is earlier and makes it day 4, while midnight at 1 is not
    // and leaves it day 3. The day is set before the time, so that listeners to the time change
    // already read the right day.
    if (woken.time < clock.Time() && clock.Day() < std::numeric_limits<int>::max()) clock.SetDay(clock.Day() + 1);
    clock.SetTime(woken.time);
    SleepingModel& record = *Models().sleepingModel;
    // Read back from the clock after the move, so the cooldown counts from waking and not from
    // going to bed.
    record.SetLastSleepedDay(clock.Day());
    record.SetLastSleepedTime(clock.Time());
    AddPlayerHealth(woken.restoreRate);
}

// The health model keeps it within its bounds.
void SleepViewController::AddPlayerHealth(float restoreRate) const {
    PlayerHealthModel& health = *Models().playerHealthModel;
    // A rate of 0.25 with a full health of 100 adds 25, however much the player has now.
    health.SetHealth(health.Health() + health.FullHealth() * restoreRate);
}

void SleepViewController::Finish() {
    if (sleeping) Views().Hide(View());
}

} // namespace Tolvan
