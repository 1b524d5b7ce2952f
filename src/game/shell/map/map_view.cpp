/*
 * Lays world positions and explored cells onto the map window, and decides when the button that
 * opens it is shown. Show works out one scale from the grid and the holder's width, and both the
 * player's mark and the pointer markers are placed with it. Cells and pointers are redrawn as
 * their models change, the player's mark only at Show.
 */
#include "game/shell/map/map_view.h"

#include "engine/core/log.h"
#include "game/framework/game_pause_model.h"
#include "game/framework/models_holder.h"
#include "game/shell/map/map_model.h"
#include "game/world/scenes/scene_transition_model.h"

namespace Tolvan {

void MapViewController::Show() {
    const MapModel& map = *Models().mapModel;
    playerTransform = Models().playerGO;
    // Worked out before the placing calls, which multiply by the scale. With the default 20 cells
    // of 50 the world is 1000 wide, so a holder 800 wide gives 0.8, and a player at x 250 is
    // marked at 200.
    const float worldWidth = map.CellSideLength() * static_cast<float>(map.MapOneSideCellsCount());
    uiAndRealMapCorrelation = View().markersHolderTransform->Size().x / worldWidth;
    PlacePlayer();
    ShowCells();
    ShowPointers();
    subscriptions.Add(Models().mapModel->OnChanged, this, &MapViewController::ShowCells);
    subscriptions.Add(Models().pointersModel->OnActivePointersChanged, this, &MapViewController::ShowPointers);
    subscriptions.Add(View().OnClick, this, &MapViewController::Close);
    Models().gamePauseModel->Pause(GamePauseSource::MapWindow);
}

void MapViewController::Hide() {
    Models().gamePauseModel->Unpause(GamePauseSource::MapWindow);
}

void MapViewController::PlacePlayer() const {
    if (!playerTransform) return;
    const Vec3 position = playerTransform->Position();
    Element& mark = *View().playerMark;
    mark.SetAnchoredPosition(Vec2{position.x, position.z} * uiAndRealMapCorrelation);
    const float heading = ToEuler(playerTransform->Rotation()).y;
    // A turn about the world's y axis becomes one about the mark's z axis with the sign reversed:
    // a heading of 90 gives -90.
    mark.GetNode().SetLocalRotation(FromEuler({0, 0, -heading}));
}

void MapViewController::ShowCells() const {
    const std::vector<bool>& open = Models().mapModel->OpenCellsData();
    const std::vector<Ref<Image>>& cells = View().cells;
    // The images are covers paired with the cells by index, so on a mismatch they are all left as
    // they were. The default grid needs 400.
    if (open.size() != cells.size()) {
        Log::Error("Error: the number of cells in MapModel and MapView do not match!");
        return;
    }
    for (std::size_t index = 0; index < cells.size(); ++index)
        if (cells[index]) cells[index]->GetNode().SetActive(!open[index]);
}

void MapViewController::ShowPointers() {
    std::vector<Ref<PointerMarkerView>>& markers = View().pointerMarkers;
    // All go off first, so that markers beyond the end of a list that has become shorter do not
    // stay on.
    for (const Ref<PointerMarkerView>& marker : markers)
        if (marker) marker->GetNode().SetActive(false);
    const std::vector<PointerData>& pointers = Models().pointersModel->ActivePointerDatas();
    for (std::size_t index = 0; index < pointers.size(); ++index) {
        if (index >= markers.size()) markers.emplace_back(&CloneOf(*markers.front()));
        PointerMarkerView& marker = *markers[index];
        marker.GetNode().SetActive(true);
        marker.iconImage->sprite = pointers[index].pointerSettings.icon;
        if (const Node* followed = pointers[index].pointerPosition.Get()) {
            const Vec3 position = followed->Position();
            marker.rectTransform->SetAnchoredPosition(Vec2{position.x, position.z} * uiAndRealMapCorrelation);
        }
    }
}

void MapViewController::Close() const {
    Views().Hide(View());
}

void MapButtonViewController::Show() {
    subscriptions.Add(View().OnClick, this, [] { Views().Show(ViewConfigID::Map); });
}

void ActivateMapButtonController::Enabled() {
    SceneTransitionModel& scenes = *Models().sceneTransitionModel;
    subscriptions.Add(scenes.OnSceneTransitionStarted, this, &ActivateMapButtonController::Evaluate);
    subscriptions.Add(scenes.OnSceneTransitionFinished, this, &ActivateMapButtonController::Evaluate);
    // The events tell only of later changes, so the present state is judged once here.
    Evaluate();
}

void ActivateMapButtonController::Disabled() {
    // Unsubscribed first, so that a later scene event cannot bring the button back.
    subscriptions.Clear();
    view.Hide();
}

void ActivateMapButtonController::Evaluate() {
    const SceneTransitionModel& scenes = *Models().sceneTransitionModel;
    if (!scenes.IsSceneTransition() && scenes.CurrentSceneIndex() == scenes.DefaultSceneIndex())
        view.Show(ViewConfigID::MapButton);
    else
        view.Hide();
}

} // namespace Tolvan
