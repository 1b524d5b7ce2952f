// The popup that puts a few store products in front of the player, with a way on to the store. Offers ask for it
// through OfferPopupViewModel; ActivateOfferPopupController shows it while it is switched on.
#pragma once

#include "game/framework/controllers/controller_base.h"
#include "game/framework/views/held_view.h"
#include "game/framework/views/view_controller.h"
#include "game/store/screens/store_product_view.h"

namespace Tolvan {

class OfferPopupViewModel final : public Component {
public:
    const std::vector<const StoreProduct*>& Products() const { return products; }

    void ShowOfferPopup(std::vector<const StoreProduct*> offered) {
        products = std::move(offered);
        OnShow.Raise();
    }

    void ideOfferPopup() const { OnHide.Raise(); }

    Event<> OnShow;
    Event<> OnHide;

private:
    std::vector<const StoreProduct*> products;
};

class OfferPopupView final : public ViewBase {
public:
    // At least one; more are cloned from the first as an offer needs them.
    std::vector<Ref<StoreProductView>> productViews;
    Ref<ButtonView> moreOffersButton;

    void Close() const { OnClose.Raise(); }
    Event<> OnClose;
};

class OfferPopupViewController final : public ViewControllerBase<OfferPopupView> {
    void Show() override;
    void Hide() override;

    void ShowCards();
    void OnBuyButtonClick(const StoreProduct& product) const;
    void OnMoreOffers() const;
    void Close() const;
};

class ActivateOfferPopupController final : public ControllerBase {
    void Enabled() override;
    void Disabled() override;

    // A second offer while one is open leaves the open one as it is.
    void Show() { view.Show(ViewConfigID::OfferPopup); }
    void Hide() { view.Hide(); }

    HeldView view;
    Subscriptions subscriptions;
};

} // namespace Tolvan
