#include "kits/inventory/inventory_saver.h"
#include "kits/inventory/item_register.h"
#include "kits/saving/save_system.h"
#include "support/engine_test.h"

namespace Tolvan {
namespace {

using testing::HasSubstr;

constexpr std::string_view table = R"({
    "categories": [{"name": "Items", "attributes": {"Weight": 0.5, "Stacks": true}},
                   {"name": "Tools", "parent": "Items", "attributes": {"DurabilityMax": 50}}],
    "items": [{"id": 4, "name": "Wood", "category": "Items", "attributes": {"Weight": 1, "LocName": "Key_Wood"}},
              {"id": 9, "name": "Axe", "category": "Tools", "unique": true, "attributes": {"Durability": 50}}]})";

class InventoryTest : public EngineTest {
protected:
    // While the save system is still there.
    ~InventoryTest() override { root.Destroy(); }

    SaveSystem saves{1};
    ItemRegister items{[this] {
        Put("items.json", table);
        return folder / "items.json";
    }()};
    const ItemDefinition& wood = *items.Find("Wood");
    const ItemDefinition& axe = *items.Find("Axe");
};

TEST_F(InventoryTest, AttributesComeFromTheDefinitionThenItsCategories) {
    EXPECT_EQ(wood.Weight(), 1);
    EXPECT_EQ(axe.Weight(), 0.5f);
    EXPECT_EQ(axe.Get<float>("DurabilityMax"), 50);
    EXPECT_TRUE(axe.Get<bool>("Stacks"));
    EXPECT_EQ(axe.Find<std::string>("DurabilityMax"), nullptr);
    EXPECT_EQ(wood.LocName(), "Key_Wood");
    EXPECT_EQ(axe.LocName(), "Axe");
    EXPECT_TRUE(axe.InCategory("Items"));
    EXPECT_FALSE(wood.InCategory("Tools"));
    EXPECT_EQ(items.FindById(9), &axe);
}

TEST_F(InventoryTest, StacksJoinUnlessTheItemIsUniqueAndRemovalTakesNoMoreThanThereIs) {
    ItemCollection bag("Default");
    bag.OnAdd.Add(this, [](const ItemAmount& added) { Note("+" + std::to_string(added.amount)); });
    bag.OnRemove.Add(this, [](const ItemAmount& gone) { Note("-" + std::to_string(gone.amount)); });
    bag.AddItem({&wood, 3});
    bag.AddItem({&wood, 0});
    bag.AddItem({&wood, 2});
    bag.AddItem({&axe, 2});
    EXPECT_EQ(bag.Stacks().size(), 3);
    EXPECT_EQ(bag.GetItemAmount(wood), 5);

    EXPECT_EQ(bag.RemoveItem(wood, 7), 5);
    EXPECT_EQ(bag.RemoveItem(wood, 1), 0);
    EXPECT_EQ(bag.RemoveItem(axe, 1), 1);
    EXPECT_EQ(bag.GetItemAmount(axe), 1);
    EXPECT_EQ(TakeTrace(), (Lines{"+3", "+2", "+2", "-5", "-1"}));
}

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
    inventory->MainItemCollection().AddItem(worn, 1);
    inventory->MainItemCollection().AddItem({&wood, 6});
    inventory->AddItemCollection("Equipped").AddItem({&axe, 1});
    const std::string record = saver->RecordData();

    auto [loader, loaded] = fill(root.AddChild("Second"));
    loaded->MainItemCollection().AddItem({&wood, 1});
    loader->ApplyData(record);
    ASSERT_EQ(loaded->MainItemCollection().Stacks().size(), 2);
    EXPECT_EQ(loaded->MainItemCollection().Stacks()[0].item.GetFloat("Durability"), 12);
    EXPECT_EQ(loaded->GetItemAmount(wood), 6);
    EXPECT_EQ(loaded->GetItemCollection("Equipped")->GetItemAmount(axe), 1);

    loader->ApplyData(R"({"collections": [{"name": "Default", "stacks": [{"id": 77, "amount": 1}]}]})");
    EXPECT_TRUE(loaded->MainItemCollection().IsEmpty());
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(HasSubstr("77")));
}

using ItemTableTest = SandboxTest;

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
        EXPECT_THAT([&] { ItemRegister bad(folder / "bad.json"); },
                    testing::ThrowsMessage<StartupError>(HasSubstr(complaint)));
    }
}

TEST_F(ItemTableTest, TheIconMakerGivesEachDefinitionItsIcon) {
    Put("items.json", table);
    EXPECT_FALSE(ItemRegister(folder / "items.json").Find("Wood")->Icon());
    const Sprite made(Bitmap(glm::ivec2{2}));
    const ItemRegister items(folder / "items.json",
                             [&](const ItemDefinition& item) { return item.name == "Wood" ? made : Sprite(); });
    EXPECT_EQ(items.Find("Wood")->Icon(), made);
    EXPECT_FALSE(items.Find("Axe")->Icon());
}

} // namespace
} // namespace Tolvan
