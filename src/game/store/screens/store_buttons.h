// The two HUD buttons that open the store, the free-coins one on its coin tab, and the badge that says a free reward
// is waiting there.
#pragma once

#include "game/framework/controllers/view_owning_controller.h"
#include "game/store/store_data_view_controller.h"

namespace Tolvan {

class OpenStoreButtonView : public ViewBase {
public:
    void Click() const { OnClick.Raise(); }
    Event<> OnClick;
};

class StoreButtonView final : public OpenStoreButtonView {};
class FreeCoinsButtonView final : public OpenStoreButtonView {};

template <class V>
class OpenStoreButtonViewController : public ViewControllerBase<V> {
protected:
    explicit OpenStoreButtonViewController(std::string_view tab) : tabId(tab) {}

private:
    void Show() override { this->subscriptions.Add(this->View().OnClick, this, &OpenStoreButtonViewController::Open); }
    void Hide() override {}

    void Open() const { Views().Show(ViewConfigID::Store, nullptr, StoreDataViewController(std::string(tabId))); }

    std::string_view tabId;
};

class StoreButtonViewController final : public OpenStoreButtonViewController<StoreButtonView> {
public:
    StoreButtonViewController() : OpenStoreButtonViewController(bestStoreTab) {}
};

class FreeCoinsButtonViewController final : public OpenStoreButtonViewController<FreeCoinsButtonView> {
public:
    FreeCoinsButtonViewController() : OpenStoreButtonViewController(coinsStoreTab) {}
};

class ActivateStoreButtonController final : public ViewOwningController<ViewConfigID::StoreButton> {};
class ActivateFreeCoinsButtonController final : public ViewOwningController<ViewConfigID::FreeCoinsButton> {};

// Shows its badge while the product can be had, asking only now and then.
class FreeCoinsNotificationActivator final : public Component, public Cloneable {
public:
    Ref<Node> notificationObject;
    std::string productId;
    float refreshRate = 1.5f;
    // In real time.
    float refreshTimer = 0;

private:
    void Frame() override;
};

} // namespace Tolvan
