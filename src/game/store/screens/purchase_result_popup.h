// Shows what a purchase gave, once it has been given.
#pragma once

#include "game/framework/views/view_controller.h"
#include "game/store/screens/store_product_view.h"

namespace Tolvan {

struct PurchaseResultPopupDataViewController : IDataViewController {
    PurchaseResultPopupDataViewController() = default;
    explicit PurchaseResultPopupDataViewController(std::optional<PurchaseReward> reward)
        : purchaseReward(std::move(reward)) {}

    // None for a purchase that gave nothing.
    std::optional<PurchaseReward> purchaseReward;
};

class PurchaseResultPopupView final : public ViewBase {
public:
    std::vector<Ref<StoreProductCellView>> cells;
    Sprite coinIcon;

    void Close() const { OnClose.Raise(); }
    Event<> OnClose;
};

class PurchaseResultPopupViewController final
    : public ViewControllerBase<PurchaseResultPopupView, PurchaseResultPopupDataViewController> {
    void Show() override;
    void Hide() override {}
};

} // namespace Tolvan
