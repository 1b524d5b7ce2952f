// Coins, purchases and the store: their models with the tables' values, their controllers and the HUD's buttons.
#pragma once

namespace Tolvan {

class MainSceneBuilder;

void AddStore(MainSceneBuilder& scene);

} // namespace Tolvan
