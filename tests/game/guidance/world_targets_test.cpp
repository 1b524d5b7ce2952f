// The things of the island that the player can be guided to, and the controller that points out the nearest of the kind
// asked for: what it picks, when it picks again, and what it takes back.
#include "content/island/places.h"
#include "engine/core/time.h"
#include "game/guidance/pointers_model.h"
#include "game/guidance/world_targets.h"
#include "game/guidance/world_targets_controller.h"
#include "support/creatures.h"
#include "support/game_test.h"

namespace Tolvan {
namespace {

class WorldTargetsTest : public GameTest {
protected:
    // Creatures can be targets too, so they are kept away and the tests add the ones they need.
    WorldTargetsTest() { KeepCreaturesAway(); }

    static WorldTargetsModel& Targets() { return *Models().worldTargetsModel; }
    static WorldTargetsController& Controller() { return *Top().FindBelow<WorldTargetsController>(); }
    static const std::vector<PointerData>& Pointers() { return Models().pointersModel->ActivePointerDatas(); }

    // True if each renderer of the target has an enabled outline. One without it is enough for
    // false, and a target with no renderers counts as not outlined, although the loop finds
    // nothing wrong with it.
    static bool IsOutlined(WorldTarget& target) {
        for (const Ref<MeshRenderer>& renderer : target.GetRenderers()) {
            const auto* outline = renderer->GetNode().Get<Outline>();
            if (!outline || !outline->IsEnabled()) return false;
        }
        return !target.GetRenderers().empty();
    }

    // Of the registered targets of that kind, the nearest to the player.
    static std::vector<WorldTarget*> ByDistance(WorldTargetType type) {
        std::vector<WorldTarget*> found;
        // at() throws if the kind has no entry, so this is for kinds that are known to have been
        // registered.
        for (const Ref<WorldTarget>& target : Targets().TargetsDictionary().at(type)) found.push_back(target.Get());
        const Vec3 from = Models().playerGO->Position();
        // Sorts by the distance to the player as it is now. The order is not updated, so it holds
        // while the player and the targets stay where they are.
        std::ranges::sort(
            found, {}, [from](const WorldTarget* target) { return glm::distance(target->GetNode().Position(), from); });
        return found;
    }

