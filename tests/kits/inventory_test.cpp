/*
 * Exercises item definitions, collections, slots, moves, saving and the equip bridge against a
 * small table of three items. The first fixture writes that table to a file, reads it into a
 * register and hands the tests references to definitions found there, so the register has to be
 * built before them. The second adds a character node that stays inactive until its inventory,
 * slots and bridge are wired together. Most checks compare what a call returns with what the
 * collections hold afterwards and which events arrived. The last tests start from a bare sandbox,
 * because they build registers themselves, some of which must throw.
 */
#include "kits/inventory/equip_bridge.h"
#include "kits/inventory/inventory_saver.h"
#include "kits/inventory/item_register.h"
#include "kits/saving/save_system.h"
#include "support/engine_test.h"

namespace Tolvan {
namespace {

using testing::HasSubstr;

// Wood sets its own Weight, while Axe has none and must get it through Tools from Items. Only Wood
// has a LocName, and Axe and Cap are unique, so these three cover own, inherited and absent
// attributes as well as stacking and separate items.
constexpr std::string_view table = R"({
    "categories": [{"name": "Items", "attributes": {"Weight": 0.5, "Stacks": true}},
                   {"name": "Tools", "parent": "Items", "attributes": {"DurabilityMax": 50}},
                   {"name": "Helmet", "parent": "Items"}],
    "items": [{"id": 4, "name": "Wood", "category": "Items", "attributes": {"Weight": 1, "LocName": "Key_Wood"}},
              {"id": 9, "name": "Axe", "category": "Tools", "unique": true, "attributes": {"Durability": 50,
               "Lines": [{"attributeType": 5, "name": "Key_Melee", "value": 2.5}]}},
              {"id": 12, "name": "Cap", "category": "Helmet", "unique": true}]})";

class InventoryTest : public EngineTest {
protected:
    // While the save system is still there.
    ~InventoryTest() override { root.Destroy(); }

    // Members are destroyed after the destructor's body has run, so the call that destroys the
    // tree comes before this goes.
    SaveSystem saves{1};
    // The lambda runs as part of the initializer, so the file is written before the register opens
    // it.
    ItemRegister items{[this] {
        Put("items.json", table);
        return folder / "items.json";
    }()};
    // Members are initialized in the order they are declared, so these lookups must stay below the
    // register. They are dereferenced unchecked: the table has to keep all three names.
    const ItemDefinition& wood = *items.Find("Wood");
    const ItemDefinition& axe = *items.Find("Axe");
    const ItemDefinition& cap = *items.Find("Cap");
};

// A bag and the slots that the character wears and holds, as the game has them.
class EquippedInventoryTest : public InventoryTest {
protected:
    Node& node = root.AddInactiveChild("Character");
    // The axe fits Hand, and two caps fit Worn, with Head as slot 0 and Spare as slot 1. Wood
    // belongs to neither category and is what the tests use for an item that no slot takes.
    Inventory& inventory = [this]() -> Inventory& {
        auto& made = node.Add<Inventory>();
        made.AddSlotCollection("Hand", {{"Hand", "Tools"}}, CollectionPurpose::Equipped);
        made.AddSlotCollection("Worn", {{"Head", "Helmet"}, {"Spare", "Helmet"}}, CollectionPurpose::Equipped);
        return made;
    }();
    ItemCollection& bag = inventory.MainItemCollection();
    ItemSlotCollection& hand = *inventory.GetSlotCollection("Hand");
    ItemSlotCollection& worn = *inventory.GetSlotCollection("Worn");
    // Declared after the inventory because it is pointed at it here. The node is switched on last,
    // once the bridge has both the inventory and the names of the collections it may equip to.
    CharacterInventoryBridge& bridge = [this]() -> CharacterInventoryBridge& {
        auto& made = node.Add<CharacterInventoryBridge>();
        made.inventory = inventory;
        made.equippableCollections = {"Hand", "Worn"};
        node.SetActive(true);
        return made;
    }();

    // Gives an item a Durability of its own, so that tests can tell apart two items of one
    // definition.
    static Item Worn(const ItemDefinition& definition, float durability) {
        Item item(definition);
        item.SetFloat("Durability", durability);
        return item;
    }
};

