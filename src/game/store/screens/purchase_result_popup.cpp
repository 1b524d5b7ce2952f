/*
 * Fills the popup's cells from the reward it was opened with, or empties each of them when there
 * is none, and hides the popup on its close event.
 */
#include "game/store/screens/purchase_result_popup.h"

#include "game/framework/views/views_system.h"

namespace Tolvan {

void PurchaseResultPopupViewController::Show() {
    const PurchaseResultPopupView& view = View();
    if (const PurchaseResultPopupDataViewController data = Data(); data.purchaseReward)
        FillCells(view.cells, RewardCells(*data.purchaseReward, view.coinIcon));
    else
        for (const Ref<StoreProductCellView>& cell : view.cells) cell->SetCellData(nullptr);
    subscriptions.Add(View().OnClose, this, [this] { Views().Hide(View()); });
}

} // namespace Tolvan
