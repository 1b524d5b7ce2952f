/*
 * Ties a node to one agent of Detour's crowd, under an index that is -1 while the component is
 * disabled. Enabled takes a slot in the crowd and registers in Navigation's table under the same
 * index; Disabled gives both back. In between, the crowd does the walking, and Navigation calls
 * TookStep after each step to move the node, turn it and notice arrival. An agent that finds no
 * mesh under it is marked invalid, and Navigation keeps calling Warp until it stands on some.
 */
#include "engine/navigation/nav_mesh_agent.h"

#include "engine/core/failure.h"
#include "engine/core/time.h"
#include "engine/navigation/navigation.h"

#include <DetourCommon.h>
#include <DetourCrowd.h>

namespace Tolvan {
namespace {

// Closer than this to where its path ends, an agent has arrived, whatever its stopping distance.
constexpr float closeEnough = 0.1f;
// Slower than this, it keeps the way it faces.
constexpr float turningSpeed = 0.1f;

// Leaves height out, so that a difference in y alone does not keep an agent from arriving.
float FlatDistance(Vec3 a, Vec3 b) {
    return glm::length(Vec2{a.x - b.x, a.z - b.z});
}

Vec3 ToVec3(const float* values) {
    return {values[0], values[1], values[2]};
}

} // namespace

// The members not listed start from their defaults. A copied index would make two components share
// one slot of the crowd. A new measure has to be added here by hand.
NavMeshAgent::NavMeshAgent(const NavMeshAgent& original)
    : Component(original),
      radius(original.radius),
      height(original.height),
      acceleration(original.acceleration),
      stoppingDistance(original.stoppingDistance),
      angularSpeed(original.angularSpeed),
      speed(original.speed) {}

void NavMeshAgent::SetSpeed(float value) {
    speed = value;
    // Outside the crowd the value is just kept, and Enabled passes it on.
    if (index >= 0) Apply();
}

// Replaces the whole set of parameters, so each one has to be filled in here. Needs a valid index.
void NavMeshAgent::Apply() const {
    dtCrowdAgentParams params{};
    params.radius = radius;
    params.height = height;
    params.maxAcceleration = acceleration;
    params.maxSpeed = speed;
    // Ranges grow with the agent: a radius of 0.4 looks 4.8 around for neighbours and walls, and
    // 12 along its path for shortcuts.
    params.collisionQueryRange = radius * 12;
    params.pathOptimizationRange = radius * 30;
    params.separationWeight = 2;
    params.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION |
                         DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO;
    Navigation::Instance().crowd->updateAgentParameters(index, &params);
}

void NavMeshAgent::Enabled() {
    Navigation& navigation = Navigation::Instance();
    dtCrowdAgentParams params{};
    params.radius = radius;
    const Vec3 position = GetNode().Position();
    index = navigation.crowd->addAgent(&position.x, &params);
    Require(index >= 0, "there are more navigation agents than the crowd has room for");
    navigation.agents[static_cast<std::size_t>(index)] = this;
    Apply();
    // Places the agent again with the navigation's own search extents, and moves the node onto the
    // mesh. If there is none yet, the agent stays in the crowd as invalid.
    Warp(position);
}

void NavMeshAgent::Disabled() {
    Navigation& navigation = Navigation::Instance();
    navigation.crowd->removeAgent(index);
    // The crowd may give this index to the next agent, so the entry must not go on pointing here.
    navigation.agents[static_cast<std::size_t>(index)] = nullptr;
    index = -1;
    destination.reset();
    arrived = false;
}

bool NavMeshAgent::SetDestination(Vec3 point) {
    arrived = false;
    const auto found = index >= 0 ? Navigation::Instance().Nearest(point, Navigation::Instance().settings.searchExtents)
                                  : std::nullopt;
    if (!found) {
        Stop();
        return false;
    }
    // Keeps the point as it was asked for; the crowd gets the nearest one on the mesh. Navigation
    // asks with this point again after a late Warp.
    destination = point;
    Navigation::Instance().crowd->requestMoveTarget(index, found->first, &found->second.x);
    return true;
}

void NavMeshAgent::Stop() {
    destination.reset();
    arrived = false;
    if (index >= 0) Navigation::Instance().crowd->resetMoveTarget(index);
}

bool NavMeshAgent::Warp(Vec3 point) {
    destination.reset();
    arrived = false;
    if (index < 0) return false;
    Navigation& navigation = Navigation::Instance();
    dtCrowdAgent& walker = *navigation.crowd->getEditableAgent(index);
    const auto found = navigation.Nearest(point, navigation.settings.searchExtents);
    if (!found) {
        // The crowd does not move an agent in this state, and Navigation::MoveAgents takes it as
        // the sign to try again.
        walker.state = DT_CROWDAGENT_STATE_INVALID;
        return false;
    }
    // As the crowd sets up an agent that it adds.
    walker.corridor.reset(found->first, &found->second.x);
    // Walls, neighbours and velocities still belong to the old place, and would steer the agent's
    // first steps at the new one.
    walker.boundary.reset();
    walker.partial = false;
    walker.topologyOptTime = 0;
    walker.targetReplanTime = 0;
    walker.nneis = 0;
    dtVset(walker.dvel, 0, 0, 0);
    dtVset(walker.nvel, 0, 0, 0);
    dtVset(walker.vel, 0, 0, 0);
    dtVcopy(walker.npos, &found->second.x);
    walker.desiredSpeed = 0;
    walker.state = DT_CROWDAGENT_STATE_WALKING;
    walker.targetState = DT_CROWDAGENT_TARGET_NONE;
    GetNode().SetPosition(found->second);
    return true;
}

bool NavMeshAgent::IsOnNavMesh() const {
    return index >= 0 && Navigation::Instance().crowd->getAgent(index)->state == DT_CROWDAGENT_STATE_WALKING;
}

Vec3 NavMeshAgent::Velocity() const {
    return index >= 0 ? ToVec3(Navigation::Instance().crowd->getAgent(index)->vel) : Vec3{0};
}

float NavMeshAgent::RemainingDistance() const {
    if (index < 0 || !destination) return 0;
    const dtCrowdAgent& walker = *Navigation::Instance().crowd->getAgent(index);
    // Measured to the end of the path on the mesh, which can lie away from the point that was
    // asked for.
    return FlatDistance(ToVec3(walker.npos), ToVec3(walker.corridor.getTarget()));
}

void NavMeshAgent::TookStep(Vec3 position) {
    GetNode().SetPosition(position);
    TurnToVelocity();
    if (!destination || arrived) return;
    const dtCrowdAgent& walker = *Navigation::Instance().crowd->getAgent(index);
    // The path is found during later updates of the crowd. Until then the corridor may still end
    // at an old place; just after Warp it ends where the agent stands, which would count as
    // arrival at distance 0.
    if (walker.targetState != DT_CROWDAGENT_TARGET_VALID) return;
    if (RemainingDistance() <= std::max(stoppingDistance, closeEnough)) {
        // The destination stays set, so this flag is what keeps arrival from being handled again
        // at the next step.
        arrived = true;
        Navigation::Instance().crowd->resetMoveTarget(index);
    }
}

void NavMeshAgent::TurnToVelocity() {
    const Vec3 velocity = Velocity();
    const Vec3 flat{velocity.x, 0, velocity.z};
    if (angularSpeed <= 0 || glm::length(flat) < turningSpeed) return;
    const Quat now = GetNode().Rotation();
    const Quat wanted = LookRotation(flat);
    // A quaternion and its negative are the same rotation, hence the absolute value. Rounding can
    // push the dot product above 1, where acos gives NaN. A dot product of 0.7071 means 90 degrees
    // left.
    const float left = glm::degrees(2 * std::acos(std::min(1.0f, std::abs(glm::dot(now, wanted)))));
    const float turn = angularSpeed * static_cast<float>(Time::physicsStepSeconds);
    // With 90 degrees left and 9 allowed in this step, it goes a tenth of the way. The comparison
    // also catches 0 degrees left, which would otherwise be divided by.
    GetNode().SetRotation(left <= turn ? wanted : glm::slerp(now, wanted, turn / left));
}

} // namespace Tolvan
