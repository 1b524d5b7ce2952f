// Scales the run speed that an enemy's tree walks at by whatever slows it now: water, frost. Each slowing adds its
// factor and takes the same one away again, so that they may overlap in any order.
#pragma once

#include "kits/behaviour/behaviour_tree.h"

namespace Tolvan {

class EnemyRunSpeedModificator final : public Component, public Cloneable {
public:
    // Its "RunSpeed" must be there when this is created; the tree of the node is taken when none is set.
    Ref<BehaviourTree> behaviorTree;

    void AddMultiplier(float multiplier);
    // The first entry equal to it, if there is one.
    void RemoveMultiplier(float multiplier);
    void ResetRunSpeed();

    float OriginalRunSpeed() const { return originalRunSpeed; }
    const std::vector<float>& Multipliers() const { return multipliers; }

private:
    void Created() override;
    void Disabled() override { ResetRunSpeed(); }

    void Apply() const;

    float originalRunSpeed = 0;
    SharedVariable<float>* runSpeedVariable = nullptr;
    std::vector<float> multipliers;
};

} // namespace Tolvan
