// What loads the content scenes, and where the player arrives in each when no exit is named.
#pragma once

namespace Tolvan {

class MainSceneBuilder;

void AddTransitions(MainSceneBuilder& scene);

} // namespace Tolvan
