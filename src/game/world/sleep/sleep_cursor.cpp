/*
 * Answers a press on a bed by testing the sleep cooldown against the day clock, and then opening
 * the sleep window for the bed on the node aimed at.
 */
#include "game/world/sleep/sleep_cursor.h"

#include "game/framework/views/views_system.h"
#include "game/shell/messages/message_feed.h"
#include "game/world/sky/day_night_cycle_model.h"
#include "game/world/sleep/building_bad.h"
#include "game/world/sleep/sleep_view.h"
#include "game/world/sleep/sleeping_model.h"
#include "kits/localization/localization.h"

namespace Tolvan {

void SleepCursorViewController::Interact() {
    // Tested before the object, so the refusal is shown even when there is no object to sleep on.
    if (Models().sleepingModel->IsTooSoonToSleep(*Models().dayNightCycleModel)) {
        Models().messageViewModel->ShowMessage(Localization::Instance().Text("Other Table", "Key_Cant_Sleep"),
                                               MessageColor::Red);
        return;
    }
    const Ref<InteractionObject> object = Data().interactionObject;
    if (!object) return;
    // An object whose node has no bed component opens nothing.
    if (auto* bed = object->GetNode().Get<BuildingBad>())
        Views().Show(ViewConfigID::Sleep, nullptr, SleepDataViewController(*bed));
}

} // namespace Tolvan
