#include "engine/core/random.h"
#include "game/inventory/actions/action_sets.h"
#include "game/inventory/actions/item_action_models.h"
#include "game/inventory/actions/item_actions.h"
#include "game/world/objects/world_objects.h"
#include "kits/inventory/equip_bridge.h"
#include "kits/inventory/item_register.h"
#include "kits/saving/save_system.h"
#include "support/game_test.h"

#include <algorithm>
#include <map>

namespace Tolvan {
namespace {

// Of each item and each wear that it carries, how many there are.
using Census = std::map<std::pair<std::string, float>, int>;

class ConservationTest : public GameTest {
protected:
    static Inventory& Bag() { return *Models().playerGO->FindBelow<Inventory>(); }
    static ItemUser& User() { return *Models().playerGO->Get<ItemUser>(); }

    static std::vector<Ref<Inventory>> Containers() {
        std::vector<Ref<Inventory>> found;
        for (Node* child : Models().playerGO->Parent()->Children())
            if (child->name == "Loot Containers") found = child->FindAllBelow<Inventory>();
        return found;
    }

    static std::vector<Ref<ItemObject>> Pickups() {
        return Models().worldObjectsModel->WorldObjectsHolder()->FindAllBelow<ItemObject>();
    }

    static void Count(Census& census, const Item& item, int amount) {
        census[{item.Definition().name, item.GetFloat("Durability", -1)}] += amount;
    }

    static Census TakeCensus() {
        Census census;
        std::vector<Ref<Inventory>> inventories = Containers();
        inventories.emplace_back(Bag());
        for (const Ref<Inventory>& inventory : inventories)
            for (const auto& collection : inventory->Collections())
                for (const ItemStack& stack : collection->Stacks()) Count(census, stack.item, stack.amount);
        for (const Ref<ItemObject>& pickup : Pickups())
            if (pickup->GetItem()) Count(census, *pickup->GetItem(), pickup->Amount());
        std::erase_if(census, [](const auto& entry) { return entry.second == 0; });
        return census;
    }

    // Every collection that holds something, in the bag and in the containers.
    static std::vector<ItemCollection*> Collections() {
        std::vector<ItemCollection*> all;
        std::vector<Ref<Inventory>> inventories = Containers();
        inventories.emplace_back(Bag());
        for (const Ref<Inventory>& inventory : inventories)
            for (const auto& collection : inventory->Collections()) all.push_back(collection.get());
        return all;
    }

    template <class T>
    static T& Pick(RandomGenerator& random, const std::vector<T>& from) {
        return const_cast<T&>(from[random.Index(from.size())]);
    }

    static std::optional<ItemInfo> AnyStack(RandomGenerator& random) {
        std::vector<ItemInfo> stacks;
        for (ItemCollection* collection : Collections())
            for (std::size_t i = 0; i < collection->Stacks().size(); ++i)
                stacks.push_back(ItemInfo::Of(*collection, i));
        if (stacks.empty()) return std::nullopt;
        return Pick(random, stacks);
    }

    template <class Action>
    static Action* ActionFor(const ItemInfo& info, ItemActionsOf kind) {
        for (const auto& action : *FindItemActionSets(kind)->For(*info.Definition()))
            if (auto* found = dynamic_cast<Action*>(action.get())) return found;
        return nullptr;
    }

    static void Step(RandomGenerator& random) {
        const std::optional<ItemInfo> stack = AnyStack(random);
        const int chosen = stack ? random.IntegerBetween(-1, stack->amount + 2) : 0;
        const auto answer = [chosen](int, Object&, const std::function<void(int)>& reply) { reply(chosen); };
        switch (random.Index(stack ? 6 : 1)) {
        case 0: {
            const std::vector<Ref<ItemObject>> pickups = Pickups();
            if (!pickups.empty()) Pick(random, pickups)->GetNode().Get<ItemPickup>()->PickUp(Bag());
            break;
        }
        case 1: { // a drag, onto a collection or one of its slots
            ItemCollection* to = Pick(random, Collections());
            std::optional<std::size_t> slot;
            if (auto* slots = dynamic_cast<ItemSlotCollection*>(to); slots && random.Index(2) == 0)
                slot = random.Index(slots->SlotCount());
            MoveItem(*stack, chosen, *to, slot);
            break;
        }
        case 2: {
            auto* move = ActionFor<MoveToOtherInventoryItemAction>(*stack, ItemActionsOf::Exchange);
            move->askAmount = answer;
            if (move->CanInvoke(*stack, User())) move->Invoke(*stack, User());
            break;
        }
        case 3: {
            auto* drop = ActionFor<DropAtPositionItemAction>(*stack, ItemActionsOf::Bag);
            drop->askAmount = answer;
            drop->Invoke(*stack, User());
            break;
        }
        case 4: Models().playerGO->Get<CharacterInventoryBridge>()->Equip(*stack, random.Index(2) == 0); break;
        case 5:
            if (auto* wear = ActionFor<ArmorEquipUnequipItemAction>(*stack, ItemActionsOf::Bag);
                wear && wear->CanInvoke(*stack, User()))
                wear->Invoke(*stack, User());
            break;
        }
    }

    void SetTheContainersBeside() const {
        Models().moveToOtherInventoryActionModel->SetInventory1(&Bag());
        Models().moveToOtherInventoryActionModel->SetInventory2(Containers().at(1).Get());
    }
};

// Eating and opening are left out, since they use items up and make others.
TEST_F(ConservationTest, ThousandsOfMovesDropsEquipsSavesAndLoadsNeitherMakeNorLoseAnything) {
    const ItemRegister& items = ItemRegister::Instance();
    for (const char* name : {"Wood", "Stone", "Berries", "Meat", "Rope"})
        Bag().MainItemCollection().AddItem(Item(*items.Find(name)), 7);
    for (const auto& [name, wear] : std::vector<std::pair<const char*, float>>{
             {"Axe Stone", 37}, {"Axe Stone", 12}, {"PickaxeStone", 50}, {"Cap Leather", 20}, {"Jacket Leather", 9}}) {
        Item worn(*items.Find(name));
        worn.SetFloat("Durability", wear);
        Bag().MainItemCollection().AddItem(worn, 1);
    }
    SetTheContainersBeside();
    const Census start = TakeCensus();

    RandomGenerator random(20261229);
    std::size_t mostPickups = 0;
    std::size_t mostWorn = 0;
    for (int step = 1; step <= 3000; ++step) {
        Step(random);
        if (step % 10 == 0) RunFrames();
        if (step % 750 == 0) {
            RunFrames();
            ASSERT_TRUE(SaveSystem::Instance().SaveToSlot(1));
            Restart();
            SetTheContainersBeside();
        }
        ASSERT_EQ(TakeCensus(), start) << "after step " << step;
        mostPickups = std::max(mostPickups, Pickups().size());
        mostWorn = std::max(mostWorn, Bag().GetItemCollection("EquippedArmor")->Stacks().size() +
                                          Bag().GetItemCollection("EquippedWeapon")->Stacks().size());
    }
    // The moves did scatter things: some lie in the world, some in a container, some are worn.
    EXPECT_GT(mostPickups, 3u);
    EXPECT_GT(mostWorn, 1u);
    EXPECT_FALSE(Containers().at(1)->MainItemCollection().IsEmpty());
}

} // namespace
} // namespace Tolvan
