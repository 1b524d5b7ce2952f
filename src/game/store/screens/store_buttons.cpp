/*
 * Asks the store model, at most once in each refreshRate of real time, whether the product is
 * available, and switches the badge to match.
 */
#include "game/store/screens/store_buttons.h"

#include "engine/core/time.h"
#include "game/framework/models_holder.h"
#include "game/store/store_model.h"

namespace Tolvan {

void FreeCoinsNotificationActivator::Frame() {
    const auto now = static_cast<float>(Time::RealNow());
    if (now <= refreshTimer) return;
    notificationObject->SetActive(Models().storeModel->IsProductAvailable(productId));
    refreshTimer = now + refreshRate;
}

} // namespace Tolvan
