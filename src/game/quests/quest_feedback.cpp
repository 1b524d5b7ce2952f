/*
 * Announces a completed quest with a green message in the feed and a sound.
 */
#include "game/quests/quest_feedback.h"

#include "game/framework/general_sounds.h"
#include "game/framework/models_holder.h"
#include "game/shell/messages/message_feed.h"
#include "kits/localization/localization.h"

namespace Tolvan {

void ShowQuestCompleteFeedback() {
    // Both models are used without a check, so they must exist whenever a quest can complete.
    Models().messageViewModel->ShowMessage(Localization::Instance().Text("Other Table", "Key_Quest_Complete"),
                                           MessageColor::Green);
    Models().generalSoundsModel->PlaySound(Models().generalSoundsModel->sounds.questComplete);
}

} // namespace Tolvan
