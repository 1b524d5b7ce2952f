// The island's own tree tasks beside the enemies' shared ones: walking to a point, chasing a foe into reach, striking
// it, standing still, and a boss's watch over its ground; and the marker of the spot where an enemy came into the
// world.
#pragma once

#include "engine/core/node.h"
#include "game/world/targets/target.h"
#include "kits/behaviour/movement_task.h"
#include "kits/behaviour/stock_tasks.h"

namespace Tolvan {

class Animator;
class EnemySound;
class NavMeshAgent;

// Keeps a node where its enemy last came out of the pool, for the trees to go home to, and names it in the tree's
// variable "Home". Pooled enemies serve every spawner of their kind, so where a tree first started is no home.
class EnemyHome final : public Component, public Cloneable {
public:
    static constexpr std::string_view variable = "Home";

private:
    void Created() override;
    void Enabled() override;
    void Destroyed() override;

    Ref<Node> marker;
};

// Walks to the point at its speed until it stands there; fails when that takes longer than it should.
class MoveToPoint final : public NavigationMovementTask {
public:
    Shared<Vec3> point;
    float seconds = 6;

private:
    void Start() override;
    TaskStatus Update() override;

    double until = 0;
};

// Runs after the foe until it is within the range, then succeeds; fails once no way leads near it.
class ChaseTarget final : public NavigationMovementTask {
public:
    Shared<Ref<Node>> targetObject;
    Shared<float> range = 2.0f;

private:
    void Start() override;
    TaskStatus Update() override;

    Vec3 aimedAt{0};
    double nextAim = 0;
    bool planned = false;
};

// Stops, turns to the foe, and swings: the animation's mark lands the blow. Succeeds once it may strike again.
class StrikeTarget final : public ActionTask {
public:
    Shared<Ref<Node>> targetObject;
    // From one swing to the next.
    float seconds = 1.5f;

private:
    void TreeStarted() override;
    void Start() override;
    TaskStatus Update() override;

    Ref<Animator> animator;
    Ref<NavMeshAgent> agent;
    Ref<EnemySound> voice;
    double until = 0;
};

// A boss's watch: it takes the player as its foe once the player comes within `radius` of its home, whoever its
// kind leaves in peace.
class GuardGround final : public ConditionTask {
public:
    Shared<Ref<Node>> home;
    float radius = 15;
    Shared<Ref<Node>> targetObject;
    Shared<Ref<Target>> target;

private:
    TaskStatus Update() override;
};

// Turns a node's heading towards a point over the ground.
void FaceTowards(Node& node, Vec3 point);

} // namespace Tolvan
