/*
 * Finds purchases by key and passes requests to the handlers. Each request first asks the matching
 * question, and is refused through its callback when the answer is no or a handler is not set.
 */
#include "game/store/purchases_model.h"

namespace Tolvan {
const Purchase* PurchasesModel::GetPurchase(PurchaseId id) const {
    const auto found = purchasesDictionary.find(id);
    return found == purchasesDictionary.end() ? nullptr : found->second;
}

// Searches by address, so an equal copy of a listed purchase gives None.
PurchaseId PurchasesModel::GetPurchaseId(const Purchase& purchase) const {
    for (const auto& [id, asset] : purchasesDictionary)
        if (asset == &purchase) return id;
    return PurchaseId::None;
}

bool PurchasesModel::IsCanMakePurchase(const Purchase* purchase) const {
    return purchase && OnIsCanMakePurchase && OnIsCanMakePurchase(*purchase);
}

bool PurchasesModel::IsCanMakePurchaseForCoins(const Purchase* purchase, int coins) const {
    return purchase && OnIsCanMakePurchaseForCoins && OnIsCanMakePurchaseForCoins(*purchase, coins);
}

void PurchasesModel::MakePurchase(const Purchase* purchase, PurchaseCallback callback) const {
    // The question answers false for a null purchase, so the pointer is followed only when there
    // is one.
    if (IsCanMakePurchase(purchase) && OnMakePurchase)
        OnMakePurchase(*purchase, std::move(callback));
    else
        Refuse(callback);
}

void PurchasesModel::MakePurchaseForCoins(const Purchase* purchase, int coins, PurchaseCallback callback) const {
    if (IsCanMakePurchaseForCoins(purchase, coins) && OnMakePurchaseForCoins)
        OnMakePurchaseForCoins(*purchase, coins, std::move(callback));
    else
        Refuse(callback);
}

} // namespace Tolvan
