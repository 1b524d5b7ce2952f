/*
 * Checks the live conditions that turn game events into quest progress. Listen has the factory
 * make a condition from its record and attaches recorders to it; the test then raises events on
 * the models and compares the recorded amounts. Reports come in two kinds: amounts to add, and a
 * value that replaces the count. Conditions that look at what the player already has or has built
 * do so a frame after they start, so those tests must run frames before reading the result.
 */
#include "engine/core/enum_names.h"
#include "game/framework/models_holder.h"
#include "game/inventory/actions/item_action_models.h"
#include "game/inventory/craft/craft_model.h"
#include "game/player/leveling/leveling_model.h"
#include "game/quests/conditions/quest_condition_factory.h"
#include "game/quests/conditions/quest_conditions.h"
#include "game/quests/story/main_quests_model.h"
#include "game/world/enemies/enemies_model.h"
#include "game/world/spawners/destroyable_items_droper.h"
#include "game/world/spawners/mineable_resources.h"
#include "game/world/spawners/pickup_spawner.h"
#include "support/building.h"

#include <numeric>

namespace Tolvan {
namespace {

// A target that is never switched on: only its kind matters to the conditions.
class StandInTarget final : public Target {
    float TargetOffsetY() const override { return 0; }
    // With no health to take away, a death is told by raising OnDeathFrom by hand.
    IHealth* FindHealth() const override { return nullptr; }
};

// A live condition and everything that it has reported.
struct Heard : Object {
    // Keeps the condition alive for the test; resetting it stands for a quest letting its
    // condition go.
    std::shared_ptr<IQuestCondition> condition;
    // One entry for each report in the order of arrival, so two reports of 1 can be told from one
    // report of 2.
    std::vector<int> added;
    // Whole counts that replace the progress so far instead of adding to it.
    std::vector<int> set;

    int Total() const { return std::accumulate(added.begin(), added.end(), 0); }
};

class QuestConditionsTest : public BuildingGameTest {
protected:
    QuestConditionsTest() { KeepCreaturesAway(); }

    // Each Heard has its own heap allocation, so the returned reference and those captured by the
    // two lambdas stay valid while hearings grows. The record is usually a temporary that ends
    // with the calling statement; a condition must copy what it needs from it and not keep the
    // pointer.
    Heard& Listen(const IQuestConditionData& data) {
        Heard& heard = *hearings.emplace_back(std::make_unique<Heard>());
        heard.condition = factory.GetQuestCondition(&data);
        // Stops the test here with a message, before the lines below would go through a null
        // pointer.
        Require(static_cast<bool>(heard.condition), "no condition for the record");
        heard.condition->OnAddProgress.Add(&heard, [&heard](int amount) { heard.added.push_back(amount); });
        heard.condition->OnSetProgress.Add(&heard, [&heard](int value) { heard.set.push_back(value); });
        return heard;
    }

    Target& MakeTarget(TargetID kind) {
        auto& target = Top().AddInactiveChild(EnumName(kind)).Add<StandInTarget>();
        target.targetID = kind;
        return target;
    }

    static ItemInfo Picked(std::string_view item, int amount) {
        return ItemInfo{.item = Item(Definition(item)), .amount = amount};
    }

