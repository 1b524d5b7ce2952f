/*
 * Hands out a cached list of renderers, searched for again when it is empty or its first entry has
 * gone.
 */
#include "game/player/aim/interaction_object.h"

namespace Tolvan {

std::span<const Ref<MeshRenderer>> InteractionObject::GetRenderers() {
    // With automatic updating off, the list is returned as it stands, even when empty.
    if (autoUpdateRenderers && (renderers.empty() || !renderers.front())) {
        const Node& holder = rendersHolderObject ? *rendersHolderObject : GetNode();
        renderers = holder.FindAllBelow<MeshRenderer>();
    }
    return renderers;
}

} // namespace Tolvan
