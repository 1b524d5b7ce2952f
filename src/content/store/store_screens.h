// The store's screens: the balance, the HUD's store and free-coins buttons, the store window and the popup that shows
// what a purchase gave.
#pragma once

#include "engine/ui/element.h"
#include "game/store/screens/store_product_view.h"

namespace Tolvan {

// Fills the container that it is shown in, which should be about two menu buttons wide and one high.
void BuildCoinsView(Element& root);
void BuildStoreButtonView(Element& root);
void BuildFreeCoinsButtonView(Element& root);
void BuildStoreView(Element& root);
void BuildPurchaseResultPopupView(Element& root);

constexpr Vec2 productCardSize{400, 700};
// A product card of that size, in the list or row given: the store window's and the offers' own.
StoreProductView& AddProductCard(const Element& list);

} // namespace Tolvan
