/*
 * Works the authored rows out into a full table once, so that GetRelation only has to index it.
 */
#include "game/world/targets/group_relations.h"

#include <algorithm>

namespace Tolvan {

Relation AITargetGoupsModel::GetRelation(GroupID group1, GroupID group2) const {
    // A negative id becomes a huge unsigned number, so the one upper bound check turns it away
    // too.
    const auto row = static_cast<std::size_t>(group1);
    const auto column = static_cast<std::size_t>(group2);
    return row < groupCount && column < groupCount ? relations[row][column] : Relation::Neutral;
}

void AITargetGoupsModel::CreateRelationsMatrix() {
    for (int row = 0; row < groupCount; ++row)
        for (int column = 0; column < groupCount; ++column)
            relations[row][column] = AuthoredRelation(GroupID{row}, GroupID{column});
}

Relation AITargetGoupsModel::AuthoredRelation(GroupID group, GroupID other) const {
    const auto row = std::ranges::find(allGroupsRelations, group, &GroupRelations::groupID);
    if (row != allGroupsRelations.end()) {
        const auto pair = std::ranges::find(row->groupRelations, other, &GroupRelation::groupID);
        if (pair != row->groupRelations.end()) return pair->relation;
    }
    // Each direction is looked up alone: a Boars row that is Neutral to Wolves leaves Wolves
    // Aggressive to Boars unless their own row says otherwise.
    return group == other ? Relation::Friendly : Relation::Aggressive;
}

} // namespace Tolvan
