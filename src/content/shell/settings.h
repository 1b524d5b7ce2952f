// What the player can set, where each setting starts, and the button that opens the settings.
#pragma once

namespace Tolvan {

class Element;
class MainSceneBuilder;

void AddSettings(MainSceneBuilder& scene);

void BuildSettingsView(Element& root);
void BuildSettingsButtonView(Element& root);

} // namespace Tolvan
