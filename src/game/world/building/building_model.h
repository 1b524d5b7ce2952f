// Placement of building pieces and placeable objects from the player's bag: the hub that the item action, the
// placement panel and the building kit report to, and the controller that drives the kit's builder for it.
#pragma once

#include "engine/core/listener.h"
#include "game/framework/controllers/controller_base.h"
#include "game/inventory/actions/localized_item_action.h"
#include "kits/building/builder.h"

namespace Tolvan {

class BuildingModel final : public Component {
public:
    // The kit's builder, which makes the preview and the pieces.
    Ref<Builder> builder;

    const ItemInfo& CurrentItemInfo() const { return currentItemInfo; }

    void InitBuilding(const ItemInfo& itemInfo) {
        currentItemInfo = itemInfo;
        OnInitBuilding.Raise(itemInfo);
    }
    void TryPlaceBuilding() const { OnTryPlaceBuilding.Raise(); }
    // Only the builder reports these two.
    void PiecePlaced(BuildingPiece& piece, const SocketRef& socket) const { OnPiecePlaced.Raise(piece, socket); }
    void PieceFailedToPlace(BuildingPiece& piece) const { OnPieceFailedToPlace.Raise(piece); }
    void CancelBuilding() const { OnCancelBuilding.Raise(); }
    // Where what walks must find its way anew, since pieces went up or came down there.
    void StructureChanged(const Bounds& region) const { OnStructureChanged.Raise(region); }

    Event<const ItemInfo&> OnInitBuilding;
    Event<> OnTryPlaceBuilding;
    Event<BuildingPiece&, const SocketRef&> OnPiecePlaced;
    Event<BuildingPiece&> OnPieceFailedToPlace;
    Event<> OnCancelBuilding;
    Event<const Bounds&> OnStructureChanged;

private:
    ItemInfo currentItemInfo;
};

// Drives the builder in placement: the preview follows the player's aim, and each piece placed takes one item from
// the bag, becomes a saved world object and earns the item's experience.
class BuildingController final : public ControllerBase {
public:
    static bool PieceRequireFoundation(const BuildingPiece& piece);

private:
    void Enabled() override;
    void Disabled() override;
    void Frame() override;

    void OnInitBuilding(const ItemInfo& itemInfo);
    void OnTryPlaceBuilding();
    void OnPiecePlaced(BuildingPiece& piece, const SocketRef& socket);
    void OnPieceFailedToPlace(BuildingPiece& piece);
    void CancelBuilding();
    // Whether the bag still holds what is being placed.
    bool HasItem() const;

    ItemInfo buildingItemInfo;
    Ref<Node> eyes;
    Subscriptions subscriptions;
};

// The first action of whatever can be placed.
class PlaceItemAction final : public LocalizedItemAction {
public:
    PlaceItemAction() : LocalizedItemAction("Place", "Key_Place") {}

    bool CanInvoke(const ItemInfo& itemInfo, ItemUser& user) override;
    void Invoke(const ItemInfo& itemInfo, ItemUser& user) override;
};

// What an item places, and what placing one earns.
std::string BuildingPieceNameOf(const Item& item);
int PlaceExperienceOf(const Item& item);

} // namespace Tolvan
