// The cursors at the middle of the screen: what chooses them, and how each looks.
#pragma once

#include "content/scenes/main_scene_builder.h"
#include "engine/ui/element.h"

namespace Tolvan {

void AddInteractionCursors(MainSceneBuilder& scene);

void BuildDefaultCursorView(Element& root);
void BuildInteractCursorView(Element& root);
void BuildDungeonEntranceCursorView(Element& root);
void BuildActivateByItemsCursorView(Element& root);

} // namespace Tolvan
