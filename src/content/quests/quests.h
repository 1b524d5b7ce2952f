// The daily quests and the story: their models with the table's quests and chapters, their controllers, the HUD's
// quests button and the panel that says what to do next.
#pragma once

namespace Tolvan {

class MainSceneBuilder;

void AddQuests(MainSceneBuilder& scene);

} // namespace Tolvan
