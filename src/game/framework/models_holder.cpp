/*
 * Keeps the first holder's node across scene loads and destroys the node of a later one.
 */
#include "game/framework/models_holder.h"

#include "engine/core/scenes.h"

namespace Tolvan {

void ModelsHolder::Created() {
    if (BecomeInstance())
        Scenes::KeepAcrossLoads(GetNode());
    else
        GetNode().Destroy();
}

} // namespace Tolvan
