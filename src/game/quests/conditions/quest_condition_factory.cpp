/*
 * Turns an authored condition record into the live object that listens for it. The variant's
 * visitor picks the record's type, and Make finds the matching condition class at compile time.
 */
#include "game/quests/conditions/quest_condition_factory.h"

#include "game/quests/conditions/quest_conditions.h"

namespace Tolvan {
namespace {

// The one kind whose data the record is.
template <class Data, class Kind, class... Others>
std::shared_ptr<IQuestCondition> Make(const Data& data) {
    // CraftItemConditionData passes over two kinds and matches the third. A record type with no
    // kind in the list runs out of candidates and fails to compile.
    if constexpr (std::same_as<Data, typename Kind::Data>)
        return std::make_shared<Kind>(data);
    else
        return Make<Data, Others...>(data);
}

struct Maker {
    // Being no template, this overload wins for the monostate, which therefore never reaches Make.
    std::shared_ptr<IQuestCondition> operator()(std::monostate /*none*/) const { return nullptr; }

    template <class Data>
    std::shared_ptr<IQuestCondition> operator()(const Data& data) const {
        return Make<Data, KillEnemyQuestCondition, MineResourcesQuestCondition, CraftItemQuestCondition,
                    ExperienceCondition, TimeInGameCondition, PlaceBuildingPieceCondition, KillAnyEnemyCondition,
                    ConsumeItemCondition, ConsumeAnyItemCondition, QuestsWorldEventItemCondition, GetOneItemCondition,
                    PlacedBuildingPieceCondition, DestroyBarrelOrVaseCondition, PickupSpawnerItemCondition>(data);
    }
};

} // namespace

std::shared_ptr<IQuestCondition> QuestConditionFactory::GetQuestCondition(const IQuestConditionData* data) const {
    return data ? std::visit(Maker{}, *data) : nullptr;
}

} // namespace Tolvan
