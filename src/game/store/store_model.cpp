/*
 * Finds catalogue products by id and keeps one purchase record for each id that was ever written.
 * Reads go through Find and leave the list as it is, so asking about an unbought product gives
 * zero and adds nothing. Writes go through FindOrAdd and raise OnSaveDataChanged afterwards, so
 * listeners already see the new value.
 */
#include "game/store/store_model.h"

#include <algorithm>

namespace Tolvan {

const StoreProduct* StoreModel::GetProduct(std::string_view id) const {
    for (const StoreCategory& category : categories)
        for (const StoreProduct* product : category.products)
            if (product->id == id) return product;
    return nullptr;
}

int StoreModel::GetPurchasedCount(std::string_view id) const {
    const ProductSaveData* record = Find(id);
    return record ? record->purchasedCount : 0;
}

void StoreModel::SetPurchasedCount(std::string_view id, int count) {
    FindOrAdd(id).purchasedCount = count;
    OnSaveDataChanged.Raise();
}

LocalTime StoreModel::GetPurchasedDateTime(std::string_view id) const {
    const ProductSaveData* record = Find(id);
    return LocalTime::FromTicks(record ? record->purchasedTimeTicks : 0);
}

void StoreModel::SetPurchasedDateTime(std::string_view id, LocalTime time) {
    FindOrAdd(id).purchasedTimeTicks = time.Ticks();
    OnSaveDataChanged.Raise();
}

void StoreModel::BuyProduct(const std::string& id, PurchaseCallback callback) const {
    if (OnBuyProduct) OnBuyProduct(id, std::move(callback));
}

const ProductSaveData* StoreModel::Find(std::string_view id) const {
    const auto found = std::ranges::find(data.saveDatas, id, &ProductSaveData::id);
    return found == data.saveDatas.end() ? nullptr : &*found;
}

// The reference points into the vector, so use it before another record is added. Casting const
// away is sound here, since this method already has the data as non-const.
ProductSaveData& StoreModel::FindOrAdd(std::string_view id) {
    if (const ProductSaveData* record = Find(id)) return const_cast<ProductSaveData&>(*record);
    return data.saveDatas.emplace_back(ProductSaveData{std::string(id), 0, 0});
}

} // namespace Tolvan
