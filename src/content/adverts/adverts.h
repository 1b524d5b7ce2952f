// The adverts, our two advert networks that serve them, and the prompt to rate the game.
#pragma once

namespace Tolvan {

class Element;
class MainSceneBuilder;

void AddAdverts(MainSceneBuilder& scene);

void BuildRateMePopupView(Element& root);

} // namespace Tolvan
