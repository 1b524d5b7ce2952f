/*
 * Carries out the requests that PurchasesModel passes on through four handlers, set in Enabled and
 * cleared in Disabled. The price is taken first, then Grant gives the reward, answers the caller
 * and reports the purchase to the model. Only an advert splits this path: its caller's answer
 * waits in a field until AdvertFinished hears the result.
 */
#include "game/store/purchases_controller.h"

#include "engine/core/node.h"
#include "game/framework/models_holder.h"
#include "game/store/ads_model.h"
#include "game/store/coins_model.h"
#include "game/store/purchases_model.h"
#include "kits/inventory/inventory.h"

namespace Tolvan {
void PurchasesController::Enabled() {
    playerInventory = Models().playerGO->FindBelow<Inventory>();
    PurchasesModel& model = *Models().purchasesModel;
    // These lambdas hold a plain pointer to the controller, so Disabled has to clear them before
    // it goes away.
    model.OnIsCanMakePurchase = [this](const Purchase& purchase) { return IsCanMakePurchase(purchase); };
    model.OnMakePurchase = [this](const Purchase& purchase, PurchaseCallback answer) {
        MakePurchase(purchase, std::move(answer));
    };
    model.OnIsCanMakePurchaseForCoins = &PurchasesController::IsCanMakePurchaseForCoins;
    model.OnMakePurchaseForCoins = [this](const Purchase& purchase, int coins, const PurchaseCallback& answer) {
        MakePurchaseForCoins(purchase, coins, answer);
    };
}

void PurchasesController::Disabled() {
    PurchasesModel& model = *Models().purchasesModel;
    model.OnIsCanMakePurchase = nullptr;
    model.OnMakePurchase = nullptr;
    model.OnIsCanMakePurchaseForCoins = nullptr;
    model.OnMakePurchaseForCoins = nullptr;
}

bool PurchasesController::IsCanMakePurchase(const Purchase& purchase) const {
    switch (purchase.priceType) {
    case PurchasePriceType::Free:
    case PurchasePriceType::RealPaiement: return true;
    case PurchasePriceType::Coins: return Models().coinsModel->Coins() >= purchase.coinsPrice;
    case PurchasePriceType::Ads: return Models().adsModel->IsRewardedLoaded();
    }
    // Reached only when priceType holds a number that no enumerator names.
    return false;
}

void PurchasesController::MakePurchase(const Purchase& purchase, PurchaseCallback answer) {
    // Tested before any coin is taken. AddCoins stops at 0, so without this a balance of 30 would
    // still buy something priced at 50.
    if (!IsCanMakePurchase(purchase)) return Refuse(answer);
    switch (purchase.priceType) {
    case PurchasePriceType::Free: return Grant(purchase, answer);
    case PurchasePriceType::Coins: Models().coinsModel->AddCoins(-purchase.coinsPrice); return Grant(purchase, answer);
    case PurchasePriceType::Ads:
        // Each caller hears only of its own advert, so a second one waits for nothing.
        if (advertPlaying) return Refuse(answer);
        // The flag and the callback are set before the advert is asked for, in case the answer
        // comes before ShowRewarded returns: AdvertFinished ignores an answer while the flag is
        // down.
        advertPlaying = true;
        callback = std::move(answer);
        // The purchase is captured by reference and must outlive the advert. The controller need
        // not, which is why self is tested.
        Models().adsModel->ShowRewarded([self = Ref(this), &purchase](bool rewarded) {
            if (self) self->AdvertFinished(purchase, rewarded);
        });
        return;
    case PurchasePriceType::RealPaiement:
        // This edition takes no money: what is bought is granted at once.
        Grant(purchase, answer);
        // This is the mark that keeps ShowInterstitialController from showing its adverts.
        Models().purchasesModel->SetAnyRealMoneyPurchaseWasMade(true);
        return;
    }
    Refuse(answer);
}

void PurchasesController::AdvertFinished(const Purchase& purchase, bool rewarded) {
    // Lowering the flag and testing it in one step means a repeated answer for the same advert
    // grants nothing more. Flag and callback are both cleared before the caller is answered, so
    // that a caller who starts another advert purchase from its callback is not refused and does
    // not have its new callback wiped.
    if (!std::exchange(advertPlaying, false)) return;
    const PurchaseCallback answer = std::exchange(callback, nullptr);
    rewarded ? Grant(purchase, answer) : Refuse(answer);
}

bool PurchasesController::IsCanMakePurchaseForCoins(const Purchase& purchase, int coins) {
    // A negative price would pay the player.
    return purchase.priceType == PurchasePriceType::Coins && coins >= 0 && Models().coinsModel->Coins() >= coins;
}

// Charges the amount the caller names and not the purchase's own coinsPrice; the reward still
// comes from the purchase.
void PurchasesController::MakePurchaseForCoins(const Purchase& purchase, int coins, const PurchaseCallback& answer) {
    if (!IsCanMakePurchaseForCoins(purchase, coins)) return Refuse(answer);
    Models().coinsModel->AddCoins(-coins);
    Grant(purchase, answer);
}

// The reward is given before the caller is answered, so a callback that reads the balance sees the
// new one. The model hears of the purchase last.
void PurchasesController::Grant(const Purchase& purchase, const PurchaseCallback& answer) {
    const std::optional<PurchaseReward> reward = GiveReward(purchase);
    if (answer) answer(true, reward);
    Models().purchasesModel->PurchaseMade(purchase);
}

std::optional<PurchaseReward> PurchasesController::GiveReward(const Purchase& purchase) {
    CoinsModel& coins = *Models().coinsModel;
    switch (purchase.rewardType) {
    case PurchaseRewardType::None: break;
    case PurchaseRewardType::Coins: coins.AddCoins(purchase.coinsReward); return PurchaseReward{purchase.coinsReward};
    case PurchaseRewardType::RandomCoins: {
        // Rolled once and kept, so that the amount reported is the amount rolled for the balance.
        // A roll of 0 still returns a reward, with 0 coins.
        const int rolled = purchase.randomCoinsReward.GetRandomCoins();
        coins.AddCoins(rolled);
        return PurchaseReward{rolled};
    }
    case PurchaseRewardType::Items: AddItems(purchase.itemsRewad); return PurchaseReward{0, purchase.itemsRewad};
    case PurchaseRewardType::ItemsCoins:
        AddItems(purchase.itemsRewad);
        coins.AddCoins(purchase.coinsReward);
        return PurchaseReward{purchase.coinsReward, purchase.itemsRewad};
    case PurchaseRewardType::RandomItems: {
        // Without a loot table the list is empty, but a reward is still returned.
        std::vector<ItemAmount> rolled =
            purchase.randomItemsReward ? purchase.randomItemsReward->GetRandomLoot() : std::vector<ItemAmount>{};
        AddItems(rolled);
        return PurchaseReward{0, std::move(rolled)};
    }
    }
    return std::nullopt;
}

void PurchasesController::AddItems(const std::vector<ItemAmount>& items) const {
    if (!playerInventory) return;
    for (const ItemAmount& pair : items) playerInventory->MainItemCollection().AddItem(pair);
}

} // namespace Tolvan
