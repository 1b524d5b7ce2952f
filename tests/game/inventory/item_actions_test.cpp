/*
 * Tests the actions that the inventory panel offers for an item, such as eating, dropping, moving
 * and equipping, by invoking them directly with no window open. Offered() and Names() ask the same
 * action sets as the panel, keep what can be invoked at the moment, and so show both which actions
 * exist and when they are withheld. The tests then read the bag, the player's bars and the pickups
 * in the world. Some also save and restart to see what comes back.
 */
#include "game/inventory/actions/action_sets.h"
#include "game/inventory/actions/item_action_models.h"
#include "game/inventory/actions/item_actions.h"
#include "game/inventory/loot/loot_object_settings.h"
#include "game/inventory/loot/world_items.h"
#include "game/player/bars/bar_models.h"
#include "game/world/objects/world_objects.h"
#include "kits/inventory/item_register.h"
#include "kits/localization/localization.h"
#include "kits/saving/save_system.h"
#include "support/game_test.h"

namespace Tolvan {
namespace {

const ItemDefinition& Named(std::string_view name) {
    return *ItemRegister::Instance().Find(name);
}

class ItemActionsTest : public GameTest {
protected:
    // Offered() finds an action by its English name, so the locale must be set before the first
    // lookup.
    ItemActionsTest() { Localization::Instance().SelectLocale("en"); }

    static Inventory& Bag() { return *Models().playerGO->FindBelow<Inventory>(); }
    static ItemUser& User() { return *Models().playerGO->Get<ItemUser>(); }
    static ItemInfo Info(std::string_view item) { return Bag().GetItemInfo(Named(item)); }

    // The action of that name that the panel would offer for the item.
    static LocalizedItemAction* Offered(const ItemInfo& info, std::string_view english, ItemActionsOf kind) {
        for (const auto& action : *FindItemActionSets(kind)->For(*info.Definition())) {
            action->Initialize(false);
            if (action->CanInvoke(info, User()) && action->Name() == english)
                return dynamic_cast<LocalizedItemAction*>(action.get());
        }
        return nullptr;
    }

    // Names come in the order of the set, which is what lets ElementsAre check that the main
    // action stands first.
    static std::vector<std::string> Names(const ItemInfo& info, ItemActionsOf kind) {
        std::vector<std::string> names;
        for (const auto& action : *FindItemActionSets(kind)->For(*info.Definition())) {
            action->Initialize(false);
            if (action->CanInvoke(info, User())) names.push_back(action->Name());
        }
        return names;
    }

