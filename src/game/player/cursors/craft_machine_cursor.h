// The cursor over a craft machine: a press, or a tap on the touch pad, opens the machine's window.
#pragma once

#include "game/inventory/machines/craft_machine.h"
#include "game/player/cursors/cursor_view_controllers.h"

namespace Tolvan {

// Unlike the other cursors' records, it holds the machine itself.
struct CraftMachineCursorDataViewController : IDataViewController {
    static constexpr InteractionObjectID kind = InteractionObjectID::CraftMachine;

    CraftMachineCursorDataViewController() = default;
    explicit CraftMachineCursorDataViewController(CraftMachine* machine) : craftMachine(machine) {}

    Ref<CraftMachine> craftMachine;
};

class CraftMachineCursorViewController final : public ActingCursorViewController<CraftMachineCursorDataViewController> {
    void Act() override;
};

} // namespace Tolvan
