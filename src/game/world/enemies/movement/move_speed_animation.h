// Feeds how fast an enemy walks to its animator's "Speed", smoothed a little each frame so that its gait blends.
#pragma once

#include "engine/core/node.h"

namespace Tolvan {

class Animator;
class NavMeshAgent;

class MoveSpeedAnimation final : public Component, public Cloneable {
public:
    Ref<NavMeshAgent> navMeshAgent;
    Ref<Animator> animator;
    // Of the gap that is closed each frame.
    float lerpSpeed = 0.1f;

    float Speed() const { return speed; }

private:
    void Enabled() override;
    void Frame() override;

    int animatorPropertyIdSpeedMove = -1;
    float speed = 0;
};

} // namespace Tolvan
