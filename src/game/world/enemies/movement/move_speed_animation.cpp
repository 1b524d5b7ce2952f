/*
 * Closes part of the gap between the shown speed and the agent's own each frame and hands the
 * result to the animator.
 */
#include "game/world/enemies/movement/move_speed_animation.h"

#include "engine/animation/jointed_animator.h"
#include "engine/navigation/nav_mesh_agent.h"

#include <algorithm>

namespace Tolvan {

void MoveSpeedAnimation::Enabled() {
    if (const Animator* look = animator.Get()) animatorPropertyIdSpeedMove = look->ParameterId("Speed");
}

void MoveSpeedAnimation::Frame() {
    const NavMeshAgent* agent = navMeshAgent.Get();
    Animator* look = animator.Get();
    if (!agent || !look) return;
    const float walking = glm::length(agent->Velocity());
    if (speed == walking) return;
    // With 0.1 and a walk at 2, a speed of 0 becomes 0.2, then 0.38; the clamp prevents
    // overshooting.
    speed += (walking - speed) * std::clamp(lerpSpeed, 0.0f, 1.0f);
    look->SetFloat(animatorPropertyIdSpeedMove, speed);
}

} // namespace Tolvan
