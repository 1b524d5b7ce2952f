/*
 * Puts levers, gates, reseters, an item gate and a zone together from code and checks how they
 * stand after being worked. Parts are built under an inactive holder node and wired through their
 * public fields; Activate then switches the holder on and runs frames, so the parts start with
 * their wiring complete. From there the tests throw switches or move the player, and let game time
 * run where a delay or an animation matters.
 */
#include "content/scenes/zones.h"
#include "game/world/puzzles/item_gates.h"
#include "game/world/puzzles/puzzle_switches.h"
#include "game/world/spawners/player_inventory.h"
#include "kits/inventory/item_register.h"
#include "support/game_test.h"

namespace Tolvan {
namespace {

using testing::ElementsAre;

class PuzzlesTest : public GameTest {
protected:
    PuzzlesTest() {
        KeepCreaturesAway();
        holder = Top().AddInactiveChild("Puzzle");
    }

    // A lever whose handle swings from -40 to 40 degrees.
    PuzzleSwitch& AddSwitch(std::string name, bool useOnce = false) const {
        Node& node = holder->AddChild(std::move(name));
        auto& handle = node.AddChild("Handle");
        auto& moving = node.Add<PuzzleMovingObject>();
        moving.movingObject = handle;
        moving.playRotationAnimation = true;
        moving.offRotation = {-40, 0, 0};
        moving.onRotation = {40, 0, 0};
        auto& lever = node.Add<PuzzleSwitch>();
        lever.useOnce = useOnce;
        lever.puzzleMovingObject = moving;
        return lever;
    }

    // A gate that slides 3 m up when open.
    PuzzleMovingMechanism& AddGate(std::vector<Ref<PuzzleSwitch>> switches, std::vector<bool> values,
                                   bool useOnce = false) const {
        Node& node = holder->AddChild("Gate");
        auto& moving = node.Add<PuzzleMovingObject>();
        moving.movingObject = node.AddChild("Bars");
        moving.playMovingAnimation = true;
        // The bars are built at local zero, so closed is 0 and this is the offset they stand at
        // when open.
        moving.onPosition = {0, 3, 0};
        auto& gate = node.Add<PuzzleMovingMechanism>();
        gate.useOnce = useOnce;
        gate.puzzleSwitches = std::move(switches);
        // Values pair with switches by index: {first, second} with {true, false} asks for the
        // first on and the second off. The lists must be equally long.
        gate.onSwitchValues = std::move(values);
        gate.puzzleMovingObject = moving;
        return gate;
    }

    void Activate() const {
        holder->SetActive(true);
        RunFrames();
    }

    static std::vector<bool> States(const std::vector<PuzzleSwitch*>& switches) {
        std::vector<bool> states;
        states.reserve(switches.size());
        for (const PuzzleSwitch* lever : switches) states.push_back(lever->IsOn());
        return states;
    }

    static const ItemDefinition& Definition(std::string_view name) { return *ItemRegister::Instance().Find(name); }

