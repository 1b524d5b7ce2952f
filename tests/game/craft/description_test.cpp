/*
 * Checks the panel that describes an item: its name and text in the chosen language, its count and
 * its attributes. A noting view stands in for the weight's display, so the trace shows what the
 * panel hands to its attribute views and when it raises its own event. In that trace a value comes
 * before the "set" that ends the same call.
 */
#include "content/inventory/description_pieces.h"
#include "kits/inventory/item_register.h"
#include "kits/localization/localization.h"
#include "support/screen_test.h"

namespace Tolvan {
namespace {

// Writes down what it is given.
class NotingAttributeView final : public ItemAttributeView {
public:
    void SetValue(const ItemAttributeInfo& attribute) override {
        // An attribute may come without a value, which is noted as "none" and not read.
        SandboxTest::Note(attribute.value ? AttributeValueText(*attribute.value) : "none");
    }
    void Clear() override { SandboxTest::Note("clear"); }
};

class DescriptionTest : public ScreenTest {
protected:
    DescriptionTest() {
        Localization::Instance().SelectLocale("en");
        weight.attributeName = "Weight";
        // Replaces the panel's attribute views by the noting one; the name set just above is what
        // ties it to the item's weight.
        parts.description.attributeViews = {weight};
        parts.description.OnSetValueEvent.Add(this, Noting("set"));
        Show();
        // Drops what was noted while the panel came up, so that each test starts with an empty
        // trace.
        TakeTrace();
    }

    // The order of these members matters: the two references below are bound to what parts holds,
    // so it must be made first.
    DescriptionParts parts = AddItemDescription(screen);
    NotingAttributeView& weight = parts.attributes.Add<NotingAttributeView>();
    LocalizedItemDescription& description = parts.description;
};

TEST_F(DescriptionTest, TextsComeFromTheItemsTableOrFallBack) {
    const ItemDefinition& wood = *ItemRegister::Instance().Find("Wood");
    description.SetValue({.item = Item(wood), .amount = 3});
    EXPECT_EQ(description.itemName->Text(), "Wood");
    EXPECT_EQ(parts.slot.look.count.Text(), "3");
    // The weight is that of a single piece: three wood give "1", just as one does further down.
    EXPECT_EQ(TakeTrace(), (Lines{"1", "set"}));

    // Without a name or a description of its own: its name, and the panel's text for none.
    ItemDefinition driftwood;
    driftwood.name = "Driftwood";
    driftwood.category = ItemRegister::Instance().FindCategory("Resources");
    Item soaked(driftwood);
    // Set on this one item and shown to two decimals, 2.126 as 2.13; the plain driftwood after it
    // gives 0.5.
    soaked.SetFloat("Weight", 2.126f);
    description.SetValue({.item = soaked, .amount = 1});
    EXPECT_EQ(description.itemName->Text(), "Driftwood");
    EXPECT_EQ(description.descriptionText->Text(), "Nothing is known of it yet.");
    description.SetValue({.item = Item(driftwood), .amount = 1});
    EXPECT_EQ(TakeTrace(), (Lines{"2.13", "set", "0.5", "set"}));

    Localization::Instance().SelectLocale("zh-Hans");
    description.SetValue({.item = Item(wood), .amount = 1});
    EXPECT_EQ(description.itemName->Text(), "木头");
    // Clearing empties the attribute views and then raises the same event as a new item does,
    // hence "clear" before "set".
    description.Clear();
    EXPECT_EQ(description.itemName->Text(), "");
    EXPECT_EQ(description.descriptionText->Text(), "");
    EXPECT_FALSE(description.CurrentItemInfo());
    EXPECT_EQ(TakeTrace(), (Lines{"1", "set", "clear", "set"}));
}

TEST_F(DescriptionTest, ASetterShowsTheItemAgainWhenSwitchedOn) {
    // Added inactive so that the setter has its description before it is first switched on.
    Node& holder = screen.GetNode().AddInactiveChild("Setter");
    holder.Add<ItemDescriptionValueSeter>().itemDescription = description;
    description.SetValue({.item = Item(*ItemRegister::Instance().Find("Stone")), .amount = 1});
    TakeTrace();
    holder.SetActive(true);
    EXPECT_EQ(TakeTrace(), (Lines{"1.5", "set"}));
    EXPECT_EQ(description.itemName->Text(), "Stone");
}

} // namespace
} // namespace Tolvan
