// The story by touch on the real island: with the first chapter done, its reward is collected on the quests window,
// and the second chapter's first step ends when the player walks up to the rope bridge. Then the whole story, from the
// end of the tutorial to the last reward, played as a player would: made in the craft window, struck, picked, placed,
// walked into, used through the story's cursor, down in the dungeons through their doors, and saved and taken up
// again in every chapter.
#include "content/dungeons/hold_plan.h"
#include "content/dungeons/mine_plan.h"
#include "content/dungeons/temple_plan.h"
#include "content/island/trails.h"
#include "content/quests/story_world.h"
#include "content/scenes/dungeon_doors.h"
#include "engine/physics/physics.h"
#include "engine/render/terrain.h"
#include "engine/ui/button.h"
#include "game/framework/layers.h"
#include "game/guidance/pointers_model.h"
#include "game/inventory/craft/craft_view.h"
#include "game/inventory/window/inventory_button.h"
#include "game/inventory/window/player_inventory_view.h"
#include "game/player/leveling/leveling_model.h"
#include "game/quests/screens/quests_button.h"
#include "game/quests/screens/quests_view.h"
#include "game/quests/story/main_quests_model.h"
#include "game/quests/world/story_objects.h"
#include "game/shell/menu/main_menu.h"
#include "game/store/coins_model.h"
#include "game/store/offers/offer_popup.h"
#include "game/tutorial/tutorial_model.h"
#include "game/world/enemies/enemy_reactions.h"
#include "game/world/spawners/mineable_resources.h"
#include "game/world/spawners/pickup_spawner.h"
#include "kits/character/first_person_view.h"
#include "kits/inventory/recipes.h"
#include "kits/localization/localization.h"
#include "stage/walker.h"
#include "support/building.h"
#include "support/creatures.h"
#include "support/hud.h"
#include "support/item_panels.h"
#include "support/items.h"
#include "support/screen_test.h"

namespace Tolvan {
namespace {

const LocalTime morning = LocalTime::FromDate(2026, 9, 7).PlusHours(9);

class StoryByTouchTest : public BuildingGameTest {
protected:
    StoryByTouchTest() {
        Localization::Instance().SelectLocale("en");
        KeepCreaturesAway();
    }

    static MainQuestsModel& Story() { return *Models().mainQuestsModel; }
    static QuestsView& Window() { return ShownView<QuestsView>(ViewConfigID::Quests); }
    static SceneTransitionModel& Transition() { return *Models().sceneTransitionModel; }
    static Vec3 Player() { return Models().playerGO->Position(); }
    static bool IsShown(ViewConfigID view) { return !Views().ActiveViews(view).empty(); }
    static void TapPad() { Finger().Press(Hud::Pad()).Lift(); }
    static int Amount(std::string_view item) { return PlayerInventory().GetItemAmount(Definition(item)); }
    static void Give(std::string_view item, int amount) {
        PlayerInventory().MainItemCollection().AddItem(Item(Definition(item)), amount);
    }

    static void CloseMenu() {
        Models().mainMenuViewModel->Hide();
        RunFrames(2);
    }

    static void OpenStoryline() {
        Tap(*ShownView<QuestsButtonView>(ViewConfigID::QuestsButton).GetNode().FindBelow<Button>());
        Tap(*Window().storylineButton);
    }

    // Collected on the window; the next chapter begins.
    static void TakeChapterReward() {
        const int chapter = Story().ActiveChapterID();
        OpenStoryline();
        ASSERT_TRUE(Window().storylineTab.chapterTakeButton->GetNode().IsActiveInTree()) << "chapter " << chapter;
        Tap(*Window().storylineTab.chapterTakeButton);
        CloseMenu();
        ASSERT_EQ(Story().ActiveChapterID(), chapter + 1);
    }

    // What the player has learnt by then, as the creatures of a chapter would teach it.
    static void GrowTo(int level) {
        while (Models().levelingModel->PlayerLevel() < level) {
            Models().levelingModel->AddExperience(100);
            RunFrames();
        }
    }

    // The recipe chosen in the craft window, unlocked there when it is not yet, and made by its button.
    static void Craft(std::string_view recipe) {
        const CraftingRecipe* found = RecipeRegister::Instance().Find(recipe);
        Require(found != nullptr, "no such recipe");
        Models().mainMenuViewModel->Show(MainMenuTabs::Craft, found->id);
        RunFrames(2);
        const CraftView& window = ShownView<CraftView>(ViewConfigID::Craft);
        if (window.unlockButton->GetNode().IsActiveInTree()) Tap(*window.unlockButton);
        ASSERT_TRUE(window.craftButton->GetNode().IsActiveInTree()) << recipe << " can be made";
        Tap(*window.craftButton);
        CloseMenu();
    }

