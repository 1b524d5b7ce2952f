// Gathering by touch on the real island: each thing is aimed at, shown, struck or used, and answers as a player sees
// it.
#include "content/island/places.h"
#include "engine/audio/audio.h"
#include "engine/core/local_clock.h"
#include "engine/physics/physics.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particles.h"
#include "game/framework/layers.h"
#include "game/inventory/loot/loot_inventory_view.h"
#include "game/inventory/monitor/inventory_monitor.h"
#include "game/player/aim/interaction_object.h"
#include "game/player/aim/raycast_model.h"
#include "game/player/hints/tool_hints.h"
#include "game/player/leveling/leveling_model.h"
#include "game/shell/menu/main_menu.h"
#include "game/world/fish/fishes_spawner.h"
#include "game/world/spawners/destroyable_items_droper.h"
#include "game/world/spawners/loot_box_spawner.h"
#include "game/world/spawners/mineable_resources.h"
#include "game/world/spawners/pickup_spawner.h"
#include "kits/character/first_person_view.h"
#include "kits/inventory/equip_bridge.h"
#include "kits/inventory/inventory_saver.h"
#include "kits/inventory/item_pickup.h"
#include "support/hud.h"
#include "support/items.h"

namespace Tolvan {
namespace {

const LocalTime noon = LocalTime::FromDate(2026, 6, 1).PlusHours(12);

class GatheringByTouchTest : public GameTest {
protected:
    GatheringByTouchTest() {
        LocalClock::Set(noon);
        sounds.Add(Audio::Instance().OnOneShot, this, [this](const AudioClip&, const Node&) { ++oneShots; });
    }

    // And the frame after, in which what fell due while the game was closed comes back.
    void RestartAt(LocalTime moment) {
        GameTest::RestartAt(moment);
        RunFrames(2);
    }

    template <class T>
    static T& NearestTo(Vec3 place, auto&& accepts) {
        T* nearest = nullptr;
        float best = std::numeric_limits<float>::max();
        for (const Ref<T>& found : Top().FindAllBelow<T>(Search::All)) {
            const float distance = glm::distance(found->GetNode().Position(), place);
            if (distance < best && accepts(*found)) best = distance, nearest = found.Get();
        }
        Require(nearest != nullptr, "nothing of the kind");
        return *nearest;
    }

    static MineableResources& StartNode(std::string_view name) {
        return NearestTo<MineableResources>(
            Places::start.position, [name](const MineableResources& node) { return node.GetNode().name == name; });
    }

    static FirstPersonView& View() { return *Top().FindBelow<FirstPersonView>(); }

    // Stands `distance` metres from the point, between it and `side`, and looks straight at it.
    static void LookAt(Vec3 point, float distance, Vec3 side) {
        Vec3 away = side - point;
        away.y = 0;
        const Vec3 spot = point + glm::normalize(away) * distance;
        const std::optional<Hit> floor =
            Physics::Raycast(spot + Axis::up * 50.0f, -Axis::up, 100, LayerMask{Layer::Ground, Layer::Water});
        Require(floor.has_value(), "nowhere to stand");
        const Vec3 towards = point - spot;
        PutPlayerAt(floor->point, glm::degrees(std::atan2(towards.x, towards.z)));
        RunFrames(2);
        Aim(point);
    }

    // Turns the view to the point from where the player stands.
    static void Aim(Vec3 point) {
        const Vec3 to = point - View().GetNode().Position();
        const float level = glm::length(Vec2{to.x, to.z});
        PutPlayerAt(PlayerLocomotion().GetNode().Position(), glm::degrees(std::atan2(to.x, to.z)));
        View().SetPitch(glm::degrees(std::atan2(-to.y, level)));
        RunFrames(3);
    }

    static void Equip(std::string_view name) {
        EquipInHand(name);
        RunFrames(2);
    }

    static bool IsOutlined(const Node& node) {
        for (const auto& renderer : node.FindAllBelow<MeshRenderer>())
            if (const auto* outline = renderer->GetNode().Get<Outline>(); outline && outline->IsEnabled()) return true;
        return false;
    }

    static bool IsShown(ViewConfigID cursor) { return !Views().ActiveViews(cursor).empty(); }

    static void TapPad() { Finger().Press(Hud::Pad()).Lift(); }

    // One blow with the attack button, the view kept on the point as it moves.
    static void Strike(const std::function<Vec3()>& point) {
        Finger finger;
        finger.Press(Hud::ButtonFor("Fire1"));
        for (int frame = 0; frame < 40; ++frame) {
            Aim(point());
            if (frame == 5) finger.Lift();
        }
    }

    // The amount of the newest pickup note, once it has faded in.
    static std::string NewestNote() {
        RunSeconds(0.2);
        const auto& notes = ShownView<InventoryMonitorView>(ViewConfigID::InventoryMonitor);
        return notes.Queue().back()->CanvasGroup().Alpha() > 0 ? notes.Queue().back()->AmountText().Text() : "";
    }

