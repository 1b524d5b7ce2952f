// A fixture with the real game, and an empty screen over its HUD for a test to put pieces on.
#pragma once

#include "game/framework/views/views_system.h"
#include "support/fingers.h"
#include "support/game_test.h"

namespace Tolvan {

// The first view that is shown under that configuration.
template <class V>
V& ShownView(ViewConfigID id) {
    Require(Views().IsShow(id), "the view is not shown");
    return dynamic_cast<V&>(*Views().ActiveViews(id).front());
}

class ScreenTest : public GameTest {
protected:
    // Like a template, it is filled before it is shown.
    void Show() const { screen.GetNode().SetActive(true); }

    Element& screen = Views().layers.at(LayerID::Window)->AddInactiveChild("Screen").Add<Element>();
};

} // namespace Tolvan
