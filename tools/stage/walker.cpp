/*
 * Turns a list of map points into touch input, fed frame by frame. The joystick thumb is pushed
 * forward once and held, so all steering comes from the look thumb, which Steer drags by the angle
 * between the player's heading and the next point.
 */
#include "stage/walker.h"

#include "engine/core/scene_tree.h"
#include "engine/core/screen.h"
#include "engine/ui/canvas.h"
#include "game/framework/models_holder.h"
#include "game/shell/controls/virtual_axes.h"

namespace Tolvan {
namespace {

constexpr FingerId stickFinger = -2;
constexpr FingerId lookFinger = -3;

// In metres.
constexpr float closeEnough = 1.5f;

// In canvas units: how far a thumb moves for each degree that it is off course, at most in a frame, and in one stroke.
constexpr float dragPerDegree = 1.5f;
constexpr float fastestDrag = 40;
constexpr float longestStroke = 300;

Vec2 MiddleOfScreen() {
    return Vec2(Screen::Instance().Size()) / 2.0f;
}

void Feed(FingerId finger, TouchPhase phase, Vec2 position) {
    Input::Instance().Feed({finger, phase, position});
}

} // namespace

Walker::Walker(std::vector<Vec2> pointsOnMap) : points(std::move(pointsOnMap)), lookThumb(MiddleOfScreen()) {
    const MyVirtualJoystick& stick = *SceneTree::Instance().Top().FindBelow<MyVirtualJoystick>();
    stickThumb = stick.m_Joystick->ScreenRect().Center();
    Feed(stickFinger, TouchPhase::Began, stickThumb);
    // One full radius, scaled from canvas units to the screen's.
    stickThumb.y += stick.m_Radius * Canvas::Scale();
    Feed(stickFinger, TouchPhase::Moved, stickThumb);
    Feed(lookFinger, TouchPhase::Began, lookThumb);
}

// A later Walker uses the same two finger ids, so both touches must end here.
Walker::~Walker() {
    Feed(stickFinger, TouchPhase::Ended, stickThumb);
    Feed(lookFinger, TouchPhase::Ended, lookThumb);
}

bool Walker::Steer() {
    const Node& player = *Models().playerGO;
    const Vec2 here = OnMap(player.Position());
    while (next < points.size() && glm::distance(points[next], here) < closeEnough) ++next;
    if (next == points.size()) return false;

    const Vec2 way = points[next] - here;
    // Brings the way into the player's own frame, where z is ahead and x to the side: {1, 0, 1} is
    // 45 degrees off course.
    const Vec3 ahead = glm::conjugate(player.Rotation()) * Vec3{way.x, 0, way.y};
    Turn(glm::degrees(std::atan2(ahead.x, ahead.z)));
    return true;
}

void Walker::Turn(float degrees) {
    // At 40 units a frame the thumb is 320 out after eight frames, so the ninth call lifts it and
    // starts again from the middle.
    if (glm::distance(lookThumb, MiddleOfScreen()) > longestStroke * Canvas::Scale()) {
        Feed(lookFinger, TouchPhase::Ended, lookThumb);
        lookThumb = MiddleOfScreen();
        Feed(lookFinger, TouchPhase::Began, lookThumb);
    }
    // 10 degrees drag the thumb 15 units; 45 would make 67.5 and are held to 40.
    lookThumb.x += glm::clamp(degrees * dragPerDegree, -fastestDrag, fastestDrag) * Canvas::Scale();
    Feed(lookFinger, TouchPhase::Moved, lookThumb);
}

} // namespace Tolvan
