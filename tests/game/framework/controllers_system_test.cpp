/*
 * Checks how ControllersSystem switches controllers on and off from a default group and from
 * modifiers laid over it. The fixture puts in controllers that note "+name" and "-name", and a
 * provider of four small modifiers. StartWith restarts the system with a given default group, and
 * Apply and Remove go through ControllersModel, each returning just the switches it caused.
 * Modifiers are held until removed, so the order of calls within a test decides who controls what.
 */
#include "engine/core/enum_names.h"
#include "game/framework/controllers/controllers_model.h"
#include "game/framework/controllers/controllers_system.h"
#include "game/framework/models_holder.h"
#include "support/game_test.h"

namespace Tolvan {
namespace {

using enum ControllerID;
constexpr auto on = ControllersGroupState::Enabled;
constexpr auto off = ControllersGroupState::Disabled;

struct Controller : ControllerBase {
    void Enabled() override { SandboxTest::Note("+" + GetNode().name); }
    void Disabled() override { SandboxTest::Note("-" + GetNode().name); }
};

class ControllersSystemTest : public GameTest {
protected:
    // The last has no entry in the provider, to try an id that leads nowhere.
    static constexpr ModifierID mapOff{1}, mapOn{2}, mapOffStoreOn{3}, storeOnThenOff{4}, unknown{9};

    ControllersSystemTest() {
        system.controllers.clear();
        // Tutorial is left out, so that a default group can name a controller the system does not
        // have.
        for (const ControllerID id : {Map, Ads, Store})
            system.controllers[id] = system.GetNode().AddInactiveChild(EnumName(id)).Add<Controller>();
        system.modifiersProvider = {
            {mapOff, {{{{{Map}}, off}}}},
            {mapOn, {{{{{Store, Map}}, on}}}},
            {mapOffStoreOn, {{{{{Map}}, off}, {{{Store}}, on}}}},
            {storeOnThenOff, {{{{{Store}}, on}, {{{Store}}, off}}}},
        };
    }

    Lines StartWith(std::vector<ControllerID> defaults) {
        // The default group is applied when the system is switched on, so it has to be off while
        // the group is changed.
        system.SetEnabled(false);
        system.defaultControllers = {std::move(defaults)};
        system.SetEnabled(true);
        return TakeTrace();
    }

    static Lines Apply(ModifierID id) {
        Models().controllersModel->ApplyModifier(id);
        return TakeTrace();
    }

    static Lines Remove(ModifierID id) {
        Models().controllersModel->DisableModifier(id);
        return TakeTrace();
    }

    ControllersSystem& system = ControllersSystem::Instance();
};

TEST_F(ControllersSystemTest, TheDefaultGroupIsSwitchedOnInOrderPastAMissingController) {
    EXPECT_TRUE(system.Initialized());
    system.OnInitialized.Add(this, Noting("initialized"));
    EXPECT_EQ(StartWith({Ads, Tutorial, Map}), (Lines{"+Ads", "+Map", "initialized"}));
    EXPECT_EQ(TakeErrors(), Lines{"There is no controller Tutorial in controllers dictionary"});

    // With the system off, a modifier that would switch Map off has no effect.
    system.SetEnabled(false);
    EXPECT_EQ(Apply(mapOff), Lines{});
}

TEST_F(ControllersSystemTest, AModifierThatIsUnknownOrInConflictChangesNothing) {
    StartWith({Map});
    EXPECT_EQ(Apply(mapOff), Lines{"-Map"});
    // It wants Store and Map on, but Map is held off. The whole modifier is refused, so Store does
    // not come on either.
    EXPECT_EQ(Apply(mapOn), Lines{});
    EXPECT_EQ(Apply(unknown), Lines{});
    // Removing a modifier that was refused or is unknown is quiet: the two errors below both come
    // from applying.
    EXPECT_EQ(Remove(mapOn), Lines{});
    EXPECT_EQ(Remove(unknown), Lines{});
    EXPECT_EQ(TakeErrors(), (Lines{"Can't apply modifier 2. There is conflict with applied modifiers",
                                   "There is no modifier in provider: 9"}));
}

TEST_F(ControllersSystemTest, ARemovedModifierHandsItsControllersToTheOthersOrTheDefault) {
    StartWith({Map});
    Apply(mapOff);
    // Applied twice, it must be removed twice. With the next modifier, three holds keep Map off,
    // and only when the last goes does it return to its default, on.
    Apply(mapOff);
    EXPECT_EQ(Apply(mapOffStoreOn), Lines{"+Store"});
    // Store is in no default group, so it goes off with the only modifier that wanted it on.
    EXPECT_EQ(Remove(mapOffStoreOn), Lines{"-Store"});
    EXPECT_EQ(Remove(mapOff), Lines{});
    EXPECT_EQ(Remove(mapOff), Lines{"+Map"});

    // Its two groups are carried out in turn, so Store goes on and off again within one call.
    EXPECT_EQ(Apply(storeOnThenOff), (Lines{"+Store", "-Store"})) << "a modifier does not conflict with itself";
}

TEST_F(ControllersSystemTest, LaterCopiesDestroyThemselvesAndTheRegistryOutlastsScenes) {
    const Ref<const ModelsHolder> registry = Models();
    Node& copy = Top().AddChild("copy");
    // A second system removes only itself and leaves its node, while a second ModelsHolder takes
    // the node with it.
    EXPECT_FALSE(copy.Add<ControllersSystem>().Exists());
    EXPECT_TRUE(copy.Exists());
    copy.Add<ModelsHolder>();
    EXPECT_FALSE(copy.Exists());
    EXPECT_EQ(&ControllersSystem::Instance(), &system);

    const Ref<ControllersSystem> first = system;
    // The system belongs to the scene and goes with it; the registry stays the same object and
    // still has its models.
    Scenes::Instance().Unload(SceneIndex::Main);
    EXPECT_FALSE(first);
    EXPECT_EQ(&Models(), registry.Get());
    EXPECT_TRUE(Models().controllersModel);
}

} // namespace
} // namespace Tolvan
