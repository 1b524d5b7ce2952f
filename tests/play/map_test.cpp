// The map and the pointers by touch on the real island: a walk uncovers the map that its button opens, with the player
// marked where they stand, and a palm that is pointed out is walked to by following its pointer.
#include "content/island/places.h"
#include "content/island/trails.h"
#include "engine/ui/button.h"
#include "game/guidance/pointers_view.h"
#include "game/guidance/world_targets.h"
#include "game/shell/map/map_model.h"
#include "game/shell/map/map_view.h"
#include "stage/walker.h"
#include "support/screen_test.h"

namespace Tolvan {
namespace {

class MapByTouchTest : public GameTest {
protected:
    MapByTouchTest() { KeepCreaturesAway(); }

    static const Node& Player() { return *Models().playerGO; }

    // On the island, which lies east and north of the origin.
    static std::size_t CellOf(Vec3 place) {
        const MapModel& map = *Models().mapModel;
        const auto side = static_cast<std::size_t>(map.MapOneSideCellsCount());
        return static_cast<std::size_t>(place.x / map.CellSideLength()) +
               side * static_cast<std::size_t>(place.z / map.CellSideLength());
    }

    static bool IsOpen(Vec3 place) { return Models().mapModel->OpenCellsData().at(CellOf(place)); }

    // The one pointer on the HUD.
    static PointerView* ShownPointer() {
        for (const Ref<PointerView>& pointer :
             ShownView<PointersView>(ViewConfigID::Pointers).GetNode().FindAllBelow<PointerView>())
            if (pointer->GetNode().IsActiveInTree()) return pointer.Get();
        return nullptr;
    }
};

TEST_F(MapByTouchTest, AWalkUncoversTheMapThatItsButtonOpensWithThePlayerMarked) {
    const Vec3 start = Player().Position();
    {
        Walker walker(Route(Places::start, Places::mid));
        while (walker.Steer() && glm::distance(OnMap(Player().Position()), OnMap(start)) < 160) RunFrames();
    }
    RunSeconds(3.5);
    const Vec3 here = Player().Position();
    ASSERT_NE(CellOf(here), CellOf(start));
    EXPECT_TRUE(IsOpen(start));
    EXPECT_TRUE(IsOpen(here));

    Tap(*ShownView<MapButtonView>(ViewConfigID::MapButton).GetNode().FindBelow<Button>());
    ASSERT_TRUE(Views().IsShow(ViewConfigID::Map));
    const MapView& window = ShownView<MapView>(ViewConfigID::Map);
    EXPECT_FALSE(window.cells[CellOf(start)]->GetNode().IsActive());
    EXPECT_FALSE(window.cells[CellOf(here)]->GetNode().IsActive());
    EXPECT_TRUE(window.cells[CellOf({900, 0, 900})]->GetNode().IsActive());
    // The player's mark lies over the player's own cell of the map.
    const Rect mark = window.playerMark->ScreenRect();
    const Rect cell = window.cells[CellOf(here)]->GetElement().ScreenRect();
    EXPECT_TRUE(cell.Grown(4).Contains(mark.Center()));

    Tap(*window.markersHolderTransform->Parent());
    EXPECT_FALSE(Views().IsShow(ViewConfigID::Map));
}

TEST_F(MapByTouchTest, APalmThatIsPointedOutIsReachedByFollowingItsPointer) {
    Models().worldTargetsModel->ShowTarget(WorldTargetType::Palm);
    RunFrames();
    const PointerView* pointer = ShownPointer();
    ASSERT_NE(pointer, nullptr);
    ASSERT_NE(pointer->PointerPosition(), nullptr);
    const int away = pointer->Distance();
    ASSERT_GT(away, 3);

    // Where the pointer floats, short of the trunk.
    const Vec2 palm = OnMap(pointer->PointerPosition()->Position());
    const Vec2 from = OnMap(Player().Position());
    {
        Walker walker({from, palm - glm::normalize(palm - from) * 1.5f});
        for (int frame = 0; frame < 3000 && walker.Steer(); ++frame) RunFrames();
    }
    RunFrames(2);
    EXPECT_EQ(ShownPointer(), pointer);
    // It floats over the crown, a few metres up.
    EXPECT_LE(pointer->Distance(), 6);
    EXPECT_LT(pointer->Distance(), away);
}

} // namespace
} // namespace Tolvan
