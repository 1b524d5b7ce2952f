// The lessons that show where the touch controls are and how they are used.
#pragma once

#include "engine/ui/element.h"

namespace Tolvan {

class MainSceneBuilder;

void AddLessons(MainSceneBuilder& scene);

void BuildControllsTutorialView(Element& root);
void BuildBowTutorialView(Element& root);

} // namespace Tolvan
