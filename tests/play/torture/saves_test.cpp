// Damaged saved games, each loaded and played for a moment: the game must start, stay playable, and put right what it
// saves, whatever the slot held.
//
// CI loads a few hundred in shards. TOLVAN_SAVES=10000 loads that many across the shards, and TOLVAN_SAVES_CASE=N
// loads only case N, which is what a failure names.
#include "content/island/places.h"
#include "engine/physics/physics.h"
#include "engine/ui/button.h"
#include "game/framework/layers.h"
#include "game/inventory/window/inventory_button.h"
#include "game/player/leveling/leveling_model.h"
#include "game/player/talents/player_attributes_model.h"
#include "game/quests/story/main_quests_model.h"
#include "game/shell/menu/main_menu.h"
#include "game/store/coins_model.h"
#include "game/tutorial/tutorial_model.h"
#include "game/world/building/building_model.h"
#include "game/world/objects/world_objects.h"
#include "game/world/scenes/scene_transition_model.h"
#include "kits/character/first_person_view.h"
#include "play/torture/damage.h"
#include "play/torture/torture.h"
#include "support/hud.h"
#include "support/items.h"

namespace Tolvan {
namespace {

constexpr int shards = 10;
constexpr int casesInCi = 200;

class DamagedSaves : public TortureTest, public testing::WithParamInterface<int> {
protected:
    DamagedSaves()
        : TortureTest(static_cast<std::uint64_t>(GetParam()), fmt::format("damaged saves, shard {}", GetParam()),
                      TutorialPlay::Runs) {}

    // A game with something in every part: a bag, gear in hand, coins, levels, talents, the daily quests and half the
    // story's first chapter, a camp and a chest on the island with things in them, and a visit to the mine, whose rooms
    // then have records of their own.
    std::string PlayedSlot() {
        EquipInHand("Axe Stone");
        for (const char* item : {"Berries", "Meat", "Wood", "Stone", "Torch", "Bow Wooden", "Cap Leather"})
            PlayerInventory().MainItemCollection().AddItem(Item(Definition(item)), 5);
        Models().coinsModel->AddCoins(740);
        Models().levelingModel->SetPlayerLevel(4);
        Models().levelingModel->SetPlayerExperience(35);
        Models().playerAttributesModel->SetSpendedPoints(AttributeType::Health, 2);
        Models().playerAttributesModel->SetSpendedPoints(AttributeType::Armor, 1);
        Models().TutorialModel->SetIsTutorialComplete(true);
        Frames(3);
        const auto& story = Models().mainQuestsModel->ChapterDatas().front().quests;
        for (std::size_t quest = 0; quest < story.size(); ++quest)
            if (quest < story.size() / 2)
                Models().mainQuestsModel->SetQuestIsComplete(story[quest].id, true);
            else
                Models().mainQuestsModel->AddQuestActiveStepProgress(story[quest].id, 1);
        PutPlayerAt(Places::mid.position, 0);
        Frames(30);
        Place("Campfire", {0, 3});
        Place("Chest", {4, 3});
        for (const Ref<Inventory>& kept : Models().worldObjectsModel->WorldObjectsHolder()->FindAllBelow<Inventory>())
            kept->MainItemCollection().AddItem(Item(Definition("Wood")), 3);
        Models().sceneTransitionModel->TransitScene(SceneIndex::Mine, "");
        ReachControl();
        Frames(30);
        Models().sceneTransitionModel->TransitScene(SceneIndex::Island, "");
        ReachControl();
        Frames(10);
        Engine::Instance().Quit();
        return Contents("slot-1.json");
    }

    // Where the player looks, this far ahead of where they stand.
    void Place(const char* item, Vec2 ahead) {
        const Vec3 feet = Models().playerGO->Position();
        const Vec3 at = feet + Vec3{ahead.x, 0, ahead.y};
        const std::optional<Hit> ground =
            Physics::Raycast(at + Axis::up * 30.0f, -Axis::up, 60, LayerMask{Layer::Ground});
        if (!ground) return;
        PlayerInventory().MainItemCollection().AddItem(Item(Definition(item)), 1);
        const ItemCollection& bag = PlayerInventory().MainItemCollection();
        for (std::size_t index = 0; index < bag.Stacks().size(); ++index)
            if (bag.Stacks()[index].item.Definition().name == item)
                Models().buildingModel->InitBuilding(ItemInfo::Of(bag, index));
        const Vec3 to = ground->point - (feet + Axis::up * 1.6f);
        PlayerLocomotion().SetPositionAndRotation(feet, FromEuler({0, glm::degrees(std::atan2(to.x, to.z)), 0}));
        Top().FindBelow<FirstPersonView>()->SetPitch(glm::degrees(std::atan2(-to.y, glm::length(Vec2{to.x, to.z}))));
        Frames(3);
        Models().buildingModel->TryPlaceBuilding();
        Frames(3);
        Models().buildingModel->CancelBuilding();
        Frames(1);
    }

