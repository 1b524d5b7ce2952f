// A fixture with a character on a floor, far enough from the origin for rounding to matter, facing north.
#pragma once

#include "kits/character/first_person_view.h"
#include "support/fake_controls.h"
#include "support/physics_test.h"

namespace Tolvan {

class CharacterTest : public PhysicsTest {
protected:
    static constexpr Vec3 home{800, 30, 600};

    CharacterTest() {
        input.controls = controls;
        character.input = input;
        view.character = character;
        node.SetPosition(home);
        // Switched on only after the wiring, so the parts have their references when they start.
        // The frame after it lets the character settle.
        node.SetActive(true);
        character.OnLand.Add(this, [this](float height) { landings.push_back(height); });
        RunFrames();
    }

    // Places count from home.
    Node& Block(Vec3 center, Vec3 size, Vec3 degrees = Vec3{0}) const {
        // A block hangs under the scenery, which is how Clear finds it. Blocks added elsewhere
        // would outlast a Clear.
        Node& block = AddBlock(scenery, home + center, size).GetNode();
        block.SetRotation(FromEuler(degrees));
        return block;
    }

    Vec3 Place() const { return node.Position() - home; }

    void PutAt(Vec3 place, float heading = 0) {
        character.SetPositionAndRotation(home + place, FromEuler({0, heading, 0}));
        RunFrames();
    }

    // Takes away all but the floor, and begins again.
    void Clear() {
        for (Node* block : scenery.Children()) block->Destroy();
        stick.push = Vec2{0};
        PutAt(Vec3{0});
        // Emptied last, so that a landing noted while the character is put back does not count for
        // what follows.
        landings.clear();
    }

    // The slab is 2 m thick with its centre 1 m below home, so its top is at height 0 in places
    // counted from home. It ends 200 m away on each side.
    Node& floor = AddBlock(root, home - Axis::up, {400, 2, 400}).GetNode();
    Node& scenery = root.AddChild("Scenery");
    Node& node = root.AddInactiveChild("Character");
    VirtualControlsManager& controls = node.Add<VirtualControlsManager>();
    PlayerInput& input = node.Add<PlayerInput>();
    CharacterLocomotion& character = node.Add<CharacterLocomotion>();
    JumpAbility& jump = character.AddAbility<JumpAbility>(0);
    FirstPersonView& view = node.AddChild("Eyes").Add<FirstPersonView>();
    FakeStick& stick = node.Add<FakeStick>();
    FakeButton& jumpButton = node.Add<FakeButton>(InputName::Jump);
    std::vector<float> landings;
};

} // namespace Tolvan
