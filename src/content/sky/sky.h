// The clock, and the sky that follows it: the light and air of every hour, the clouds, the moon and the stars.
#pragma once

namespace Tolvan {

class MainSceneBuilder;

void AddSky(MainSceneBuilder& scene);

} // namespace Tolvan