    // Chosen in the bag's window and taken in hand by its first action.
    static void Equip(std::string_view item) {
        Tap(*ShownView<InventoryButtonView>(ViewConfigID::InventoryButton).GetNode().FindBelow<Button>());
        const auto& window = ShownView<PlayerInventoryView>(ViewConfigID::PlayerInventory);
        ActOnAll(window.InventoryGrid(), *window.actionPanel, item, "Equip");
        CloseMenu();
    }

    static FirstPersonView& View() { return *Top().FindBelow<FirstPersonView>(); }

    // Turns the view to the point from where the player stands.
    static void Aim(Vec3 point) {
        const Vec3 to = point - View().GetNode().Position();
        PutPlayerAt(PlayerLocomotion().GetNode().Position(), glm::degrees(std::atan2(to.x, to.z)));
        View().SetPitch(glm::degrees(std::atan2(-to.y, glm::length(Vec2{to.x, to.z}))));
        RunFrames(2);
    }

    // Stands `distance` metres from the point, towards `side`, and looks straight at it.
    static void Face(Vec3 point, float distance, Vec3 side) {
        Vec3 away = side - point;
        away.y = 0;
        const Vec3 spot = point + glm::normalize(away) * distance;
        const std::optional<Hit> floor =
            Physics::Raycast(spot + Axis::up * 3.0f, -Axis::up, 10, LayerMask{Layer::Ground, Layer::Water});
        if (!floor) Fail("nowhere to stand");
        PutPlayerAt(floor->point);
        RunFrames(2);
        Aim(point);
        RunFrames(2);
    }

    // One blow with the attack button, the view kept on the point as it moves.
    static void Strike(const std::function<Vec3()>& point) {
        Finger finger;
        finger.Press(Hud::ButtonFor("Fire1"));
        for (int frame = 0; frame < 40; ++frame) {
            Aim(point());
            if (frame == 5) finger.Lift();
        }
    }

    // Walks by the joystick along the points until there, or until the scene changes under the player's feet.
    static void WalkAlong(std::vector<Vec2> points) {
        const int scene = Transition().CurrentSceneIndex();
        View().SetPitch(0);
        RunFrames(3);
        {
            Walker walker(std::move(points));
            // Some 40 s, for a walk of a few dozen metres.
            for (int frame = 0; frame < 2400 && walker.Steer() && Transition().CurrentSceneIndex() == scene &&
                                !Transition().IsSceneTransition();
                 ++frame)
                RunFrames();
        }
        RunFrames(3);
        RunUntilControl();
        RunSeconds(0.5);
    }

    static Vec3 OnGround(Vec2 point) {
        return {point.x, Terrain::Active()->Data().Field().HeightAt(point) + 0.1f, point.y};
    }

    // The last stretch of the way from one place to the other, from some 30 m out.
    static void Arrive(const Place& from, const Place& to) {
        std::vector<Vec2> way = Route(from, to);
        const Vec2 there = OnMap(to.position);
        const auto near = std::ranges::find_if(way, [there](Vec2 point) { return glm::distance(point, there) < 30; });
        ASSERT_NE(near, way.end());
        way.erase(way.begin(), near);
        way.push_back(there);
        PutPlayerAt(OnGround(way.front()));
        RunFrames(5);
        WalkAlong(way);
    }

    // From a few metres off, straight into the place.
    static void WalkInto(Vec3 point, Vec2 from) {
        PutPlayerAt(OnGround(from));
        RunFrames(5);
        WalkAlong({from, OnMap(point)});
    }

    // The story's things hang from its activators' parent.
    static Node& Thing(std::string_view name) {
        for (const Ref<QuestObjectsActivator>& activator : Top().FindAllBelow<QuestObjectsActivator>(Search::All))
            if (Node* parent = activator->GetNode().Parent())
                for (Node* child : parent->Children())
                    if (child->name == name) return *child;
        Fail("nothing of that name");
    }

