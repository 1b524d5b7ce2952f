// The table that gives each configuration its template, its layer, and the types of its view and view controller.
#pragma once

#include "engine/core/node.h"
#include "game/framework/provider.h"
#include "game/framework/views/view_controller.h"
#include "game/framework/views/view_ids.h"

#include <optional>
#include <typeindex>

namespace Tolvan {

struct ViewControllerType {
    std::type_index type;
    IViewController& (*addTo)(Node&);
};

struct ViewConfigData {
    Tolvan::LayerID LayerID;
    std::type_index View;
    std::optional<ViewControllerType> Controller;
    Tolvan::ViewID ViewID;
    Tolvan::ViewConfigID ViewConfigID;
};

using ViewsTable = ProviderSOBase<ViewConfigID, ViewConfigData>;

// A row of the table. Leave the controller out for a view that has none.
template <std::derived_from<IView> View, class Controller = void>
std::pair<ViewConfigID, ViewConfigData> ViewRow(ViewConfigID id, ViewID viewId, LayerID layer) {
    std::optional<ViewControllerType> controller;
    if constexpr (!std::is_void_v<Controller>)
        controller = {typeid(Controller), [](Node& node) -> IViewController& { return node.Add<Controller>(); }};
    return {id, {layer, typeid(View), controller, viewId, id}};
}

struct ViewsMapper {
    static const ViewsTable& Datas();

    // None for an identifier without a row.
    static const ViewConfigData* GetConfigData(ViewConfigID id) { return Datas()[id]; }
};

} // namespace Tolvan
