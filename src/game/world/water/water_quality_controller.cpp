/*
 * Picks the surface to show when enabled and again on each change of the graphics configuration.
 */
#include "game/world/water/water_quality_controller.h"

#include "game/framework/models_holder.h"

namespace Tolvan {

void WaterQualityController::Enabled() {
    subscriptions.Add(Models().qualityModel->OnConfigChanged, this, &WaterQualityController::SetupWater);
    SetupWater();
}

void WaterQualityController::SetupWater() const {
    // All go off before one goes on, so a quality without an entry shows none.
    for (const auto& [quality, water] : waters) water->SetActive(false);
    const auto wanted = waters.find(Models().qualityModel->SelectedConfig().waterQuality);
    if (wanted != waters.end()) wanted->second->SetActive(true);
}

} // namespace Tolvan
