#include "content/building/building.h"

#include "content/building/pieces.h"
#include "content/screens/control_pieces.h"
#include "content/screens/pieces.h"
#include "game/framework/layers.h"
#include "game/world/building/building_health_view.h"
#include "game/world/building/building_model.h"
#include "game/world/building/place_building_view.h"
#include "game/world/objects/world_objects.h"

namespace Tolvan {
namespace {

// A row just above the jump and attack buttons, under the thumb that places.
constexpr Theme::Hud::Area placeButtons{
    Spot::bottomRight,
    {420, 150},
    {-Theme::Hud::margin, Theme::Hud::actions.offset.y + Theme::Hud::actions.size.y + Theme::step}};

// Below the crosshair, clear of the hotbar: what the aim rests on is just above it.
constexpr Theme::Hud::Area healthPanel{Spot::center, {420, 150}, {0, -150}};

void ConnectBuilder(Builder& builder, BuildingModel& model, WorldObjectsModel& objects) {
    builder.OnPiecePlaced.Add(
        &model, [&model](BuildingPiece& piece, const SocketRef& socket) { model.PiecePlaced(piece, socket); });
    builder.OnPieceFailedToPlace.Add(&model, [&model](BuildingPiece& piece) { model.PieceFailedToPlace(piece); });
    // The one place where building tells that the ground changed: the paths of whatever walks there are to be found
    // anew in the region, by whoever listens to the model.
    builder.OnStructureChanged.Add(&model, [&model](const Bounds& region) { model.StructureChanged(region); });
    // What a saved game puts back is made from the table of world objects, not by the builder.
    objects.OnWorldObjectRestored.Add(&model, [&model](WorldObject& restored) {
        if (auto* piece = restored.GetNode().Get<BuildingPiece>(); piece && model.builder) model.builder->Adopt(*piece);
    });
}

} // namespace

void AddBuilding(MainSceneBuilder& scene) {
    WorldObjectsModel& objects = *scene.models.worldObjectsModel;
    auto& builder = scene.world.AddChild("Builder").Add<Builder>();
    builder.placedHolder = objects.worldObjectsHolder;
    // What a piece can be put on or against: the ground, and what stands on it. Not water, nor the player.
    builder.aimFilter = QueryFilter({Layer::Default, Layer::Ground});

    auto table = objects.worldObjectsProvider.Datas();
    for (const PlaceableKind& kind : PlaceableKinds()) {
        builder.Define(kind.name, kind.recipe);
        table.insert_or_assign(kind.id, kind.recipe);
    }
    objects.worldObjectsProvider = WorldObjectsProvider(std::move(table));

    auto& model = scene.AddModel(&ModelsHolder::buildingModel, "BuildingModel");
    model.builder = builder;
    ConnectBuilder(builder, model, objects);
    scene.AddController<ActivatePlaceBuildingViewController>(ControllerID::ActivatePlaceBuildingView);
    scene.AddController<BuildingController>(ControllerID::Building);
    scene.AddController<ActivateBuildingHealthViewController>(ControllerID::ActivateBuildingHealthView);
}

void BuildPlaceBuildingView(Element& root) {
    auto& view = root.Add<PlaceBuildingView>();
    const Element& area = AddArea(root, "Buttons", placeButtons);
    // The largest, for placing, nearest the thumb.
    const Element& row = AddRow(area, Spot::right, Theme::step);
    const HudButtonParts cancel = AddHudButton(row, Sprite::Icon("close"));
    cancel.element.GetNode().name = "Cancel";
    cancel.button.OnClick.Wire(view, &PlaceBuildingView::Cancel);
    const HudButtonParts rotate = AddHudButton(row, Sprite::Icon("rotate"));
    rotate.element.GetNode().name = "Rotate";
    rotate.button.OnClick.Wire(view, &PlaceBuildingView::Rotate);
    view.rotateButton = rotate.element.GetNode();
    const HudButtonParts place = AddHudButton(row, Sprite::Icon("check"), 150);
    place.element.GetNode().name = "Place";
    place.button.OnClick.Wire(view, &PlaceBuildingView::Place);
    view.placeButton = place.element.GetNode();
}

} // namespace Tolvan

namespace Tolvan {

void BuildBuildingHealthView(Element& root) {
    auto& view = root.Add<BuildingHealthView>();
    view.enoughResourcesColor = Theme::good;
    view.notEnoughResourcesColor = Theme::bad;
    const Element& area = AddArea(root, "Panel", healthPanel);
    AddPanel(area, Theme::glass);
    Element& row = AddRow(area, Spot::center, Theme::step);
    row.Stretch(Theme::step);

    Element& column = AddColumn(row, Spot::left, Theme::step / 2);
    const Element& bar = AddBox(column, "Health", {240, 28});
    AddPanel(bar, Theme::well);
    Image& fill = AddPanel(bar, Theme::tinted, Theme::health, {3, 3});
    fill.fillMethod = FillMethod::Horizontal;
    view.fillImage = fill;
    Element& cost = AddRow(column, Spot::left, Theme::step / 2);
    view.resoucesIcon = AddIcon(cost, Sprite::Icon("hammer"), 48);
    view.resoucesText = AddShortLabel(cost, {}, Theme::strong);

    const HudButtonParts repair = AddHudButton(row, Sprite::Icon("hammer"), Theme::touchSize);
    repair.element.GetNode().name = "Repair";
    repair.button.OnClick.Wire(view, &BuildingHealthView::Repair);
}

} // namespace Tolvan
