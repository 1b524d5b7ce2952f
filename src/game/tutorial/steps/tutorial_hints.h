// The forms in which the tutorial's steps give a hint: a hand over a window, a hand at a HUD button with the words on
// the quest panel, a drag from one place to another, or a word on the quest panel and a pointer at a thing of the
// world.
#pragma once

#include "engine/ui/element.h"
#include "game/framework/views/views_system.h"
#include "game/quests/story/world_target_type.h"

#include <string>
#include <string_view>

namespace Tolvan {

// The hint texts' table, in the player's language.
std::string TutorialText(std::string_view key);

void ShowWindowPointer(Element& element, std::string_view key);
void ShowButtonPointer(Element& element, std::string_view key);
void ShowDragHint(Element& from, const Element& to, std::string_view key);
void ShowWorldHint(WorldTargetType type, std::string_view key);

// The quest panel's tutorial line and the bubble.
void HideTutorialLineAndBubble();
void HideWorldTarget();

// The one view shown under that configuration, as that type, or none.
template <class V>
V* ShownViewOf(ViewConfigID id) {
    const auto shown = Views().ActiveViews(id);
    return shown.empty() ? nullptr : dynamic_cast<V*>(shown.front().Get());
}

} // namespace Tolvan