    Ref<Node> holder;
};

// The gate asks for first on and second off. In the first case the throws open, close, open and
// close it, which makes four changes. In the use-once case the opening throw is the one change,
// and the gate stays open through the rest.
TEST_F(PuzzlesTest, AMechanismOpensWhileItsSwitchesStandAsItAsksAndAUseOnceOneOnlyOnce) {
    struct Case {
        bool useOnce;
        // Which switch is thrown at each step, and whether the gate is open after it.
        std::vector<std::pair<int, bool>> steps;
    };
    const std::vector<Case> cases{
        {false, {{0, true}, {1, false}, {1, true}, {0, false}}},
        {true, {{0, true}, {1, true}, {0, true}, {1, true}}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.useOnce ? "use once" : "again and again");
        PuzzleSwitch& first = AddSwitch("First");
        PuzzleSwitch& second = AddSwitch("Second");
        PuzzleMovingMechanism& gate = AddGate({first, second}, {true, false}, test.useOnce);
        Activate();
        int changes = 0;
        // The handler refers to this round's counter, which is why the gate is destroyed before
        // the round ends.
        gate.OnIsOnChanged.Add(this, [&changes] { ++changes; });
        int expectedChanges = 0;
        bool wasOpen = false;
        for (const auto& [thrown, open] : test.steps) {
            (thrown == 0 ? first : second).Switch();
            EXPECT_EQ(gate.IsOn(), open);
            // std::exchange hands back the state before this step and stores the new one, so a
            // step counts just when the two differ.
            expectedChanges += open != std::exchange(wasOpen, open) ? 1 : 0;
        }
        EXPECT_EQ(changes, expectedChanges);
        RunSeconds(1);
        EXPECT_THAT(gate.puzzleMovingObject->movingObject->LocalPosition(),
                    IsNear(gate.IsOn() ? Vec3{0, 3, 0} : Vec3{0}));
        holder->Destroy();
        RunFrames();
        holder = Top().AddInactiveChild("Puzzle");
    }
}

TEST_F(PuzzlesTest, AMechanismWithMoreSwitchesThanValuesSaysSoAndStaysAsItIs) {
    PuzzleSwitch& lever = AddSwitch("Lever");
    PuzzleMovingMechanism& gate = AddGate({lever}, {});
    Activate();
    lever.Switch();
    EXPECT_FALSE(gate.IsOn());
    EXPECT_THAT(TakeErrors(), ElementsAre("Error: switches count and switches values count do not match"));
}

// The order is that of the switches list. Here c comes on while b, which stands before it, is off
// again, and the row falls between 0.4 and 0.6 seconds later.
TEST_F(PuzzlesTest, LeversThrownOutOfOrderAllFallBackButAUsedOnceLeverStays) {
    PuzzleSwitch& a = AddSwitch("A");
    PuzzleSwitch& b = AddSwitch("B");
    PuzzleSwitch& c = AddSwitch("C");
    PuzzleSwitch& stuck = AddSwitch("Stuck", true);
    holder->AddChild("Order").Add<PuzzleSwitchesSequenceReseter>().switches = {a, b, c};
    holder->AddChild("StuckOrder").Add<PuzzleSwitchesSequenceReseter>().switches = {b, stuck};
    Activate();

    a.Switch();
    b.Switch();
    RunSeconds(1);
    EXPECT_THAT(States({&a, &b, &c}), ElementsAre(true, true, false)) << "in order";

    b.Switch();
    c.Switch();
    RunSeconds(0.4);
    EXPECT_THAT(States({&a, &b, &c}), ElementsAre(true, false, true)) << "not before the delay";
    RunSeconds(0.2);
    EXPECT_THAT(States({&a, &b, &c}), ElementsAre(false, false, false));

    // At this point b is off, so stuck is out of order in the second list, and a second is ample
    // time for a fall.
    stuck.Switch();
    RunSeconds(1);
    EXPECT_TRUE(stuck.IsOn()) << "a lever that is used once is never thrown back";
    stuck.Switch();
    EXPECT_TRUE(stuck.IsOn());
}

TEST_F(PuzzlesTest, APlateRisesTwoSecondsAfterItsLastChange) {
    PuzzleSwitch& plate = AddSwitch("Plate");
    auto& reseter = holder->AddChild("Spring").Add<PuzzleSwitchTimeReseter>();
    reseter.puzzleSwitch = plate;
    Activate();

    // The waits add up to 2.1 seconds, so the plate is seen on at 1.5 and off again just past 2.
    plate.Switch();
    RunSeconds(1.5);
    EXPECT_TRUE(plate.IsOn());
    RunSeconds(0.6);
    EXPECT_FALSE(plate.IsOn());

    // The throw turns the plate on, which is now the value to reset to, so the delay ends with
    // nothing to change.
    reseter.resetToValue = true;
    plate.Switch();
    RunSeconds(3);
    EXPECT_TRUE(plate.IsOn()) << "it stands where it should";
}

TEST_F(PuzzlesTest, AStruckSwitchIsThrownWhateverTheBlow) {
    PuzzleSwitch& target = AddSwitch("Target");
    auto& damageable = target.GetNode().Add<DamageablePuzzleSwitch>();
    damageable.puzzleSwitch = target;
    Activate();
    // Two blows, one of them without damage, throw the switch on and then off. If just one of them
    // counted, it would stand on here.
    for (const float damage : {0.0f, 50.0f}) damageable.DoDamage({.damage = damage});
    EXPECT_FALSE(target.IsOn());
    damageable.DoDamage({});
    EXPECT_TRUE(target.IsOn());
}

TEST_F(PuzzlesTest, AGateTakesItsPriceOnlyWhenAllOfItIsThere) {
    auto& gate = holder->AddChild("Door").Add<ActivateByItems>();
    gate.requiredItems = {{&Definition("Wood"), 5}, {&Definition("Stone"), 2}};
    std::vector<std::string> told;
    gate.onActivated.Add(this, [&told] { told.emplace_back("opened"); });
    gate.onDeactivated.Add(this, [&told] { told.emplace_back("closed"); });
    Activate();
    // Drops what was told while the gate started, so that the list holds just what TryActivate
    // causes.
    told.clear();

    ItemCollection& bag = FindPlayerInventory()->MainItemCollection();
    bag.RemoveAll();
    bag.AddItem(Item(Definition("Wood")), 5);
    bag.AddItem(Item(Definition("Stone")), 1);
    // Five wood is enough but one stone is not two, and the refusal must leave the wood untouched.
    EXPECT_FALSE(gate.TryActivate());
    EXPECT_EQ(bag.GetItemAmount(Definition("Wood")), 5);
    EXPECT_EQ(bag.GetItemAmount(Definition("Stone")), 1);

    bag.AddItem(Item(Definition("Wood")), 2);
    bag.AddItem(Item(Definition("Stone")), 2);
    // The bag now holds 7 wood and 3 stone, and the price of 5 and 2 leaves 2 and 1. The second
    // try also returns true, but it takes and tells nothing because the gate is already open.
    EXPECT_TRUE(gate.TryActivate());
    EXPECT_EQ(bag.GetItemAmount(Definition("Wood")), 2);
    EXPECT_EQ(bag.GetItemAmount(Definition("Stone")), 1);
    EXPECT_TRUE(gate.TryActivate());
    EXPECT_EQ(bag.GetItemAmount(Definition("Wood")), 2);
    EXPECT_THAT(told, ElementsAre("opened"));
}

TEST_F(PuzzlesTest, AZoneShowsItsThingsWhileThePlayerIsInside) {
    Node& shown = holder->AddChild("Glow");
    Node& hidden = holder->AddChild("Dark");
    auto& activator = holder->AddChild("Hall").Add<ObjectsActivator>();
    const Vec3 place = Models().playerGO->Position() + Vec3{20, 0, 0};
    activator.detectPlayerZone = AddZone(*holder, "Zone", place, Vec3{4});
    activator.objectsToActivate = {shown};
    activator.objectsToDeactivate = {hidden};
    Activate();
    EXPECT_FALSE(shown.IsActive());
    EXPECT_TRUE(hidden.IsActive());

    PutPlayerAt(place);
    RunFrames(3);
    EXPECT_TRUE(shown.IsActive());
    EXPECT_FALSE(hidden.IsActive());
    PutPlayerAt(place + Vec3{10, 0, 0});
    RunFrames(3);
    EXPECT_FALSE(shown.IsActive());
    EXPECT_TRUE(hidden.IsActive());
}

} // namespace
} // namespace Tolvan
