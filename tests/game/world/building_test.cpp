/*
 * Plays building through the real game: pieces are placed from the bag, snapped to each other,
 * damaged, repaired, knocked down, saved and restored. The fixture finds a clear place and records
 * experience, messages and deletions as the models announce them, and the tests compare those
 * records with the pieces and the pickup bags left in the world. Most effects are checked after a
 * frame has run, and a removed piece stays in the world for a while before its Ref becomes empty.
 */
#include "engine/core/enum_names.h"
#include "engine/core/local_clock.h"
#include "engine/core/scenes.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/mesh_renderer.h"
#include "game/inventory/actions/action_sets.h"
#include "game/player/bars/bar_models.h"
#include "game/player/leveling/leveling_model.h"
#include "game/shell/messages/message_feed.h"
#include "game/world/building/building_health.h"
#include "game/world/building/building_health_view.h"
#include "game/world/building/place_building_view.h"
#include "game/world/scenes/scene_passages.h"
#include "game/world/targets/target.h"
#include "kits/inventory/item_pickup.h"
#include "kits/inventory/item_register.h"
#include "kits/inventory/recipes.h"
#include "kits/saving/save_system.h"
#include "support/building.h"
#include "support/screen_test.h"

#include <fmt/format.h>

#include <array>
#include <cctype>
#include <numeric>

namespace Tolvan {
namespace {

const LocalTime noon = LocalTime::FromDate(2026, 6, 1).PlusHours(12);

// A cave far below the island, with its way in.
constexpr int cave = 9;
// Scenes share one space here, so the cave is set 500 units down, clear of the island.
constexpr Vec3 caveMouth{0, -500, 0};

// Builds the cave scene: a floor to stand on and one exit, listed in a recorder. The exit's name
// must match the one the test passes to TransitScene.
Routine BuildCave(SceneLoad& load) {
    Node& root = load.Root();
    Node& floor = root.AddChild("Floor");
    // The floor is 2 high and centred one unit below the mouth, so its top lies at -500, level
    // with the point where the player arrives.
    floor.SetPosition(caveMouth - Axis::up);
    floor.Add<BoxCollider>().size = {40, 2, 40};
    Node& mouth = root.AddChild("Mouth");
    mouth.SetPosition(caveMouth);
    auto& exit = root.Add<SceneExit>();
    exit.exitID = "Mouth";
    exit.exitPoint = mouth;
    root.Add<SceneExitRecorder>().allSceneExits = {exit};
    co_return;
}

// Adds to the building support three named pieces, a record of what the models tell, and short
// ways to strike pieces and count what they drop.
class BuildingTest : public BuildingGameTest {
protected:
    BuildingTest() {
        LocalClock::Set(noon);
        place = ClearPlace();
        told.Add(Models().levelingModel->OnAddExperience, this, [this](int amount) { experience.push_back(amount); });
        told.Add(Models().messageViewModel->OnShowMessage, this,
                 [this](std::string_view text, MessageColor color) { messages.emplace_back(text, color); });
        // Keeps the number and not the object, which is about to go.
        told.Add(Models().worldObjectsModel->OnPredeleteWorldObject, this,
                 [this](WorldObject& deleted) { deletes.push_back(deleted.SaveKeyPostfix()); });
    }

    // Hands out the model's own list, not a copy, so its size follows the pieces as they come and
    // go.
    static std::vector<Ref<WorldObject>>& Active(WorldObjectID id) {
        return Models().worldObjectsModel->ActiveWorldObjects()[id];
    }

    static bool IsPlacing() { return TheBuilder().Mode() == BuildMode::Placement; }
    static bool PanelShown() { return !Views().ActiveViews(ViewConfigID::PlaceBuilding).empty(); }

    static BuildingDamageble& Damageble(const BuildingPiece& piece) {
        return *piece.GetNode().Get<BuildingDamageble>();
    }
    static float HealthOf(const BuildingPiece& piece) { return Damageble(piece).GetBuildingHealth()->Health(); }

