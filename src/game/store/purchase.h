// What can be bought, how it is paid for and what it gives: the assets of the one purchase pipeline.
#pragma once

#include "game/world/loot/random_loot_settings.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace Tolvan {

enum class PurchasePriceType : std::int32_t { Free = 0, Coins = 1, Ads = 2, RealPaiement = 3 };

enum class PurchaseRewardType : std::int32_t {
    None = 0,
    Coins = 1,
    RandomCoins = 2,
    Items = 3,
    ItemsCoins = 4,
    RandomItems = 5
};

// The keys of the purchase table. Only 1 to 8 are named by the rules; the store's products name the rest.
enum class PurchaseId : std::int32_t {
    None = 0,
    SkipCraftVideo = 1,
    ResurrectVideo = 2,
    CompleteQuestVideo = 3,
    ResetCraftPointsCoins = 4,
    ResetTalentsPointsCoins = 5,
    SkipCraftCoins = 6,
    InventoryWeightCoins = 7,
    ResurrectCoins = 8,
    CoinsVideo = 9,
    Coins1 = 10,
    Coins2 = 11,
    Coins3 = 12,
    Coins4 = 13,
    Coins5 = 14,
    Coins6 = 15,
    BestStarter = 16,
    BestMega = 17,
    BestFood = 18,
    BestResources = 19,
    BuildingHouse = 20,
    BuildingSet1 = 21,
    BuildingSet2 = 22,
    BuildingSet3 = 23,
    EquipmentCoinsArmor = 24,
    EquipmentCoinsMelee = 25,
    EquipmentCoinsRanged = 26,
    EquipmentSet1 = 27,
    EquipmentSet2 = 28,
    EquipmentSet3 = 29,
};

struct RandomCoinsSettings {
    struct Entry {
        int coins = 0;
        float chanceWeight = 0;
    };

    std::vector<Entry> entries;
    // Of getting no coins.
    float chanceWeight = 0;

    // Uses the shared generator.
    int GetRandomCoins() const;
};

struct Purchase {
    // What analytics reports.
    std::string name;
    PurchasePriceType priceType = PurchasePriceType::Free;
    int coinsPrice = 0;
    PurchaseRewardType rewardType = PurchaseRewardType::None;
    int coinsReward = 0;
    RandomCoinsSettings randomCoinsReward;
    std::vector<ItemAmount> itemsRewad;
    const RandomLootSettings* randomItemsReward = nullptr;
};

// What a purchase granted.
struct PurchaseReward {
    int coins = 0;
    std::vector<ItemAmount> items;
};

// Whether it was bought, and what it gave: none on failure, and for a purchase that gives nothing.
using PurchaseCallback = std::function<void(bool success, const std::optional<PurchaseReward>& reward)>;

// Answers a purchase that did not happen. The callback may be none.
inline void Refuse(const PurchaseCallback& callback) {
    if (callback) callback(false, std::nullopt);
}

} // namespace Tolvan