    // Looked at until the story's cursor shows, and tapped.
    static void Use(std::string_view name, Vec3 side) {
        Node& thing = Thing(name);
        ASSERT_TRUE(thing.IsActiveInTree()) << name << " is there on its step";
        Face(thing.Position() + Axis::up * 0.2f, 1.6f, side);
        ASSERT_TRUE(IsShown(ViewConfigID::MainQuestInteractableCursor)) << name;
        TapPad();
        RunFrames(3);
    }

    static bool IsPointedOut(Vec3 point) {
        const auto& shown = Models().pointersModel->ActivePointerDatas();
        return std::ranges::any_of(shown, [point](const PointerData& pointer) {
            return pointer.pointerPosition && glm::distance(pointer.pointerPosition->Position(), point) < 5;
        });
    }

    static const DungeonDoor& DoorTo(int sceneIndex) {
        static const std::vector<DungeonDoor> doors = DungeonDoors();
        return *std::ranges::find(doors, sceneIndex, &DungeonDoor::sceneIndex);
    }

    // Through its door on the island, with its creatures kept away.
    static void GoDown(int sceneIndex) {
        const DungeonDoor& door = DoorTo(sceneIndex);
        const Vec3 out = FromEuler({0, door.heading, 0}) * Axis::forward;
        PutPlayerAt(door.foot + out * 4.0f + Axis::up * 0.3f);
        RunFrames(3);
        WalkAlong({OnMap(door.foot + out * 3.0f), OnMap(door.foot)});
        ASSERT_EQ(Transition().CurrentSceneIndex(), sceneIndex);
        KeepCreaturesAway();
    }

    // Up the passage behind where the player arrived.
    static void GoUp(Vec3 origin) {
        const auto at = [origin](Vec2 cells) { return origin + Vec3{cells.x, 0, cells.y} * Model::dungeonCell; };
        PutPlayerAt(at({1.5f, 1.2f}) + Axis::up * 0.1f);
        RunFrames(3);
        WalkAlong({OnMap(at({1.5f, 1.2f})), OnMap(at({1.5f, -0.5f})), OnMap(at({1.5f, -0.9f}))});
        ASSERT_EQ(Transition().CurrentSceneIndex(), SceneIndex::Island);
        KeepCreaturesAway();
    }

    // On the third launch the game asks to be rated, and on the first of a day it offers a pack: a player puts both
    // off. A few seconds give them time to ask.
    void SaveAndComeBack() {
        Restart();
        KeepCreaturesAway();
        for (int frame = 0; frame < 300; ++frame) {
            RunFrames();
            if (IsShown(ViewConfigID::RateMePopup)) PutOff(ViewConfigID::RateMePopup, "Not now");
            if (IsShown(ViewConfigID::OfferPopup)) {
                Tap(*ShownView<OfferPopupView>(ViewConfigID::OfferPopup).GetNode().FindBelow<ButtonView>());
                RunFrames(2);
            }
        }
    }

    static void PutOff(ViewConfigID popup, std::string_view answer) {
        for (const Ref<ButtonView>& button : ShownView<ViewBase>(popup).GetNode().FindAllBelow<ButtonView>())
            if (button->text && button->Text() == answer) Tap(*button);
        RunFrames(2);
        ASSERT_FALSE(IsShown(popup));
    }

    // What the bag holds, chosen in the bag's window and placed by its Place action and the panel's button.
    BuildingPiece* PlaceFromBag(std::string_view item, Vec3 point) {
        Tap(*ShownView<InventoryButtonView>(ViewConfigID::InventoryButton).GetNode().FindBelow<Button>());
        const auto& window = ShownView<PlayerInventoryView>(ViewConfigID::PlayerInventory);
        Tap(SlotOf(window.InventoryGrid(), item));
        RunFrames();
        TapAction(*window.actionPanel, "Place");
        RunFrames();
        if (TheBuilder().Mode() != BuildMode::Placement) return nullptr;
        LookAt(point);
        const std::size_t before = placed.size();
        Tap(*ShownView<PlaceBuildingView>(ViewConfigID::PlaceBuilding).PlaceButton());
        RunFrames();
        return placed.size() > before ? placed.back().Get() : nullptr;
    }

