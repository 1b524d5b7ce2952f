/*
 * Keeps a list of speed factors and rewrites the tree's run speed as the original value times all
 * of them whenever the list changes.
 */
#include "game/world/enemies/movement/enemy_run_speed_modificator.h"

#include "engine/core/node.h"
#include "game/world/enemies/tree_contract.h"

#include <algorithm>

namespace Tolvan {

void EnemyRunSpeedModificator::Created() {
    // A clone holds the pointer of its original until it finds its own.
    runSpeedVariable = nullptr;
    if (!behaviorTree) behaviorTree = GetNode().Get<BehaviourTree>();
    if (const BehaviourTree* tree = behaviorTree.Get())
        runSpeedVariable = tree->variables.Find<float>(EnemyTree::RunSpeed);
    if (runSpeedVariable) originalRunSpeed = runSpeedVariable->Value();
}

void EnemyRunSpeedModificator::AddMultiplier(float multiplier) {
    multipliers.push_back(multiplier);
    Apply();
}

void EnemyRunSpeedModificator::RemoveMultiplier(float multiplier) {
    // Matched by exact equality, so a caller must pass the very value that it added.
    const auto found = std::ranges::find(multipliers, multiplier);
    if (found == multipliers.end()) return;
    multipliers.erase(found);
    Apply();
}

void EnemyRunSpeedModificator::ResetRunSpeed() {
    multipliers.clear();
    Apply();
}

void EnemyRunSpeedModificator::Apply() const {
    if (!runSpeedVariable || !behaviorTree) return;
    float speed = originalRunSpeed;
    // Multiplying afresh from the original leaves no rounding drift: 4 with factors 0.5 and 0.5
    // gives 1, and 2 once one is removed.
    for (const float multiplier : multipliers) speed *= multiplier;
    runSpeedVariable->SetValue(speed);
}

} // namespace Tolvan
