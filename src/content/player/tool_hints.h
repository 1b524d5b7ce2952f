// The three hints by the crosshair that name the tool to take for what the player aims at.
#pragma once

#include "engine/ui/element.h"

namespace Tolvan {

void BuildToolHintView(Element& root);

} // namespace Tolvan
