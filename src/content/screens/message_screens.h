// The screens that tell or ask the player something: the feed, the question, and the wait for a scene.
#pragma once

#include "engine/ui/element.h"

namespace Tolvan {

void BuildMessageView(Element& root);
void BuildQuestionPopupView(Element& root);
void BuildSceneLoadingView(Element& root);

} // namespace Tolvan