    static Ref<Target> Player() { return *Models().playerGO->FindBelow<TargetPlayer>(); }
    // The damage of 1 is not what the piece loses: a player's hit takes 26 of 100, so four hits
    // bring a whole piece down.
    static void HitByPlayer(const BuildingPiece& piece, int times = 1) {
        for (int hit = 0; hit < times; ++hit) Damageble(piece).DoDamage({.damage = 1, .fromTarget = Player()});
    }

    // What lies on the ground in pickup bags, by item.
    static std::map<std::string, int> Dropped() {
        // Adds up amounts over all the bags, so the result does not depend on how the goods were
        // shared among them. A bag with no item is passed over.
        std::map<std::string, int> dropped;
        for (const Ref<WorldObject>& bag : Active(WorldObjectID::PickupBag)) {
            const ItemObject& held = *bag->GetNode().Get<ItemObject>();
            if (const std::optional<Item>& item = held.GetItem()) dropped[item->Definition().name] += held.Amount();
        }
        return dropped;
    }

    // A foundation, a wall on its north edge and a floor beside its east edge.
    void BuildThree() {
        StartPlacing("Foundation");
        foundation = PlaceAt(place);
        ASSERT_TRUE(foundation);
        StartPlacing("Wall");
        wall = PlaceAt(Edge(*foundation, Axis::forward));
        ASSERT_TRUE(wall);
        StartPlacing("Floor");
        floor = PlaceAt(Edge(*foundation, Axis::right));
        ASSERT_TRUE(floor);
    }

