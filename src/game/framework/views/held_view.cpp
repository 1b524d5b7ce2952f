#include "game/framework/views/held_view.h"

namespace Tolvan {

void HeldView::Hold(IView& shown, ViewConfigID id) {
    // It may have closed itself as it opened.
    if (!Views().IsShownAs(shown, id)) return;
    view = shown;
    subscriptions.Add(shown.OnHide, this, &HeldView::Forget);
}

void HeldView::Hide() {
    const Ref<IView> held = view;
    Forget();
    if (held) Views().Hide(held);
}

void HeldView::Forget() {
    view = nullptr;
    subscriptions.Clear();
}

} // namespace Tolvan