    // A few frames, a tap on the pad, the bag opened and closed, a few steps, and a few taps on whatever shows.
    void PlayAMoment() {
        Frames(5);
        if (!IsShown(ViewConfigID::ControllButtons)) return;
        Press(ScreenPoint(Hud::Pad()).pixel, 1);
        if (IsShown(ViewConfigID::InventoryButton))
            Press(ScreenPoint(
                      *ShownView<InventoryButtonView>(ViewConfigID::InventoryButton).GetNode().FindBelow<Button>())
                      .pixel,
                  1);
        Frames(10);
        Models().mainMenuViewModel->Hide();
        Frames(2);
        if (!IsShown(ViewConfigID::ControllButtons)) return;
        const Vec2 stick = ScreenPoint(Hud::Joystick()).pixel;
        const FingerId thumb = ++lastFinger;
        Input::Instance().Feed({thumb, TouchPhase::Began, stick});
        Frame();
        Input::Instance().Feed({thumb, TouchPhase::Moved, stick + Vec2(0, 120)});
        Frames(30);
        Input::Instance().Feed({thumb, TouchPhase::Ended, stick + Vec2(0, 120)});
        Frames(5);
        for (int taps = 0; taps < 4; ++taps) {
            const std::vector<Vec2> reachable = Reachable();
            if (reachable.empty()) break;
            Press(reachable[std::uniform_int_distribution<std::size_t>(0, reachable.size() - 1)(random)], 1);
            Frames(20);
        }
    }

    // Whatever the slot held, the game comes to the island or a dungeon with its controls there, or with a window
    // that stops it, such as the death screen for a player saved dead.
    bool IsPlayable() {
        if (!IsShown(ViewConfigID::ControllButtons) && Time::Scale() != 0)
            return Failed("the game runs, but without its controls");
        return IsSound();
    }

    // The device's clock may stand anywhere too, so that the slot's moments lie far ahead or far behind.
    LocalTime AnyMoment() {
        const auto within = [this](double most) { return std::uniform_real_distribution(-most, most)(random); };
        switch (std::uniform_int_distribution(0, 3)(random)) {
        case 0: return FirstMorning();
        case 1: return FirstMorning().PlusHours(within(48));
        case 2: return FirstMorning().PlusHours(within(24 * 90));
        default: return FirstMorning().PlusHours(within(24 * 365 * 30));
        }
    }

    // False for a slot that claims a newer version, which the game refuses to start on and leaves as it is.
    bool Load(const DamagedSlot& slot, LocalTime moment) {
        for (const auto& entry : std::filesystem::directory_iterator(folder)) std::filesystem::remove_all(entry);
        Put("slot-1.json", slot.text);
        try {
            Start();
        } catch (const StartupError& refusal) {
            EXPECT_THAT(refusal.what(), testing::HasSubstr("newer version")) << where.Text();
            EXPECT_EQ(Contents("slot-1.json"), slot.text) << where.Text();
            ++complaints["(refused: a newer version)"];
            return false;
        }
        LocalClock::Set(moment);
        ReachControl();
        return true;
    }

    // Every case plays on a generator of its own, so that any one of them can be replayed alone.
    void Play(const std::string& played, int number) {
        random.seed(static_cast<std::uint64_t>(number));
        const DamagedSlot slot = Damage(played, random);
        const LocalTime moment = AnyMoment();
        where.SetDoing(fmt::format("case {} (TOLVAN_SAVES_CASE): {}; the clock {:+.1f} days off", number, slot.harm,
                                   FirstMorning().SecondsUntil(moment) / 86400));
        if (!Load(slot, moment)) return;
        PlayAMoment();
        for (const std::string& line : TakeErrors()) ++complaints[line.substr(0, 50)];
        if (!IsPlayable()) return;

        // What it saves of that must load again without a word of complaint, and still be playable.
        if (number % 4 != 0) return;
        const LocalTime later = LocalClock::Now();
        Engine::Instance().Quit();
        Start();
        LocalClock::Set(later);
        ReachControl();
        PlayAMoment();
        Lines errors = TakeErrors();
        // A placed thing of a kind that has no template is kept with its records, in case the kind comes back, and
        // is told of at every start.
        std::erase_if(errors,
                      [](const std::string& line) { return line.find("no prefab in provider") != std::string::npos; });
        if (!errors.empty())
            Failed(fmt::format("after the game's own save: {}", fmt::join(errors, "\n    ")));
        else
            IsPlayable();
    }

    std::map<std::string, int> complaints;
};

TEST_P(DamagedSaves, AreLoadedAndPlayed) {
    const std::string played = PlayedSlot();
    ASSERT_THAT(played, testing::HasSubstr("WorldObjectsModel"));
    ASSERT_THAT(played, testing::HasSubstr("MineLeverA"));
    // Records inside the slot are text, whose quotes are escaped.
    for (const char* part :
         {R"(activeQuestSaveDatas\":[{)", R"(questSaveDataList\":[{)", R"(attributeSpendedPoints\":[{)"})
        ASSERT_THAT(played, testing::HasSubstr(part));

    std::vector<int> numbers;
    if (const std::int64_t only = FromEnvironment("TOLVAN_SAVES_CASE", -1); only >= 0) {
        if (only % shards == GetParam()) numbers.push_back(static_cast<int>(only));
    } else {
        for (std::int64_t number = GetParam(); number < FromEnvironment("TOLVAN_SAVES", casesInCi); number += shards)
            numbers.push_back(static_cast<int>(number));
    }
    for (const int number : numbers) {
        Play(played, number);
        if (HasFailure()) break;
    }
    std::string said;
    for (const auto& [line, times] : complaints) said += fmt::format("\n  {} x {}", times, line);
    std::cout << fmt::format("shard {}: {} damaged saves; what the game said of them:{}\n", GetParam(), numbers.size(),
                             said);
}

INSTANTIATE_TEST_SUITE_P(Shards, DamagedSaves, testing::Range(0, shards));

} // namespace
} // namespace Tolvan
