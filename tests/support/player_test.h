// A fixture with the real player on a floor of its own, far below the island, and controls for the test to work.
#pragma once

#include "game/framework/layers.h"
#include "game/player/bars/bar_models.h"
#include "game/player/movement/player_abilities.h"
#include "support/fake_controls.h"
#include "support/game_test.h"
#include "support/physics_test.h"

namespace Tolvan {

class PlayerTest : public GameTest {
protected:
    static constexpr Vec3 home{500, -2000, 500};

    PlayerTest() {
        AddBlock(Top(), home - Axis::up, {400, 2, 400}, Layer::Ground);
        PutAt(Vec3{0});
        // Those on the screen would answer first.
        for (const auto& control : Top().FindAllBelow<VirtualControl>()) control->SetEnabled(false);
        stick = Models().playerGO->Add<FakeStick>();
    }

    // Places count from home.
    static void PutAt(Vec3 place) {
        PutPlayerAt(home + place);
        RunFrames(2);
    }

    // Over the whole floor, or under it for a negative depth. The player is put on top.
    void Flood(float depth) {
        if (water) water->Destroy();
        water = AddBlock(Top(), home + Axis::up * (depth - 10), {400, 20, 400}, Layer::Water).GetNode();
        water->tag = Tag::Water;
        PutAt(Axis::up * (std::max(depth, 0.0f) + 0.1f));
    }

    static PlayerHealthModel& Health() { return *Models().playerHealthModel; }

    Ref<FakeStick> stick;

private:
    Ref<Node> water;
};

} // namespace Tolvan
