// What the player can set, and where each setting starts.
#pragma once

namespace Tolvan {

class MainSceneBuilder;

void AddSettings(MainSceneBuilder& scene);

} // namespace Tolvan
