#include "game/framework/views/held_view.h"

namespace Tolvan {

IView* HeldView::Get() const {
    return view && Views().IsShownAs(view, shownAs) ? view.Get() : nullptr;
}

void HeldView::Hold(IView& shown, ViewConfigID configuration) {
    opening = false;
    shownAs = configuration;
    view = Views().IsShownAs(shown, shownAs) ? &shown : nullptr;
    subscriptions.Clear();
    subscriptions.Add(shown.OnHide, this, [this](IView& hidden) {
        if (view == hidden) view = nullptr;
    });
    // The showing itself may have led the owner to change its mind.
    if (!wanted) Hide();
}

void HeldView::Hide() {
    wanted = false;
    if (IView* held = Get()) Views().Hide(held);
}

} // namespace Tolvan
