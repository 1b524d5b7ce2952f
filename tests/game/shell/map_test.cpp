// The explored-area map: which cells a player's place uncovers, what is saved, exploring only in the open world while
// the game runs, the button that is there only in the open world, and the window with its cells and marks.
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/ui/button.h"
#include "game/guidance/pointers_model.h"
#include "game/guidance/world_targets.h"
#include "game/shell/map/map_model.h"
#include "game/shell/map/map_view.h"
#include "game/world/scenes/scene_passages.h"
#include "support/screen_test.h"

#include <set>

namespace Tolvan {
namespace {

using testing::Contains;

// A dungeon of the test's own: a floor under its one way in.
constexpr int cave = 9;

// Builds the scene in steps as a coroutine, with the floor made before the exit that stands on it.
Routine BuildCave(SceneLoad& load) {
    Node& root = load.Root();
    Node& floor = root.AddChild("Floor");
    // The box is 2 high and centred at -501, so its top is at -500, the height of the mouth.
    floor.SetPosition({20, -501, 20});
    floor.Add<BoxCollider>().size = {40, 2, 40};
    co_await load.Built(0.5f);
    auto& exit = root.Add<SceneExit>();
    // The transition to the cave names this ID as its place of arrival, so the two strings must
    // agree.
    exit.exitID = "Mouth";
    Node& mouth = root.AddChild("Mouth");
    mouth.SetPosition({20, -500, 20});
    exit.exitPoint = mouth;
    root.Add<SceneExitRecorder>().allSceneExits = {exit};
}

class MapTest : public GameTest {
protected:
    // Each test starts from an unexplored map: 400 cells, 20 by 20, each 50 metres wide, which
    // makes 1000 metres a side. Writing to the data directly uncovers nothing and tells no
    // listener.
    MapTest() {
        KeepCreaturesAway();
        Map().data.openCellsData.assign(400, false);
    }

    static MapModel& Map() { return *Models().mapModel; }

    // Turns the flat record into pairs of column and row, along x and z. Index 43 becomes (3, 2),
    // as 43 % 20 is 3 and 43 / 20 is 2.
    static std::set<std::pair<int, int>> OpenCells() {
        std::set<std::pair<int, int>> open;
        const std::vector<bool>& cells = Map().OpenCellsData();
        for (std::size_t index = 0; index < cells.size(); ++index)
            if (cells[index]) open.emplace(static_cast<int>(index % 20), static_cast<int>(index / 20));
        return open;
    }

    // The reverse of OpenCells for a place in the world: x 120 and z 80 give 2 + 20 * 1 = 22. It
    // holds for x and z from 0 to below 1000; a larger x would land in another row.
    static bool IsOpen(Vec3 place) {
        const auto index = static_cast<std::size_t>(place.x / 50) + 20 * static_cast<std::size_t>(place.z / 50);
        return Map().OpenCellsData().at(index);
    }

