// The store's rules while it is switched on: what may be bought now, buying it and recording the purchase, and giving
// each day's counts back at the local midnight.
#pragma once

#include "engine/core/listener.h"
#include "engine/core/local_clock.h"
#include "engine/core/routine.h"
#include "game/framework/controllers/controller_base.h"
#include "game/store/purchase.h"

#include <map>

namespace Tolvan {

struct StoreProduct;

class StoreController final : public ControllerBase {
private:
    void Enabled() override;
    void Disabled() override;

    bool IsProductAvailable(const std::string& id) const;
    void BuyProduct(const std::string& id, PurchaseCallback callback) const;

    // Also whenever the record changes, so that a count bought today, or loaded from a save, still comes back.
    void CheckAndResetAllDailyCounts();
    Routine ResetDailyCountAt(std::string id, LocalTime boundary);

    // At most one a product.
    std::map<std::string, RoutineHandle, std::less<>> resetRoutines;
    Subscriptions subscriptions;
    bool checking = false;
};

} // namespace Tolvan
