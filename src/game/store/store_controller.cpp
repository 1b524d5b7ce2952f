/*
 * Installs the handlers through which the store model answers what is available and buys a
 * product, and removes them when disabled. A purchase goes through the purchases model, and a
 * success writes a limited product's time and count to the record. A change of the record leads
 * back to the daily check, which zeroes counts from past days and starts a wait for those that end
 * at the coming midnight.
 */
#include "game/store/store_controller.h"

#include "engine/core/counting.h"
#include "game/framework/models_holder.h"
#include "game/store/purchases_model.h"
#include "game/store/store_model.h"

namespace Tolvan {

void StoreController::Enabled() {
    StoreModel& model = *Models().storeModel;
    model.OnBuyProduct = [this](const std::string& id, PurchaseCallback callback) {
        BuyProduct(id, std::move(callback));
    };
    model.OnIsProductAvailable = [this](const std::string& id) { return IsProductAvailable(id); };
    subscriptions.Add(model.OnSaveDataChanged, this, &StoreController::CheckAndResetAllDailyCounts);
    // The event tells only of later changes, so what the record already holds is checked here.
    CheckAndResetAllDailyCounts();
}

void StoreController::Disabled() {
    StoreModel& model = *Models().storeModel;
    model.OnBuyProduct = nullptr;
    model.OnIsProductAvailable = nullptr;
    subscriptions.Clear();
    StopAllRoutines();
    // With the handles gone, the check on the next enabling starts its waits afresh.
    resetRoutines.clear();
}

bool StoreController::IsProductAvailable(const std::string& id) const {
    const StoreModel& model = *Models().storeModel;
    const StoreProduct* product = model.GetProduct(id);
    if (!product) return false;
    const LocalTime now = LocalClock::Now();
    switch (product->limitation) {
    case ProductLimitation::Count:
    case ProductLimitation::DailyCount: return model.GetPurchasedCount(id) < product->countLimit;
    case ProductLimitation::TimePeriod:
        // The period has to be exceeded: with 3600, a product is still refused exactly 3600
        // seconds after its purchase.
        return model.GetPurchasedDateTime(id).SecondsUntil(now) > product->timePeriodSecLimit;
    // Compares dates, not hours: bought at 23:59, it is available again at 00:00.
    case ProductLimitation::Daily: return now.Date() > model.GetPurchasedDateTime(id).Date();
    case ProductLimitation::None: break;
    }
    return true;
}

void StoreController::BuyProduct(const std::string& id, PurchaseCallback callback) const {
    // Without a callback the request is dropped and nothing is bought.
    if (!callback) return;
    const StoreProduct* product = Models().storeModel->GetProduct(id);
    const PurchasesModel& purchases = *Models().purchasesModel;
    if (!product || !purchases.IsCanMakePurchase(product->purchase)) return Refuse(callback);
    purchases.MakePurchase(product->purchase, [product, callback = std::move(callback)](
                                                  bool success, const std::optional<PurchaseReward>& reward) {
        StoreModel& model = *Models().storeModel;
        if (success && product->limitation != ProductLimitation::None) {
            // The time goes before the count. Changing the count sets off the daily check, which
            // would put the new count back to 0 if it still found an earlier day's time.
            model.SetPurchasedDateTime(product->id, LocalClock::Now());
            model.SetPurchasedCount(product->id, SaturatingSum(model.GetPurchasedCount(product->id), 1));
        }
        callback(success, reward);
    });
}

void StoreController::CheckAndResetAllDailyCounts() {
    // Resetting a count changes the record, which asks again.
    if (std::exchange(checking, true)) return;
    StoreModel& model = *Models().storeModel;
    const LocalTime now = LocalClock::Now();
    // A copy, so that nothing that a reset sets off can pull the list from under the walk.
    const std::vector<ProductSaveData> records = model.SaveDatas();
    for (const ProductSaveData& record : records) {
        const StoreProduct* product = model.GetProduct(record.id);
        if (!product || product->limitation != ProductLimitation::DailyCount || record.purchasedCount <= 0) continue;
        // Bought on the 5th at 18:00, the boundary is the 6th at 00:00. Until then one running
        // wait a product is enough, and a finished one is replaced.
        const LocalTime boundary = LocalTime::FromTicks(record.purchasedTimeTicks).Date().PlusDays(1);
        if (now > boundary)
            model.SetPurchasedCount(record.id, 0);
        else if (const auto routine = resetRoutines.find(record.id);
                 routine == resetRoutines.end() || !routine->second.IsRunning())
            resetRoutines[record.id] = StartRoutine(ResetDailyCountAt(record.id, boundary));
    }
    checking = false;
}

// Takes the id by value, because the wait outlives the copied records that the id came from.
Routine StoreController::ResetDailyCountAt(std::string id, LocalTime boundary) {
    // In game time, which a pause holds back.
    co_await Seconds(LocalClock::Now().SecondsUntil(boundary));
    Models().storeModel->SetPurchasedCount(id, 0);
}

} // namespace Tolvan
