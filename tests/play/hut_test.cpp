// A two-storey hut raised by touch on the real island: the player walks in through its door and up its stairs,
// furnishes it, strikes and mends a wall, finds it all again after a restart, and knocks it down.
#include "engine/core/local_clock.h"
#include "engine/ui/button.h"
#include "game/inventory/loot/loot_inventory_view.h"
#include "game/inventory/window/quantity_picker.h"
#include "game/shell/menu/main_menu.h"
#include "game/shell/widgets/button_view.h"
#include "game/world/building/building_health.h"
#include "game/world/building/building_health_view.h"
#include "game/world/building/door.h"
#include "kits/inventory/item_pickup.h"
#include "kits/inventory/recipes.h"
#include "kits/localization/localization.h"
#include "stage/walker.h"
#include "support/building.h"
#include "support/hud.h"
#include "support/item_panels.h"

#include <cmath>
#include <map>

namespace Tolvan {
namespace {

using Goods = std::map<std::string, int>;

class HutTest : public BuildingGameTest {
protected:
    HutTest() {
        LocalClock::Set(LocalTime::FromDate(2026, 6, 1).PlusHours(12));
        Localization::Instance().SelectLocale("en");
        KeepCreaturesAway();
    }

    static Vec3 Feet() { return Models().playerGO->Position(); }

    // Along the points with the joystick and the view, noting whether the door ever stood open on the way.
    static bool WalkAlong(std::vector<Vec2> points, const Door* door = nullptr) {
        bool opened = false;
        Walker walker(std::move(points));
        for (int frame = 0; frame < 3000 && walker.Steer(); ++frame) {
            RunFrames();
            opened = opened || (door && door->IsOpen());
        }
        RunFrames(20);
        return opened;
    }

    // With the fist, by the attack button, while the player looks at the point from so far off, within its reach.
    void StrikeByHand(Vec3 point, Vec3 fromSide, int blows, float distance = 1.6f) {
        LookAt(point, fromSide, distance);
        for (int blow = 0; blow < blows; ++blow) {
            Finger finger;
            finger.Press(Hud::ButtonFor("Fire1"));
            RunFrames(5);
            finger.Lift();
            RunSeconds(1);
        }
    }

    // Opens the chest under the loot cursor and moves the whole stack of the item into it from the bag.
    static void PutInChest(std::string_view item) {
        auto& window = ShownView<LootInventoryView>(ViewConfigID::LootInventory);
        ActOnAll(window.PlayerInventorySlotsContainers(), *window.actionPanel, item, "Move");
    }

    static Goods Held(const Inventory& inventory) {
        Goods held;
        for (const ItemStack& stack : inventory.MainItemCollection().Stacks())
            held[stack.item.Definition().name] += stack.amount;
        return held;
    }

    static std::vector<Ref<WorldObject>>& Active(WorldObjectID id) {
        return Models().worldObjectsModel->ActiveWorldObjects()[id];
    }

    // What lies on the ground in pickup bags, by item.
    static Goods Dropped() {
        Goods dropped;
        for (const Ref<WorldObject>& bag : Active(WorldObjectID::PickupBag)) {
            const ItemObject& held = *bag->GetNode().Get<ItemObject>();
            if (const std::optional<Item>& item = held.GetItem()) dropped[item->Definition().name] += held.Amount();
        }
        return dropped;
    }

    // Half of what each piece cost, rounded up, as a piece that goes gives it back.
    static void AddHalfCost(Goods& goods, const std::string& piece) {
        for (const auto& ingredient : RecipeRegister::Instance().Find(piece)->ingredients)
            goods[ingredient.definition->name] += static_cast<int>(std::ceil(0.5 * ingredient.amount));
    }

    static float HealthOf(const BuildingPiece& piece) {
        return piece.GetNode().Get<BuildingDamageble>()->GetBuildingHealth()->Health();
    }

    struct Standing {
        std::string name;
        Vec3 position;
        float health;
    };

