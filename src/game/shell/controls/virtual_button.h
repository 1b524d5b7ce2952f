// A button of the player's input, held by a finger or, in keyboard-and-mouse mode, by a key.
#pragma once

#include "engine/ui/pointer_handlers.h"
#include "kits/character/player_input.h"

namespace Tolvan {

// The input of the player's character, which the controls on the screen feed.
PlayerInput& ThePlayerInput();

class MyVirtualButton final : public VirtualControl, public IPressHandler {
public:
    std::string m_ButtonName;
    Key key = Key::None;

    bool GetButton(ButtonAction action) const override;

private:
    void Created() override;
    void Frame() override;
    void Disabled() override { SetPressed(false); }
    void PointerDown(const Pointer&) override { SetPressed(true); }
    void PointerUp(const Pointer&) override { SetPressed(false); }

    void SetPressed(bool value);

    Ref<PlayerInput> playerInput;
    bool m_Pressed = false;
    // Of the last press or release.
    std::int64_t m_Frame = -1;
    bool isHeldByKey = false;
};

} // namespace Tolvan
