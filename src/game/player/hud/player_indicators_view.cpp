/*
 * Ties each of four bars to its model through one generic lambda, which fills the bar at once and
 * again on every change of the model.
 */
#include "game/player/hud/player_indicators_view.h"

#include "game/framework/models_holder.h"
#include "game/player/bars/bar_models.h"

#include <fmt/format.h>

#include <cmath>

namespace Tolvan {

void PlayerIndicatorsViewController::Show() {
    const auto follow = [this](auto& model, const IndicatorSlider& bar) {
        // Both captures refer to the model and the bar themselves, not to locals of follow, so the
        // stored copy stays valid after follow returns, for as long as those two live.
        const auto refresh = [&model, &bar] {
            bar.Slider().SetValue(model.Value() / model.Maximum());
            // Cut off before formatting, which would round: 99.6 shows as 99, and 0.6 as 0.
            bar.CountText().SetText(fmt::format("{:.0f}", std::trunc(model.Value())));
            bar.SetEmptyColor(model.IsZero());
        };
        subscriptions.Add(model.OnChanged, &bar, refresh);
        refresh();
    };
    follow(*Models().playerHealthModel, *View().healthSlider);
    follow(*Models().playerManaModel, *View().manaSlider);
    follow(*Models().playerFoodModel, *View().foodSlider);
    follow(*Models().playerWaterModel, *View().waterSlider);
}

} // namespace Tolvan
