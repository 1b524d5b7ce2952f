// Takes the price of a purchase and grants its reward, while it is switched on: coins are deducted, an advert is
// played, and what is bought arrives in the player's bag or their balance.
#pragma once

#include "game/framework/controllers/controller_base.h"
#include "game/store/purchase.h"

namespace Tolvan {

class Inventory;

class PurchasesController final : public ControllerBase {
public:
    // Grants what the purchase gives, and reports it: none for a purchase that gives nothing.
    std::optional<PurchaseReward> GiveReward(const Purchase& purchase);

private:
    void Enabled() override;
    void Disabled() override;

    bool IsCanMakePurchase(const Purchase& purchase) const;
    void MakePurchase(const Purchase& purchase, PurchaseCallback answer);
    static bool IsCanMakePurchaseForCoins(const Purchase& purchase, int coins);
    void MakePurchaseForCoins(const Purchase& purchase, int coins, const PurchaseCallback& answer);

    void Grant(const Purchase& purchase, const PurchaseCallback& answer);
    void AdvertFinished(const Purchase& purchase, bool rewarded);
    void AddItems(const std::vector<ItemAmount>& items) const;

    // The caller of the advert that is playing, who alone hears how it ended. One advert plays at a time.
    PurchaseCallback callback;
    bool advertPlaying = false;
    Ref<Inventory> playerInventory;
};

} // namespace Tolvan
