/*
 * Turns the controls' state into button changes that last a whole frame and look movement that is
 * told only once. Read runs on the engine's input event and fixes what the frame will see;
 * FrameEnd then looks again for changes that came after it. The look axes are running sums, so
 * lookTold remembers how much of them has already gone out through OnLook.
 */
#include "kits/character/player_input.h"

#include "engine/core/engine.h"

namespace Tolvan {

float PlayerInput::GetAxis(std::string_view name) const {
    if (name == InputName::LookX) return look.x;
    if (name == InputName::LookY) return look.y;
    return controls->GetAxis(name);
}

bool PlayerInput::WentDown(std::string_view name) const {
    const auto button = buttons.find(name);
    return button != buttons.end() && button->second.down.isShown;
}

bool PlayerInput::WentUp(std::string_view name) const {
    const auto button = buttons.find(name);
    return button != buttons.end() && button->second.up.isShown;
}

void PlayerInput::SetKeyboardAndMouse(bool value) {
    // What the axes hold at the switch counts as told, so changing the mode does not jerk the
    // view.
    if (std::exchange(keyboardAndMouse, value) != value) lookTold = LookAxes();
}

void PlayerInput::FinishLook() {
    if (keyboardAndMouse) return;
    // Tells the last bit of the drag first, then starts from zero, as the next drag will.
    TellLook(LookAxes());
    lookTold = Vec2{0};
}

void PlayerInput::Enabled() {
    subscriptions.Add(Engine::Instance().OnInput, this, &PlayerInput::Read);
}

void PlayerInput::Read() {
    // try_emplace leaves known buttons alone, so a late change noted at the last frame's end
    // survives until it is shown.
    controls->ForEachName([this](const std::string& name) { buttons.try_emplace(name); });
    for (auto& [name, button] : buttons) {
        button.down.BeginFrame(controls->GetButton(name, ButtonAction::Down));
        button.up.BeginFrame(controls->GetButton(name, ButtonAction::Up));
    }

    look = LookAxes();
    // A pad that is let go falls to nothing, which is no drag back.
    if (look == Vec2{0} && !keyboardAndMouse && !IsHeld(InputName::LookX)) lookTold = look;
    TellLook(look);
    OnRead.Raise();
}

void PlayerInput::FrameEnd() {
    for (auto& [name, button] : buttons) {
        button.down.EndFrame(controls->GetButton(name, ButtonAction::Down));
        button.up.EndFrame(controls->GetButton(name, ButtonAction::Up));
    }
    Input::Instance().SetCursorCaptured(keyboardAndMouse && Time::Scale() > 0);
}

void PlayerInput::Disabled() {
    subscriptions.Clear();
    buttons.clear();
    Input::Instance().SetCursorCaptured(false);
}

Vec2 PlayerInput::LookAxes() const {
    return {controls->GetAxis(InputName::LookX), controls->GetAxis(InputName::LookY)};
}

void PlayerInput::TellLook(Vec2 sum) {
    // If the sum was 5 and is now 8, this tells 3. The sum is stored in a pause too, so movement
    // made then is dropped, not saved up.
    const Vec2 news = sum - std::exchange(lookTold, sum);
    if (news != Vec2{0} && Time::Scale() > 0) OnLook.Raise(news);
}

void PlayerInput::Change::BeginFrame(bool happened) {
    wasSeen = happened;
    // A late change is used up here, so it shows for one frame only.
    isShown = std::exchange(isLate, false) || happened;
}

} // namespace Tolvan
