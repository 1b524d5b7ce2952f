// The screens that lie over the world during play: the controls, the bars and the flash of a hit.
#pragma once

#include "engine/ui/element.h"

namespace Tolvan {

void BuildControllButtonsView(Element& root);
void BuildPlayerIndicatorsView(Element& root);
void BuildPlayerDamagedView(Element& root);
void BuildEnemyHealthView(Element& root);

} // namespace Tolvan
