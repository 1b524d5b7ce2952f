// The scene that is there for the whole of play: the models, the interface, the player and the controllers.
#pragma once

#include "engine/core/scenes.h"

namespace Tolvan {

Routine BuildMainScene(SceneLoad& load);

} // namespace Tolvan
