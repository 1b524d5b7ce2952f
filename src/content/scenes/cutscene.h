// The story of the wreck, in four pictures.
#pragma once

#include "game/framework/startup/start_cutscene_controller.h"

namespace Tolvan {

// Gives the controller its steps, which begin by putting the title away.
void AddCutscene(const Element& screen, OpacityGroup& title, StartCutsceneController& controller);

} // namespace Tolvan
