// A view controller: fills one view from the models while it is shown, and answers its controls.
#pragma once

#include "game/framework/views/view.h"

#include <any>
#include <concepts>

namespace Tolvan {

// Marks a record that can be handed to a view controller when its view is shown.
struct IDataViewController {};

// Its recurring hooks rest while it waits in the pool.
class IViewController : public Component {
public:
    virtual void Enable(IView& shown) = 0;
    virtual void Disable() = 0;
};

class IViewControllerData {
public:
    virtual void Set(const std::any& record) = 0;

protected:
    ~IViewControllerData() = default;
};

template <class V, class D = void>
class ViewControllerBase;

template <class V>
class ViewControllerBase<V> : public IViewController {
public:
    void Enable(IView& shown) final {
        view = dynamic_cast<V*>(&shown);
        Require(static_cast<bool>(view), "the view is not of the view controller's type");
        Show();
    }

    void Disable() final {
        Hide();
        subscriptions.Clear();
    }

protected:
    virtual void Show() = 0;
    virtual void Hide() = 0;

    // The last one, after Hide.
    V& View() const { return *view; }

    // Cleared after Hide.
    Subscriptions subscriptions;

private:
    Ref<V> view;
};

template <class V, class D>
class ViewControllerBase : public ViewControllerBase<V>, public IViewControllerData {
    static_assert(std::derived_from<D, IDataViewController>);

public:
    void Set(const std::any& record) final {
        const D* typed = std::any_cast<D>(&record);
        Require(typed != nullptr, "the record is not of the view controller's type");
        data = *typed;
    }

protected:
    // Shown without a record, it keeps the one from its last use. A copy, because a callback in the record may close
    // this view and open it again with another.
    D Data() const { return data; }

private:
    D data{};
};

} // namespace Tolvan
