/*
 * Turns a text key and a target into calls on three models: the message hub for the hand and the
 * bubble, the quest messages for the panel's line, and the world targets for the pointer in the
 * world. Hiding is split the same way, so a step that used ShowWorldHint needs HideWorldTarget as
 * well as HideTutorialLineAndBubble to take all of it down.
 */
#include "game/tutorial/steps/tutorial_hints.h"

#include "game/framework/models_holder.h"
#include "game/guidance/world_targets.h"
#include "game/quests/panel/quests_messages.h"
#include "game/tutorial/hints/tutorial_messages_model.h"
#include "kits/localization/localization.h"

namespace Tolvan {
namespace {

TutorialMessagesModel& Hub() {
    return *Models().tutorialMessagesModel;
}

} // namespace

std::string TutorialText(std::string_view key) {
    return Localization::Instance().Text("Other Table", key);
}

// The position is worked out for the layer that the message is shown in, so the two layer
// arguments have to change together.
void ShowWindowPointer(Element& element, std::string_view key) {
    Hub().ShowMessageWithPointer(TutorialText(key),
                                 TutorialMessagesModel::GetPositionInCanvas(element, LayerID::Window), LayerID::Window,
                                 true, &element);
}

void ShowButtonPointer(Element& element, std::string_view key) {
    // The hand gets no text of its own, because the words go to the quest panel.
    Hub().ShowMessageWithPointer("", TutorialMessagesModel::GetPositionInCanvas(element, LayerID::ButtonsSafeArea),
                                 LayerID::ButtonsSafeArea, false, &element);
    Models().questsMessagesModel->ShowTutorialMessage(TutorialText(key));
}

void ShowDragHint(Element& from, const Element& to, std::string_view key) {
    Hub().ShowDragMessage(TutorialText(key), TutorialMessagesModel::GetPositionInCanvas(from, LayerID::Window),
                          TutorialMessagesModel::GetPositionInCanvas(to, LayerID::Window), LayerID::Window, true,
                          &from);
}

void ShowWorldHint(WorldTargetType type, std::string_view key) {
    Models().questsMessagesModel->ShowTutorialMessage(TutorialText(key));
    // A bubble left by an earlier hint would still point at some window or button.
    Hub().HideMessage();
    Models().worldTargetsModel->ShowTarget(type);
}

void HideTutorialLineAndBubble() {
    Models().questsMessagesModel->HideMessage();
    Hub().HideMessage();
}

void HideWorldTarget() {
    Models().worldTargetsModel->HideTarget();
}

} // namespace Tolvan
