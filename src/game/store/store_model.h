// The store's catalogue, and the saved record of what was bought and when. StoreController installs the buying and
// availability rules while it is switched on.
#pragma once

#include "engine/core/event.h"
#include "engine/core/local_clock.h"
#include "engine/ui/sprite.h"
#include "game/store/purchase.h"
#include "kits/saving/record_saver.h"

namespace Tolvan {

enum class ProductLimitation : std::int32_t { None = 0, Count = 1, TimePeriod = 2, Daily = 3, DailyCount = 4 };

struct StoreProduct {
    // Compared exactly.
    std::string id;
    // In "UI Table".
    std::string nameKey;
    std::string descriptionKey;
    // Shown for products that give coins.
    Sprite icon;
    const Purchase* purchase = nullptr;
    ProductLimitation limitation = ProductLimitation::None;
    float timePeriodSecLimit = 0;
    int countLimit = 0;
};

struct StoreCategory {
    // The store window's tab: "Best", "Coins" and so on.
    std::string id;
    std::string nameKey;
    Sprite icon;
    // The assets belong to the game's tables.
    std::vector<const StoreProduct*> products;
};

struct ProductSaveData {
    std::string id;
    int purchasedCount = 0;
    // Of the last purchase, on the local clock; 0 when never set.
    std::int64_t purchasedTimeTicks = 0;

    void Fields(auto& field) {
        field("id", id);
        field("purchasedCount", purchasedCount);
        field("purchasedTimeTicks", purchasedTimeTicks);
    }
};

struct StoreData {
    std::vector<ProductSaveData> saveDatas;
    void Fields(auto& field) { field("saveDatas", saveDatas); }
};

class StoreModel final : public RecordSaver<StoreData> {
public:
    std::vector<StoreCategory> categories;

    std::function<void(const std::string& id, PurchaseCallback)> OnBuyProduct;
    std::function<bool(const std::string& id)> OnIsProductAvailable;

    const std::vector<StoreCategory>& Categories() const { return categories; }
    const std::vector<ProductSaveData>& SaveDatas() const { return data.saveDatas; }

    // The first of that id, category by category. None if there is none.
    const StoreProduct* GetProduct(std::string_view id) const;

    int GetPurchasedCount(std::string_view id) const;
    void SetPurchasedCount(std::string_view id, int count);
    // The earliest moment without a record.
    LocalTime GetPurchasedDateTime(std::string_view id) const;
    void SetPurchasedDateTime(std::string_view id, LocalTime time);

    // Without the controller, nothing happens: the callback is not called.
    void BuyProduct(const std::string& id, PurchaseCallback callback) const;
    // False without the controller.
    bool IsProductAvailable(const std::string& id) const { return OnIsProductAvailable && OnIsProductAvailable(id); }

    // After every change of the record, and when a saved one is applied.
    Event<> OnSaveDataChanged;

private:
    void ApplyRecord() override { OnSaveDataChanged.Raise(); }

    const ProductSaveData* Find(std::string_view id) const;
    ProductSaveData& FindOrAdd(std::string_view id);
};

} // namespace Tolvan
