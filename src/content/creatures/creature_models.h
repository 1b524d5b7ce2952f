// How each kind of creature looks, moves and sounds: a jointed model under the enemy's node, the animator controller
// that moves it, the pace of its legs, and its voice.
//
// Every controller has the parameters "Speed" (float, metres a second), "IdleIndex" (integer, 0 to 3), "Attack" and
// "GetHit" (triggers) and "Dead" (bool), and the layers "GroundLayer" (first) and "WaterLayer" (weight 0 on land).
// Its idle states choose the next idle through `RandomIdleAnimation`. An attack clip raises the mark "AttackTarget"
// at the moment that the blow lands or the shot leaves.
#pragma once

#include "engine/animation/animator_controller.h"
#include "engine/core/node.h"
#include "engine/render/mesh_renderer.h"
#include "game/world/enemies/enemy_sound.h"
#include "game/world/targets/target_ids.h"

#include <map>
#include <memory>
#include <vector>

namespace Tolvan {

struct CreatureBody {
    // The visible model's root, which swimming lowers and a death in water sinks.
    Ref<Node> view;
    // Above the head, where the health bar hangs.
    Ref<Node> headPivot;
    // Where arrows and bolts leave from, facing the way that the creature looks.
    Ref<Node> shootPoint;
    // Solid boxes on the enemies' layer that weapons and projectiles strike.
    std::vector<Ref<Node>> hitBoxes;
    // What the aim outlines.
    std::vector<Ref<MeshRenderer>> renderers;
};

// How fast it walks when it wanders and runs when it hunts or flees, in metres a second; its legs keep pace.
struct CreatureGait {
    float walkSpeed = 1.5f;
    float runSpeed = 4;
    // How far the body sits below the surface when it swims, in metres.
    float swimDepth = 0.5f;
};

// The meshes of the parts of every kind, made once for a game and shared by all the creatures of a kind.
class CreatureMeshes {
public:
    // None for a part that the kind does not have. Made on first use, unless all were made ahead.
    const MeshPtr& Of(int partVariant);
    // All of them, as the game loads, so that no creature that comes out later has to wait for its look.
    void MakeAll();

private:
    std::map<int, MeshPtr> meshes;
};

// Builds the model below `enemy`, whose own node holds the animator.
CreatureBody BuildCreatureBody(TargetID kind, Node& enemy, CreatureMeshes& meshes);
std::shared_ptr<const AnimatorController> CreatureController(TargetID kind);
CreatureGait Gait(TargetID kind);
EnemySoundsDictionary CreatureVoice(TargetID kind);

} // namespace Tolvan
