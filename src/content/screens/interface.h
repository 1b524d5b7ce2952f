// The interface of the main scene: its canvas and layers, the views system, and the controllers of the HUD.
#pragma once

namespace Tolvan {

class MainSceneBuilder;

void AddInterface(MainSceneBuilder& scene);

} // namespace Tolvan