// Wood's own 1 wins over the 0.5 of Items. Axe has no Weight and neither has Tools, so the search
// goes on to the parent of Tools and ends at 0.5.
TEST_F(InventoryTest, AttributesComeFromTheDefinitionThenItsCategories) {
    EXPECT_EQ(wood.Weight(), 1);
    EXPECT_EQ(axe.Weight(), 0.5f);
    EXPECT_EQ(axe.Get<float>("DurabilityMax"), 50);
    EXPECT_TRUE(axe.Get<bool>("Stacks"));
    // The attribute exists, but as a number: asking for it as another type gives null rather than
    // a conversion.
    EXPECT_EQ(axe.Find<std::string>("DurabilityMax"), nullptr);
    EXPECT_EQ(wood.LocName(), "Key_Wood");
    // With no LocName on the item or its categories, the plain name takes its place.
    EXPECT_EQ(axe.LocName(), "Axe");
    EXPECT_TRUE(axe.InCategory("Items"));
    EXPECT_FALSE(wood.InCategory("Tools"));
    EXPECT_EQ(items.FindById(9), &axe);
    const auto* lines = axe.Find<ItemAttributeLines>("Lines");
    ASSERT_NE(lines, nullptr);
    EXPECT_EQ(*lines, (ItemAttributeLines{{5, "Key_Melee", 2.5f}}));
}

// The wood joins in one stack of 5 and each axe gets a stack of its own, which makes three stacks.
// The two axes still arrive as a single event, "+2".
TEST_F(InventoryTest, StacksJoinUnlessTheItemIsUniqueAndRemovalTakesNoMoreThanThereIs) {
    ItemCollection bag("Default");
    bag.OnAdd.Add(this, [](const ItemAmount& added) { Note("+" + std::to_string(added.amount)); });
    bag.OnRemove.Add(this, [](const ItemAmount& gone) { Note("-" + std::to_string(gone.amount)); });
    bag.AddItem({&wood, 3});
    // Adding nothing raises no event, so the trace below has no "+0".
    bag.AddItem({&wood, 0});
    bag.AddItem({&wood, 2});
    bag.AddItem({&axe, 2});
    EXPECT_EQ(bag.Stacks().size(), 3);
    EXPECT_EQ(bag.GetItemAmount(wood), 5);

    // Removal returns what was really taken: 5 of the 7 asked for. The two calls after it take
    // nothing, one for a zero amount and one for lack of wood, and leave no mark in the trace.
    EXPECT_EQ(bag.RemoveItem(wood, 7), 5);
    EXPECT_EQ(bag.RemoveItem(Item(axe), 0), 0);
    EXPECT_EQ(bag.RemoveItem(wood, 1), 0);
    EXPECT_EQ(bag.RemoveItem(axe, 1), 1);
    EXPECT_EQ(bag.GetItemAmount(axe), 1);
    EXPECT_EQ(TakeTrace(), (Lines{"+3", "+2", "+2", "-5", "-1"}));
}

// Capacity counts single items, not stacks: 3 wood on a shelf for 4 leave room for one axe out of
// two.
TEST_F(InventoryTest, ACapacityLimitsWhatIsOfferedAndAMoveButNotWhatIsAddedUnasked) {
    ItemCollection bag("Default");
    ItemCollection shelf("Shelf");
    shelf.SetCapacity(4);
    shelf.AddItem({&wood, 3});
    EXPECT_EQ(shelf.AddableAmount(Item(axe), 2), 1);
    // All or nothing: there is room for one wood, but two were asked about.
    EXPECT_FALSE(shelf.CanAddItem(Item(wood), 2));
    bag.AddItem({&wood, 5});
    // Five are offered and one fits, filling the shelf to 4.
    EXPECT_EQ(MoveItem(bag, Item(wood), 5, shelf), 1);
    EXPECT_EQ(shelf.AddableAmount(Item(wood), 1), 0);
    // What is made there regardless arrives, so that nothing is lost.
    EXPECT_EQ(shelf.AddItem({&wood, 2}), 2);
    // The shelf now holds 6 with a capacity of 4, and the room left is given as 0, not as -2.
    EXPECT_EQ(shelf.AddableAmount(Item(wood), 3), 0);
    EXPECT_EQ(shelf.GetItemAmount(wood), 6);
}

