// The one way to buy anything. It forwards to the handlers that PurchasesController installs while it is switched on;
// without them nothing can be bought, and every request is answered (false, none) at once.
#pragma once

#include "engine/core/event.h"
#include "game/store/purchase.h"
#include "kits/saving/record_saver.h"

#include <map>

namespace Tolvan {

struct PurchasesData {
    bool anyRealMoneyPurchaseWasMade = false;
    void Fields(auto& field) { field("anyRealMoneyPurchaseWasMade", anyRealMoneyPurchaseWasMade); }
};

using PurchasesDictionary = std::map<PurchaseId, const Purchase*>;

class PurchasesModel final : public RecordSaver<PurchasesData> {
public:
    // The assets belong to the game's tables.
    PurchasesDictionary purchasesDictionary;

    std::function<bool(const Purchase&)> OnIsCanMakePurchase;
    std::function<void(const Purchase&, PurchaseCallback)> OnMakePurchase;
    std::function<bool(const Purchase&, int coins)> OnIsCanMakePurchaseForCoins;
    std::function<void(const Purchase&, int coins, PurchaseCallback)> OnMakePurchaseForCoins;

    // None for an id that the table lacks.
    const Purchase* GetPurchase(PurchaseId id) const;
    PurchaseId GetPurchaseId(const Purchase& purchase) const;

    bool IsCanMakePurchase(PurchaseId id) const { return IsCanMakePurchase(GetPurchase(id)); }
    bool IsCanMakePurchase(const Purchase* purchase) const;
    bool IsCanMakePurchaseForCoins(PurchaseId id, int coins) const {
        return IsCanMakePurchaseForCoins(GetPurchase(id), coins);
    }
    bool IsCanMakePurchaseForCoins(const Purchase* purchase, int coins) const;

    // The callback may be none.
    void MakePurchase(PurchaseId id, PurchaseCallback callback) const {
        MakePurchase(GetPurchase(id), std::move(callback));
    }
    void MakePurchase(const Purchase* purchase, PurchaseCallback callback) const;
    void MakePurchaseForCoins(PurchaseId id, int coins, PurchaseCallback callback) const {
        MakePurchaseForCoins(GetPurchase(id), coins, std::move(callback));
    }
    void MakePurchaseForCoins(const Purchase* purchase, int coins, PurchaseCallback callback) const;

    void PurchaseMade(const Purchase& purchase) const { OnPurchaseMade.Raise(purchase); }
    Event<const Purchase&> OnPurchaseMade;

    bool AnyRealMoneyPurchaseWasMade() const { return data.anyRealMoneyPurchaseWasMade; }
    void SetAnyRealMoneyPurchaseWasMade(bool value) { data.anyRealMoneyPurchaseWasMade = value; }
};

} // namespace Tolvan
