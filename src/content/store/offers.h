// The offers of store packs: their models with the packs, levels and delays, their controllers, and the popup.
#pragma once

namespace Tolvan {

class Element;
class MainSceneBuilder;

void AddOffers(MainSceneBuilder& scene);
void BuildOfferPopupView(Element& root);

} // namespace Tolvan
