/*
 * Runs touch routing and layout on the engine's events, and finds the element under a pixel. Both
 * need current placements, so Stacked first redoes a layout marked stale.
 */
#include "engine/ui/ui.h"

#include "engine/core/engine.h"

namespace Tolvan {

Ui::Ui(const std::filesystem::path& assetsFolder) : sprites(assetsFolder) {
    Engine::Instance().OnInput.Add(this, [this] { router.Route(Input::Instance().Touches()); });
    Engine::Instance().OnLayout.Add(this, &Ui::LayOut);
}

void Ui::LayOut() {
    // Cleared before the run, so a mark made during it survives.
    stale = false;
    arranger.Run();
}

std::span<const Element* const> Ui::Stacked() {
    LayOutIfStale();
    return arranger.Stacked();
}

const Element* Ui::ElementAt(Vec2 pixel) {
    const std::span<const Element* const> stacked = Stacked();
    // From front to back, so the topmost wins; an element that takes no touches lets the pixel
    // through to those behind.
    for (std::size_t i = stacked.size(); i-- > 0;) {
        const Element& element = *stacked[i];
        if (!element.takesTouches || !element.IsLive()) continue;
        const Element::Placed& placed = element.Placement();
        if (placed.reachable && placed.clip.Within(element.ScreenRect()).Contains(pixel) &&
            placed.rect.Contains(element.ToLocal(pixel)))
            return &element;
    }
    return nullptr;
}

} // namespace Tolvan
