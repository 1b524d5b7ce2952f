/*
 * Turns an item in the bag into a piece standing in the world. The place action hands the item to
 * the model, whose event makes the controller select the template and put the builder in
 * placement; each frame then aims the preview from the player's eyes. A try to place goes through
 * the model to the builder, and the item is paid only when the placed piece is reported back.
 * Cancelling, the player's death or using the last item ends placement.
 */
#include "game/world/building/building_model.h"

#include "game/framework/models_holder.h"
#include "game/player/aim/raycast_manager.h"
#include "game/player/bars/bar_models.h"
#include "game/player/leveling/leveling_model.h"
#include "game/shell/messages/message_feed.h"
#include "game/world/objects/world_objects.h"
#include "kits/building/piece_conditions.h"
#include "kits/localization/localization.h"

namespace Tolvan {
namespace {

BuildingModel& Model() {
    return *Models().buildingModel;
}

} // namespace

// The name ties item and piece: it finds the builder's template and is later compared with the
// piece that was placed.
std::string BuildingPieceNameOf(const Item& item) {
    return item.Get<std::string>("BuildingPieceName");
}

int PlaceExperienceOf(const Item& item) {
    // The experience may be stored as a whole number or as a fraction, which is cut off: 2.9 earns
    // 2.
    if (const int* whole = item.Find<int>("PlaceExperience")) return *whole;
    return static_cast<int>(item.GetFloat("PlaceExperience"));
}

bool BuildingController::PieceRequireFoundation(const BuildingPiece& piece) {
    if (piece.needsSocket) return false;
    for (const PieceCondition* condition : piece.Conditions())
        if (const auto* collision = dynamic_cast<const CollisionCondition*>(condition))
            return !collision->requiresBuildableSurface;
    return false;
}

void BuildingController::Enabled() {
    BuildingModel& model = Model();
    subscriptions.Add(model.OnInitBuilding, this, &BuildingController::OnInitBuilding);
    subscriptions.Add(model.OnTryPlaceBuilding, this, &BuildingController::OnTryPlaceBuilding);
    subscriptions.Add(model.OnPiecePlaced, this, &BuildingController::OnPiecePlaced);
    subscriptions.Add(model.OnPieceFailedToPlace, this, &BuildingController::OnPieceFailedToPlace);
    subscriptions.Add(model.OnCancelBuilding, this, &BuildingController::CancelBuilding);
    subscriptions.Add(Models().playerHealthModel->OnDeath, this, &BuildingController::CancelBuilding);
    if (Models().playerGO)
        if (auto* probe = Models().playerGO->FindBelow<RaycastManager>()) eyes = probe->GetNode();
}

void BuildingController::Disabled() {
    subscriptions.Clear();
    // Called directly, since the model's event no longer reaches this controller once the
    // subscriptions are cleared.
    CancelBuilding();
}

void BuildingController::Frame() {
    Builder* builder = Model().builder.Get();
    if (builder && eyes && builder->Mode() == BuildMode::Placement) builder->Aim(eyes->Position(), eyes->Forward());
}

void BuildingController::OnInitBuilding(const ItemInfo& itemInfo) {
    buildingItemInfo = itemInfo;
    Builder* builder = Model().builder.Get();
    if (!builder || !itemInfo.item) return;
    BuildingPiece* piece = builder->FindTemplate(BuildingPieceNameOf(*itemInfo.item));
    // Through None first, so that a placement already running ends before another piece is
    // selected.
    builder->SetMode(BuildMode::None);
    builder->Select(piece);
    builder->SetMode(BuildMode::Placement);
    // Aims at once, so that the preview does not wait a frame for its place.
    Frame();
}

// A piece is paid for with the item: once that has left the bag, say by a drop from the hotbar, placing ends.
void BuildingController::OnTryPlaceBuilding() {
    Builder* builder = Model().builder.Get();
    if (!builder || builder->Mode() != BuildMode::Placement) return;
    if (!HasItem()) {
        // Through the model and not this class's own CancelBuilding, so that its other listeners
        // hear of it too.
        Model().CancelBuilding();
        return;
    }
    builder->Place();
}

bool BuildingController::HasItem() const {
    const ItemCollection* collection =
        buildingItemInfo.inventory ? &buildingItemInfo.inventory->MainItemCollection() : nullptr;
    return collection && buildingItemInfo.item && collection->GetItemAmount(*buildingItemInfo.item) > 0;
}

void BuildingController::OnPiecePlaced(BuildingPiece& piece, const SocketRef& /*socket*/) {
    if (!buildingItemInfo.item) return;
    // A copy, since the item is read again after RemoveItem, for the count left and the
    // experience.
    const Item item = *buildingItemInfo.item;
    if (BuildingPieceNameOf(item) == piece.name) {
        ItemCollection* collection =
            buildingItemInfo.inventory ? &buildingItemInfo.inventory->MainItemCollection() : nullptr;
        if (!collection || collection->RemoveItem(item, 1) == 0) {
            // Nothing paid for it: it does not stand.
            piece.GetNode().Destroy();
            Model().CancelBuilding();
            return;
        }
        if (auto* worldObject = piece.GetNode().Get<WorldObject>())
            Models().worldObjectsModel->RegisterCreatedWorldObject(*worldObject);
        // Placement goes on while the bag has more: from 3 items the pieces leave 2, 1 and 0, and
        // the third ends it.
        if (collection->GetItemAmount(item) <= 0) Model().CancelBuilding();
    }
    Models().levelingModel->AddExperience(PlaceExperienceOf(item));
}

void BuildingController::OnPieceFailedToPlace(BuildingPiece& piece) {
    const char* key = PieceRequireFoundation(piece) ? "Key_Failed_Require_Foundation" : "Key_Failed_Location";
    Models().messageViewModel->ShowMessage(Localization::Instance().Text("Other Table", key), MessageColor::Red);
}

void BuildingController::CancelBuilding() {
    // This must not raise the model's OnCancelBuilding: it is that event's own handler and would
    // call itself without end.
    if (Builder* builder = Model().builder.Get()) builder->SetMode(BuildMode::None);
}

bool PlaceItemAction::CanInvoke(const ItemInfo& itemInfo, ItemUser& /*user*/) {
    return itemInfo.item && itemInfo.inventory &&
           itemInfo.inventory->MainItemCollection().GetItemAmount(*itemInfo.item) >= 1;
}

void PlaceItemAction::Invoke(const ItemInfo& itemInfo, ItemUser& /*user*/) {
    // Nothing leaves the bag here, so a placement cancelled before a piece stands costs no item.
    Model().InitBuilding(itemInfo);
}

} // namespace Tolvan
