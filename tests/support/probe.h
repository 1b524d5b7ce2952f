// A component that notes each of its hooks in the test's trace, as "name.Hook", and can act inside any of them.
#pragma once

#include "engine/core/node.h"
#include "support/sandbox_test.h"

#include <map>

namespace Tolvan {

// Notes only the hooks of its life, not those of every frame.
class Probe : public Component {
public:
    std::map<std::string, std::function<void()>> during;

protected:
    void Hear(const std::string& hook) {
        SandboxTest::Note(GetNode().name + "." + hook);
        if (const auto action = during.extract(hook)) action.mapped()();
    }

private:
    void Created() override { Hear("Created"); }
    void Enabled() override { Hear("Enabled"); }
    void Started() override { Hear("Started"); }
    void Disabled() override { Hear("Disabled"); }
    void Destroyed() override { Hear("Destroyed"); }
};

class FrameProbe : public Probe {
    void PhysicsStep() override { Hear("PhysicsStep"); }
    void Frame() override { Hear("Frame"); }
    void FrameEnd() override { Hear("FrameEnd"); }
};

} // namespace Tolvan
