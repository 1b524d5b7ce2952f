// A fixture with a running engine and an empty scene, whose frames the test steps by hand.
#pragma once

#include "engine/core/engine.h"
#include "support/sandbox_test.h"

#include <cmath>

namespace Tolvan {

// Each frame is one physics step long.
inline void RunFrames(long count = 1) {
    while (count-- > 0) Engine::Instance().RunFrame(Time::physicsStepSeconds);
}

inline void RunSeconds(double realSeconds) {
    RunFrames(std::lround(realSeconds / Time::physicsStepSeconds));
}

inline void LoadScene(int index, LoadMode mode) {
    for (const auto load = Scenes::Instance().Load(index, mode); !load->IsDone();) RunFrames();
}

MATCHER_P(IsNear, expected, "") {
    *result_listener << fmt::format("which is ({}, {}, {})", arg.x, arg.y, arg.z);
    return glm::distance(arg, expected) < 1e-3f;
}

class EngineTest : public SandboxTest {
protected:
    Engine engine{{.dataFolder = folder}};
    Node& root = SceneTree::Instance().Top().AddChild("Test");
};

} // namespace Tolvan
