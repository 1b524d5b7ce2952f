/*
 * Opens the window of the machine in the cursor's record, and does nothing without one.
 */
#include "game/player/cursors/craft_machine_cursor.h"

#include "game/inventory/machines/craft_machine_model.h"

namespace Tolvan {

void CraftMachineCursorViewController::Act() {
    if (CraftMachine* machine = Data().craftMachine.Get())
        Models().craftMachineViewModel->ShowCraftMachineView(*machine);
}

} // namespace Tolvan
