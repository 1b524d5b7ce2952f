// The quests' screens: the HUD's quests button, the quests window of the main menu, and the panel with the next goal.
#pragma once

#include "engine/ui/element.h"

namespace Tolvan {

void BuildQuestsButtonView(Element& root);
void BuildQuestsView(Element& root);
void BuildQuestsMessagesView(Element& root);

} // namespace Tolvan
