// Every controller that the game knows stands in the main scene as the class its key names, and the default group is
// all switched on once the game has started.
#include "game/framework/controllers/controllers_system.h"
#include "support/enum_members.h"
#include "support/game_test.h"

#include <cxxabi.h>

#include <memory>

namespace Tolvan {
namespace {

std::string ClassName(const ControllerBase& controller) {
    int status = 0;
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(typeid(controller).name(), nullptr, nullptr, &status), &std::free);
    return status == 0 ? name.get() : typeid(controller).name();
}

// The key's own name when it already ends in Controller, else with Controller after it; one key is named otherwise.
std::string ExpectedClass(ControllerID id) {
    if (id == ControllerID::ActivateCraftButtonView) return "Tolvan::ActivateCraftButtonController";
    const std::string name = EnumName(id);
    return "Tolvan::" + (name.ends_with("Controller") ? name : name + "Controller");
}

class ControllersCompleteTest : public GameTest {
protected:
    // The tutorial's controller is one of the default group, so it is left to run.
    ControllersCompleteTest() : GameTest(TutorialPlay::Runs) {}
};

TEST_F(ControllersCompleteTest, EveryKeyHasItsControllerAndTheDefaultGroupIsOnAfterStart) {
    const ControllersSystem& system = ControllersSystem::Instance();
    const std::vector<ControllerID> ids = EnumMembers<ControllerID>();
    EXPECT_EQ(ids.size(), 62U);
    ASSERT_TRUE(system.Initialized());

    Lines missing, misnamed, off;
    for (const ControllerID id : ids) {
        const auto entry = system.controllers.find(id);
        if (entry == system.controllers.end() || !entry->second) {
            missing.push_back(EnumName(id));
            continue;
        }
        if (ClassName(*entry->second) != ExpectedClass(id))
            misnamed.push_back(EnumName(id) + " is " + ClassName(*entry->second));
    }
    for (const ControllerID id : system.defaultControllers.controllerIDs)
        if (const auto entry = system.controllers.find(id);
            entry != system.controllers.end() && entry->second && !entry->second->GetNode().IsActiveInTree())
            off.push_back(EnumName(id));

    EXPECT_EQ(missing, Lines{}) << "keys without a controller in the scene";
    EXPECT_EQ(misnamed, Lines{}) << "keys whose controller is of another class";
    EXPECT_EQ(off, Lines{}) << "controllers of the default group that are off after start";
}

} // namespace
} // namespace Tolvan