    static int Amount(std::string_view item) { return PlayerInventory().GetItemAmount(Definition(item)); }

    Subscriptions sounds;
    int oneShots = 0;
};

TEST_F(GatheringByTouchTest, BerriesAPalmAndARockAreTakenByTouchStayGoneAfterARestartAndComeBack) {
    const Vec3 start = Places::start.position;

    // Berries: the pickup cursor and an outline; a tap on the pad picks them, with a sound and a note.
    PickupSpawner& bush = NearestTo<PickupSpawner>(
        start, [](const PickupSpawner& found) { return found.pickupItemDefinition == &Definition("Berries"); });
    const Vec3 berries = bush.interactable->GetNode().Position();
    LookAt(berries, 1.6f, start);
    ASSERT_TRUE(IsShown(ViewConfigID::PickupCursor));
    EXPECT_TRUE(IsOutlined(bush.interactable->GetNode()));
    const int berriesBefore = Amount("Berries");
    const int soundsBefore = oneShots;
    TapPad();
    EXPECT_EQ(Amount("Berries"), berriesBefore + bush.amount);
    EXPECT_FALSE(bush.IsShown()) << "the berries are gone from the bush";
    EXPECT_GT(oneShots, soundsBefore);
    EXPECT_EQ(NewestNote(), std::to_string(bush.amount));
    RunFrames(3);
    EXPECT_TRUE(IsShown(ViewConfigID::DefaultCursor));

    // A palm: the hint asks for an axe until one is held; then taps on the pad fell it, with chips and chops.
    MineableResources& palm = StartNode("Palm");
    LookAt(palm.hitboxCollider->WorldBounds().Center() - Axis::up * 0.5f, 1.2f, start);
    EXPECT_TRUE(IsShown(ViewConfigID::DefaultCursor));
    EXPECT_TRUE(ShownView<ToolHintView>(ViewConfigID::ToolHint).axeHint->IsActive());
    Equip("Axe Stone");
    EXPECT_FALSE(ShownView<ToolHintView>(ViewConfigID::ToolHint).axeHint->IsActive());
    EXPECT_TRUE(IsOutlined(palm.GetNode()));
    const int woodBefore = Amount("Wood");
    for (int blow = 0; blow < 30 && palm.Amaunt() > 0; ++blow) {
        const int chops = oneShots;
        TapPad();
        RunSeconds(0.8);
        EXPECT_GT(oneShots, chops) << "blow " << blow;
        if (blow == 0) EXPECT_TRUE(palm.hitParticles && palm.hitParticles->GetNode().IsActive()) << "chips fly";
    }
    EXPECT_EQ(palm.Amaunt(), 0);
    EXPECT_GE(Amount("Wood"), woodBefore + palm.startAmaunt);
    EXPECT_FALSE(NewestNote().empty());
    EXPECT_TRUE(palm.emptyResourcesVisibleObjects.front()->IsActive()) << "a stump is left";
    EXPECT_FALSE(palm.resourcesVisibleObjects.front()->IsActive());

    // A rock, with the pickaxe.
    MineableResources& rock = StartNode("Boulder");
    Equip("PickaxeStone");
    const Vec3 rockMiddle = rock.hitboxCollider->WorldBounds().Center();
    LookAt(rockMiddle, 0.6f + rock.hitboxCollider->WorldBounds().Radius() * 0.7f, start);
    ASSERT_EQ(Models().raycastModel->HitCollider(), rock.hitboxCollider.Get());
    const int stoneBefore = Amount("Stone");
    for (int blow = 0; blow < 40 && rock.Amaunt() > 0; ++blow) {
        TapPad();
        RunSeconds(0.8);
    }
    EXPECT_EQ(rock.Amaunt(), 0);
    EXPECT_GE(Amount("Stone"), stoneBefore + rock.startAmaunt);

    // A minute later all three are still gone across a restart, and once their time is up they are back.
    RestartAt(noon.PlusSeconds(60));
    EXPECT_FALSE(StartNode("Palm").resourcesVisibleObjects.front()->IsActive());
    EXPECT_EQ(StartNode("Boulder").Amaunt(), 0);
    PickupSpawner& again = NearestTo<PickupSpawner>(
        start, [](const PickupSpawner& found) { return found.pickupItemDefinition == &Definition("Berries"); });
    EXPECT_FALSE(again.IsShown());

    RestartAt(noon.PlusSeconds(15 * 60));
    EXPECT_TRUE(StartNode("Palm").resourcesVisibleObjects.front()->IsActive());
    EXPECT_EQ(StartNode("Boulder").Amaunt(), static_cast<float>(StartNode("Boulder").startAmaunt));
    EXPECT_TRUE(NearestTo<PickupSpawner>(start, [](const PickupSpawner& found) {
                    return found.pickupItemDefinition == &Definition("Berries");
                }).IsShown());
}

TEST_F(GatheringByTouchTest, ABarrelBurstsAChestIsLootedAndAFishIsSpearedByTouch) {
    const Vec3 start = Places::start.position;

    // A barrel at the wreck, struck with the axe until it bursts into pickups, one of which is picked by a tap.
    DestroyableItemsDroper& barrel = NearestTo<DestroyableItemsDroper>(start, [](const auto&) { return true; });
    const Vec3 barrelMiddle = barrel.hitboxCollider->WorldBounds().Center();
    Equip("Axe Stone");
    LookAt(barrelMiddle, 1.2f, start);
    EXPECT_TRUE(IsOutlined(barrel.GetNode()));
    for (int blow = 0; blow < 40 && barrel.IsWhole(); ++blow) {
        TapPad();
        RunSeconds(0.8);
    }
    ASSERT_FALSE(barrel.IsWhole());
    const auto dropped = barrel.GetNode().FindAllBelow<ItemPickup>();
    ASSERT_FALSE(dropped.empty()) << "its loot lies where it stood";
    const auto carried = [] {
        int count = 0;
        for (const ItemStack& stack : PlayerInventory().MainItemCollection().Stacks()) count += stack.amount;
        return count;
    };
    const int before = carried();
    LookAt(dropped.front()->GetNode().Position() + Axis::up * 0.1f, 1.2f, start);
    ASSERT_TRUE(IsShown(ViewConfigID::PickupCursor));
    TapPad();
    RunFrames(2);
    EXPECT_EQ(barrel.GetNode().FindAllBelow<ItemPickup>().size(), dropped.size() - 1) << "one was picked up";
    EXPECT_GT(carried(), before);
    EXPECT_FALSE(NewestNote().empty());

    // The sea chest on the beach is one of the crates that stand there, and is outlined as that crate.
    const auto savers = Top().FindAllBelow<MyInventorySaver>();
    const Node& seaChest = (*std::ranges::find(savers, "LootSeaChest1", [](const Ref<MyInventorySaver>& saver) {
                               return saver->Key();
                           }))->GetNode();
    LookAt(seaChest.Position() + Axis::up * 0.4f, 1.6f, start);
    ASSERT_TRUE(IsShown(ViewConfigID::LootCursor));
    const auto outlines = seaChest.Get<InteractionObject>()->GetRenderers();
    ASSERT_FALSE(outlines.empty());
    EXPECT_TRUE(outlines.front()->GetNode().Get<Outline>() && outlines.front()->GetNode().Get<Outline>()->IsEnabled());

    // A chest in the woods: the loot cursor and an outline; a tap opens it, and Take all empties it into the bag.
    LootBoxSpawner& chest = NearestTo<LootBoxSpawner>(start, [](const auto&) { return true; });
    LookAt(chest.GetNode().Position() + Axis::up * 0.5f, 1.8f, start);
    ASSERT_TRUE(IsShown(ViewConfigID::LootCursor));
    EXPECT_TRUE(IsOutlined(chest.GetNode()));
    TapPad();
    RunFrames(3);
    const auto& window = ShownView<LootInventoryView>(ViewConfigID::LootInventory);
    ASSERT_FALSE(chest.lootBoxInventory->MainItemCollection().IsEmpty()) << "filled as it opened";
    Tap(window.TakeAllButtonGO());
    EXPECT_TRUE(chest.lootBoxInventory->MainItemCollection().IsEmpty());
    Models().mainMenuViewModel->Hide();
    RunFrames(3);

    // A fish in the lagoon, followed with the view and struck with the spear: it leaves the water, and its loot
    // arrives a moment later.
    Equip("Spear Wooden");
    FishesSpawner& shoal = NearestTo<FishesSpawner>(start, [](const FishesSpawner& found) {
        return found.SpawnedFish() && found.GetNode().Position().y > seaLevel - 1.2f;
    });
    Fish& fish = *shoal.SpawnedFish();
    const auto fishAt = [&fish] { return fish.GetNode().Position(); };
    LookAt(fishAt(), 1.4f, start);
    int experience = 0;
    sounds.Add(Models().levelingModel->OnAddExperience, this, [&experience](int amount) { experience += amount; });
    const int fishBefore = Amount("Fish Raw");
    for (int blow = 0; blow < 10 && shoal.SpawnedFish(); ++blow) Strike(fishAt);
    ASSERT_EQ(shoal.SpawnedFish(), nullptr) << "caught";
    EXPECT_EQ(experience, fish.catchExperience);
    RunSeconds(1.2);
    EXPECT_GT(Amount("Fish Raw"), fishBefore);
}

} // namespace
} // namespace Tolvan
