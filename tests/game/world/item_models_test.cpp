/*
 * Checks that items have models and icons, that those are of a usable size and look, and that a
 * faulty item table is refused with a message naming the item. The catalogue tests read the
 * register that the game has loaded. The test of faults writes a small table for each case, loads
 * it into a register of its own and hands it to the same CheckItemCatalogue that the real table
 * has to pass. The other tests start mostly from the names that Model::ModelledItems gives.
 */
#include "content/models/items/item_icons.h"
#include "content/models/items/items.h"
#include "content/tables/item_catalogue.h"
#include "engine/core/failure.h"
#include "kits/inventory/item_register.h"
#include "kits/localization/localization.h"
#include "support/game_test.h"

#include <fmt/format.h>

#include <algorithm>

namespace Tolvan {
namespace {

using ItemModelTest = SandboxTest;
using ItemCatalogueTest = GameTest;

TEST_F(ItemCatalogueTest, EveryItemHasAModel) {
    const ItemRegister& items = ItemRegister::Instance();
    // With an empty register the loop below would pass without having checked anything.
    ASSERT_FALSE(items.Definitions().empty());
    for (const ItemDefinition& item : items.Definitions()) EXPECT_NE(Model::ItemModel(item.name), nullptr) << item.name;
}

TEST_F(ItemCatalogueTest, TheTablePassesItsCheckAndEveryItemHasAnIcon) {
    EXPECT_NO_THROW(CheckItemCatalogue(ItemRegister::Instance(), BuildFolder() / "assets" / "items.json"));
    for (const ItemDefinition& item : ItemRegister::Instance().Definitions()) EXPECT_TRUE(item.Icon()) << item.name;
    // The names that the first steps of the game look for.
    for (const char* name : {"Wood", "Stone", "Berries", "Meat", "Meat Baked", "Axe Stone", "PickaxeStone", "Fire"})
        EXPECT_NE(ItemRegister::Instance().Find(name), nullptr) << name;
}

// How unlike two pictures are where either shows something: 0 for the same, and about 200 for unlike colours.
double Unlikeness(const Bitmap& first, const Bitmap& second) {
    double difference = 0;
    int shown = 0;
    for (std::size_t index = 0; index < first.pixels.size(); ++index) {
        // A pixel is skipped if it is nearly clear in both pictures. One that shows in a single
        // picture counts, so a different shape raises the result as well as a different colour.
        if (first.pixels[index].a < 64 && second.pixels[index].a < 64) continue;
        ++shown;
        // The bytes become floats before the subtraction, since in bytes 10 - 20 would wrap to
        // 246. Opaque red against opaque blue gives about 361.
        difference += glm::length(glm::vec4(first.pixels[index]) - glm::vec4(second.pixels[index]));
    }
    // Two pictures that show nothing count as the same, which also avoids a division by zero.
    return shown == 0 ? 0 : difference / shown;
}

// At the size of a small slot no two icons may look nearly alike, in colour or in shape.
TEST_F(ItemModelTest, EveryIconCanBeToldFromTheOthers) {
    constexpr int size = 24;
    const std::vector<std::string_view> names = Model::ModelledItems();
    std::vector<Bitmap> icons;
    for (const std::string_view name : names) icons.push_back(Model::PaintItemIcon(name, size));
    for (std::size_t first = 0; first < icons.size(); ++first) {
        const auto opaque = std::ranges::count_if(icons[first].pixels, [](glm::u8vec4 pixel) { return pixel.a > 128; });
        // Of the 576 pixels more than 48 must be mostly opaque.
        EXPECT_GT(opaque, size * size / 12) << names[first] << " hardly shows";
        // Starting after the first icon compares each pair once and no icon with itself.
        for (std::size_t second = first + 1; second < icons.size(); ++second)
            EXPECT_GT(Unlikeness(icons[first], icons[second]), 20) << names[first] << " looks like " << names[second];
    }
}

class ItemCatalogueCheckTest : public SandboxTest {
protected:
    // Not handed to the check, but kept alive for the whole test, because the cases on LocName and
    // bonus names depend on loaded strings.
    Localization strings{BuildFolder() / "assets" / "strings"};
};

// Each case is one faulty item beside the categories that the game has.
TEST_F(ItemCatalogueCheckTest, AnItemThatLacksWhatItsKindNeedsIsRefusedByName) {
    constexpr std::string_view categories = R"([{"name": "Items", "attributes": {"Weight": 0.5}},
        {"name": "Food", "parent": "Items"}, {"name": "Weapons", "parent": "Items"},
        {"name": "Buildings", "parent": "Items"}])";
    // Holds names that are in order, so that a case using it fails for its own fault and not for
    // lack of a name. It serves items other than wood too, as the strings just have to exist.
    constexpr std::string_view named = R"("LocName": "Key_Item_Wood", "Description": "Key_Item_Wood_Description")";
    // Each pair holds the inside of an item's JSON object and the complaint expected for it. These
    // are format strings, so a doubled brace prints as one, and the single pair in the middle
    // takes the shared names.
    const std::vector<std::pair<std::string, std::string>> cases{
        {fmt::format(R"("name": "Wood", "category": "Items", "attributes": {{"LocName": "Key_Item_Wood"}})"),
         "item Wood has no Description"},
        {fmt::format(R"("name": "Wood", "category": "Items", "attributes": {{{}, "LocName": "Key_Nothing"}})", named),
         "item Wood has a LocName that is no string of Items Table"},
        {fmt::format(R"("name": "Zebra", "category": "Items", "attributes": {{{}}})", named),
         "item Zebra has no model"},
        {fmt::format(R"("name": "Wood", "category": "Items", "attributes": {{{}, "Weight": 0}})", named),
         "item Wood weighs nothing"},
        {fmt::format(R"("name": "Berries", "category": "Food",
                        "attributes": {{{}, "Health": 0, "Mana": 0, "Food": 8}})",
                     named),
         "item Berries has no Water"},
        {fmt::format(R"("name": "Sword Iron", "category": "Weapons",
                        "attributes": {{{}, "Durability": 5, "DurabilityMax": 5}})",
                     named),
         "item Sword Iron wears, so it must be unique"},
        {fmt::format(R"("name": "Sword Iron", "category": "Weapons", "unique": true,
                        "attributes": {{{}, "Durability": 3, "DurabilityMax": 5}})",
                     named),
         "item Sword Iron must start with its Durability at DurabilityMax"},
        {fmt::format(R"("name": "Cap Iron", "category": "Items", "attributes": {{{},
                        "EquipmentAttributes": [{{"attributeType": 4, "name": "Key_Nothing", "value": 3}}]}})",
                     named),
         "item Cap Iron has a bonus named by no string of Other Table"},
        {fmt::format(R"("name": "Cap Iron", "category": "Items", "attributes": {{{},
                        "EquipmentAttributes": [{{"attributeType": 10, "name": "Key_Equipment_Armor", "value": 3}}]}})",
                     named),
         "item Cap Iron has a bonus of no known kind"},
        {fmt::format(R"("name": "Fire", "category": "Buildings", "attributes": {{{}, "BuildingPieceName": "Fire"}})",
                     named),
         "item Fire has no PlaceExperience"},
    };
    for (const auto& [item, complaint] : cases) {
        // Each round overwrites the table with one that has a single item. The categories go in as
        // an argument, which is why their braces are not doubled.
        Put("items.json", fmt::format(R"({{"categories": {}, "items": [{{"id": 1, {}}}]}})", categories, item));
        // Loading happens outside the checked call, so a faulty item must still load and be
        // refused by the check itself.
        const ItemRegister items(folder / "items.json");
        EXPECT_THAT([&] { CheckItemCatalogue(items, folder / "items.json"); },
                    testing::ThrowsMessage<StartupError>(testing::HasSubstr(complaint)));
    }
}

