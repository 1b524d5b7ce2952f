// One view that its owner shows and later hides. If anything else hides it first, it is forgotten, so the owner never
// closes a pooled view that has since gone to someone else.
#pragma once

#include "game/framework/views/views_system.h"

namespace Tolvan {

class HeldView : public Object {
public:
    // Takes what ViewsSystem::Show takes. Does nothing while a view is held or on its way.
    template <class... Args>
    void Show(ViewConfigID id, Args&&... args) {
        wanted = true;
        if (Get() || std::exchange(opening, true)) return;
        Hold(Views().Show(id, std::forward<Args>(args)...), id);
    }

    void Hide();

    // None while none is held.
    IView* Get() const;

private:
    void Hold(IView& shown, ViewConfigID configuration);

    Ref<IView> view;
    ViewConfigID shownAs = ViewConfigID::None;
    Subscriptions subscriptions;
    bool opening = false;
    bool wanted = false;
};

} // namespace Tolvan