    Vec3 place;
    // BuildThree fills these members instead of returning them, because ASSERT_TRUE can stand only
    // in a function that returns void. A Ref tests false once its piece is destroyed, and the
    // tests use that to see that it has gone.
    Ref<BuildingPiece> foundation;
    Ref<BuildingPiece> wall;
    Ref<BuildingPiece> floor;
    std::vector<int> experience;
    std::vector<std::pair<std::string, MessageColor>> messages;
    std::vector<int> deletes;
    Subscriptions told;
};

TEST_F(BuildingTest, EveryKindHasATemplateWhoseSaversKeysTakeTheObjectsNumberAndEveryPlaceableItemAPiece) {
    const WorldObjectsProvider& provider = Models().worldObjectsModel->GetWorldObjectsProvider();
    // The parent is inactive, so the samples built under it do not come alive in the world. It is
    // destroyed at the end.
    Node& scratch = Top().AddInactiveChild("Scratch");
    // Runs from zero through GardenBed, so a kind numbered above GardenBed would not be looked at.
    for (int kind = 0; kind <= static_cast<int>(WorldObjectID::GardenBed); ++kind) {
        const auto id = static_cast<WorldObjectID>(kind);
        const Template* recipe = provider[id];
        ASSERT_TRUE(recipe) << EnumName(id);
        const WorldObject& made = *scratch.Build(*recipe).Get<WorldObject>();
        EXPECT_EQ(made.GetWorldObjectID(), id);
        // A key that ended in a digit could meet another's once the number is appended: "Wall1" and 1, "Wall" and 11.
        for (const Ref<Saver>& saver : made.Savers()) EXPECT_FALSE(std::isdigit(saver->Key().back())) << saver->Key();
    }
    for (const ItemDefinition& item : ItemRegister::Instance().Definitions()) {
        // An item without this property cannot be placed and is skipped. One that has it needs
        // both a template under that name and a recipe under its own.
        const auto* piece = item.Find<std::string>("BuildingPieceName");
        if (!piece) continue;
        EXPECT_TRUE(TheBuilder().FindTemplate(*piece)) << item.name;
        EXPECT_TRUE(RecipeRegister::Instance().Find(item.name)) << item.name;
    }
    scratch.Destroy();
}

TEST_F(BuildingTest, AStackOfThreeFoundationsIsPlacedPieceByPieceAndPlacingEndsWithTheLast) {
    const int before = Models().worldObjectsModel->SaveKeyPostfix();
    PlayerInventory().MainItemCollection().AddItem(Item(Definition("Foundation")), 3);
    ItemActionSets& actions = *FindItemActionSets(ItemActionsOf::Bag);
    ItemAction& first = *actions.For(Definition("Foundation"))->front();
    ASSERT_EQ(first.Name(), "Place") << "placing is what a foundation is for";
    first.Invoke(InBag("Foundation"), *Models().playerGO->FindBelow<ItemUser>());
    RunFrames();
    EXPECT_TRUE(IsPlacing());
    EXPECT_TRUE(PanelShown());
    EXPECT_TRUE(ShownView<PlaceBuildingView>(ViewConfigID::PlaceBuilding).IsRotateButtonActive())
        << "a foundation takes no socket, so the player turns it";

    // The middle one goes first and the others to its right and left, so both of them snap to the
    // same piece.
    const BuildingPiece* middle = PlaceAt(place);
    ASSERT_TRUE(middle);
    ASSERT_TRUE(PlaceAt(Edge(*middle, Axis::right)));
    ASSERT_TRUE(PlaceAt(Edge(*middle, -Axis::right)));
    EXPECT_EQ(Amount("Foundation"), 0);
    ASSERT_EQ(Active(WorldObjectID::Foundation).size(), 3U);
    // Numbers follow the order of placing: if the counter stood at 4, the three get 5, 6 and 7.
    for (int index = 0; index < 3; ++index)
        EXPECT_EQ(Active(WorldObjectID::Foundation)[index]->SaveKeyPostfix(), before + index + 1);
    EXPECT_EQ(experience, (std::vector{5, 5, 5}));
    EXPECT_FALSE(IsPlacing());
    EXPECT_FALSE(PanelShown());
    // The second must stand exactly 3 units along x from the first.
    EXPECT_LT(glm::distance(placed[1]->GetNode().Position(), placed[0]->GetNode().Position() + Vec3{3, 0, 0}), 1e-3f)
        << "the second snapped to the first's edge";
}

TEST_F(BuildingTest, APieceThatCannotStandIsRefusedInRedAndPlacingGoesOn) {
    StartPlacing("Wall", 2);
    EXPECT_FALSE(PlaceAt(place)) << "a wall needs an edge to stand on";
    ASSERT_EQ(messages.size(), 1U);
    EXPECT_EQ(messages[0], std::pair(std::string("It cannot stand here"), MessageColor::Red));
    EXPECT_FALSE(ShownView<PlaceBuildingView>(ViewConfigID::PlaceBuilding).IsRotateButtonActive());
    EXPECT_TRUE(IsPlacing());
    // A refusal takes nothing from the bag, so both walls are still there for the next try.
    EXPECT_EQ(Amount("Wall"), 2);
}

TEST_F(BuildingTest, WhenTheItemHasLeftTheBagPlacingEndsAndNothingIsPlacedForFree) {
    StartPlacing("Foundation");
    // The item goes after placing has begun, so the check has to be made again at the moment the
    // piece is put down.
    PlayerInventory().MainItemCollection().RemoveItem(Definition("Foundation"), 1);
    EXPECT_FALSE(PlaceAt(place));
    EXPECT_FALSE(IsPlacing());
    EXPECT_TRUE(Active(WorldObjectID::Foundation).empty());
    EXPECT_TRUE(experience.empty());
}

TEST_F(BuildingTest, TheCancelButtonAndThePlayersDeathEndPlacing) {
    StartPlacing("Foundation", 2);
    ShownView<PlaceBuildingView>(ViewConfigID::PlaceBuilding).Cancel();
    RunFrames();
    EXPECT_FALSE(IsPlacing());
    EXPECT_FALSE(PanelShown());
    EXPECT_FALSE(TheBuilder().Preview());

    // Nothing was placed before the cancel, so both foundations are still in the bag and placing
    // can begin again from the same stack.
    Models().buildingModel->InitBuilding(InBag("Foundation"));
    RunFrames();
    Models().playerHealthModel->SetHealth(0);
    RunFrames();
    EXPECT_FALSE(IsPlacing());
}

TEST_F(BuildingTest, AHutOfTwoStoreysGoesUpSocketBySocketAndComesDownWithItsFoundation) {
    const Hut hut = RaiseHut(place);
    // The heights are measured from the foundation's top, not its origin: the ceiling one storey
    // above it, the roof two, and the stairs at floor level one cell to the east.
    const Vec3 floor = hut.foundation->GetNode().Position() + Axis::up * Building::foundationTop;
    const Vec3 up = Axis::up * Building::storey;
    EXPECT_LT(glm::distance(hut.ceiling->GetNode().Position(), floor + up), 1e-3f) << "over the room, not outside it";
    EXPECT_LT(glm::distance(hut.roof->GetNode().Position(), floor + up * 2.0f), 1e-3f);
    EXPECT_LT(glm::distance(hut.stairs->GetNode().Position(), floor + Axis::right * Building::cell), 1e-3f)
        << "up the outside of the east wall to the upper floor";

    HitByPlayer(*hut.foundation, 4);
    RunFrames();
    // Just after the fall a piece may be marked as removed or be gone already, and both count.
    // Three seconds later every Ref must be empty.
    for (const Ref<BuildingPiece>& piece : hut.above)
        EXPECT_TRUE(!piece || piece->State() == PieceState::Removed) << (piece ? piece->name : "");
    RunSeconds(3);
    EXPECT_TRUE(
        std::ranges::none_of(hut.above, [](const Ref<BuildingPiece>& piece) { return static_cast<bool>(piece); }));
}

TEST_F(BuildingTest, AWallKnockedOutOfAHutLeavesTheUpperStoreyOnTheOtherWalls) {
    const Hut hut = RaiseHut(place);
    const float upper = hut.ceiling->GetNode().Position().y;
    // The name alone does not pick out the wall, so the height does: only a window wall below the
    // ceiling belongs to the ground storey.
    for (const Ref<BuildingPiece>& piece : hut.above)
        if (piece->name == "Wall Window" && piece->GetNode().Position().y < upper) HitByPlayer(*piece, 4);
    RunFrames();
    const auto standing = std::ranges::count_if(
        hut.above, [](const Ref<BuildingPiece>& piece) { return piece && piece->State() == PieceState::Placed; });
    // ssize gives a signed size, to match the signed count it is compared with.
    EXPECT_EQ(standing, std::ssize(hut.above) - 1) << "only the wall that was struck";
    EXPECT_EQ(hut.roof->State(), PieceState::Placed);
}

TEST_F(BuildingTest, PlayerHitsTakeAQuarterOfAPieceOthersTheirDamageAndAHitWithoutAttackerCounts) {
    BuildThree();
    std::vector<float> left;
    for (int hit = 0; hit < 3; ++hit) {
        HitByPlayer(*wall);
        left.push_back(HealthOf(*wall));
    }
    // 26 goes with each blow: 100, 74, 48, 22. The fourth asks for more than is left and destroys
    // the wall.
    EXPECT_EQ(left, (std::vector{74.0f, 48.0f, 22.0f}));
    // No fromTarget is given. The damage is then taken as it is, 30 of 100, and not as the
    // player's share.
    Damageble(*floor).DoDamage({.damage = 30});
    EXPECT_EQ(HealthOf(*floor), 70) << "a hit that no one dealt counts as another's, and crashes nothing";
    HitByPlayer(*wall);
    RunFrames();
    EXPECT_FALSE(wall) << "the fourth blow destroys it";
    EXPECT_EQ(deletes.size(), 1U);
    EXPECT_EQ(Dropped(), (std::map<std::string, int>{{"Plank", 2}})) << "half its planks, rounded up";
    EXPECT_EQ(foundation->State(), PieceState::Placed) << "what held it up stands";
}

TEST_F(BuildingTest, ADamagedPieceInReachShowsWhatItsRepairTakesAndIsRepairedWithEnoughMaterial) {
    BuildThree();
    ItemCollection& bag = PlayerInventory().MainItemCollection();
    // The bag is brought to exactly five planks, one short of what the repair below will ask.
    bag.RemoveItem(Definition("Plank"), Amount("Plank"));
    bag.AddItem(Item(Definition("Plank")), 5);
    const auto panels = [] { return Views().ActiveViews(ViewConfigID::BuildingHealth).size(); };
    LookAt(wall->GetNode().Position() + Axis::up * 1.5f, Axis::forward, 2);
    EXPECT_EQ(panels(), 0U) << "a whole piece needs nothing";

    HitByPlayer(*wall, 2);
    RunFrames();
    ASSERT_EQ(panels(), 1U);
    auto& panel = ShownView<BuildingHealthView>(ViewConfigID::BuildingHealth);
    // 52 of 100 at 10 planks is 5.2, which is rounded up to 6. The first number is the need and
    // the second what the bag holds.
    EXPECT_EQ(panel.ResoucesText()->Text(), "6 / 5") << "52 missing of 100, at 10 planks for the whole";
    EXPECT_EQ(panel.ResoucesText()->GetColor(), panel.NotEnoughResourcesColor());
    EXPECT_FLOAT_EQ(panel.FillImage()->FillAmount(), 0.48f);
    // A repair is all or nothing: with five of the six planks it mends no part and takes none.
    panel.Repair();
    EXPECT_EQ(HealthOf(*wall), 48);
    EXPECT_EQ(Amount("Plank"), 5);

    bag.AddItem(Item(Definition("Plank")), 1);
    // The sixth plank makes the repair possible, and it takes all six and brings the health to 100
    // in one go.
    ShownView<BuildingHealthView>(ViewConfigID::BuildingHealth).Repair();
    RunFrames();
    EXPECT_EQ(HealthOf(*wall), 100);
    EXPECT_EQ(Amount("Plank"), 0);
    EXPECT_EQ(panels(), 0U) << "whole again";

    HitByPlayer(*wall);
    RunFrames();
    EXPECT_EQ(panels(), 1U);
    // The same wall, still damaged, from 5 units away where 2 were near enough.
    LookAt(wall->GetNode().Position() + Axis::up * 1.5f, Axis::forward, 5);
    EXPECT_EQ(panels(), 0U) << "out of reach";
}

TEST_F(BuildingTest, KnockingOutTheFoundationBringsDownWhatStoodOnItAndEachDropsItsGoodsOnce) {
    BuildThree();
    HitByPlayer(*foundation, 4);
    RunFrames();
    // One frame after the blow the wall and floor are marked as removed but still exist, which is
    // what allows the wall to be struck again below.
    EXPECT_EQ(wall->State(), PieceState::Removed);
    EXPECT_EQ(floor->State(), PieceState::Removed);
    // A falling wall that is struck down as it falls is deleted only once.
    HitByPlayer(*wall, 4);
    RunSeconds(3);
    EXPECT_FALSE(wall);
    EXPECT_FALSE(floor);
    // One deletion each for the foundation, the wall and the floor. A fourth would mean that the
    // second round of blows had counted.
    EXPECT_EQ(deletes.size(), 3U);
    EXPECT_EQ(Dropped(), (std::map<std::string, int>{{"Plank", 4}, {"Stone", 3}, {"Wood", 2}}));
    EXPECT_TRUE(Active(WorldObjectID::Wall).empty());
    EXPECT_TRUE(Models().worldObjectsModel->WorldObjectSaveDatas().size() == Active(WorldObjectID::PickupBag).size())
        << "only the goods are left to save";
}

TEST_F(BuildingTest, AfterARestartEveryPieceStandsWhereItStoodWithItsHealthAndStillHoldsTheOthersUp) {
    BuildThree();
    HitByPlayer(*wall, 2);
    // Copied before the restart, since the piece they are read from does not outlive it.
    const Vec3 wallAt = wall->GetNode().Position();
    const Quat wallTurn = wall->GetNode().Rotation();
    Restart();
    RunFrames();

    ASSERT_EQ(Active(WorldObjectID::Foundation).size(), 1U);
    ASSERT_EQ(Active(WorldObjectID::Wall).size(), 1U);
    ASSERT_EQ(Active(WorldObjectID::Floor).size(), 1U);
    const Node& restored = Active(WorldObjectID::Wall)[0]->GetNode();
    EXPECT_LT(glm::distance(restored.Position(), wallAt), 1e-3f);
    // A quaternion and its negative are the same turn, so the angles are compared and not the
    // components.
    EXPECT_LT(glm::distance(ToEuler(restored.Rotation()), ToEuler(wallTurn)), 1e-2f);
    const BuildingPiece& restoredWall = *restored.Get<BuildingPiece>();
    // Two hits of 26 before the restart leave 48, so the damage was saved along with the piece.
    EXPECT_EQ(HealthOf(restoredWall), 48);
    EXPECT_EQ(restoredWall.State(), PieceState::Placed);

    int changes = 0;
    // Subscribed after the restart, so the pieces being put back are not counted, only the fall
    // that follows.
    told.Add(Models().buildingModel->OnStructureChanged, this, [&changes](const Bounds&) { ++changes; });
    HitByPlayer(*Active(WorldObjectID::Foundation)[0]->GetNode().Get<BuildingPiece>(), 4);
    RunFrames();
    EXPECT_EQ(restoredWall.State(), PieceState::Removed) << "it is joined to its foundation again";
    EXPECT_GT(changes, 0) << "what walks is told where the ground changed";
}

TEST_F(BuildingTest, AwayFromTheIslandPiecesAreHiddenAndStillAndWhatLostItsFootingFallsOnTheReturn) {
    Scenes::Instance().Define(cave, {"Cave", BuildCave});
    BuildThree();
    SceneTransitionModel& scenes = *Models().sceneTransitionModel;
    scenes.TransitScene(cave, "Mouth");
    RunUntilControl();
    // The piece stays in the world while the player is in the cave, and only its drawing is
    // switched off.
    EXPECT_FALSE(wall->GetNode().Get<MeshRenderer>()->IsEnabled());
    // The foundation can still be destroyed from afar. What is put off until the return is the
    // fall of what it held.
    HitByPlayer(*foundation, 4);
    RunFrames();
    EXPECT_EQ(wall->State(), PieceState::Placed) << "nothing falls while the player is away";

    scenes.TransitScene(SceneIndex::Island, {});
    RunUntilControl();
    EXPECT_TRUE(!wall || wall->State() == PieceState::Removed) << "it fell on the return";
}

TEST_F(BuildingTest, AChestStandsOnAFloorAsOnTheGroundAndFallsWithIt) {
    BuildThree();
    StartPlacing("Chest");
    const Ref<BuildingPiece> chest = PlaceAt(floor->GetNode().Position());
    ASSERT_TRUE(chest);
    // The floor is its one holder, which is why the chest goes with the floor although the
    // foundation below stays.
    EXPECT_EQ(chest->Holders().size(), 1U);
    HitByPlayer(*floor, 4);
    RunFrames();
    EXPECT_TRUE(!chest || chest->State() == PieceState::Removed);
    EXPECT_EQ(foundation->State(), PieceState::Placed);
}

TEST_F(BuildingTest, AfterASavedCountThatLagsOrStandsAtTheTopEachNewPieceStillHasANumberOfItsOwn) {
    std::set<int> numbers;
    // Places a chest and adds its number to the set. The insertion fails if the number was there
    // before, so a repeat shows at once.
    const auto put = [&](Vec3 at) {
        StartPlacing("Chest");
        const BuildingPiece* chest = PlaceAt(place + at);
        ASSERT_TRUE(chest);
        EXPECT_TRUE(numbers.insert(chest->GetNode().Get<WorldObject>()->SaveKeyPostfix()).second) << "a number again";
    };
    put({0, 0, -3});
    // Sets the counter one below the first chest's number, so plain counting would give that
    // number again: after a chest numbered 1 the counter would stand at 0, and the next would be
    // 1.
    Models().worldObjectsModel->SetSaveKeyPostfix(*numbers.begin() - 1);
    put({3, 0, 0});
    // At the largest int the counter cannot go up by one without overflowing, so a free number has
    // to be found another way.
    Models().worldObjectsModel->SetSaveKeyPostfix(std::numeric_limits<int>::max());
    put({-3, 0, 0});
    EXPECT_TRUE(SaveSystem::Instance().SaveToSlot(1)) << "and no two savers share a key";
}

TEST_F(BuildingTest, AnEntrySavedTwiceOverComesBackAsOneChest) {
    StartPlacing("Chest");
    ASSERT_TRUE(PlaceAt(place + Vec3{0, 0, -6}));
    // Quitting writes the slot, which is then changed on disk before the next launch reads it.
    Engine::Instance().Quit();
    std::string slot = Contents("slot-1.json");
    // The list is stored as text inside a JSON string, so its quotes carry backslashes in the file
    // and the pattern must have them too. The doubled braces are how fmt writes single ones.
    const std::string entry =
        fmt::format(R"({{\"id\":{},\"saveKeyPostfix\":{}}})", static_cast<int>(WorldObjectID::Chest),
                    Active(WorldObjectID::Chest).front()->SaveKeyPostfix());
    const std::size_t at = slot.find(entry);
    ASSERT_NE(at, std::string::npos) << slot.substr(0, 300);
    // The copy goes in front of the original with a comma between them, so the list stays well
    // formed and holds the same number twice.
    slot.insert(at, entry + ",");
    Put("slot-1.json", slot);

    Launch();
    EXPECT_EQ(Active(WorldObjectID::Chest).size(), 1u);
    EXPECT_EQ(Models().worldObjectsModel->WorldObjectSaveDatas().size(), 1u);
    EXPECT_TRUE(SaveSystem::Instance().SaveToSlot(1)) << "and no two savers share a key";
}

TEST_F(BuildingTest, ADestroyedChestLetsItsGoodsFallAndLeavesNoRecordInTheNextSave) {
    StartPlacing("Chest");
    BuildingPiece* chest = PlaceAt(place + Vec3{0, 0, -6});
    ASSERT_TRUE(chest);
    const int number = chest->GetNode().Get<WorldObject>()->SaveKeyPostfix();
    // Stone is not among what the chest itself gives back, so the seven found later can come only
    // from its contents.
    chest->GetNode().Get<Inventory>()->MainItemCollection().AddItem(Item(Definition("Stone")), 7);
    ASSERT_TRUE(SaveSystem::Instance().SaveToSlot(1));
    const std::string suffix = std::to_string(number);
    // Shows that the record is there under the kind's key and the object's number, without which
    // finding it empty later would prove nothing.
    EXPECT_FALSE(SaveSystem::Instance().GetRecord("PlacedChest" + suffix).empty());

    HitByPlayer(*chest, 4);
    RunFrames();
    ASSERT_TRUE(SaveSystem::Instance().SaveToSlot(1));
    // The chest's contents, health and position are saved under three keys that share one number,
    // and each must be gone.
    for (const std::string key : {"PlacedChest", "ChestHealth", "ChestPosition"})
        EXPECT_TRUE(SaveSystem::Instance().GetRecord(key + suffix).empty()) << key;
    EXPECT_EQ(Dropped(), (std::map<std::string, int>{{"Plank", 4}, {"Rope", 1}, {"Stone", 7}}));

    Restart();
    EXPECT_TRUE(Active(WorldObjectID::Chest).empty());
    // The goods are the same after the restart: the bags were saved, and the destroyed chest did
    // not come back to drop them again.
    EXPECT_EQ(Dropped(), (std::map<std::string, int>{{"Plank", 4}, {"Rope", 1}, {"Stone", 7}}));
}

} // namespace
} // namespace Tolvan
