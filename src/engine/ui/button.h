// Controls that are pressed: what they share, the button and the toggle.
#pragma once

#include "engine/core/event.h"
#include "engine/ui/element.h"
#include "engine/ui/pointer_handlers.h"

namespace Tolvan {

// Makes its element take touches, and look pressed or disabled. One that is not interactable still stops fingers.
class Control : public ElementPart, public IPressHandler {
public:
    bool Interactable() const { return interactable; }
    void SetInteractable(bool value);

    bool IsPressed() const { return interactable && fingersOnIt > 0; }

protected:
    void Created() override;
    void PointerDown(const Pointer& pointer) override;
    void PointerUp(const Pointer& pointer) override;

private:
    void PointerClick(const Pointer&) final {
        if (interactable) Clicked();
    }

    virtual void Clicked() {}

    void Refresh() const;

    bool interactable = true;
    int fingersOnIt = 0;
};

class Button final : public Control {
public:
    Event<> OnClick;

private:
    void Clicked() override { OnClick.Raise(); }
};

class Toggle final : public Control {
public:
    // Each is active in its state, if there is one.
    Ref<Node> whenOn;
    Ref<Node> whenOff;

    bool IsOn() const { return on; }
    void SetIsOn(bool value);
    void SetIsOnSilently(bool value);

    Event<bool> OnChanged;

private:
    void Enabled() override { SetIsOnSilently(on); }
    void Clicked() override { SetIsOn(!on); }

    bool on = false;
};

} // namespace Tolvan
