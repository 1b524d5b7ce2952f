// The door of a placed wall: it opens for the player who comes near, away from them, and shuts once they have gone;
// shut, it stops what a creature's body or a shot would pass through; a preview and a falling wall keep it shut.
#include "engine/audio/audio_source.h"
#include "engine/core/local_clock.h"
#include "engine/physics/collider.h"
#include "game/world/building/building_health.h"
#include "game/world/building/door.h"
#include "game/world/detect_player_zone.h"
#include "game/world/targets/target.h"
#include "support/building.h"

namespace Tolvan {
namespace {

class DoorTest : public BuildingGameTest {
protected:
    DoorTest() {
        LocalClock::Set(LocalTime::FromDate(2026, 6, 1).PlusHours(12));
        KeepCreaturesAway();
        place = ClearPlace();
    }

    // A foundation with the door's wall on its south edge, the wall's inside to the north.
    void BuildDoorway() {
        StartPlacing("Foundation");
        foundation = PlaceAt(place);
        ASSERT_TRUE(foundation);
        StartPlacing("Wall Door");
        wall = PlaceAt(Edge(*foundation, -Axis::forward));
        ASSERT_TRUE(wall);
        Models().buildingModel->CancelBuilding();
        RunFrames();
    }

    static Door& DoorOf(const BuildingPiece& piece) { return *piece.GetNode().Get<Door>(); }
    static Vec3 Doorway(const BuildingPiece& piece) { return piece.GetNode().Position() + Axis::up * 1.1f; }
    // The middle of the leaf, which lies in the doorway while it is shut.
    static Vec3 LeafMiddle(const BuildingPiece& piece) { return DoorOf(piece).leafCollider->GetNode().Position(); }

    // Standing so far from the doorway along the wall's facing, outside when negative.
    void StandBefore(const BuildingPiece& piece, float along) {
        const Vec3 spot = piece.GetNode().Position() + piece.GetNode().Forward() * along;
        PutPlayerAt(Vec3{spot.x, GroundAt({spot.x, spot.z}).y, spot.z}, along < 0 ? 0 : 180);
        RunSeconds(1);
    }

    // What a shot or a creature running at the doorway from outside, level with the chest, meets first within it.
    static std::optional<Hit> ThroughTheDoorway(const BuildingPiece& piece) {
        const Vec3 facing = piece.GetNode().Forward();
        return Physics::Raycast(Doorway(piece) - facing * 0.6f, facing, 1.2f, LayerMask::All());
    }

    Vec3 place;
    Ref<BuildingPiece> foundation;
    Ref<BuildingPiece> wall;
};

TEST_F(DoorTest, ItOpensAwayFromThePlayerWhoComesNearAndShutsBehindThemWithACreak) {
    BuildDoorway();
    const Door& door = DoorOf(*wall);
    const Vec3 shut = LeafMiddle(*wall);
    EXPECT_TRUE(door.IsShut());

    const float inward = glm::dot(wall->GetNode().Forward(), Axis::forward);
    ASSERT_GT(std::abs(inward), 0.99f) << "the wall faces across its edge";
    for (const float side : {-1.5f, 1.5f}) {
        StandBefore(*wall, 8 * side);
        ASSERT_TRUE(door.IsShut()) << "too far to open it";
        StandBefore(*wall, side);
        EXPECT_TRUE(door.IsOpen()) << side;
        const float swung = glm::dot(LeafMiddle(*wall) - shut, wall->GetNode().Forward());
        EXPECT_LT(swung * side, -0.4f) << "away from the player, at " << side;
        EXPECT_FALSE(ThroughTheDoorway(*wall)) << "nothing left in the way";

        StandBefore(*wall, 6 * side);
        EXPECT_TRUE(door.IsShut()) << side;
        EXPECT_LT(glm::distance(LeafMiddle(*wall), shut), 1e-3f);
    }

    // Each swing creaks as it begins.
    StandBefore(*wall, -1.5f);
    StandBefore(*wall, -6);
    PutPlayerAt(GroundAt(OnMap(wall->GetNode().Position() - wall->GetNode().Forward() * 1.5f)));
    RunFrames(20);
    EXPECT_TRUE(door.creak->IsPlaying());
}

TEST_F(DoorTest, ShutItStopsShotsAndCreaturesAndABlowOnItIsABlowOnItsWall) {
    BuildDoorway();
    StandBefore(*wall, -6);
    const std::optional<Hit> met = ThroughTheDoorway(*wall);
    ASSERT_TRUE(met.has_value());
    Collider& leaf = *met.value_or(Hit{}).collider;
    EXPECT_EQ(leaf.Layer(), Layer::Default) << "solid to bodies and to shots";
    EXPECT_EQ(&leaf, DoorOf(*wall).leafCollider.Get());

    leaf.GetNode().Get<BuildingHitBox>()->DoDamage(
        {.damage = 1, .fromTarget = *Models().playerGO->FindBelow<TargetPlayer>()});
    EXPECT_EQ(wall->GetNode().Get<BuildingDamageble>()->GetBuildingHealth()->Health(), 74);
}

TEST_F(DoorTest, APreviewShowsItShutAndItStaysShutOnAWallThatFalls) {
    BuildDoorway();
    StartPlacing("Wall Door");
    LookAt(Edge(*foundation, Axis::forward), Axis::forward, 1.5f);
    RunSeconds(1);
    const BuildingPiece* preview = TheBuilder().Preview();
    ASSERT_TRUE(preview);
    ASSERT_TRUE(preview->GetNode().Get<Door>());
    EXPECT_TRUE(DoorOf(*preview).IsShut()) << "the player stands in front of it";
    EXPECT_FALSE(DoorOf(*preview).zone->IsEnabled());
    Models().buildingModel->CancelBuilding();

    StandBefore(*wall, -6);
    for (int hit = 0; hit < 4; ++hit)
        foundation->GetNode().Get<BuildingDamageble>()->DoDamage(
            {.damage = 1, .fromTarget = *Models().playerGO->FindBelow<TargetPlayer>()});
    RunFrames();
    ASSERT_EQ(wall->State(), PieceState::Removed);
    StandBefore(*wall, -1.5f);
    EXPECT_TRUE(!wall || DoorOf(*wall).IsShut()) << "a wall on its way down opens for no one";
    RunSeconds(3);
    EXPECT_FALSE(wall) << "the door went with its wall";
}

TEST_F(DoorTest, AfterARestartTheDoorHangsShutInItsWallAndStillOpens) {
    BuildDoorway();
    StandBefore(*wall, -1.5f);
    ASSERT_TRUE(DoorOf(*wall).IsOpen());
    const Vec3 where = wall->GetNode().Position();
    Restart();
    KeepCreaturesAway();
    const auto& walls = Models().worldObjectsModel->ActiveWorldObjects()[WorldObjectID::WallDoor];
    ASSERT_EQ(walls.size(), 1U);
    const BuildingPiece& again = *walls[0]->GetNode().Get<BuildingPiece>();
    EXPECT_LT(glm::distance(again.GetNode().Position(), where), 1e-3f);
    StandBefore(again, -6);
    EXPECT_TRUE(DoorOf(again).IsShut());
    EXPECT_TRUE(ThroughTheDoorway(again));
    StandBefore(again, -1.5f);
    EXPECT_TRUE(DoorOf(again).IsOpen());
}

} // namespace
} // namespace Tolvan
