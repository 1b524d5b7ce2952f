// The real game with a small camp put up near the start: a foundation, a workbench, a bed and a chest, each placed as
// the player places them. The checks of the whole game find in it every kind of thing that the player can place.
#pragma once

#include "game/world/scenes/scene_transition_model.h"
#include "support/building.h"

namespace Tolvan {

class FurnishedGameTest : public BuildingGameTest {
protected:
    struct Camp {
        Ref<BuildingPiece> foundation;
        Ref<BuildingPiece> workbench;
        Ref<BuildingPiece> bed;
        Ref<BuildingPiece> chest;
    };

    Camp PutUpCamp() {
        const Vec3 place = ClearPlace();
        const auto put = [this](std::string_view item, Vec3 point) {
            StartPlacing(item);
            BuildingPiece* piece = PlaceAt(point);
            if (!piece) Fail(std::string(item) + " did not go up");
            return Ref<BuildingPiece>(*piece);
        };
        Camp camp;
        camp.foundation = put("Foundation", place);
        camp.workbench = put("Workbench", GroundAt({place.x + 3, place.z}));
        camp.bed = put("Bed", GroundAt({place.x - 3, place.z}));
        camp.chest = put("Chest", GroundAt({place.x, place.z - 3}));
        return camp;
    }

    // Through the loading screen, as a walk through a door would.
    static void GoTo(int sceneIndex) {
        Models().sceneTransitionModel->TransitScene(sceneIndex, "");
        RunFrames();
        RunUntilControl();
        if (Models().sceneTransitionModel->CurrentSceneIndex() != sceneIndex) Fail("the scene did not load");
    }
};

} // namespace Tolvan