    static std::vector<Ref<ItemObject>> Pickups() {
        return Models().worldObjectsModel->WorldObjectsHolder()->FindAllBelow<ItemObject>();
    }
};

TEST_F(ItemActionsTest, EachKindOfItemOffersItsMainActionFirstAndMoveSecondBesideAnotherInventory) {
    for (const char* item : {"Berries", "Axe Stone", "Cap Leather", "Wood", "Fire"})
        Bag().MainItemCollection().AddItem(Item(Named(item)), 1);
    Inventory& other = Top().AddChild("Crate").Add<Inventory>();
    // Both sides are set for the whole test, yet "Move" shows up only in the lists of the Exchange
    // kind. Wood has no main action, so there "Move" comes first.
    Models().moveToOtherInventoryActionModel->SetInventory1(&Bag());
    Models().moveToOtherInventoryActionModel->SetInventory2(&other);
    using testing::ElementsAre;
    EXPECT_THAT(Names(Info("Berries"), ItemActionsOf::Bag), ElementsAre("Eat", "Drop"));
    EXPECT_THAT(Names(Info("Axe Stone"), ItemActionsOf::Bag), ElementsAre("Equip", "Drop"));
    EXPECT_THAT(Names(Info("Cap Leather"), ItemActionsOf::Exchange), ElementsAre("Equip", "Move", "Drop"));
    EXPECT_THAT(Names(Info("Wood"), ItemActionsOf::Exchange), ElementsAre("Move", "Drop"));
    EXPECT_THAT(Names(Info("Fire"), ItemActionsOf::Bag), ElementsAre("Place", "Drop"));

    // The actions were already named in English; after the switch the same ones must give their
    // Chinese names, so a name may not be kept from the first time.
    Localization::Instance().SelectLocale("zh-Hans");
    EXPECT_THAT(Names(Info("Wood"), ItemActionsOf::Exchange), ElementsAre("移动", "丢弃"));
}

TEST_F(ItemActionsTest, EatingClampsTheBarsAndWaitsASecondOfRealTimeBeforeTheNext) {
    Bag().MainItemCollection().AddItem(Item(Named("Meat Baked")), 2);
    PlayerFoodModel& food = *Models().playerFoodModel;
    // Starting at 90 leaves less room than the meal fills, so the bar must stop at its full value.
    // Water is noted as well, because this meal must not change it.
    food.SetFood(90);
    const float water = Models().playerWaterModel->Water();

    Offered(Info("Meat Baked"), "Eat", ItemActionsOf::Bag)->Invoke(Info("Meat Baked"), User());
    EXPECT_EQ(food.Food(), food.FullFood());
    EXPECT_EQ(Models().playerWaterModel->Water(), water);
    EXPECT_EQ(Bag().GetItemAmount(Named("Meat Baked")), 1);

    // One piece is left in the bag, so a missing "Eat" can only be due to the wait. It is still
    // missing after 0.5 seconds and back after 1.1.
    EXPECT_EQ(Offered(Info("Meat Baked"), "Eat", ItemActionsOf::Bag), nullptr);
    RunSeconds(0.5);
    EXPECT_EQ(Offered(Info("Meat Baked"), "Eat", ItemActionsOf::Bag), nullptr);
    RunSeconds(0.6);
    EXPECT_NE(Offered(Info("Meat Baked"), "Eat", ItemActionsOf::Bag), nullptr);
}

TEST_F(ItemActionsTest, DroppingPartOfAStackLeavesTheRestAndThePickupComesBackAfterARestart) {
    Bag().MainItemCollection().AddItem(Item(Named("Stone")), 5);
    auto* drop = dynamic_cast<DropAtPositionItemAction*>(Offered(Info("Stone"), "Drop", ItemActionsOf::Bag));
    ASSERT_NE(drop, nullptr);
    int offered = 0;
    // Stands in for the popup that asks for an amount, with the bag changing while the question is
    // open. Five are offered, two then leave the bag, and the answer is 4; three remain, so three
    // are dropped and the bag ends at 0.
    drop->askAmount = [&](int most, Object&, const std::function<void(int)>& answer) {
        offered = most;
        // Meanwhile some of the stack went elsewhere: no more than is left can go.
        Bag().MainItemCollection().RemoveItem(Named("Stone"), 2);
        answer(4);
    };
    drop->Invoke(Info("Stone"), User());
    EXPECT_EQ(offered, 5);
    EXPECT_EQ(Bag().GetItemAmount(Named("Stone")), 0);
    ASSERT_EQ(Pickups().size(), 1u);
    EXPECT_EQ(Pickups()[0]->Amount(), 3);
    // The position is kept by value, because the pickup it came from does not live through the
    // restart.
    const Vec3 lying = Pickups()[0]->GetNode().Position();

    Bag().MainItemCollection().AddItem(Item(Named("Wood")), 1);
    Offered(Info("Wood"), "Drop", ItemActionsOf::Bag)->Invoke(Info("Wood"), User());
    ASSERT_EQ(Pickups().size(), 2u);
    ASSERT_TRUE(SaveSystem::Instance().SaveToSlot(1));
    Restart();

    // Both pickups return in the order in which they were dropped, so index 0 is the stone. Its
    // position may differ by less than a thousandth, which allows for rounding when numbers are
    // written and read.
    const auto back = Pickups();
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back[0]->GetItem()->Definition().name, "Stone");
    EXPECT_EQ(back[0]->Amount(), 3);
    EXPECT_LT(glm::distance(back[0]->GetNode().Position(), lying), 1e-3f);
    EXPECT_EQ(back[1]->GetItem()->Definition().name, "Wood");

