// Opens and closes every screen by its configuration. Closed views and view controllers wait in pools, by type.
#pragma once

#include "game/framework/one_instance.h"
#include "game/framework/unique_action.h"
#include "game/framework/views/views_mapper.h"

#include <map>
#include <span>
#include <unordered_map>

namespace Tolvan {

using ViewsProvider = ProviderSOBase<ViewID, Template>;
using LayersDictionary = std::map<LayerID, Ref<Node>>;

class ViewsSystem : public OneInstance<ViewsSystem> {
public:
    explicit ViewsSystem(const ViewsTable& configurations = ViewsMapper::Datas()) : table(configurations) {}

    ViewsProvider viewsProvider;
    Ref<Node> viewsPoolTransform;
    LayersDictionary layers;

    // In the container, which must outlast it, or else on its layer. In order: the view controller's Show, OnBeginShow,
    // the view's Show, OnEndShow.
    template <class T = IView>
    T& Show(ViewConfigID id, Node* container = nullptr) {
        return dynamic_cast<T&>(Open(id, container, {}));
    }

    template <class T = IView, std::derived_from<IDataViewController> Data>
    T& Show(ViewConfigID id, Node* container, Data data) {
        return dynamic_cast<T&>(Open(id, container, std::move(data)));
    }

    // In order: the view controller's Hide, the view's Hide, OnBeginHide. OnEndHide comes when the view reports hidden,
    // which for most is before OnBeginHide. Views shown inside it are hidden with it. Does nothing for none, or for a
    // view that is not shown. Asked while the view is being shown, it waits for that, so that all of it is undone.
    void Hide(Ref<IView> view);
    void HideAll();

    bool IsShow(ViewConfigID id) const;
    bool IsShownAs(Ref<IView> view, ViewConfigID id) const;

    // Valid until the next Show or Hide.
    std::span<const Ref<IView>> ActiveViews(ViewConfigID id) const;

    void ShowLayer(LayerID layer) const { SetVisibleLayer(layer, true); }
    void HideLayer(LayerID layer) const { SetVisibleLayer(layer, false); }
    void SetVisibleLayer(LayerID layer, bool visible) const { layers.at(layer)->SetActive(visible); }

    IUniqueEvent<ViewConfigID>& OnBeginShow() { return OnBeginShowAction; }
    IUniqueEvent<ViewConfigID>& OnEndShow() { return OnEndShowAction; }
    IUniqueEvent<ViewConfigID>& OnBeginHide() { return OnBeginHideAction; }
    IUniqueEvent<ViewConfigID>& OnEndHide() { return OnEndHideAction; }
    Event<> OnHideAll;

private:
    template <class T>
    using Pools = std::unordered_map<std::type_index, std::vector<Ref<T>>>;

    enum class Phase { Opening, OpeningToClose, Open, Closed };

    // How a view was last shown. It is closed from the moment its hiding begins.
    struct Use {
        const ViewConfigData* config = nullptr;
        Phase phase = Phase::Closed;
    };

    void Created() override;

    IView& Open(ViewConfigID id, Node* container, const std::any& data);
    IView& TakeView(const ViewConfigData& config, Node& container);
    void Bind(IView& view, const ViewControllerType& type, const std::any& data);
    void FinishShowing(IView& view);
    bool PutOffClosing(const IView& view);
    void Close(IView& view);
    void FinishHiding(IView& view);

    const ViewsTable& table;
    Pools<IView> PoolViews;
    Pools<IViewController> PoolControllers;
    std::map<ObjectId, Use> Configs;
    std::map<ObjectId, Ref<IViewController>> ActiveControllers;
    std::map<ViewConfigID, std::vector<Ref<IView>>> activeViews;
    UniqueAction<ViewConfigID> OnBeginShowAction;
    UniqueAction<ViewConfigID> OnEndShowAction;
    UniqueAction<ViewConfigID> OnBeginHideAction;
    UniqueAction<ViewConfigID> OnEndHideAction;
};

inline ViewsSystem& Views() {
    return ViewsSystem::Instance();
}

} // namespace Tolvan