TEST_F(ItemModelTest, UnknownNamesHaveNoModel) {
    // Names must match exactly: these include a wrong case, a part of a name and a space too many.
    for (const std::string_view name : {"", "wood", "Axe", "Axe Stone ", "Zebra"})
        EXPECT_EQ(Model::ItemModel(name), nullptr) << '"' << name << '"';
}

// Small enough to hold or carry, standing on or centred over the origin, in every form from near to far.
TEST_F(ItemModelTest, EveryModelIsMadeAndFitsInTwoMetres) {
    for (const std::string_view name : Model::ModelledItems()) {
        const Model::ItemRecipe recipe = Model::ItemModel(name);
        // Stops the test here, because the recipe is called below.
        ASSERT_NE(recipe, nullptr) << name;
        for (int level = 0; level < Form::count; ++level) {
            const Shape shape = recipe(Form(level));
            // An empty shape ends the test before its extent is measured.
            ASSERT_FALSE(shape.faces.empty()) << name << " in form " << level;
            const Bounds extent = shape.Extent();
            const Vec3 size = extent.Size();
            EXPECT_LE(std::max({size.x, size.y, size.z}), 2.0f) << name << " in form " << level;
            // Allows a model to reach 5 cm below the origin.
            EXPECT_GE(extent.min.y, -0.05f) << name << " sinks below the ground in form " << level;
            // The centre is taken on the map, so its height is ignored and just a shift to the
            // side counts.
            EXPECT_LE(glm::length(OnMap(extent.Center())), 0.3f) << name << " is off its origin in form " << level;
        }
    }
}

} // namespace
} // namespace Tolvan
