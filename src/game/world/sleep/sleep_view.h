// The window that a bed opens: four hours to wake at, and a fade to black and back while the time passes.
#pragma once

#include "engine/ui/image.h"
#include "game/framework/views/view_controller.h"
#include "game/world/sleep/building_bad.h"
#include "kits/tween/tween.h"

#include <optional>

namespace Tolvan {

class SleepView final : public ViewBase {
public:
    // Over the whole screen, and clear but while the player sleeps.
    Ref<Image> darkImage;
    // What is hidden once the screen is dark.
    Ref<Node> popup;
    // Each way.
    float fadeSeconds = 0.35f;

    void MorningClick() const { OnMorningClick.Raise(); }
    void NoonClick() const { OnNoonClick.Raise(); }
    void EveningClick() const { OnEveningClick.Raise(); }
    void MidnightClick() const { OnMidnightClick.Raise(); }
    void CloseClick() const { OnCloseClick.Raise(); }

    void PlayDarkAnimation();
    void ResetView();

    Event<> OnMorningClick;
    Event<> OnNoonClick;
    Event<> OnEveningClick;
    Event<> OnMidnightClick;
    Event<> OnCloseClick;
    // When the screen is wholly dark, and when it is clear again.
    Event<> OnDarkAnimationlMid;
    Event<> OnDarkAnimationlFinished;

private:
    TweenHandle sequence;
};

struct SleepDataViewController : IDataViewController {
    SleepDataViewController() = default;
    explicit SleepDataViewController(BuildingBad& bed) : buildingBad(bed) {}

    Ref<BuildingBad> buildingBad;
};

class SleepViewController final : public ViewControllerBase<SleepView, SleepDataViewController> {
public:
    // Starts the fade, at whose darkest the clock moves on to the target and the bed gives back health. While a fade
    // runs, this and the close button do nothing, so that one sleep wakes once and heals once.
    void SleepToTime(float target);
    void AddPlayerHealth(float restoreRate) const;

private:
    // The sleep that is under way, until the screen is dark.
    struct Wake {
        float time;
        float restoreRate;
    };

    void Show() override;
    void Hide() override;

    void Morning();
    void Noon();
    void Evening();
    void Midnight();
    void Close();
    void WakeUp();
    void Finish();

    std::optional<Wake> wake;
    bool sleeping = false;
};

} // namespace Tolvan
