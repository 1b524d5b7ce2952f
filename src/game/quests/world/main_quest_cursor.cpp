/*
 * Uses the story object under the cursor by finding a QuestInteractable on its node; with no
 * object, nothing happens.
 */
#include "game/quests/world/main_quest_cursor.h"

#include "game/quests/world/story_objects.h"

namespace Tolvan {

void MainQuestInteractableCursorViewController::Interact() {
    InteractionObject* object = Data().interactionObject.Get();
    if (!object) return;
    if (auto* interactable = object->GetNode().Get<QuestInteractable>()) interactable->Interact();
}

} // namespace Tolvan
