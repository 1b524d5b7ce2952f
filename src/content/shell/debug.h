// The developer's window of a debug build, and the HUD button that opens it.
#pragma once

#include "engine/ui/element.h"

namespace Tolvan {

class MainSceneBuilder;

void AddDebugCommands(MainSceneBuilder& scene);

void BuildDebugCommandsButtonView(Element& root);
void BuildDebugCommandsView(Element& root);

} // namespace Tolvan
