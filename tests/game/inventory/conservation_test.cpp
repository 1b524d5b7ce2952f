/*
 * Plays thousands of random inventory operations and checks after each one that nothing was made
 * or lost. A census counts the items in the bag, the loot containers and the pickups lying in the
 * world, and it must equal the census taken at the start. Step() picks one operation, either a
 * drag through the open window or a direct call to a move, drop, equip or pickup. The main loop
 * changes windows from time to time and saves and restarts the game in between. Counters gathered
 * on the way prove that the operations did move things, since a run where nothing happened would
 * pass the census as well.
 */
#include "engine/core/random.h"
#include "game/inventory/actions/action_sets.h"
#include "game/inventory/actions/item_action_models.h"
#include "game/inventory/actions/item_actions.h"
#include "game/inventory/hotbar/hotbar_view.h"
#include "game/inventory/loot/loot_inventory_view.h"
#include "game/inventory/loot/loot_view.h"
#include "game/inventory/views/equipment_slots.h"
#include "game/inventory/window/player_inventory_view.h"
#include "game/shell/menu/main_menu.h"
#include "game/world/objects/world_objects.h"
#include "kits/inventory/equip_bridge.h"
#include "kits/inventory/item_register.h"
#include "kits/saving/save_system.h"
#include "support/items.h"
#include "support/screen_test.h"

#include <algorithm>
#include <map>
#include <set>

namespace Tolvan {
namespace {

// Of each item and each wear that it carries, how many there are.
using Census = std::map<std::pair<std::string, float>, int>;

// Containers and pickups are looked up again on each call and never kept in the fixture, because a
// restart in the middle of the run would leave stored ones behind.
class ConservationTest : public GameTest {
protected:
    static Inventory& Bag() { return PlayerInventory(); }
    static ItemUser& User() { return *Models().playerGO->Get<ItemUser>(); }

    // The containers are expected under a node beside the player. Without that node the list is
    // empty, and the at(1) used further down would throw. The order matters, since index 1 is the
    // container that serves as the other side for moves.
    static std::vector<Ref<Inventory>> Containers() {
        std::vector<Ref<Inventory>> found;
        for (Node* child : Models().playerGO->Parent()->Children())
            if (child->name == "Loot Containers") found = child->FindAllBelow<Inventory>();
        return found;
    }

    static std::vector<Ref<ItemObject>> Pickups() {
        return Models().worldObjectsModel->WorldObjectsHolder()->FindAllBelow<ItemObject>();
    }

    // Wear is part of the key, so two axes with 37 and 12 are two entries, and a move that gave
    // both the same wear would fail even with the number of axes right. Items without durability
    // go under -1.
    static void Count(Census& census, const Item& item, int amount) {
        census[{item.Definition().name, item.GetFloat("Durability", -1)}] += amount;
    }

    // The bag is added to the containers by hand, and each inventory must appear once, or its
    // items would count double.
    static Census TakeCensus() {
        Census census;
        std::vector<Ref<Inventory>> inventories = Containers();
        inventories.emplace_back(Bag());
        for (const Ref<Inventory>& inventory : inventories)
            for (const auto& collection : inventory->Collections())
                for (const ItemStack& stack : collection->Stacks()) Count(census, stack.item, stack.amount);
        // A pickup may hold no item, and then there is nothing to count.
        for (const Ref<ItemObject>& pickup : Pickups())
            if (pickup->GetItem()) Count(census, *pickup->GetItem(), pickup->Amount());
        // Count() creates an entry even for an amount of 0. Left in, such an entry would make two
        // maps differ although nothing is missing.
        std::erase_if(census, [](const auto& entry) { return entry.second == 0; });
        return census;
    }

    // Every collection that holds something, in the bag and in the containers.
    static std::vector<ItemCollection*> Collections() {
        // Empty collections are listed as well, so they can be the target of a move. Containers
        // come first and the bag last, and that fixed order lets Places() compare two moments row
        // by row.
        std::vector<ItemCollection*> all;
        std::vector<Ref<Inventory>> inventories = Containers();
        inventories.emplace_back(Bag());
        for (const Ref<Inventory>& inventory : inventories)
            for (const auto& collection : inventory->Collections()) all.push_back(collection.get());
        return all;
    }

    // The list must not be empty. The reference points into it, so a caller that passes a
    // temporary, as in Pick(random, Collections()), has to copy or dereference the element within
    // the same statement.
    template <class T>
    static T& Pick(RandomGenerator& random, const std::vector<T>& from) {
        return const_cast<T&>(from[random.Index(from.size())]);
    }

    // Each stack has the same chance whatever its amount. The result names a stack by its place in
    // a collection, so it is good only until something moves; Step() therefore draws a new one
    // each time.
    static std::optional<ItemInfo> AnyStack(RandomGenerator& random) {
        std::vector<ItemInfo> stacks;
        for (ItemCollection* collection : Collections())
            for (std::size_t i = 0; i < collection->Stacks().size(); ++i)
                stacks.push_back(ItemInfo::Of(*collection, i));
        if (stacks.empty()) return std::nullopt;
        return Pick(random, stacks);
    }