    static std::vector<Standing> EveryPiece() {
        std::vector<Standing> pieces;
        for (const Ref<BuildingPiece>& piece : Top().FindAllBelow<BuildingPiece>())
            if (piece->State() == PieceState::Placed)
                pieces.push_back({piece->name, piece->GetNode().Position(), HealthOf(*piece)});
        std::ranges::sort(pieces, [](const Standing& a, const Standing& b) {
            return std::tie(a.name, a.position.x, a.position.y, a.position.z) <
                   std::tie(b.name, b.position.x, b.position.y, b.position.z);
        });
        return pieces;
    }
};

TEST_F(HutTest, AHutOfTwoStoreysIsRaisedByTouchWalkedThroughFurnishedMendedKeptAndKnockedDown) {
    const Vec3 place = ClearPlace();
    const Hut hut = RaiseHut(place, true);
    const Vec3 north = Axis::forward;
    const Vec3 east = Axis::right;
    const Vec3 middle = hut.foundation->GetNode().Position();
    // A porch before the door.
    const Ref<BuildingPiece> porch = PlaceByTouch("Foundation", place - north * Building::cell, -north);
    ASSERT_TRUE(porch);
    Ref<BuildingPiece> doorway;
    for (const Ref<BuildingPiece>& piece : hut.above)
        if (piece->name == "Wall Door") doorway = piece;
    ASSERT_TRUE(doorway);
    const Door& door = *doorway->GetNode().Get<Door>();
    EXPECT_TRUE(door.IsShut());

    // In off the porch, through the door, which opens before the player and stays open while they are near it.
    const Vec3 outside = middle - north * 4.5f;
    PutPlayerAt(GroundAt(OnMap(outside)));
    RunFrames(10);
    ASSERT_TRUE(door.IsShut()) << "too far off to open it";
    EXPECT_TRUE(WalkAlong({OnMap(outside), OnMap(middle)}, &door)) << "it opened on the way";
    EXPECT_LT(glm::distance(OnMap(Feet()), OnMap(middle)), 1) << "the door let the player through";
    EXPECT_NEAR(Feet().y, middle.y + Building::foundationTop, 0.15f) << "on the floor inside";

    // Out again, round to the foot of the stairs and up them onto the upper floor; the door shuts behind.
    const Vec3 upper = hut.ceiling->GetNode().Position();
    const Vec3 foot = hut.stairs->GetNode().Position() + east * 3.5f;
    WalkAlong({OnMap(middle), OnMap(middle - north * 2.6f), OnMap(middle - north * 2.6f + east * 5.0f), OnMap(foot),
               OnMap(upper + east * 0.4f)});
    EXPECT_NEAR(Feet().y, upper.y, 0.15f) << "on the upper floor, not under it";
    EXPECT_LT(glm::distance(OnMap(Feet()), OnMap(upper + east * 0.4f)), 1.5f);
    EXPECT_TRUE(door.IsShut()) << "once the player had gone";

    // Furnished upstairs: a chest, filled through its loot window, and a workbench beside it.
    const BuildingPiece* chest = PlaceByTouch("Chest", upper + north * 0.7f - east * 0.6f, -north, 1.6f);
    ASSERT_TRUE(chest);
    PlayerInventory().MainItemCollection().AddItem(Item(Definition("Stone")), 7);
    PlayerInventory().MainItemCollection().AddItem(Item(Definition("Rope")), 2);
    LookAt(chest->GetNode().Position() + Axis::up * 0.4f, -north, 1.4f);
    ASSERT_TRUE(Views().IsShow(ViewConfigID::LootCursor));
    Finger().Press(Hud::Pad()).Lift();
    RunFrames(3);
    PutInChest("Stone");
    PutInChest("Rope");
    const Inventory& goods = *chest->GetNode().FindBelow<Inventory>();
    const Goods stored = Held(goods);
    EXPECT_EQ(stored, (Goods{{"Rope", 2}, {"Stone", 7}}));
    Models().mainMenuViewModel->Hide();
    RunFrames(3);
    const BuildingPiece* bench = PlaceByTouch("Workbench", upper + north * 0.6f + east * 0.7f, -north, 1.6f);
    ASSERT_TRUE(bench);

    // The back wall below, struck twice by hand from outside and mended from its panel; the railing struck once from
    // the upper floor and left so.
    BuildingPiece* wall = nullptr;
    for (const Ref<BuildingPiece>& piece : hut.above)
        if (piece->name == "Wall" && glm::dot(piece->GetNode().Position() - middle, north) > 1 &&
            piece->GetNode().Position().y < upper.y)
            wall = piece.Get();
    ASSERT_TRUE(wall);
    ItemCollection& bag = PlayerInventory().MainItemCollection();
    bag.AddItem(Item(Definition("Plank")), 10);
    const int planks = Amount("Plank");
    StrikeByHand(wall->GetNode().Position() + Axis::up * 1.0f, north, 2);
    EXPECT_EQ(HealthOf(*wall), 48);
    Tap(*ShownView<BuildingHealthView>(ViewConfigID::BuildingHealth).GetNode().FindBelow<Button>());
    RunFrames();
    EXPECT_EQ(HealthOf(*wall), 100);
    EXPECT_EQ(Amount("Plank"), planks - 6) << "ceil(5.2) planks for a wall at 48 of 100";
    BuildingPiece* railing = nullptr;
    for (const Ref<BuildingPiece>& piece : hut.above)
        if (piece->name == "Railing") railing = piece.Get();
    ASSERT_TRUE(railing);
    StrikeByHand(railing->GetNode().Position() + Axis::up * 0.5f, east, 1);
    EXPECT_FLOAT_EQ(HealthOf(*railing), 60 * 0.74f);

    // After a restart every piece stands where it stood, with its health, and the chest holds what was put in it.
    const std::vector<Standing> before = EveryPiece();
    ASSERT_EQ(before.size(), hut.above.size() + 4) << "the hut, its porch, the chest and the workbench";
    Restart();
    KeepCreaturesAway();
    RunFrames(5);
    const std::vector<Standing> after = EveryPiece();
    ASSERT_EQ(after.size(), before.size());
    for (std::size_t index = 0; index < before.size(); ++index) {
        EXPECT_EQ(after[index].name, before[index].name);
        EXPECT_LT(glm::distance(after[index].position, before[index].position), 1e-3f) << before[index].name;
        EXPECT_FLOAT_EQ(after[index].health, before[index].health) << before[index].name;
    }
    const auto& chests = Active(WorldObjectID::Chest);
    ASSERT_EQ(chests.size(), 1U);
    EXPECT_EQ(Held(*chests[0]->GetNode().FindBelow<Inventory>()), stored);

    // The porch knocked out by hand brings nothing else down: the hut stands on its own foundation. That one
    // knocked out brings down the rest, and each piece gives up its goods once.
    Goods expected;
    AddHalfCost(expected, "Foundation");
    const auto foundations = Active(WorldObjectID::Foundation);
    ASSERT_EQ(foundations.size(), 2U);
    BuildingPiece* front = nullptr;
    BuildingPiece* base = nullptr;
    for (const Ref<WorldObject>& foundation : foundations) {
        auto* piece = foundation->GetNode().Get<BuildingPiece>();
        (glm::distance(piece->GetNode().Position(), middle) < 0.1f ? base : front) = piece;
    }
    ASSERT_TRUE(front && base);
    StrikeByHand(front->GetNode().Position() + Axis::up * 0.3f - east * 1.5f, -east, 4, 1);
    RunSeconds(2);
    EXPECT_EQ(Dropped(), expected) << "the porch alone";
    EXPECT_EQ(EveryPiece().size(), after.size() - 1);

    for (const Standing& piece : EveryPiece())
        if (piece.name != "Foundation" || glm::distance(piece.position, middle) < 0.1f)
            AddHalfCost(expected, piece.name);
    for (const auto& [item, amount] : stored) expected[item] += amount;
    // Low on its side, under the wall that stands on it.
    StrikeByHand(base->GetNode().Position() + Axis::up * 0.2f - east * 1.5f, -east, 4, 1);
    RunSeconds(4);
    EXPECT_TRUE(EveryPiece().empty()) << "all of it came down";
    EXPECT_EQ(Dropped(), expected);
}

} // namespace
} // namespace Tolvan