    // Picked up, it leaves the saved game with its entry.
    back[0]->GetNode().Get<ItemPickup>()->PickUp(Bag());
    RunFrames();
    EXPECT_EQ(Bag().GetItemAmount(Named("Stone")), 3);
    // A second round of saving shows that the collected stone does not return: one pickup and one
    // record are left, both for the wood.
    ASSERT_TRUE(SaveSystem::Instance().SaveToSlot(1));
    Restart();
    EXPECT_EQ(Pickups().size(), 1u);
    EXPECT_EQ(Models().worldObjectsModel->WorldObjectSaveDatas().size(), 1u);
}

TEST_F(ItemActionsTest, ASavedPickupOfAUniqueItemHoldsOneWhateverItsRecordSays) {
    Bag().MainItemCollection().AddItem(Item(Named("Axe Stone")), 1);
    Offered(Info("Axe Stone"), "Drop", ItemActionsOf::Bag)->Invoke(Info("Axe Stone"), User());
    ASSERT_EQ(Pickups().size(), 1u);
    ItemObject& pickup = *Pickups()[0];
    // The record claims the largest 32-bit number of axes. Each axe is a separate item, so the
    // amount has to be brought down to 1 here, before the pickup hands it to the bag.
    pickup.GetNode().Get<ItemObjectSever>()->ApplyData(
        fmt::format(R"({{"itemID": {}, "amount": 2147483647}})", Named("Axe Stone").id));
    EXPECT_EQ(pickup.Amount(), 1);
    pickup.GetNode().Get<ItemPickup>()->PickUp(Bag());
    EXPECT_EQ(Bag().GetItemAmount(Named("Axe Stone")), 1);
}

TEST_F(ItemActionsTest, APickupGoesAfterFiveMinutesOfRealTimeEvenInAPause) {
    Bag().MainItemCollection().AddItem(Item(Named("Wood")), 1);
    Offered(Info("Wood"), "Drop", ItemActionsOf::Bag)->Invoke(Info("Wood"), User());
    // At scale 0 game time stands still, so a lifetime counted in game time would never end. The
    // checks lie on either side of 300 seconds, at 299 and 301, and the saved record must go
    // together with the object.
    Time::SetScale(0);
    RunSeconds(299);
    EXPECT_EQ(Pickups().size(), 1u);
    RunSeconds(2);
    EXPECT_TRUE(Pickups().empty());
    EXPECT_TRUE(Models().worldObjectsModel->WorldObjectSaveDatas().empty());
    // Set back because the scale is set through a static call and would stay at 0 for the tests
    // that follow.
    Time::SetScale(1);
}

TEST_F(ItemActionsTest, MoveTakesOnlyWhatTheOtherSideTakesAndABlockingContainerIsNotOffered) {
    Node& crate = Top().AddChild("Crate");
    Inventory& other = crate.Add<Inventory>();
    // The settings sit on the same node as the container's inventory, and that is how the block
    // below applies to this container.
    LootObjectSettings& settings = crate.Add<LootObjectSettings>();
    Models().moveToOtherInventoryActionModel->SetInventory1(&Bag());
    Models().moveToOtherInventoryActionModel->SetInventory2(&other);
    Bag().MainItemCollection().AddItem(Item(Named("Wood")), 6);
    other.MainItemCollection().AddItem(Item(Named("Stone")), 4);

    auto* move = dynamic_cast<MoveToOtherInventoryItemAction*>(Offered(Info("Wood"), "Move", ItemActionsOf::Exchange));
    ASSERT_NE(move, nullptr);
    // Four of the six pieces of wood are asked for, so two stay in the bag.
    move->askAmount = [](int, Object&, const std::function<void(int)>& answer) { answer(4); };
    move->Invoke(Info("Wood"), User());
    EXPECT_EQ(Bag().GetItemAmount(Named("Wood")), 2);
    EXPECT_EQ(other.GetItemAmount(Named("Wood")), 4);

    // The block works in one direction: nothing may be put into the crate, but the stone in it can
    // still be taken out.
    settings.blockDropToLootInventory = true;
    EXPECT_EQ(Offered(Info("Wood"), "Move", ItemActionsOf::Exchange), nullptr);
    const ItemInfo stone = other.GetItemInfo(Named("Stone"));
    ASSERT_NE(Offered(stone, "Move", ItemActionsOf::Exchange), nullptr);
    // Ten are asked for where four exist, so four arrive. The same action serves both directions,
    // and the side that holds the item decides where it goes.
    move->Move(stone, 10);
    EXPECT_EQ(Bag().GetItemAmount(Named("Stone")), 4);
    EXPECT_TRUE(other.MainItemCollection().HasItem(Named("Wood"), 4));
}

TEST_F(ItemActionsTest, WearingArmourIntoAnOccupiedSlotReturnsTheOldPiece) {
    // Made by hand in the helmet category, so it takes the slot that "Cap Leather" needs and has a
    // definition of its own to count by.
    ItemDefinition oldCap{.id = 9200, .name = "Old cap", .category = ItemRegister::Instance().FindCategory("Helmet")};
    ItemSlotCollection& armor = *Bag().GetSlotCollection("EquippedArmor");
    armor.AddItem(Item(oldCap), 1);
    Bag().MainItemCollection().AddItem(Item(Named("Cap Leather")), 1);

    Offered(Info("Cap Leather"), "Equip", ItemActionsOf::Bag)->Invoke(Info("Cap Leather"), User());
    EXPECT_EQ(armor.GetItemAtSlot(0)->item.Definition().name, "Cap Leather");
    EXPECT_EQ(Bag().GetItemAmount(oldCap), 1);

    // The armour now holds a single stack, so index 0 is the cap just put on. For a worn piece the
    // offer changes from "Equip" to "Take off".
    const ItemInfo worn = ItemInfo::Of(armor, 0);
    LocalizedItemAction* takeOff = Offered(worn, "Take off", ItemActionsOf::Bag);
    ASSERT_NE(takeOff, nullptr);
    takeOff->Invoke(worn, User());
    EXPECT_TRUE(armor.IsEmpty());
    EXPECT_EQ(Bag().GetItemAmount(Named("Cap Leather")), 1);
    // The bag still holds a piece made from oldCap, a local of this test, so it is emptied before
    // that definition goes out of scope.
    Bag().MainItemCollection().RemoveAll();
}

} // namespace
} // namespace Tolvan
