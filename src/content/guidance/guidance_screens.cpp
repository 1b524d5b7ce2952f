#include "content/guidance/guidance.h"
#include "content/guidance/map_picture.h"
#include "content/screens/control_pieces.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "game/guidance/pointers_view.h"
#include "game/shell/map/map_model.h"
#include "game/shell/map/map_view.h"

namespace Tolvan {
namespace {

constexpr float pointerSize = 84;
constexpr float chartSize = 640;
constexpr float markerSize = 52;
// As the map model's defaults: the grid's side and the length of a cell's.
constexpr int cellsPerSide = 20;
constexpr float cellLength = 50;

constexpr Color fog = Rgb(0x223a47);

// The room where a pointer may stand, in units in from the screen's edges, which the HUD's pieces keep to at any shape:
// below the menu buttons, above the joystick, the attack button and the hotbar, right of the bars and the quest panel,
// and left of the jump button, each with room for the arrow of a pointer held at that edge.
struct Margins {
    float left, right, bottom, top;
};
constexpr Margins pointerRoom{.left = 610, .right = 310, .bottom = 454, .top = 240};

// Sets its pointer's room in screen fractions, as the screen's shape asks.
class PointerRoom final : public Component, public Cloneable {
    void Frame() override {
        const Vec2 size = Canvas::Size();
        if (size == sizedFor) return;
        sizedFor = size;
        GetNode().Get<PointerView>()->pointerRecRestrictions = {
            {pointerRoom.left / size.x, pointerRoom.bottom / size.y},
            {1 - pointerRoom.right / size.x, 1 - pointerRoom.top / size.y}};
    }

    Vec2 sizedFor{0};
};

void BuildPointer(PointerView& pointer) {
    const Element& element = ElementOf(pointer);
    Image& badge = AddPanel(element, Theme::Rounded({.top = Rgb(0x1b2f3a, 0.82f),
                                                     .bottom = Rgb(0x10202a, 0.82f),
                                                     .borderWidth = 4,
                                                     .border = Theme::accent,
                                                     .shadowWidth = 10,
                                                     .shadow = WithAlpha(Theme::night, 0.4f)}));
    badge.GetNode().name = "Badge";
    pointer.icon = AddIcon(element, {}, 0.62f * pointerSize, Theme::ink);
    pointer.icon->GetNode().SetActive(false);

    Element& caption = element.AddChild("Distance").Pin(Spot::top, {220, 44}, {0, -pointerSize - 2});
    caption.ignoresLayout = true;
    pointer.distanceText = AddShortLabel(AddRow(caption, Spot::center), {}, Theme::figure);
    pointer.distanceText->GetNode().SetActive(false);

    // The arrow's picture points left, beside the badge, and its holder turns about the badge's middle.
    Element& turning = element.AddChild("Arrow");
    Image& arrow = AddIcon(turning, Sprite::Icon("pointer_arrow"), 0.5f * pointerSize, Theme::accent);
    arrow.GetElement().SetAnchoredPosition({-0.78f * pointerSize, 0});
    pointer.arrow = turning;
    turning.GetNode().SetActive(false);
    pointer.GetNode().Add<PointerRoom>();
}

// A soft edge between what is seen and what is not: each cover spills a fading rim over its neighbours.
void AddCells(const Element& chart, MapView& view) {
    Element& holder = chart.AddChild("Fog");
    holder.clipsChildren = true;
    const float share = 1.0f / cellsPerSide;
    for (int row = 0; row < cellsPerSide; ++row) {
        for (int column = 0; column < cellsPerSide; ++column) {
            Element& cell = holder.AddChild("Cell");
            cell.anchorMin = Vec2{column, row} * share;
            cell.anchorMax = Vec2{column + 1, row + 1} * share;
            cell.sizeOffset = Vec2{2};
            view.cells.emplace_back(
                &cell.Add<Image>(PanelStyle{.radius = 4, .shadowWidth = 9, .shadow = WithAlpha(fog, 0.45f)}, fog));
        }
    }
}

Element& AddMark(const Element& holder, std::string name) {
    Element& mark = holder.AddChild(std::move(name));
    mark.anchorMin = mark.anchorMax = Spot::bottomLeft;
    mark.sizeOffset = Vec2{markerSize};
    mark.ignoresLayout = true;
    return mark;
}

void AddMarkers(const Element& chart, MapView& view) {
    Element& holder = chart.AddChild("Markers");
    view.markersHolderTransform = holder;

    Element& marker = AddMark(holder, "PointerMarker");
    auto& markerView = marker.Add<PointerMarkerView>();
    AddPanel(marker, Theme::Rounded(
                         {.top = Rgb(0x1b2f3a), .bottom = Rgb(0x10202a), .borderWidth = 3, .border = Theme::accent}));
    markerView.iconImage = AddIcon(marker, {}, 0.66f * markerSize, Theme::ink);
    markerView.rectTransform = marker;
    marker.GetNode().SetActive(false);
    view.pointerMarkers.emplace_back(&markerView);

    Element& player = AddMark(holder, "PlayerMark");
    player.sizeOffset = Vec2{1.2f * markerSize};
    AddIcon(player, Sprite::Icon("map_player"), 1.2f * markerSize, Theme::accent);
    view.playerMark = player;
}

} // namespace

void BuildPointersView(Element& root) {
    auto& view = root.Add<PointersView>();
    Element& container = root.AddChild("Pointers");
    container.ignoresLayout = true;
    view.pointersContainer = container.GetNode();
    Element& element = container.AddChild("Pointer").Pin(Spot::center, Vec2{pointerSize});
    auto& pointer = element.Add<PointerView>();
    BuildPointer(pointer);
    element.GetNode().SetActive(false);
    view.pointerTemplate = pointer;
}

void BuildMapView(Element& root) {
    auto& view = root.Add<MapView>();
    const WindowParts window = AddWindow(root, UiText("Key_Map"), {chartSize + 8 * Theme::step, 0});
    window.close.button->OnClick.Wire(view, &MapView::Click);
    AddLabel(window.body, UiText("Key_Map_Hint"), Theme::caption);

    Element& chart = AddBox(window.body, "Chart", Vec2{chartSize});
    chart.takesTouches = true;
    chart.Add<Image>(MapPicture::Instance().Of(cellLength * cellsPerSide));
    chart.Add<Button>().OnClick.Wire(view, &MapView::Click);
    AddCells(chart, view);
    AddPanel(chart, Theme::Ring(6, 8), WithAlpha(Theme::accent, 0.7f));
    AddMarkers(chart, view);
}

void BuildMapButtonView(Element& root) {
    auto& view = root.Add<MapButtonView>();
    const Element& area = AddArea(root, "MapButton", Theme::Hud::MenuButtonArea(Theme::Hud::MenuButton::Map));
    AddHudButton(area, Sprite::Icon("map")).button.OnClick.Wire(view, &MapButtonView::Click);
}

} // namespace Tolvan
