// The tutorial's progress, which much of the game waits on.
#pragma once

namespace Tolvan {

class MainSceneBuilder;

void AddTutorial(MainSceneBuilder& scene);

} // namespace Tolvan
