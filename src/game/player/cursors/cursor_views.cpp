#include "game/player/cursors/cursor_views.h"

namespace Tolvan {

void InteractCursorView::ShowLook(InteractionObjectID kind) const {
    for (const auto& [lookKind, look] : looks)
        if (look) look->SetActive(lookKind == kind);
}

} // namespace Tolvan
