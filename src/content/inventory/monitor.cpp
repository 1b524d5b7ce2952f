#include "content/inventory/monitor.h"

#include "content/screens/pieces.h"
#include "game/framework/views/views_system.h"
#include "game/inventory/monitor/inventory_monitor.h"

namespace Tolvan {
namespace {

using Theme::step;

constexpr int noteCount = 4;
constexpr float noteHeight = 72;
constexpr float noteIconSize = 60;

// An open window shows what came into the bag itself, and notes over it would only hide its slots and buttons.
class HiddenUnderWindows final : public ElementPart {
    void Frame() override {
        bool windowOpen = false;
        Views().layers.at(LayerID::Window)->ForEachActiveChild([&](const Node&) { windowOpen = true; });
        GetNode().Get<OpacityGroup>()->SetAlpha(windowOpen ? 0 : 1);
    }
};

// A pill at the right of the notes' area: the item's picture and how many came.
AddItemView& AddNote(const Element& area) {
    Element& note = AddRow(area, Spot::center, step / 2);
    note.anchorMin = note.anchorMax = note.pivot = Spot::bottomRight;
    note.fitsContent.y = false;
    note.sizeOffset.y = noteHeight;
    note.GetNode().Get<Layout>()->padding = {step, step / 2, 1.5f * step, step / 2};
    note.Add<Image>(Theme::glass);
    auto& group = note.Add<OpacityGroup>();
    group.takesTouches = false;
    auto& view = note.Add<AddItemView>();
    view.iconImage = AddIcon(note, {}, noteIconSize, Colors::white);
    view.amountText = AddShortLabel(note, {}, Theme::strong.Outlined());
    view.canvasGroup = group;
    view.rectTransform = note;
    return view;
}

} // namespace

void AddInventoryMonitor(MainSceneBuilder& scene) {
    scene.AddController<ActivateInventoryMonitorController>(ControllerID::ActivateInventoryMonitor);
}

void BuildInventoryMonitorView(Element& root) {
    auto& view = root.Add<InventoryMonitorView>();
    view.viewPositionStep = {0, noteHeight + step / 2};
    const Element& area = AddArea(root, "Notes", Theme::Hud::notes);
    area.Add<OpacityGroup>().takesTouches = false;
    area.Add<HiddenUnderWindows>();
    for (int i = 0; i < noteCount; ++i) view.addItemViews.emplace_back(AddNote(area));
}

} // namespace Tolvan
