// A fixture with physics, and the plain blocks that tests build their ground from.
#pragma once

#include "engine/physics/physics.h"
#include "support/engine_test.h"

namespace Tolvan {

inline BoxCollider& AddBlock(Node& parent, Vec3 center, Vec3 size, int layer = 0) {
    Node& node = parent.AddChild("Block");
    node.layer = layer;
    node.SetPosition(center);
    auto& block = node.Add<BoxCollider>();
    block.size = size;
    return block;
}

class PhysicsTest : public EngineTest {
protected:
    ~PhysicsTest() override { engine.Shutdown(); }

    Physics physics;
};

} // namespace Tolvan
