// The controls on the screen, found by the names of the inputs that they feed.
#pragma once

#include "engine/core/event.h"
#include "engine/core/node.h"

#include <string>
#include <string_view>

namespace Tolvan {

// Down and Up are true only in the frame of the change.
enum class ButtonAction { Held = 0, Down = 1, Up = 2 };

// It counts while it is registered and live. Being destroyed unregisters it.
class VirtualControl : public Component {
public:
    virtual bool GetButton(ButtonAction /*action*/) const { return false; }
    virtual float GetAxis(std::string_view /*name*/) const { return 0; }
};

class VirtualControlsManager : public Component {
public:
    // A control may have several names, and a name several controls.
    void Register(std::string name, VirtualControl& control);
    void Unregister(const VirtualControl& control);

    bool GetButton(std::string_view name, ButtonAction action) const;

    // A name that no control answers to is the keyboard's or the mouse's axis.
    float GetAxis(std::string_view name) const;

    void ForEachName(auto&& visit) const {
        for (const Entry& entry : entries) visit(entry.name);
    }

private:
    struct Entry {
        std::string name;
        Ref<VirtualControl> control;

        bool AnswersTo(std::string_view asked) const { return name == asked && control && control->IsLive(); }
    };

    std::vector<Entry> entries;
};

} // namespace Tolvan