    // Gives the first action of the wanted type in the item's set, or null. The steps that move
    // and drop use the result without a test, which requires every item's set to hold those two
    // actions.
    template <class Action>
    static Action* ActionFor(const ItemInfo& info, ItemActionsOf kind) {
        for (const auto& action : *FindItemActionSets(kind)->For(*info.Definition()))
            if (auto* found = dynamic_cast<Action*>(action.get())) return found;
        return nullptr;
    }

    // Which of the main menu's windows is open, if any.
    enum class Open { Nothing, Bag, Loot };

    // The containers of the open window, each with the slots that it shows now.
    static std::vector<ItemViewSlotsContainer*> ShownContainers(Open open) {
        std::vector<ItemViewSlotsContainer*> shown;
        if (open == Open::Bag) {
            for (const Ref<ItemViewSlotsContainer>& container :
                 ShownView<PlayerInventoryView>(ViewConfigID::PlayerInventory).ItemViewSlotsContainers())
                shown.push_back(container.Get());
            shown.push_back(&ShownView<HotbarView>(ViewConfigID::Hotbar).ItemViewSlotsContainer());
        } else if (open == Open::Loot) {
            const auto& window = ShownView<LootInventoryView>(ViewConfigID::LootInventory);
            shown = {&window.PlayerInventorySlotsContainers(), &window.LootInventorySlotsContainers()};
        }
        return shown;
    }

    // Inactive slots are left out, as a finger could not reach them. The flag is set for the
    // source of a drag, which needs an item, and not for the target, which may be empty.
    static std::vector<ItemViewSlot*> Slots(const ItemViewSlotsContainer& container, bool withItem) {
        std::vector<ItemViewSlot*> found;
        for (const Ref<ItemViewSlot>& slot : container.slots)
            if (slot->GetNode().IsActive() && (!withItem || slot->itemView->GetItemInfo())) found.push_back(slot.Get());
        return found;
    }

    // What each collection holds, in order.
    static std::vector<std::vector<std::pair<std::string, int>>> Places() {
        std::vector<std::vector<std::pair<std::string, int>>> places;
        for (const ItemCollection* collection : Collections()) {
            auto& place = places.emplace_back();
            for (const ItemStack& stack : collection->Stacks())
                place.emplace_back(stack.item.Definition().name, stack.amount);
        }
        return places;
    }

    // Through the slots' own events, as a finger's drag raises them, onto any slot shown. Says whether anything moved.
    static bool Drag(RandomGenerator& random, Open open) {
        // Source and target containers are drawn separately and may be the same one, which covers
        // drags within a single grid.
        const std::vector<ItemViewSlotsContainer*> containers = ShownContainers(open);
        if (containers.empty()) return false;
        std::vector<ItemViewSlot*> from = Slots(*Pick(random, containers), true);
        ItemViewSlotsContainer& into = *Pick(random, containers);
        std::vector<ItemViewSlot*> to = Slots(into, false);
        // Into what is worn or held, mostly what belongs there, so that many of these drags do equip.
        auto* equipment = dynamic_cast<ItemSlotCollectionView*>(&into);
        const auto targetOf = [&](const ItemViewSlot* slot) {
            return equipment->Collection()->GetTargetSlotIndex(*slot->itemView->GetItemInfo().item);
        };
        // Three times out of four a drag onto equipment is aimed at the slot that suits the item.
        // The rest go to any slot shown, so unsuitable drops are tried too.
        const bool aimed = equipment && random.Index(4) != 0;
        // Items without a fitting slot are removed here, which is what allows the target index to
        // be dereferenced below without another test. The check for an empty list has to come
        // after this line.
        if (aimed) std::erase_if(from, [&](const ItemViewSlot* slot) { return !targetOf(slot); });
        if (from.empty() || to.empty()) return false;
        ItemViewSlot& source = *Pick(random, from);
        ItemViewSlot& target = aimed ? *into.slots[*targetOf(&source)] : *Pick(random, to);
        Pointer pointer;
        pointer.dragged = source.GetNode();
        const auto before = Places();
        // The order is that of a real drag: begin, drop on the target, end on the source. The same
        // pointer goes through all three, carrying the dragged node.
        source.OnBeginDrag.Raise(source, pointer);
        target.OnDrop.Raise(target, pointer);
        source.OnEndDrag.Raise(source, pointer);
        return Places() != before;
    }

    // An open menu is hidden first and given two frames to close before the next window is asked
    // for. Open::Nothing stops there, which leaves the direct operations to run with no window.
    static void OpenWindow(Open open, RandomGenerator& random) {
        if (Views().IsShow(ViewConfigID::MainMenu)) {
            Models().mainMenuViewModel->Hide();
            RunFrames(2);
        }
        if (open == Open::Bag) Models().mainMenuViewModel->Show(MainMenuTabs::Inventory);
        if (open == Open::Loot) {
            // Either the chest or the crate, which refuses what is put into it.
            Inventory& container = *Pick(random, Containers());
            Models().lootViewModel->ShowLootView(container, container.GetNode().Get<LootObjectSettings>());
        }
        RunFrames(2);
        // Unless the loot window was asked for, the two sides of the move action are set by hand,
        // so that moving between inventories can be drawn with any window or none.
        if (open != Open::Loot) SetTheContainersBeside();
    }