    // Goes through the button on the HUD, so it can be used only where that button is shown.
    static MapView& OpenWindow() {
        Tap(*ShownView<MapButtonView>(ViewConfigID::MapButton).GetNode().FindBelow<Button>());
        return ShownView<MapView>(ViewConfigID::Map);
    }
};

struct Uncovering {
    Vec2 place;
    std::set<std::pair<int, int>> cells;
};

// A place opens its own cell and the eight around it, cut off at the edge of the grid. (120, 80)
// lies in cell (2, 1) and opens columns 1 to 3 of rows 0 to 2, while (990, 975) lies in the corner
// cell (19, 19) and opens just four.
TEST_F(MapTest, AStandingPlaceUncoversItsCellAndTheNeighboursOnTheMap) {
    const auto cases = std::to_array<Uncovering>({
        {{120, 80}, {{1, 0}, {1, 1}, {1, 2}, {2, 0}, {2, 1}, {2, 2}, {3, 0}, {3, 1}, {3, 2}}},
        {{10, 10}, {{0, 0}, {0, 1}, {1, 0}, {1, 1}}},
        // Toward zero: just west of the origin is still cell 0.
        {{-30, 10}, {{0, 0}, {0, 1}, {1, 0}, {1, 1}}},
        {{990, 975}, {{18, 18}, {18, 19}, {19, 18}, {19, 19}}},
    });
    for (const Uncovering& uncovering : cases) {
        Map().data.openCellsData.assign(400, false);
        int changes = 0;
        // Declared after `changes`, and so destroyed before it, because the handler keeps a
        // reference to that count.
        Subscriptions counting;
        counting.Add(Map().OnChanged, this, [&changes] { ++changes; });
        Map().CheckNewOpenCells(uncovering.place.x, uncovering.place.y);
        EXPECT_EQ(OpenCells(), uncovering.cells) << uncovering.place.x << ", " << uncovering.place.y;
        // Listeners are told once for the whole step, not once for each of up to nine cells.
        EXPECT_EQ(changes, 1);
        Map().CheckNewOpenCells(uncovering.place.x, uncovering.place.y);
        EXPECT_EQ(changes, 1) << "nothing new was uncovered";
    }
}

TEST_F(MapTest, WhatIsExploredAroundThePlayerIsSavedAndARecordOfAnotherLengthIsFittedToTheGrid) {
    RunSeconds(3.5);
    const Vec3 player = Models().playerGO->Position();
    ASSERT_TRUE(IsOpen(player));
    const std::set<std::pair<int, int>> explored = OpenCells();
    // The full block of nine also tells that the player starts away from the edge and has stayed
    // within one cell.
    EXPECT_EQ(explored.size(), 9u);

    Restart();
    EXPECT_EQ(OpenCells(), explored);

    // A record of three cells must be filled up with closed ones. Cell (3, 2) below has index 43
    // and could not be opened in a record that kept its length.
    Map().ApplyData(R"({"openCellsData":[true,false,true]})");
    EXPECT_EQ(OpenCells(), (std::set<std::pair<int, int>>{{0, 0}, {2, 0}}));
    Map().CheckNewOpenCells(120, 80);
    EXPECT_TRUE(OpenCells().contains({3, 2})) << "the cells past the record are explored too";
    Views().Hide(OpenWindow());

    std::string longer = R"({"openCellsData":[)";
    // Makes 500 entries, and the one added after the loop is the 501st, so 101 of them have to be
    // cut off.
    for (int cell = 0; cell < 500; ++cell) longer += "true,";
    Map().ApplyData(longer + "true]}");
    EXPECT_EQ(Map().OpenCellsData().size(), 400u);
    OpenWindow();
}

TEST_F(MapTest, NothingIsExploredWhilePausedOrAwayFromTheOpenWorldWhereTheButtonIsGone) {
    EXPECT_TRUE(Views().IsShow(ViewConfigID::MapButton));
    MapView& window = OpenWindow();
    const double opened = Time::Now();
    // Longer than the 3.5 seconds that are enough for exploring elsewhere in these tests, so an
    // empty map here is due to the pause.
    RunSeconds(5);
    EXPECT_EQ(Time::Now(), opened);
    EXPECT_TRUE(OpenCells().empty());
    window.Click();
    EXPECT_FALSE(Views().IsShow(ViewConfigID::Map));

    Scenes::Instance().Define(cave, {"Cave", BuildCave});
    Models().sceneTransitionModel->TransitScene(cave, "Mouth");
    // The button has to be gone as soon as the passage begins, not just once the player has
    // control again.
    RunFrames();
    EXPECT_FALSE(Views().IsShow(ViewConfigID::MapButton));
    RunUntilControl();
    EXPECT_FALSE(Views().IsShow(ViewConfigID::MapButton));
    // The cave lies at x 20 and z 20, which on the island would be cell (0, 0). Its depth does not
    // enter into the cells, so only a check of the scene keeps the map closed.
    RunSeconds(5);
    EXPECT_TRUE(OpenCells().empty());

    Models().sceneTransitionModel->TransitScene(SceneIndex::Island, {});
    RunUntilControl();
    EXPECT_TRUE(Views().IsShow(ViewConfigID::MapButton));
    RunSeconds(3.5);
    EXPECT_FALSE(OpenCells().empty());
}

TEST_F(MapTest, TheWindowUncoversTheExploredCellsAndMarksThePlayerAndThePointers) {
    Map().CheckNewOpenCells(120, 80);
    Models().worldTargetsModel->ShowTarget(WorldTargetType::Palm);
    Node& spot = Top().AddChild("Spot");
    spot.SetPosition({300, 20, 400});
    Models().pointersModel->ShowPointer(0, spot);

    MapView& window = OpenWindow();
    auto& controller = *Views().GetNode().Get<MapViewController>();
    ASSERT_EQ(window.cells.size(), 400u);
    // These pieces are covers: one is active while its cell is unexplored and is switched off to
    // uncover it.
    for (std::size_t index = 0; index < window.cells.size(); ++index)
        EXPECT_EQ(window.cells[index]->GetNode().IsActive(), !Map().OpenCellsData()[index]) << index;

    // The map is 1000 metres wide, so this is the width of the marker area divided by 1000. Marks
    // take x and z of the world times this and leave height out.
    const float perMetre = controller.UiAndRealMapCorrelation();
    EXPECT_FLOAT_EQ(perMetre, window.markersHolderTransform->Size().x / 1000);
    const Vec3 player = Models().playerGO->Position();
    EXPECT_NEAR(glm::distance(window.playerMark->AnchoredPosition(), Vec2{player.x, player.z} * perMetre), 0, 1e-3f);

    const std::vector<PointerData>& pointers = Models().pointersModel->ActivePointerDatas();
    ASSERT_EQ(pointers.size(), 2u);
    // There may be more marker views than pointers, so only a lower bound is asked for.
    ASSERT_GE(window.pointerMarkers.size(), 2u);
    for (std::size_t index = 0; index < pointers.size(); ++index) {
        const PointerMarkerView& marker = *window.pointerMarkers[index];
        const Vec3 at = pointers[index].pointerPosition->Position();
        EXPECT_TRUE(marker.GetNode().IsActive());
        EXPECT_EQ(marker.iconImage->sprite, pointers[index].pointerSettings.icon);
        EXPECT_NEAR(glm::distance(marker.rectTransform->AnchoredPosition(), Vec2{at.x, at.z} * perMetre), 0, 1e-3f);
    }

    // What changes while it is open shows at once.
    Models().worldTargetsModel->HideTarget();
    // One pointer is left and takes the first marker, so it is the second that has to go,
    // whichever of the two was hidden.
    EXPECT_FALSE(window.pointerMarkers[1]->GetNode().IsActive());
    Map().CheckNewOpenCells(700, 700);
    // 700 / 50 is 14 on both axes, so the cell is in column 14 of row 14.
    EXPECT_FALSE(window.cells[14 + 20 * 14]->GetNode().IsActive());

    Tap(*window.markersHolderTransform->Parent());
    EXPECT_FALSE(Views().IsShow(ViewConfigID::Map));
}

} // namespace
} // namespace Tolvan