// The record is passed by hand from one saver to another, so this checks the text alone, without a
// slot file in between.
TEST_F(InventoryTest, TheSaverKeepsAmountsAndEachItemsOwnValues) {
    const auto fill = [&](Node& node) {
        auto& saver = node.Add<MyInventorySaver>();
        saver.key = "Bag";
        saver.inventory = node.Add<Inventory>();
        return std::pair<MyInventorySaver*, Inventory*>{&saver, &*saver.inventory};
    };
    auto [saver, inventory] = fill(root.AddChild("First"));
    Item worn(axe);
    worn.SetFloat("Durability", 12);
    // Added first, so the worn axe is stack 0, which the check after loading relies on.
    inventory->MainItemCollection().AddItem(worn, 1);
    inventory->MainItemCollection().AddItem({&wood, 6});
    inventory->AddItemCollection("Equipped").AddItem({&axe, 1});
    const std::string record = saver->RecordData();

    auto [loader, loaded] = fill(root.AddChild("Second"));
    // Loading replaces what is there: the result must be 6 wood, not 7.
    loaded->MainItemCollection().AddItem({&wood, 1});
    loader->ApplyData(record);
    ASSERT_EQ(loaded->MainItemCollection().Stacks().size(), 2);
    EXPECT_EQ(loaded->MainItemCollection().Stacks()[0].item.GetFloat("Durability"), 12);
    EXPECT_EQ(loaded->GetItemAmount(wood), 6);
    // The second inventory was never given this collection, so loading has to make it.
    EXPECT_EQ(loaded->GetItemCollection("Equipped")->GetItemAmount(axe), 1);

    // No definition has the id 77. That stack is left out with an error, while the earlier
    // contents are cleared all the same.
    loader->ApplyData(R"({"collections": [{"name": "Default", "stacks": [{"id": 77, "amount": 1}]}]})");
    EXPECT_TRUE(loaded->MainItemCollection().IsEmpty());
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(HasSubstr("77")));
}

// Two wood stacks of the largest int join into one, whose sum must stop at that limit, since
// signed overflow is undefined. The axe is unique, so its huge amount is cut to 1.
TEST_F(InventoryTest, AbsurdSavedAmountsNeitherOverflowAStackNorMakeAUniqueItemMany) {
    constexpr int most = std::numeric_limits<int>::max();
    auto& saver = root.AddChild("Bag").Add<MyInventorySaver>();
    saver.key = "Bag";
    saver.inventory = saver.GetNode().Add<Inventory>();
    const ItemCollection& bag = saver.inventory->MainItemCollection();
    saver.ApplyData(R"({"collections": [{"name": "Default", "stacks": [
        {"id": 4, "amount": 2147483647}, {"id": 4, "amount": 2147483647}, {"id": 9, "amount": 2147483647}]}]})");
    EXPECT_EQ(bag.GetItemAmount(wood), most);
    EXPECT_EQ(bag.GetItemAmount(axe), 1);
    // A full stack reports that nothing was added, rather than the 5 that were offered.
    EXPECT_EQ(saver.inventory->MainItemCollection().AddItem({&wood, 5}), 0);
    EXPECT_EQ(bag.GetItemAmount(wood), most);
}

TEST_F(EquippedInventoryTest, SlotsTakeOnlyWhatFitsThemAndOneUniqueItemEach) {
    EXPECT_EQ(hand.AddableAmount(Item(wood), 3), 0);
    EXPECT_EQ(hand.AddItem(Item(wood), 3), 0);
    // Three caps are offered to two slots that hold one unique item each, so two go in.
    EXPECT_EQ(worn.AddItem(Worn(cap, 5), 3), 2);
    EXPECT_EQ(worn.GetItemAtSlot(0)->item.GetFloat("Durability"), 5);
    EXPECT_NE(worn.GetItemAtSlot(1), nullptr);
    EXPECT_FALSE(worn.CanAddItem(Item(cap), 1));
    // Full: an equal item still has a slot to go to, in place of what is there.
    EXPECT_EQ(worn.GetTargetSlotIndex(Item(cap)), 0u);
    // No slot here takes the category at all, which is a different answer from a full collection.
    EXPECT_EQ(hand.GetTargetSlotIndex(Item(cap)), std::nullopt);
    EXPECT_EQ(worn.RemoveItemAtSlot(0), 1);
    EXPECT_EQ(worn.GetItemAtSlot(0), nullptr);
    EXPECT_EQ(worn.GetTargetSlotIndex(Item(cap)), 0u);
}

