// Stands in for the thumbs: controls that a test works directly, and that behave as those on the screen do.
#pragma once

#include "engine/core/time.h"
#include "kits/character/player_input.h"

namespace Tolvan {

class FakeStick : public VirtualControl {
public:
    Vec2 push{0};

    float GetAxis(std::string_view name) const override { return name == InputName::Horizontal ? push.x : push.y; }

private:
    void Created() override {
        for (const auto name : {InputName::Horizontal, InputName::Vertical})
            GetNode().Get<VirtualControlsManager>()->Register(std::string(name), *this);
    }
};

class FakeButton : public VirtualControl {
public:
    explicit FakeButton(std::string_view inputName) : name(inputName) {}

    // For the length of one frame: the next, unless told otherwise.
    void Tap(int framesFromNow = 1) { frame = Time::FrameCount() + framesFromNow; }

    bool GetButton(ButtonAction action) const override {
        return Time::FrameCount() == frame + (action == ButtonAction::Up ? 1 : 0);
    }

private:
    void Created() override { GetNode().Get<VirtualControlsManager>()->Register(name, *this); }

    std::string name;
    std::int64_t frame = -2;
};

} // namespace Tolvan
