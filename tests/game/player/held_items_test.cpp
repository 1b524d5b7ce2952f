/*
 * Follows one axe from bare hands to a finished swing, using the on-screen Fire1 button as a
 * player would. It compares the nodes that HeldItems shows before and after equipping, and counts
 * strikes through the player's named animation event.
 */
#include "engine/render/mesh_renderer.h"
#include "game/framework/layers.h"
#include "kits/character/held_items.h"
#include "kits/inventory/equip_bridge.h"
#include "support/fingers.h"
#include "support/game_test.h"
#include "support/hud.h"
#include "support/items.h"

namespace Tolvan {
namespace {

class HeldItemsGameTest : public GameTest {
protected:
    static HeldItems& Held() { return *Models().playerGO->FindBelow<HeldItems>(); }

    static void Equip(std::string_view name) {
        EquipInHand(name);
        RunFrames();
    }
};

TEST_F(HeldItemsGameTest, TheAxeShowsOverTheViewAndItsSwingStrikesOnce) {
    // Bare hands have a node of their own, so Shown gives one even while Held is null.
    const Node* hands = Held().Shown();
    ASSERT_NE(hands, nullptr) << "bare hands at the start";
    EXPECT_EQ(Held().Held(), nullptr);

    Equip("Axe Stone");
    ASSERT_NE(Held().Held(), nullptr);
    EXPECT_EQ(Held().Held()->Definition().name, "Axe Stone");
    const Node* axe = Held().Shown();
    ASSERT_NE(axe, nullptr);
    EXPECT_NE(axe, hands);
    EXPECT_EQ(axe->layer, Layer::HeldItem) << "only the overlay camera draws it";
    EXPECT_NE(axe->Get<MeshRenderer>(), nullptr);

    int strikes = 0;
    Models().playerGO->NamedEvent(OnAnimatorItemUse).Add(this, [&] { ++strikes; });
    Tap(Hud::ButtonFor("Fire1"));
    // Keeps running after the strike is due, so that a second one would be counted too.
    for (int frame = 0; frame < 50; ++frame) RunFrames();
    EXPECT_EQ(strikes, 1);
}

} // namespace
} // namespace Tolvan
