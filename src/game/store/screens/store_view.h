// The store window: a tab for each category, and a card for each of its products.
#pragma once

#include "game/framework/views/held_view.h"
#include "game/store/screens/store_product_view.h"
#include "game/store/store_data_view_controller.h"

#include <map>

namespace Tolvan {

using StoreTabsDictionary = std::map<std::string, Ref<TabsButtonView>, std::less<>>;

class StoreView final : public ViewBase {
public:
    // By category id.
    StoreTabsDictionary tabButtons;
    // At least one; more are cloned from the first as a category needs them.
    std::vector<Ref<StoreProductView>> productViews;
    // Where the coin balance goes.
    Ref<Node> subViewsContainer;

    void Close() const { OnClose.Raise(); }
    Event<> OnClose;
};

class StoreViewController final : public ViewControllerBase<StoreView, StoreDataViewController> {
public:
    std::string defaultTabId{bestStoreTab};

    const std::string& SelectedCategoryId() const { return selectedCtegoryId; }
    void OpenTab(const std::string& id);

private:
    void Show() override;
    void Hide() override;

    void UpdateProductsList();
    void Buy(const StoreProduct& product) const;
    void Close() const;

    std::string selectedCtegoryId{bestStoreTab};
    HeldView coinsView;
};

} // namespace Tolvan
