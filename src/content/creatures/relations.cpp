#include "content/creatures/relations.h"

#include "game/world/enemies/enemies_model.h"
#include "game/world/targets/group_relations.h"
#include "game/world/targets/target.h"

namespace Tolvan {
namespace {

// It leaves alone all that are not named, or the island would have emptied itself before the player came by.
GroupRelations Row(GroupID group, std::initializer_list<GroupID> foes) {
    GroupRelations row{group, {{group, Relation::Friendly}}};
    for (const GroupID foe : foes) row.groupRelations.push_back({foe, Relation::Aggressive});
    for (int other = 0; other < groupCount; ++other) row.groupRelations.push_back({GroupID{other}, Relation::Neutral});
    return row;
}

} // namespace

void AddTargets(MainSceneBuilder& scene) {
    using enum GroupID;
    scene.AddModel(&ModelsHolder::targetsModel, "TargetsModel");
    scene.AddModel(&ModelsHolder::enemiesModel, "EnemiesModel");
    scene.AddModel(&ModelsHolder::aiTargetGoupsModel, "AITargetGoupsModel").allGroupsRelations = {
        // The foes of the timid are those that they run from.
        Row(PassiveAnimals, {Player, Wolves, Panthers, Crocodiles}),
        Row(Boars, {}),
        Row(Turtles, {}),
        Row(Crabs, {}),
        Row(Wolves, {Player, PassiveAnimals}),
        Row(Panthers, {Player, PassiveAnimals}),
        Row(Crocodiles, {Player}),
        Row(Goblins, {Player, Skeletons}),
        Row(Skeletons, {Player, Goblins}),
        Row(Trolls, {Player}),
        Row(Crawlers, {Player}),
    };
}

} // namespace Tolvan
