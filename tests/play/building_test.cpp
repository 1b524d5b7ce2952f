// Building by touch on the real island: each piece is chosen in the bag, aimed at its place and put there with the
// panel's place button, and all of them stand again after a restart.
#include "engine/core/enum_names.h"
#include "engine/core/local_clock.h"
#include "engine/ui/button.h"
#include "game/world/building/building_health_view.h"
#include "kits/localization/localization.h"
#include "stage/walker.h"
#include "support/building.h"
#include "support/hud.h"
#include "support/screen_test.h"

namespace Tolvan {
namespace {

// Sets the date and the language by hand, so that the tests do not depend on those of the machine.
class BuildingByTouchTest : public BuildingGameTest {
protected:
    BuildingByTouchTest() {
        LocalClock::Set(LocalTime::FromDate(2026, 6, 1).PlusHours(12));
        Localization::Instance().SelectLocale("en");
    }
};

TEST_F(BuildingByTouchTest, AFoundationAWallAndAFloorPlacedByTouchStandAgainAfterARestart) {
    const Vec3 place = ClearPlace();
    const BuildingPiece* foundation = PlaceByTouch("Foundation", place);
    ASSERT_TRUE(foundation);
    EXPECT_FALSE(Views().IsShow(ViewConfigID::PlaceBuilding)) << "the only one was placed";
    const BuildingPiece* wall = PlaceByTouch("Wall", Edge(*foundation, Axis::forward));
    ASSERT_TRUE(wall);
    const BuildingPiece* floor = PlaceByTouch("Floor", Edge(*foundation, Axis::right));
    ASSERT_TRUE(floor);
    // Copied out before the restart, since the pieces pointed to belong to the game that ends. The
    // order is that of the ids in the loop below, which pairs the two lists by index.
    const std::vector<Vec3> where{foundation->GetNode().Position(), wall->GetNode().Position(),
                                  floor->GetNode().Position()};

    Restart();
    RunFrames();
    std::vector<Vec3> standing;
    for (const WorldObjectID id : {WorldObjectID::Foundation, WorldObjectID::Wall, WorldObjectID::Floor}) {
        const auto& active = Models().worldObjectsModel->ActiveWorldObjects()[id];
        // Exactly one of each kind: a piece lost in the save and a piece restored twice both fail
        // here, before the first entry is read.
        ASSERT_EQ(active.size(), 1U) << EnumName(id);
        EXPECT_EQ(active[0]->GetNode().Get<BuildingPiece>()->State(), PieceState::Placed);
        standing.push_back(active[0]->GetNode().Position());
    }
    for (std::size_t index = 0; index < where.size(); ++index)
        EXPECT_LT(glm::distance(standing[index], where[index]), 1e-3f) << index;
}

TEST_F(BuildingByTouchTest, AWallIsStruckByHandAndRepairedFromItsPanel) {
    const Vec3 place = ClearPlace();
    StartPlacing("Foundation");
    const BuildingPiece* foundation = PlaceAt(place);
    ASSERT_TRUE(foundation);
    StartPlacing("Wall");
    const BuildingPiece* wall = PlaceAt(Edge(*foundation, Axis::forward));
    ASSERT_TRUE(wall);
    const BuildingHealth& health = *wall->GetNode().Get<BuildingDamageble>()->GetBuildingHealth();
    ItemCollection& bag = PlayerInventory().MainItemCollection();
    // The bag may hold planks already. Emptied first and then given three, it must end at none,
    // which shows that the repair took exactly three.
    bag.RemoveItem(Definition("Plank"), bag.GetItemAmount(Definition("Plank")));
    bag.AddItem(Item(Definition("Plank")), 3);

    LookAt(wall->GetNode().Position() + Axis::up * 1.5f, Axis::forward, 1.6f);
    Finger finger;
    finger.Press(Hud::ButtonFor("Fire1"));
    // One short press is one blow. The second after it lets the blow land before the health is
    // read: 100 - 26 = 74.
    RunFrames(5);
    finger.Lift();
    RunSeconds(1);
    EXPECT_EQ(health.Health(), 74) << "a quarter of it, and a little more";

    Tap(*ShownView<BuildingHealthView>(ViewConfigID::BuildingHealth).GetNode().FindBelow<Button>());
    RunFrames();
    EXPECT_EQ(health.Health(), 100) << "three planks mend a quarter";
    EXPECT_EQ(bag.GetItemAmount(Definition("Plank")), 0);
    EXPECT_FALSE(Views().IsShow(ViewConfigID::BuildingHealth));
}

TEST_F(BuildingByTouchTest, TheStairsOfAHutLeadUpOntoItsUpperFloor) {
    const Vec3 place = ClearPlace();
    const Hut hut = RaiseHut(place);
    const Vec3 floor = hut.ceiling->GetNode().Position();
    // The climb starts three units to the right of the stairs, and a turn of -90 faces the player
    // back towards them.
    const Vec3 foot = hut.stairs->GetNode().Position() + Axis::right * 3.0f;
    PutPlayerAt(GroundAt({foot.x, foot.z}), -90);
    RunFrames(5);
    {
        // The walker is given points on the ground plan alone, so the height checked below can
        // come only from climbing. The frame limit ends a walk that gets stuck, and the checks
        // then fail instead of the test hanging. The walker is gone before the 20 frames in which
        // the player comes to rest.
        Walker walker({{foot.x, foot.z}, {floor.x + 0.6f, floor.z}});
        for (int frame = 0; frame < 1500 && walker.Steer(); ++frame) RunFrames();
    }
    RunFrames(20);
    const Vec3 feet = Models().playerGO->Position();
    // Height and ground distance are both needed: a player under the floor passes the second
    // check, and one on the floor but far from the goal passes the first.
    EXPECT_NEAR(feet.y, floor.y, 0.15f) << "on the upper floor, not under it";
    EXPECT_LT(glm::distance(Vec2{feet.x, feet.z}, Vec2{floor.x + 0.6f, floor.z}), 1.5f);
}

} // namespace
} // namespace Tolvan