TEST_F(EquippedInventoryTest, AMoveTakesOnlyWhatArrivesAndTellsWhereItCameFrom) {
    // Gathers each arrival with its source, which is null when an item was added rather than
    // moved.
    std::vector<std::string> arrivals;
    inventory.OnAdd.Add(this, [&](const ItemAdded& added) {
        arrivals.push_back(fmt::format("{} {} in {} from {}", added.amount, added.item.Definition().name,
                                       added.collection.Name(), added.source ? added.source->Name() : "outside"));
    });
    bag.AddItem(Worn(cap, 7), 3);
    bag.AddItem({&wood, 4});
    // Two of three caps find a slot, and the third must stay in the bag instead of vanishing.
    EXPECT_EQ(MoveItem(bag, Worn(cap, 7), 3, worn), 2);
    EXPECT_EQ(bag.GetItemAmount(cap), 1);
    EXPECT_EQ(MoveItem(bag, Item(wood), 4, worn), 0);
    // A move within one collection that names no slot does nothing, and gives no entry in the
    // arrivals.
    EXPECT_EQ(MoveItem(bag, Item(wood), 9, bag), 0);
    EXPECT_EQ(bag.GetItemAmount(wood), 4);
    // Between two slots of one collection, and back out through the info of a stack.
    worn.RemoveItemAtSlot(1);
    bag.AddItem(Worn(cap, 7), 1);
    // Slot 1 was emptied above, so the cap can go there from slot 0.
    EXPECT_EQ(MoveItem(worn, Worn(cap, 7), 1, worn, 1), 1);
    EXPECT_EQ(worn.GetItemAtSlot(0), nullptr);
    // The 0 counts stacks, not slots: slot 0 is empty and the only stack sits in slot 1. Asking
    // for 5 moves the one there is, and the bag goes from 2 caps to 3.
    EXPECT_EQ(MoveItem(ItemInfo::Of(worn, 0), 5, bag), 1);
    EXPECT_EQ(bag.GetItemAmount(cap), 3);
    EXPECT_THAT(arrivals, testing::ElementsAre("3 Cap in Default from outside", "4 Wood in Default from outside",
                                               "2 Cap in Worn from Default", "1 Cap in Default from outside",
                                               "1 Cap in Worn from Worn", "1 Cap in Default from Worn"));
}

// The bag starts with axes of 40 and 10. Equipping the first leaves the 10 at index 0, and
// equipping that one sends the 40 back, so the same call twice swaps the two.
TEST_F(EquippedInventoryTest, TheBridgeEquipsInPlaceOfWhatWasThereAndUnequipsToTheBag) {
    std::vector<std::string> equipped;
    bridge.OnEquipItem.Add(this, [&](const Item& item, std::size_t slot) {
        equipped.push_back(fmt::format("{} at {}", item.GetFloat("Durability"), slot));
    });
    bag.AddItem(Worn(axe, 40), 1);
    bag.AddItem(Worn(axe, 10), 1);
    ASSERT_TRUE(bridge.Equip(ItemInfo::Of(bag, 0), true));
    ASSERT_TRUE(bridge.Equip(ItemInfo::Of(bag, 0), true));
    EXPECT_EQ(hand.GetItemAtSlot(0)->item.GetFloat("Durability"), 10);
    ASSERT_EQ(bag.Stacks().size(), 1u);
    EXPECT_EQ(bag.Stacks()[0].item.GetFloat("Durability"), 40);
    // With false the bridge takes an item off, and this stack lies in the bag, so there is nothing
    // to take off.
    EXPECT_FALSE(bridge.Equip(ItemInfo::Of(bag, 0).WithAmount(1), false));
    // An empty info is refused like any other item that cannot be equipped.
    EXPECT_FALSE(bridge.Equip(ItemInfo{}, true));
    bag.AddItem({&wood, 2});
    // Index 1 is the wood, behind the axe, and no equippable slot takes it.
    EXPECT_FALSE(bridge.Equip(ItemInfo::Of(bag, 1), true));
    EXPECT_TRUE(bridge.Equip(ItemInfo::Of(hand, 0), false));
    EXPECT_EQ(bag.GetItemAmount(axe), 2);
    EXPECT_EQ(equipped, (std::vector<std::string>{"40 at 0", "10 at 0"}));
}

