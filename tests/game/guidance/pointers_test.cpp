// The HUD's pointers: where on the screen a followed point puts one, the distance that it shows, and the pool and ids
// behind the model's requests.
#include "engine/render/camera.h"
#include "game/framework/controllers/controllers_system.h"
#include "game/guidance/pointers_view.h"
#include "support/screen_test.h"

namespace Tolvan {
namespace {

// One case for the placing: the point in fractions of the screen with its depth in z, negative
// when behind, then the room allowed and the result expected.
struct Placing {
    const char* name;
    Vec3 viewport;
    Rect restrictions;
    Vec2 place;
    bool atEdge;
};

constexpr Rect wholeScreen{{0, 0}, {1, 1}};
constexpr Rect inset{{0.1f, 0.2f}, {0.9f, 0.8f}};

TEST(PointerPlaceTest, APointOffScreenOrBehindIsHeldAtTheEdge) {
    // A point behind the camera goes to the opposite side edge, since its projection is mirrored:
    // 0.7 ends at 0 and 0.2 at 1. The exact middle has no side and goes to 1. The height of 0.4 is
    // kept. For the point far to the right, the expected height is 1.15 / 1.5, about 0.77, so it
    // is drawn from 0.9 towards the middle.
    const auto cases = std::to_array<Placing>({
        {"in view", {0.3f, 0.6f, 5}, wholeScreen, {0.3f, 0.6f}, false},
        {"behind, right of middle", {0.7f, 0.4f, -3}, wholeScreen, {0, 0.4f}, true},
        {"behind, in the middle", {0.5f, 0.4f, -3}, wholeScreen, {1, 0.4f}, true},
        {"behind, left of middle", {0.2f, 0.4f, -3}, wholeScreen, {1, 0.4f}, true},
        {"far right, high", {1.5f, 0.9f, 5}, wholeScreen, {1, (0.9f + 0.25f) / 1.5f}, true},
        {"far left, below", {-1, -0.5f, 5}, wholeScreen, {0, 0}, true},
        {"far left, above", {-1, 1.5f, 5}, wholeScreen, {0, 1}, true},
        {"outside the room it is given", {0.95f, 0.5f, 4}, inset, {0.9f, 0.5f}, true},
        {"above the room it is given", {0.5f, 0.85f, 4}, inset, {0.5f, 0.8f}, true},
    });
    for (const Placing& placing : cases) {
        // Set to false before each case, and then filled in by the call.
        bool atEdge = false;
        const Vec2 place = PointerView::PlaceOnScreen(placing.viewport, placing.restrictions, atEdge);
        EXPECT_NEAR(place.x, placing.place.x, 1e-5f) << placing.name;
        EXPECT_NEAR(place.y, placing.place.y, 1e-5f) << placing.name;
        EXPECT_EQ(atEdge, placing.atEdge) << placing.name;
    }
}

TEST(PointerPlaceTest, TheArrowTurnsCounterClockwiseFromTheLeft) {
    // The argument is the offset from the middle of the canvas, and an arrow to the left needs no
    // turn. Down is then a quarter turn counter-clockwise, 90, and up is -90.
    EXPECT_FLOAT_EQ(PointerView::ArrowAngle({-300, 0}), 0);
    EXPECT_FLOAT_EQ(PointerView::ArrowAngle({0, -200}), 90);
    EXPECT_FLOAT_EQ(PointerView::ArrowAngle({0, 200}), -90);
    // Straight right is half a turn, which may come out as 180 or -180, so the sign is dropped.
    EXPECT_FLOAT_EQ(std::abs(PointerView::ArrowAngle({500, 0})), 180);
    // An offset of zero has no direction, and the answer is fixed as 0.
    EXPECT_FLOAT_EQ(PointerView::ArrowAngle({0, 0}), 0);
}

class PointersTest : public GameTest {
protected:
    PointersTest() { KeepCreaturesAway(); }

    static PointersModel& Model() { return *Models().pointersModel; }
    static PointersViewController& Controller() {
        ShownView<PointersView>(ViewConfigID::Pointers);
        return *Views().GetNode().Get<PointersViewController>();
    }
    // Finds a pointer by its id among the active ones, so it must be called before the pointer is
    // hidden. A test that needs the view afterwards keeps the reference.
    static PointerView& ViewOf(int id) { return *Controller().ActivePointers().at(id); }

