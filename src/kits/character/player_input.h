// What the player asks of the character, by the names of axes and buttons.
#pragma once

#include "kits/character/virtual_controls.h"

#include <map>

namespace Tolvan {

namespace InputName {
inline constexpr std::string_view Horizontal = "Horizontal";
inline constexpr std::string_view Vertical = "Vertical";
inline constexpr std::string_view LookX = "Mouse X";
inline constexpr std::string_view LookY = "Mouse Y";
inline constexpr std::string_view Jump = "Jump";
} // namespace InputName

class PlayerInput : public Component {
public:
    Ref<VirtualControlsManager> controls;

    // The two look axes keep through the frame what they read at its start, though a physics step empties them.
    float GetAxis(std::string_view name) const;

    bool IsHeld(std::string_view name) const { return controls->GetButton(name, ButtonAction::Held); }

    // True for the whole of one frame: that of the change, or the next if the control changed in mid-frame.
    bool WentDown(std::string_view name) const;
    bool WentUp(std::string_view name) const;

    // The cursor is captured in this mode, except while the game is paused.
    bool IsKeyboardAndMouse() const { return keyboardAndMouse; }
    void SetKeyboardAndMouse(bool value);

    // For the control behind the look axes, as its finger lifts and before it forgets the drag.
    void FinishLook();

    // The part of the look axes that has not been told before. Nothing is told in a pause.
    Event<Vec2> OnLook;
    // Once a frame, after the controls have been read and before any physics step.
    Event<> OnRead;

private:
    struct Change {
        bool isShown = false;
        bool wasSeen = false;
        bool isLate = false;

        void BeginFrame(bool happened);
        void EndFrame(bool happened) { isLate = happened && !wasSeen; }
    };

    struct Button {
        Change down;
        Change up;
    };

    void Enabled() override;
    void PhysicsStep() override { lookTold = Vec2{0}; }
    void FrameEnd() override;
    void Disabled() override;

    void Read();
    Vec2 LookAxes() const;
    void TellLook(Vec2 sum);

    std::map<std::string, Button, std::less<>> buttons;
    Vec2 look{0};
    Vec2 lookTold{0};
    bool keyboardAndMouse = false;
    Subscriptions subscriptions;
};

} // namespace Tolvan
