// The ground that creatures find their way over: what they walk on and what stands in their way, built around the
// player as it goes, and built again where the solid world changes.
#pragma once

#include "engine/core/bounds.h"
#include "engine/core/component.h"
#include "engine/core/listener.h"
#include "engine/navigation/navigation_settings.h"

namespace Tolvan {

// Creatures' own hit boxes are neither ground nor obstacle, so that they never cut holes in the mesh they walk.
NavigationSettings WorldNavigationSettings();

// Keeps the tiles near the player built, one a frame.
class NavigationFollower final : public Component {
private:
    void Enabled() override;
    void Disabled() override { listening.Clear(); }
    void Frame() override;
    void SceneLoaded();

    Subscriptions listening;
};

// For whatever changes what stands on the ground, such as a piece that is built or torn down: the tiles that reach
// into the region are built again.
void RebuildNavigation(const Bounds& region);

} // namespace Tolvan