    static int Step(int quest) { return Story().GetQuestActiveStepIndex(quest); }
    static bool Done(int quest) { return Story().GetQuestIsComplete(quest); }
};

TEST_F(StoryByTouchTest, TheSecondChapterStartsOnTheWindowAndItsFirstStepAtTheBridge) {
    for (const MainQuestData& quest : Story().ChapterDatas().front().quests) Story().SetQuestIsComplete(quest.id, true);
    Models().TutorialModel->SetIsTutorialComplete(true);
    RunFrames(3);

    Tap(*ShownView<QuestsButtonView>(ViewConfigID::QuestsButton).GetNode().FindBelow<Button>());
    Tap(*Window().storylineButton);
    Tap(*Window().storylineTab.chapterTakeButton);
    ASSERT_EQ(Story().ActiveChapterID(), 2);
    Models().mainMenuViewModel->Hide();
    RunFrames(2);

    // The last stretch of the way from the start, from some 30 m out.
    std::vector<Vec2> way = Route(Places::start, Places::bridge);
    const Vec2 bridge{Places::bridge.position.x, Places::bridge.position.z};
    const auto near = std::ranges::find_if(way, [&bridge](Vec2 point) { return glm::distance(point, bridge) < 30; });
    ASSERT_NE(near, way.end());
    way.erase(way.begin(), near);
    PutPlayerAt({way.front().x, Terrain::Active()->Data().Field().HeightAt(way.front()) + 0.1f, way.front().y});
    RunFrames(5);
    EXPECT_EQ(Story().GetQuestActiveStepIndex(towerQuestID), 0);

    Walker walker(way);
    while (walker.Steer() && Time::Now() < 120) RunFrames();
    EXPECT_EQ(Story().GetQuestActiveStepIndex(towerQuestID), 1) << "the bridge has told the story";
    EXPECT_EQ(Story().GetQuestActiveStepProgress(towerQuestID), 1);
}

TEST_F(StoryByTouchTest, TheWholeStoryIsPlayedFromTheBeachToTheSailThatTakesThePlayerHome) {
    LocalClock::Set(morning);
    Models().TutorialModel->SetIsTutorialComplete(true);
    RunFrames(3);
    ASSERT_EQ(Story().ActiveChapterID(), 1);
    EXPECT_TRUE(Thing("WreckSmoke").IsActive()) << "the wreck smokes until the camp is made";
    const Vec3 start = Places::start.position;

    // I. The camp: torches, wood from a palm, a fire placed on the beach.
    Give("Wood", 1);
    Give("Fiber", 1);
    Craft("Torch");
    ASSERT_EQ(Step(1), 1);
    Give("Wood", 2);
    Give("Stone", 2);
    Craft("Axe Stone");
    Equip("Axe Stone");
    {
        MineableResources* nearest = nullptr;
        for (const Ref<MineableResources>& node : Top().FindAllBelow<MineableResources>())
            if (node->GetNode().name == "Palm" && (!nearest || glm::distance(node->GetNode().Position(), start) <
                                                                   glm::distance(nearest->GetNode().Position(), start)))
                nearest = node.Get();
        ASSERT_NE(nearest, nullptr);
        const Vec3 trunk = nearest->hitboxCollider->WorldBounds().Center() - Axis::up * 0.5f;
        Face(trunk, 1.2f, start);
        for (int blow = 0; blow < 30 && Step(1) == 1; ++blow) Strike([trunk] { return trunk; });
    }
    ASSERT_EQ(Step(1), 2) << "five logs from the palm";
    Give("Wood", 5);
    Give("Stone", 4);
    Craft("Fire");
    ASSERT_NE(PlaceFromBag("Fire", ClearPlace()), nullptr);
    RunFrames(3);
    EXPECT_TRUE(Done(1));
    EXPECT_FALSE(Thing("WreckSmoke").IsActive());

    // Arms: a spear, and a crab of the beach beaten with it.
    Give("Wood", 4);
    Give("Flint", 1);
    Craft("Spear Wooden");
    ASSERT_EQ(Step(2), 1);
    SaveAndComeBack();
    ASSERT_EQ(Step(2), 1) << "the story was saved";
    ASSERT_TRUE(Done(1));
    Equip("Spear Wooden");
    EnemiesSpawner& crabs = NearestHome(TargetID::Crab, start);
    crabs.GetNode().SetActive(true);
    Node& crab = CreatureOf(crabs);
    for (int blow = 0; blow < 40 && !Done(2); ++blow) {
        if (glm::distance(Player(), crab.Position()) > 2.2f) StandNear(crab.Position(), 1.8f);
        Strike([&crab] { return crab.Position() + Axis::up * crab.Get<TargetEnemy>()->TargetOffsetY(); });
    }
    ASSERT_TRUE(Done(2)) << "the crab is beaten";

    // Berries from the bushes about the beach, picked by hand.
    for (int bush = 0; bush < 4 && !Done(3); ++bush) {
        PickupSpawner* nearest = nullptr;
        for (const Ref<PickupSpawner>& found : Top().FindAllBelow<PickupSpawner>())
            if (found->pickupItemDefinition == &Definition("Berries") && found->IsShown() &&
                (!nearest || glm::distance(found->GetNode().Position(), start) <
                                 glm::distance(nearest->GetNode().Position(), start)))
                nearest = found.Get();
        ASSERT_NE(nearest, nullptr);
        Face(nearest->interactable->GetNode().Position(), 1.6f, start);
        TapPad();
        RunFrames(3);
    }
    ASSERT_TRUE(Done(3));
    TakeChapterReward();

    // II. The tower: the bridge, the charge at the heap, and the open path to the tower's foot.
    Arrive(Places::start, Places::bridge);
    ASSERT_EQ(Step(towerQuestID), 1);
    EXPECT_TRUE(IsPointedOut(Thing("TowerCharge").Position()));
    const Vec3 heap = Thing("TowerCharge").Position();
    Use("TowerCharge", heap + Vec3{-4, 0, 0});
    // Well away from the blast.
    WalkAlong({OnMap(heap + Vec3{-12, 0, 0})});
    RunSeconds(6);
    ASSERT_EQ(Step(towerQuestID), 2) << "the blast opened the path";
    SaveAndComeBack();
    ASSERT_EQ(Step(towerQuestID), 2) << "the story was saved";
    WalkAlong({{902, 612}, {910, 612}, {916, 604}});
    ASSERT_TRUE(Done(towerQuestID)) << "at the foot of the tower";

    // The wreck, and rope made for the climb.
    Arrive(Places::start, Places::ship);
    ASSERT_EQ(Step(5), 1);
    Give("Fiber", 3);
    Craft("Rope");
    ASSERT_TRUE(Done(5));
    TakeChapterReward();

    // III. The old camp in the meadows, and the first page of the castaway's journal under the dolmen.
    using namespace StorySteps;
    Arrive(Places::start, Places::mid);
    ASSERT_EQ(Step(6), 1);
    Use("MidPage", Thing("MidPage").Position() + Vec3{0, 0, -5});
    ASSERT_TRUE(Done(6));

    // A bow before the swamp, where the second page lies in the goblins' camp.
    GrowTo(3);
    Give("Wood", 5);
    Give("Rope", 2);
    Craft("Bow Wooden");
    ASSERT_TRUE(Done(7));
    Arrive(Places::mid, Places::swamp);
    ASSERT_EQ(Step(8), 1);
    SaveAndComeBack();
    ASSERT_EQ(Step(8), 1) << "the story was saved";
    Use("SwampPage", Thing("SwampPage").Position() + Vec3{5, 0, 0});
    ASSERT_TRUE(Done(8));

    // Torches, and the key that the castaway dropped in the mine's gallery.
    Give("Wood", 1);
    Give("Fiber", 1);
    Craft("Torch");
    ASSERT_TRUE(Done(10));
    Arrive(Places::swamp, Places::mine);
    ASSERT_EQ(Step(9), 1);
    EXPECT_TRUE(IsPointedOut(DoorTo(SceneIndex::Mine).foot + Axis::up * 2.5f)) << "the way down is shown";
    GoDown(SceneIndex::Mine);
    const auto inMine = [](Vec2 cells) { return MinePlan::origin + Vec3{cells.x, 0, cells.y} * Model::dungeonCell; };
    SaveAndComeBack();
    ASSERT_EQ(Transition().CurrentSceneIndex(), SceneIndex::Mine) << "the game goes on down in the mine";
    EXPECT_TRUE(IsPointedOut(Thing("MineKey").Position()));
    Use("MineKey", inMine({1.5f, 6}));
    ASSERT_TRUE(Done(9));
    GoUp(MinePlan::origin);
    TakeChapterReward();

    // IV. A healing rune from the mine's crystals, then the temple: the key in its lock, and the idol below.
    GrowTo(5);
    Give("Crystal", 2);
    Give("Herb", 3);
    Craft("Rune Heal");
    ASSERT_TRUE(Done(11));
    Arrive(Places::mine, Places::temple);
    ASSERT_EQ(Step(12), 1);
    const DungeonDoor& gate = DoorTo(SceneIndex::TempleDepths);
    Use("TempleLock", gate.foot + FromEuler({0, gate.heading, 0}) * Axis::forward * 6.0f);
    ASSERT_EQ(Step(12), 2);
    EXPECT_TRUE(IsPointedOut(gate.foot + Axis::up * 2.5f));
    GoDown(SceneIndex::TempleDepths);
    const auto inTemple = [](Vec2 cells) {
        return TemplePlan::origin + Vec3{cells.x, 0, cells.y} * Model::dungeonCell;
    };
    Use("TempleIdol", inTemple({1.5f, 5}));
    ASSERT_TRUE(Done(12));
    GoUp(TemplePlan::origin);

    // Iron worked for the voyage, and the last page by the fallen column.
    GrowTo(8);
    Give("Iron Ingot", 3);
    Give("Plank", 2);
    Craft("Pickaxe Iron");
    ASSERT_TRUE(Done(13));
    SaveAndComeBack();
    ASSERT_TRUE(Done(13)) << "the story was saved";
    Give("Iron Ingot", 5);
    Give("Leather", 1);
    Craft("Sword Iron");
    ASSERT_TRUE(Done(14));
    Use("TemplePage", Thing("TemplePage").Position() + Vec3{-5, 0, 0});
    ASSERT_TRUE(Done(15));
    TakeChapterReward();

    // V. The compass in the wreck's hold.
    Arrive(Places::start, Places::ship);
    ASSERT_EQ(Step(16), 1);
    GoDown(SceneIndex::Hold);
    const auto inHold = [](Vec2 cells) { return HoldPlan::origin + Vec3{cells.x, 0, cells.y} * Model::dungeonCell; };
    Use("HoldCompass", inHold({1.5f, 4.5f}));
    ASSERT_TRUE(Done(16));
    GoUp(HoldPlan::origin);

    // Armour for the climb, and rope for the beacon.
    GrowTo(9);
    Give("Iron Ingot", 4);
    Give("Leather", 2);
    Craft("Cap Iron");
    ASSERT_TRUE(Done(17));
    Give("Fiber", 9);
    for (int rope = 0; rope < 3; ++rope) Craft("Rope");
    ASSERT_TRUE(Done(18));
    SaveAndComeBack();
    ASSERT_TRUE(Done(18)) << "the story was saved";

    // The beacon at the tower's foot; only once it burns is the beach watched for a sail.
    Node& home = Thing(std::string(StoryEvents::reachHome));
    Node& fire = Thing("BeaconFire");
    Node& ship = Thing("RescueShip");
    EXPECT_FALSE(home.IsActive() || fire.IsActive() || ship.IsActive()) << "no sail before the beacon";
    WalkInto({916, 0, 604}, {902, 612});
    ASSERT_EQ(Step(19), 1);
    Use("Beacon", heap + Vec3{-2, 0, 0});
    ASSERT_TRUE(Done(19));
    EXPECT_TRUE(home.IsActive());
    EXPECT_TRUE(fire.IsActive()) << "it burns on";
    EXPECT_TRUE(ship.IsActive()) << "and a ship stands off the beach";
    Arrive(Places::mid, Places::start);
    ASSERT_TRUE(Done(20)) << "a sail off the beach";
    EXPECT_FALSE(fire.IsActive() || ship.IsActive()) << "the ship has come";

    // The last reward, on the window, and then the last chapter's.
    const int coins = Models().coinsModel->Coins();
    OpenStoryline();
    const std::string ending = "A sail answers the beacon: after the storm and the wreck, the island lets you go home";
    const auto& rows = Window().storylineTab.questViewList;
    const auto last = std::ranges::find_if(rows, [&ending](const Ref<MainQuestView>& row) {
        return row->GetNode().IsActive() && row->descriptionText->Text() == ending;
    });
    ASSERT_NE(last, rows.end());
    Tap(*(*last)->completeButton);
    EXPECT_TRUE(Story().GetQuestIsRewardTaken(20));
    EXPECT_EQ(Models().coinsModel->Coins(), coins + 100);
    Tap(*Window().storylineTab.chapterTakeButton);
    EXPECT_TRUE(Story().IsActiveChapterRewardTaken());
    EXPECT_EQ(Story().ActiveChapterID(), 5) << "the story has ended";
    CloseMenu();
}

} // namespace
} // namespace Tolvan
