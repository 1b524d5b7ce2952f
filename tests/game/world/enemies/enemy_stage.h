// A flat stage of ground high above the player, with the mesh built on it, and the enemies and foes that stand there.
#pragma once

#include "engine/navigation/nav_mesh_agent.h"
#include "engine/navigation/navigation.h"
#include "game/framework/layers.h"
#include "game/framework/models_holder.h"
#include "game/player/damage/damage_info.h"
#include "game/world/enemies/enemy_health.h"
#include "game/world/navigation/world_navigation.h"
#include "game/world/targets/target.h"
#include "kits/behaviour/behaviour_tree.h"
#include "kits/behaviour/nav_mesh_movement.h"
#include "support/game_test.h"
#include "support/physics_test.h"

namespace Tolvan {

// Takes the hits that a stage creature is dealt, straight off its health.
class StageBody final : public Component, public IDamageable {
public:
    void DoDamage(const DamageInfo& info) override {
        IHealth& health = *GetNode().Get<EnemyHealth>();
        health.SetHealth(health.Health() - info.damage);
    }
};

class EnemyStageTest : public GameTest {
protected:
    EnemyStageTest() : centre(Models().playerGO->Position() + Vec3{0, 60, 0}) {
        KeepCreaturesAway();
        stage = &Top().AddChild("Stage");
        AddBlock(*stage, centre - Vec3{0, 0.5f, 0}, {30, 1, 30}, Layer::Ground);
    }

    // After the stage has all its blocks.
    void BuildMesh() {
        RebuildNavigation({centre - Vec3{24, 2, 24}, centre + Vec3{24, 4, 24}});
        for (int frame = 0; frame < 300 && !Navigation::Instance().IsSettled(); ++frame) RunFrames();
        ASSERT_TRUE(Navigation::Instance().IsSettled());
    }

    // A creature of the group at a point of the stage, with legs, health and a tree that has not started yet.
    Node& Creature(Vec3 offset, GroupID group = GroupID::Wolves) const {
        Node& node = stage->AddInactiveChild("Creature");
        node.SetPosition(centre + offset);
        node.Add<EnemyHealth>();
        node.Add<StageBody>();
        auto& target = node.Add<TargetEnemy>();
        target.groupID = group;
        node.Add<NavMeshAgent>();
        node.Add<NavMeshMovement>();
        target.behaviorTree = node.Add<BehaviourTree>();
        return node;
    }

    static BehaviourTree& Tree(Node& node) { return *node.Get<BehaviourTree>(); }

    Vec3 centre;
    Node* stage = nullptr;
};

} // namespace Tolvan
