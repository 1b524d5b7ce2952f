// How each group treats each other. Where no row says, a group is friendly to itself and aggressive to the rest.
#pragma once

#include "engine/core/component.h"
#include "game/world/targets/target_ids.h"

namespace Tolvan {

struct GroupRelation {
    GroupID groupID;
    Relation relation;
};

struct GroupRelations {
    GroupID groupID;
    std::vector<GroupRelation> groupRelations;
};

class AITargetGoupsModel : public Component {
public:
    // Read once, when it is created. Of two rows for one group, or two pairs in a row, the first counts.
    std::vector<GroupRelations> allGroupsRelations;

    // How the first treats the second.
    Relation GetRelation(GroupID group1, GroupID group2) const;

private:
    void Created() override { CreateRelationsMatrix(); }

    void CreateRelationsMatrix();
    Relation AuthoredRelation(GroupID group, GroupID other) const;

    std::array<std::array<Relation, groupCount>, groupCount> relations{};
};

} // namespace Tolvan