TEST_F(EquippedInventoryTest, SlotsAreSavedAndAStackThatNoLongerFitsComesBackToTheBag) {
    auto& saver = node.Add<MyInventorySaver>();
    saver.key = "Character";
    saver.inventory = inventory;
    // Put in slot 1 while slot 0 is free, so a loader that merely filled the first free slot would
    // be caught.
    worn.AddItemToSlot(Worn(cap, 3), 1, 1);
    hand.AddItem(Worn(axe, 20), 1);
    std::string record = saver.RecordData();
    worn.RemoveAll();
    saver.ApplyData(record);
    ASSERT_NE(worn.GetItemAtSlot(1), nullptr);
    EXPECT_EQ(worn.GetItemAtSlot(1)->item.GetFloat("Durability"), 3);
    EXPECT_EQ(worn.GetItemAtSlot(0), nullptr);

    const std::string handSlot =
        R"("name":"Hand","stacks":[{"id":9,"amount":1,"values":[{"key":"Durability","value":20}],"slot":0}])";
    // An assertion, because the replacement below would throw if the text were not found.
    ASSERT_THAT(record, HasSubstr(handSlot));
    // Hand's axe becomes six wood, as if the slot had been saved under other rules. Hand refuses
    // them, and all six must turn up in the main collection.
    record.replace(record.find(handSlot), handSlot.size(), R"("name":"Hand","stacks":[{"id":4,"amount":6,"slot":0}])");
    saver.ApplyData(record);
    EXPECT_TRUE(hand.IsEmpty());
    EXPECT_EQ(bag.GetItemAmount(wood), 6);
}

using ItemTableTest = SandboxTest;

// Pairs each faulty table with a part of the message that names the entry at fault. An Icon in the
// table counts as a fault, because icons come from the icon maker.
TEST_F(ItemTableTest, AFaultyTableIsRefusedByEntry) {
    for (const auto& [text, complaint] : std::map<std::string, std::string>{
             {R"({"categories": [], "items": [{"id": 1, "name": "A", "category": "B"}]})", "item A names no listed"},
             {R"({"categories": [{"name": "B"}], "items": [{"id": 1, "name": "A", "category": "B"},
                                                           {"id": 1, "name": "C", "category": "B"}]})",
              "item C shares its id"},
             {R"({"categories": [{"name": "B", "parent": "Z"}], "items": []})", "category B has a parent"},
             {R"({"categories": [{"name": "B"}], "items": [{"name": "A", "category": "B"}]})", "item A has no id"},
             {R"({"categories": [{"name": "B"}], "items": [{"id": 1, "name": "A", "category": "B",
                                                           "attributes": {"Icon": "a"}}]})",
              "item A attribute Icon is made from the item"},
         }) {
        Put("bad.json", text);
        // The register is built inside a lambda, because the matcher has to make the call itself
        // to catch what it throws.
        EXPECT_THAT([&] { ItemRegister bad(folder / "bad.json"); },
                    testing::ThrowsMessage<StartupError>(HasSubstr(complaint)));
    }
}

TEST_F(ItemTableTest, TheIconMakerGivesEachDefinitionItsIcon) {
    Put("items.json", table);
    // The temporary register lives until the end of this statement, long enough for the icon to be
    // checked.
    EXPECT_FALSE(ItemRegister(folder / "items.json").Find("Wood")->Icon());
    const Sprite made(Bitmap(glm::ivec2{2}));
    // The maker is asked about each definition and may answer with an empty sprite, which leaves
    // the item without an icon.
    const ItemRegister items(folder / "items.json",
                             [&](const ItemDefinition& item) { return item.name == "Wood" ? made : Sprite(); });
    EXPECT_EQ(items.Find("Wood")->Icon(), made);
    EXPECT_FALSE(items.Find("Axe")->Icon());
}

} // namespace
} // namespace Tolvan