    // Drags that moved something.
    static inline int movingDrags = 0;

    static void Step(RandomGenerator& random, Open open) {
        // With nothing in any collection there is no stack, and picking something up is the one
        // operation left to draw.
        const std::optional<ItemInfo> stack = AnyStack(random);
        if (open != Open::Nothing && random.Index(3) == 0) {
            movingDrags += Drag(random, open) ? 1 : 0;
            return;
        }
        // Rare, because it empties the container in one go: one chance in forty among the steps
        // that were not drags.
        if (open == Open::Loot && random.Index(40) == 0)
            return ShownView<LootInventoryView>(ViewConfigID::LootInventory).TakeAll();
        // The bounds reach past what is sensible, from -1 to two more than the stack holds, so 9
        // for a stack of 7. Negative, zero and excessive amounts must all leave the census as it
        // was.
        const int chosen = stack ? random.IntegerBetween(-1, stack->amount + 2) : 0;
        // The amount is captured by value because the action keeps this function after the step
        // has returned. It replies at once and ignores the most that it is offered.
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
            // When the target has fixed slots, half of the moves name one of them; the others
            // leave the slot unset.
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

    static void SetTheContainersBeside() {
        // Must run again after a restart, since the inventories it names belong to the game that
        // was running when it was called.
        Models().moveToOtherInventoryActionModel->SetInventory1(&Bag());
        Models().moveToOtherInventoryActionModel->SetInventory2(Containers().at(1).Get());
    }
};

// Eating and opening are left out, since they use items up and make others.
TEST_F(ConservationTest, ThousandsOfMovesDragsDropsEquipsSavesAndLoadsNeitherMakeNorLoseAnything) {
    const ItemRegister& items = ItemRegister::Instance();
    // Stacks of plain items test splitting and merging, while the worn pieces below, two of them
    // axes that differ only in wear, test that each keeps its own state.
    for (const char* name : {"Wood", "Stone", "Berries", "Meat", "Rope"})
        Bag().MainItemCollection().AddItem(Item(*items.Find(name)), 7);
    for (const auto& [name, wear] : std::vector<std::pair<const char*, float>>{
             {"Axe Stone", 37}, {"Axe Stone", 12}, {"PickaxeStone", 50}, {"Cap Leather", 20}, {"Jacket Leather", 9}}) {
        Item worn(*items.Find(name));
        worn.SetFloat("Durability", wear);
        Bag().MainItemCollection().AddItem(worn, 1);
    }
    SetTheContainersBeside();
    // Taken from the game and not worked out from the lists above, so whatever the containers hold
    // already is included.
    const Census start = TakeCensus();

    // A fixed seed gives the same draws on each run, so the step named in a failure can be reached
    // again.
    RandomGenerator random(20261229);
    std::size_t mostPickups = 0;
    std::size_t mostWorn = 0;
    std::set<std::string> keptInTheChest;
    // The counter is static and would otherwise carry over when the test is repeated in one
    // process.
    movingDrags = 0;
    Open open = Open::Nothing;
    for (int step = 1; step <= 3000; ++step) {
        if (step % 100 == 1) {
            // The 3 has to match the number of values in Open; a new window added there would
            // never be drawn without raising it.
            open = static_cast<Open>(random.Index(3));
            OpenWindow(open, random);
        }
        Step(random, open);
        // Frames run after every tenth step only, so up to ten operations follow each other with
        // no frame between them and must be right by themselves.
        if (step % 10 == 0) RunFrames();
        if (step % 750 == 0) {
            RunFrames();
            ASSERT_TRUE(SaveSystem::Instance().SaveToSlot(1));
            Restart();
            // The same kind of window is opened again because the next steps still go by the value
            // of open and look for its views.
            OpenWindow(open, random);
        }
        // Comes after the save and restart, so at steps 750, 1500, 2250 and 3000 it also covers
        // what was written and read back.
        ASSERT_EQ(TakeCensus(), start) << "after step " << step;
        // The highest number seen is kept, since pickups are collected again and the state at the
        // end would say little.
        mostPickups = std::max(mostPickups, Pickups().size());
        for (const ItemStack& kept : Containers().at(1)->MainItemCollection().Stacks())
            keptInTheChest.insert(kept.item.Definition().name);
        mostWorn = std::max(mostWorn, Bag().GetItemCollection("EquippedArmor")->Stacks().size() +
                                          Bag().GetItemCollection("EquippedWeapon")->Stacks().size());
    }
    // The moves did scatter things: some lie in the world, some went into the chest, some were worn, and many of them
    // went by drag and drop.
    EXPECT_GT(mostPickups, 3u);
    EXPECT_GT(mostWorn, 1u);
    EXPECT_GT(keptInTheChest.size(), 5u);
    EXPECT_GT(movingDrags, 50);
}

} // namespace
} // namespace Tolvan