    // A target of the test's own, so far east of the player.
    static WorldTarget& AddTarget(WorldTargetType type, float east) {
        // The node starts inactive so that the type is set before the target is enabled. Enabled
        // earlier, it would come up with its default type.
        Node& node = Top().AddInactiveChild("Target");
        node.SetPosition(Models().playerGO->Position() + Vec3{east, 0, 0});
        auto& target = node.Add<WorldTarget>();
        target.type = type;
        node.SetActive(true);
        return target;
    }
};

TEST_F(WorldTargetsTest, EveryKindStandsSomewhereOnTheIsland) {
    // A fire is pointed out once the player has made one: the old camps' cold hearths cannot be cooked at.
    EXPECT_FALSE(Targets().TargetsDictionary().contains(WorldTargetType::Fire) &&
                 !Targets().TargetsDictionary().at(WorldTargetType::Fire).empty());
    // Fire is left out for the reason above, and small game because the fixture keeps creatures
    // away.
    for (const WorldTargetType type : {WorldTargetType::Palm, WorldTargetType::Stone, WorldTargetType::Berries,
                                       WorldTargetType::Bamboo, WorldTargetType::Barrel}) {
        const auto list = Targets().TargetsDictionary().find(type);
        // An assertion, because the next line reads through the iterator.
        ASSERT_NE(list, Targets().TargetsDictionary().end()) << static_cast<int>(type);
        EXPECT_FALSE(list->second.empty());
        for (const Ref<WorldTarget>& target : list->second) {
            EXPECT_EQ(target->Type(), type);
            EXPECT_FALSE(target->GetRenderers().empty());
            // The pointer floats over the thing, not in the ground.
            EXPECT_GT(target->PointerPosition().Position().y, target->GetNode().Position().y);
        }
    }
}

// Has a fixture of its own, as the other one sends the creatures away before the test begins.
class EasyAnimalTest : public GameTest {};

TEST_F(EasyAnimalTest, SmallGameIsPointedOutWhileItIsAboutAndNotOnceItIsBackInItsPool) {
    EnemiesSpawner& home = NearestHome(TargetID::Rabbit, Places::start.position);
    Node& rabbit = CreatureOf(home);
    auto* target = rabbit.Get<WorldTarget>();
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(target->Type(), WorldTargetType::EasyAnimal);
    Models().worldTargetsModel->ShowTarget(WorldTargetType::EasyAnimal);
    const WorldTarget* current = Top().FindBelow<WorldTargetsController>()->CurrentTarget();
    ASSERT_NE(current, nullptr);
    // Checks the kind and not the very rabbit, as another small animal may be nearer to the
    // player.
    EXPECT_EQ(current->Type(), WorldTargetType::EasyAnimal);

    // Sends the rabbit back to its pool while it is being pointed out. The controller has to let
    // go of it and take its pointer back.
    KeepCreaturesAway();
    RunFrames();
    EXPECT_EQ(Top().FindBelow<WorldTargetsController>()->CurrentTarget(), nullptr);
    EXPECT_TRUE(Models().pointersModel->ActivePointerDatas().empty());
}

TEST_F(WorldTargetsTest, TheNearestOfTheKindGetsThePointerAndOutlineAndAnotherKindTakesThemAtOnce) {
    const std::vector<WorldTarget*> palms = ByDistance(WorldTargetType::Palm);
    Targets().ShowTarget(WorldTargetType::Palm);
    // There is no frame between the request and this check, so the choice has to be made within
    // the call.
    ASSERT_EQ(Controller().CurrentTarget(), palms.front());
    EXPECT_TRUE(IsOutlined(*palms.front()));
    ASSERT_EQ(Pointers().size(), 1u);
    EXPECT_EQ(Pointers()[0].pointerPosition.Get(), &palms.front()->PointerPosition());
    // The target names a kind of pointer by its index, and the icon comes from that entry of the
    // model's list.
    EXPECT_EQ(Pointers()[0].pointerSettings.icon, Models().pointersModel->pointers[palms.front()->PointerIndex()].icon);

    const std::vector<WorldTarget*> stones = ByDistance(WorldTargetType::Stone);
    // Asked for without hiding the palm first. The controller must clear the old outline and
    // pointer itself, or two pointers would be active.
    Targets().ShowTarget(WorldTargetType::Stone);
    EXPECT_EQ(Controller().CurrentTarget(), stones.front());
    EXPECT_FALSE(IsOutlined(*palms.front()));
    EXPECT_TRUE(IsOutlined(*stones.front()));
    ASSERT_EQ(Pointers().size(), 1u);
    EXPECT_EQ(Pointers()[0].pointerPosition.Get(), &stones.front()->PointerPosition());

    Targets().HideTarget();
    EXPECT_EQ(Controller().CurrentTarget(), nullptr);
    EXPECT_EQ(Controller().TypeToShow(), WorldTargetType::None);
    EXPECT_FALSE(IsOutlined(*stones.front()));
    EXPECT_TRUE(Pointers().empty());
}

TEST_F(WorldTargetsTest, OfTwoAtTheSameDistanceTheFirstWinsAndWhenItGoesTheNextIsPickedAtOnce) {
    // Taken before the test adds its own palms, so the front is the nearest of the island's, which
    // the last step falls back to.
    const std::vector<WorldTarget*> palms = ByDistance(WorldTargetType::Palm);
    WorldTarget& first = AddTarget(WorldTargetType::Palm, 0.5f);
    // Half a unit west, while the first stands half a unit east, so both are equally far from the
    // player and the one added first must win.
    WorldTarget& second = AddTarget(WorldTargetType::Palm, -0.5f);
    Targets().ShowTarget(WorldTargetType::Palm);
    EXPECT_EQ(Controller().CurrentTarget(), &first);

    // Again no frame is run: the loss of the current target makes the controller choose anew at
    // once, without waiting for its regular look.
    first.GetNode().SetActive(false);
    EXPECT_EQ(Controller().CurrentTarget(), &second);
    ASSERT_EQ(Pointers().size(), 1u);
    // The test's target was given no place for its pointer, so the pointer follows the node
    // itself.
    EXPECT_EQ(Pointers()[0].pointerPosition.Get(), &second.GetNode());

    second.GetNode().SetActive(false);
    EXPECT_EQ(Controller().CurrentTarget(), palms.front());
    EXPECT_EQ(Pointers().size(), 1u);
}

TEST_F(WorldTargetsTest, AKindWithNoTargetShowsNothingUntilOneIsEnabled) {
    // Small game is kept away, so none is registered.
    Targets().ShowTarget(WorldTargetType::EasyAnimal);
    // The request stays in force though nothing answers to it, which is why enabling a target
    // below is enough to show it.
    EXPECT_EQ(Controller().CurrentTarget(), nullptr);
    EXPECT_TRUE(Pointers().empty());

    WorldTarget& rabbit = AddTarget(WorldTargetType::EasyAnimal, 8);
    EXPECT_EQ(Controller().CurrentTarget(), &rabbit);
    EXPECT_EQ(Pointers().size(), 1u);
    // Nothing else of the kind is left, so the pointer must go too and not stay over the place.
    rabbit.GetNode().SetActive(false);
    EXPECT_EQ(Controller().CurrentTarget(), nullptr);
    EXPECT_TRUE(Pointers().empty());
}

TEST_F(WorldTargetsTest, ItLooksAgainEverySecondOfGameTimeAsThingsMove) {
    const std::vector<WorldTarget*> palms = ByDistance(WorldTargetType::Palm);
    // 900 units off, so that at first a palm of the island is nearer.
    WorldTarget& wandering = AddTarget(WorldTargetType::Palm, 900);
    Targets().ShowTarget(WorldTargetType::Palm);
    // The first frame looks again, and the second is counted from it.
    RunFrames();
    ASSERT_EQ(Controller().CurrentTarget(), palms.front());

    // Moving a target is not reported to the controller, unlike enabling or disabling one, so it
    // finds out at its next look.
    wandering.GetNode().SetPosition(Models().playerGO->Position() + Vec3{1, 0, 0});
    // Half a second is short of the next look and the old palm is kept. The further 0.6 makes 1.1
    // seconds, just past it.
    RunSeconds(0.5);
    EXPECT_EQ(Controller().CurrentTarget(), palms.front());
    RunSeconds(0.6);
    EXPECT_EQ(Controller().CurrentTarget(), &wandering);
    EXPECT_FALSE(IsOutlined(*palms.front()));
    ASSERT_EQ(Pointers().size(), 1u);
    EXPECT_EQ(Pointers()[0].pointerPosition.Get(), &wandering.GetNode());
}

} // namespace
} // namespace Tolvan
