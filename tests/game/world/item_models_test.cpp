#include "content/models/items/items.h"
#include "kits/inventory/item_register.h"
#include "support/game_test.h"

#include <algorithm>

namespace Tolvan {
namespace {

using ItemModelTest = SandboxTest;
using ItemCatalogueTest = GameTest;

TEST_F(ItemCatalogueTest, EveryItemHasAModel) {
    const ItemRegister& items = ItemRegister::Instance();
    ASSERT_FALSE(items.Definitions().empty());
    for (const ItemDefinition& item : items.Definitions()) EXPECT_NE(Model::ItemModel(item.name), nullptr) << item.name;
}

TEST_F(ItemModelTest, UnknownNamesHaveNoModel) {
    for (const std::string_view name : {"", "wood", "Axe", "Axe Stone ", "Zebra"})
        EXPECT_EQ(Model::ItemModel(name), nullptr) << '"' << name << '"';
}

// Small enough to hold or carry, standing on or centred over the origin, in every form from near to far.
TEST_F(ItemModelTest, EveryModelIsMadeAndFitsInTwoMetres) {
    for (const std::string_view name : Model::ModelledItems()) {
        const Model::ItemRecipe recipe = Model::ItemModel(name);
        ASSERT_NE(recipe, nullptr) << name;
        for (int level = 0; level < Form::count; ++level) {
            const Shape shape = recipe(Form(level));
            ASSERT_FALSE(shape.faces.empty()) << name << " in form " << level;
            const Bounds extent = shape.Extent();
            const Vec3 size = extent.Size();
            EXPECT_LE(std::max({size.x, size.y, size.z}), 2.0f) << name << " in form " << level;
            EXPECT_GE(extent.min.y, -0.05f) << name << " sinks below the ground in form " << level;
            EXPECT_LE(glm::length(OnMap(extent.Center())), 0.3f) << name << " is off its origin in form " << level;
        }
    }
}

} // namespace
} // namespace Tolvan