    // Declared before hearings and therefore destroyed after them, so the factory outlives the
    // conditions they hold.
    QuestConditionFactory factory;
    std::vector<std::unique_ptr<Heard>> hearings;
};

TEST_F(QuestConditionsTest, EveryRecordMakesItsOwnKindAndNoRecordMakesNone) {
    // Gives the name of the object's dynamic type, or an empty string when the factory makes
    // nothing.
    const auto kindOf = [this](const IQuestConditionData& data) {
        const std::shared_ptr<IQuestCondition> condition = factory.GetQuestCondition(&data);
        const IQuestCondition* made = condition.get();
        return made ? std::string(typeid(*made).name()) : std::string();
    };
    // Holds pointers because std::type_info can't be copied.
    const std::vector<std::pair<IQuestConditionData, const std::type_info*>> table{
        {KillEnemyConditionData{}, &typeid(KillEnemyQuestCondition)},
        {MineResourcesConditionData{}, &typeid(MineResourcesQuestCondition)},
        {CraftItemConditionData{}, &typeid(CraftItemQuestCondition)},
        {ExperienceConditionData{}, &typeid(ExperienceCondition)},
        {TimeInGameConditionData{}, &typeid(TimeInGameCondition)},
        {PlaceBuildingPieceConditionData{}, &typeid(PlaceBuildingPieceCondition)},
        {KillAnyEnemyConditionData{}, &typeid(KillAnyEnemyCondition)},
        {ConsumeItemConditionData{}, &typeid(ConsumeItemCondition)},
        {ConsumeAnyItemConditionData{}, &typeid(ConsumeAnyItemCondition)},
        {QuestsWorldEventItemConditionData{}, &typeid(QuestsWorldEventItemCondition)},
        {GetOneItemConditionData{}, &typeid(GetOneItemCondition)},
        {PlacedBuildingPieceConditionData{}, &typeid(PlacedBuildingPieceCondition)},
        {DestroyBarrelOrVaseConditionData{}, &typeid(DestroyBarrelOrVaseCondition)},
        {PickupSpawnerItemConditionData{}, &typeid(PickupSpawnerItemCondition)},
    };
    for (const auto& [data, kind] : table) EXPECT_EQ(kindOf(data), kind->name());
    // Ties the table to the variant: 14 rows and one alternative for no record make 15. A new kind
    // of record fails here until it gets a row.
    EXPECT_EQ(table.size() + 1, std::variant_size_v<IQuestConditionData>);
    EXPECT_EQ(factory.GetQuestCondition(nullptr), nullptr);
    // A default variant holds its first alternative, the one for no record, and that has to give
    // null just as a null pointer does.
    EXPECT_EQ(factory.GetQuestCondition(std::make_unique<IQuestConditionData>().get()), nullptr);
}

TEST_F(QuestConditionsTest, OnlyThePlayersKillsCount) {
    Heard& rabbits = Listen(KillEnemyConditionData{.enemyID = TargetID::Rabbit});
    Heard& any = Listen(KillAnyEnemyConditionData{});
    Target& rabbit = MakeTarget(TargetID::Rabbit);
    Target& wolf = MakeTarget(TargetID::Wolf);
    Target& player = *Models().playerGO->FindBelow<TargetPlayer>();
    EnemiesModel& enemies = *Models().enemiesModel;

    // A death without a killer and one caused by a wolf must both leave the counts at zero.
    enemies.OnDeathFrom.Raise(rabbit, nullptr);
    enemies.OnDeathFrom.Raise(rabbit, &wolf);
    EXPECT_EQ(rabbits.Total() + any.Total(), 0);
    // The rabbit counts for both conditions, the wolf only for the one that takes any enemy: one
    // report against two.
    enemies.OnDeathFrom.Raise(rabbit, &player);
    enemies.OnDeathFrom.Raise(wolf, &player);
    EXPECT_EQ(rabbits.added, std::vector<int>{1});
    EXPECT_EQ(any.added, (std::vector<int>{1, 1}));
}

TEST_F(QuestConditionsTest, ItemsCountByTheirDefinitionWithTheStackOrOncePerUse) {
    const ItemDefinition& wood = Definition("Wood");
    const ItemDefinition& meat = Definition("Meat Baked");
    Heard& crafted = Listen(CraftItemConditionData{.itemDefinition = &Definition("Torch")});
    Heard& mined = Listen(MineResourcesConditionData{.resourcesItemDefinition = &wood});
    Heard& picked = Listen(PickupSpawnerItemConditionData{.itemDefinition = &wood});
    Heard& eaten = Listen(ConsumeItemConditionData{.itemDefinition = &meat});
    Heard& anything = Listen(ConsumeAnyItemConditionData{});

    // A copy of the definition with the same id is the same item.
    ItemDefinition sameTorch = Definition("Torch");
    Models().craftModel->ItemCrafted({&sameTorch, 3});
    Models().craftModel->ItemCrafted({&wood, 2});
    // Wood mined and wood picked up from a spawner both reach the mining condition, which gives
    // its 4 and then 2. The stone is passed over.
    Models().miningResourcesModel->ResourcesMined(wood, 4);
    Models().miningResourcesModel->ResourcesMined(Definition("Stone"), 4);
    Models().pickupSpawnersModel->SpawnerItemPickup(Picked("Wood", 2));
    Models().pickupSpawnersModel->SpawnerItemPickup(Picked("Wood", 0));
    Models().pickupSpawnersModel->SpawnerItemPickup(Picked("Berries", 3));
    Models().consumeItemModel->OnItemConsumed.Raise(meat);
    Models().consumeItemModel->OnItemConsumed.Raise(Definition("Berries"));

    // Three torches from one craft arrive as a single report of 3, not as three reports.
    EXPECT_EQ(crafted.added, std::vector<int>{3});
    // A pickup of none adds nothing to the mined, and nothing to the picked either.
    EXPECT_EQ(mined.added, (std::vector<int>{4, 2}));
    // The pickup of zero still causes a report here, with amount 0, while the mining condition
    // makes none; hence two entries in both lists, but for different reasons.
    EXPECT_EQ(picked.added, (std::vector<int>{2, 0}));
    // Eating reports 1 per use; the berries count only for the condition that takes anything.
    EXPECT_EQ(eaten.added, std::vector<int>{1});
    EXPECT_EQ(anything.added, (std::vector<int>{1, 1}));
}

TEST_F(QuestConditionsTest, ExperienceWorldEventsPiecesAndBarrelsCountEachTime) {
    Heard& experience = Listen(ExperienceConditionData{});
    Heard& shipEvent = Listen(QuestsWorldEventItemConditionData{.eventID = "ReachShip"});
    Heard& barrels = Listen(DestroyBarrelOrVaseConditionData{});
    Models().levelingModel->AddExperience(40);
    Models().levelingModel->AddExperience(100);
    Models().mainQuestsModel->TriggerWorldQuestEvent("ReachShip");
    // Begins with the awaited ID but isn't equal to it, so it must not count: event IDs are
    // compared whole.
    Models().mainQuestsModel->TriggerWorldQuestEvent("ReachShipwreck");
    auto* barrel = Top().FindBelow<DestroyableItemsDroper>();
    ASSERT_NE(barrel, nullptr);
    Models().destroyableItemsDroperModel->ItemsDroperDestroyed(*barrel);
    // Experience reports the amount gained, whereas an event or a barrel reports 1 each time.
    EXPECT_EQ(experience.added, (std::vector<int>{40, 100}));
    EXPECT_EQ(shipEvent.added, std::vector<int>{1});
    EXPECT_EQ(barrels.added, std::vector<int>{1});
}

TEST_F(QuestConditionsTest, TimeCountsWholeMinutesOfRealTimeAndDropsWhatALongFrameBringsOver) {
    Heard& time = Listen(TimeInGameConditionData{});
    // RunFrame takes seconds. 59 is short of a minute; 1.5 more makes 60.5 and gives the first
    // report.
    Engine::Instance().RunFrame(59);
    EXPECT_TRUE(time.added.empty());
    Engine::Instance().RunFrame(1.5);
    EXPECT_EQ(time.added, std::vector<int>{1});
    // A frame of 75 seconds reports one minute and drops the 15 left over. Had they been kept, the
    // 50 seconds that follow would make 65 and a third report.
    Engine::Instance().RunFrame(75);
    EXPECT_EQ(time.added, (std::vector<int>{1, 1}));
    Engine::Instance().RunFrame(50);
    EXPECT_EQ(time.added.size(), 2U);
}

TEST_F(QuestConditionsTest, HoldingAnItemCountsAFrameAfterTheStartAndAtEachArrival) {
    // In the inventory before the condition exists, so only the check a frame later can find it.
    PlayerInventory().MainItemCollection().AddItem(Item(Definition("Rope")), 1);
    Heard& rope = Listen(GetOneItemConditionData{.itemDefinition = &Definition("Rope")});
    // Nothing can have been heard yet: the recorders are attached after the condition is made, and
    // its first check waits for the next frame.
    EXPECT_TRUE(rope.added.empty());
    RunFrames();
    EXPECT_EQ(rope.added, std::vector<int>{1});
    // Any arrival while the rope is held counts again.
    PlayerInventory().MainItemCollection().AddItem(Item(Definition("Stone")), 1);
    EXPECT_EQ(rope.added.size(), 2U);

    Heard& sword = Listen(GetOneItemConditionData{.itemDefinition = &Definition("Sword Iron")});
    RunFrames();
    EXPECT_TRUE(sword.added.empty());
    EquipInHand("Sword Iron");
    // Asks for at least one report and leaves open how many arrivals equipping causes.
    EXPECT_FALSE(sword.added.empty());
}

TEST_F(QuestConditionsTest, PlacedPiecesAreCountedAFrameAfterTheStartAndThenOneByOne) {
    const Vec3 place = ClearPlace();
    // The first two fires stand before any condition listens; they have to reach the count through
    // the look at the world, not through a placing signal.
    StartPlacing("Fire", 3);
    ASSERT_NE(PlaceAt(place + Vec3{-3, 0, 0}), nullptr);
    StartPlacing("Fire");
    ASSERT_NE(PlaceAt(place + Vec3{3, 0, 0}), nullptr);

    Heard& fires =
        Listen(PlacedBuildingPieceConditionData{.worldObjectID = WorldObjectID::Fire, .buildingName = "Fire"});
    // This kind doesn't add earlier pieces. Of the three fires it reports only the last, while the
    // condition above is set to 2 and then adds 1.
    Heard& walls = Listen(PlaceBuildingPieceConditionData{.buildingName = "Fire"});
    RunFrames();
    EXPECT_EQ(fires.set, std::vector<int>{2});
    StartPlacing("Fire");
    ASSERT_NE(PlaceAt(place + Vec3{0, 0, -3}), nullptr);
    EXPECT_EQ(fires.added, std::vector<int>{1});
    EXPECT_EQ(walls.added, std::vector<int>{1});
}

TEST_F(QuestConditionsTest, AMutedConditionReportsNothingAndMayBeDroppedFromInsideItsOwnReport) {
    Heard& muted = Listen(ExperienceConditionData{});
    // Muting silences the condition while it still exists; nothing is reset here.
    muted.condition->Mute();
    Models().levelingModel->AddExperience(10);
    EXPECT_TRUE(muted.added.empty());

    // The owner lets go of the condition in the middle of its report.
    Heard& dropped = Listen(ExperienceConditionData{});
    // Runs after the recorder from Listen, which was attached first, so the 10 is noted before the
    // pointer is let go. The condition must get through the rest of its report after that, and the
    // second gain must find nobody listening.
    dropped.condition->OnAddProgress.Add(&dropped, [&dropped] {
        dropped.condition->Mute();
        dropped.condition.reset();
    });
    Models().levelingModel->AddExperience(10);
    Models().levelingModel->AddExperience(10);
    EXPECT_EQ(dropped.added, std::vector<int>{10});

    // A check still due a frame later does nothing once its condition is gone.
    Heard& gone = Listen(GetOneItemConditionData{.itemDefinition = &Definition("Axe Stone")});
    PlayerInventory().MainItemCollection().AddItem(Item(Definition("Axe Stone")), 1);
    // The arrival of the axe may be reported at once. Clearing the list leaves only the delayed
    // check to be caught, which would find the axe held if it still ran.
    gone.added.clear();
    gone.condition.reset();
    RunFrames(2);
    EXPECT_TRUE(gone.added.empty());
}

} // namespace
} // namespace Tolvan