    // A spot so far from the player along the ground, in the direction that the player faces.
    static Node& Ahead(float metres, float sideways = 0) {
        const Node& player = *Models().playerGO;
        Node& spot = Top().AddChild("Spot");
        // The offsets follow the player's rotation, so the spot stays ahead whichever way the
        // player faces at the start. The spot itself is not a child of the player and does not
        // move along.
        spot.SetPosition(player.Position() + player.Forward() * metres + player.Rotation() * Axis::right * sideways);
        return spot;
    }
};

TEST_F(PointersTest, APointerIsDrawnFromThePoolWithANewIdAndGoesBackToIt) {
    Node& spot = Ahead(10);
    int changes = 0;
    Model().OnActivePointersChanged.Add(this, [&changes] { ++changes; });

    const int first = Model().ShowPointer(2, spot);
    // A refused request gives -1, so any id from 0 up means that a pointer was drawn.
    ASSERT_GE(first, 0);
    PointerView& view = ViewOf(first);
    EXPECT_TRUE(view.GetNode().IsActive());
    EXPECT_EQ(view.icon->sprite, Model().pointers[2].icon);
    ASSERT_EQ(Model().ActivePointerDatas().size(), 1u);
    EXPECT_EQ(Model().ActivePointerDatas()[0].id, first);
    EXPECT_EQ(Model().ActivePointerDatas()[0].pointerPosition.Get(), &spot);

    Model().HidePointer(first);
    EXPECT_FALSE(view.GetNode().IsActive());
    EXPECT_TRUE(Model().ActivePointerDatas().empty());
    // Hiding it again changes nothing on screen, but is still told.
    Model().HidePointer(first);
    Model().HidePointer(-1);
    // One showing and three hidings, of which two had nothing to hide.
    EXPECT_EQ(changes, 4);

    const int second = Model().ShowPointer(0, spot);
    // The view is reused but the id is not, so an old id kept by somebody cannot hide the new
    // pointer.
    EXPECT_GT(second, first);
    EXPECT_EQ(&ViewOf(second), &view);
    EXPECT_EQ(view.icon->sprite, Model().pointers[0].icon);
}

TEST_F(PointersTest, NoPointerIsShownOfAKindNotAuthoredOrWhileTheViewIsAway) {
    Node& spot = Ahead(10);
    EXPECT_EQ(Model().ShowPointer(-1, spot), -1);
    // The size of the list is the first index past its end, so both sides of the valid range are
    // tried.
    EXPECT_EQ(Model().ShowPointer(static_cast<int>(Model().pointers.size()), spot), -1);

    // Switching off this controller takes the pointers' view away, and without the view a request
    // is refused rather than kept for later.
    ControllersSystem::Instance().GetController(ControllerID::ActivatePointersView)->GetNode().SetActive(false);
    EXPECT_FALSE(Views().IsShow(ViewConfigID::Pointers));
    EXPECT_EQ(Model().ShowPointer(0, spot), -1);
    EXPECT_TRUE(Model().ActivePointerDatas().empty());

    // A pointer target enabled meanwhile has nothing until it is enabled again.
    auto& target = spot.Add<PointerTarget>();
    EXPECT_EQ(target.PointerId(), -1);
    ControllersSystem::Instance().GetController(ControllerID::ActivatePointersView)->GetNode().SetActive(true);
    // The target asks for its pointer when it is enabled, so the return of the view alone does not
    // give it one. It has to be switched off and on.
    target.SetEnabled(false);
    target.SetEnabled(true);
    EXPECT_GE(target.PointerId(), 0);
    EXPECT_EQ(Model().ActivePointerDatas().size(), 1u);
    // Switching off the node disables the target as well, and the target gives its pointer back.
    spot.SetActive(false);
    EXPECT_TRUE(Model().ActivePointerDatas().empty());
}

TEST_F(PointersTest, ItShowsTheDistanceInWholeMetresRoundedUp) {
    // 11.6 must become 12, which cutting off the fraction would not give, and 12.2 must become 13,
    // which rounding to the nearest would not give.
    Node& near = Ahead(11.6f);
    Node& far = Ahead(12.2f);
    const int nearId = Model().ShowPointer(1, near);
    const int farId = Model().ShowPointer(1, far);
    RunFrames(2);
    EXPECT_EQ(ViewOf(nearId).distanceText->Text(), "12m");
    EXPECT_EQ(ViewOf(farId).distanceText->Text(), "13m");
    EXPECT_TRUE(ViewOf(nearId).icon->GetNode().IsActive());
}

TEST_F(PointersTest, APointInViewHasItsPointerOverItAndOneBehindSticksToTheEdgeWithAnArrow) {
    const Node& eye = Camera::Main()->GetNode();
    Node& ahead = Top().AddChild("Ahead");
    // Placed from the camera and not from the player, so the point lies exactly on the line of
    // sight and its pointer belongs in the middle of the screen.
    ahead.SetPosition(eye.Position() + eye.Forward() * 20.0f);
    Node& behindToTheRight = Top().AddChild("Behind");
    // 20 back and 5 to the right: clearly behind, but with a side to turn to.
    behindToTheRight.SetPosition(eye.Position() - eye.Forward() * 20.0f + eye.Rotation() * Axis::right * 5.0f);
    const int inView = Model().ShowPointer(0, ahead);
    const int behind = Model().ShowPointer(0, behindToTheRight);
    RunFrames(2);

    const PointerView& shown = ViewOf(inView);
    EXPECT_FALSE(shown.IsAtEdge());
    EXPECT_FALSE(shown.arrow->GetNode().IsActive());
    EXPECT_LT(glm::length(shown.OffsetOnCanvas()), 5);

    // Behind and to the right, it is turned towards from the right.
    const PointerView& held = ViewOf(behind);
    const Vec2 canvas = ElementOf(held).Parent()->Size();
    EXPECT_TRUE(held.IsAtEdge());
    EXPECT_TRUE(held.arrow->GetNode().IsActive());
    // The limit is a fraction of the canvas and the offset counts from its middle. On a canvas
    // 1000 wide with a limit of 0.9, for example, the pointer would stand 400 to the right.
    EXPECT_NEAR(held.OffsetOnCanvas().x, canvas.x * (held.pointerRecRestrictions.max.x - 0.5f), 1);
    // Close to 180, which is an arrow to the right. The 30 degrees leave room for the height at
    // which the pointer is held.
    EXPECT_NEAR(std::abs(PointerView::ArrowAngle(held.OffsetOnCanvas())), 180, 30);
}

} // namespace
} // namespace Tolvan
