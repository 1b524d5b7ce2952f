// What the player sees and hears when a quest of either kind is complete.
#pragma once

namespace Tolvan {

void ShowQuestCompleteFeedback();

} // namespace Tolvan
