// The main menu, which opens on request.
#pragma once

namespace Tolvan {

class Element;
class MainSceneBuilder;

void AddMainMenu(MainSceneBuilder& scene);

void BuildMainMenuView(Element& root);

} // namespace Tolvan
