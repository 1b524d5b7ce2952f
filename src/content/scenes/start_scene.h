// The scene that the game opens with: the title and, until it has been seen, the story of the wreck.
#pragma once

#include "engine/core/scenes.h"

namespace Tolvan {

Routine BuildStartScene(SceneLoad& load);

} // namespace Tolvan
