/*
 * Looks up an item's name in a fixed table and hands back the function that builds its model. The
 * table is put together at compile time from plain function pointers, so nothing has to be
 * registered or started before the first lookup. Lookups search by halving, which only works while
 * the entries stay in order, and a compile-time check holds them to that. Building the shape is
 * left to the caller, who calls the returned function with a Form; a separate helper then lays a
 * finished shape on the ground.
 */
#include "content/models/items/items.h"

#include <algorithm>
#include <array>

namespace Tolvan::Model {
namespace {

// Recipes take a Form alone, but worn pieces also need a tier. Taking both the maker and the tier
// as template arguments gives each pair its own plain function, which fits the table's pointer
// type where a capturing lambda would not.
template <Shape (*Make)(Tier, Form), Tier tier>
Shape Worn(Form form) {
    return Make(tier, form);
}

struct Entry {
    std::string_view name;
    ItemRecipe recipe;
};

// A new entry goes where plain character order puts it. A space comes before any letter, so
// "Chest" precedes "Chest Small", and "Pickaxe Steel" precedes "PickaxeStone".
constexpr std::array models{
    Entry{"Alchemy Table", AlchemyTable},
    Entry{"Axe Iron", AxeIron},
    Entry{"Axe Steel", AxeSteel},
    Entry{"Axe Stone", AxeStone},
    Entry{"Bag Large", BagLarge},
    Entry{"Bag Small", BagSmall},
    Entry{"Bamboo", Bamboo},
    Entry{"Banana", Banana},
    Entry{"Bed", Bed},
    Entry{"Berries", Berries},
    Entry{"Bone", Bone},
    Entry{"Boots Iron", Worn<Boots, Tier::Iron>},
    Entry{"Boots Leather", Worn<Boots, Tier::Leather>},
    Entry{"Boots Steel", Worn<Boots, Tier::Steel>},
    Entry{"Bow Long", BowLong},
    Entry{"Bow Recurve", BowRecurve},
    Entry{"Bow Wooden", BowWooden},
    Entry{"Brick", Brick},
    Entry{"Campfire", Campfire},
    Entry{"Cap Iron", Worn<Cap, Tier::Iron>},
    Entry{"Cap Leather", Worn<Cap, Tier::Leather>},
    Entry{"Cap Steel", Worn<Cap, Tier::Steel>},
    Entry{"Ceiling", Ceiling},
    Entry{"Chest", Chest},
    Entry{"Chest Small", ChestSmall},
    Entry{"Clay", Clay},
    Entry{"Cloth", Cloth},
    Entry{"Club Wooden", ClubWooden},
    Entry{"Coal", Coal},
    Entry{"Coconut", Coconut},
    Entry{"Copper Ingot", CopperIngot},
    Entry{"Copper Ore", CopperOre},
    Entry{"Corn", Corn},
    Entry{"Corn Baked", CornBaked},
    Entry{"Crab Claw", CrabClaw},
    Entry{"Crystal", Crystal},
    Entry{"Drying Rack", DryingRack},
    Entry{"Fiber", Fiber},
    Entry{"Fire", Fire},
    Entry{"Fish Baked", FishBaked},
    Entry{"Fish Raw", FishRaw},
    Entry{"Flint", Flint},
    Entry{"Floor", Floor},
    Entry{"Foundation", Foundation},
    Entry{"Furnace", Furnace},
    Entry{"Garden Bed", GardenBed},
    Entry{"Gift Box", GiftBox},
    Entry{"Health Potion", HealthPotion},
    Entry{"Health Potion Great", HealthPotionGreat},
    Entry{"Herb", Herb},
    Entry{"Herbal Tea", HerbalTea},
    Entry{"Hide", Hide},
    Entry{"Iron Ingot", IronIngot},
    Entry{"Iron Ore", IronOre},
    Entry{"Jacket Iron", Worn<Jacket, Tier::Iron>},
    Entry{"Jacket Leather", Worn<Jacket, Tier::Leather>},
    Entry{"Jacket Steel", Worn<Jacket, Tier::Steel>},
    Entry{"Journal Page", JournalPage},
    Entry{"Leather", Leather},
    Entry{"Loom", Loom},
    Entry{"Mana Potion", ManaPotion},
    Entry{"Meat", Meat},
    Entry{"Meat Baked", MeatBaked},
    Entry{"Meat Dried", MeatDried},
    Entry{"Mushroom", Mushroom},
    Entry{"Mushroom Baked", MushroomBaked},
    Entry{"Old Key", OldKey},
    Entry{"Pants Iron", Worn<Pants, Tier::Iron>},
    Entry{"Pants Leather", Worn<Pants, Tier::Leather>},
    Entry{"Pants Steel", Worn<Pants, Tier::Steel>},
    Entry{"Pickaxe Iron", PickaxeIron},
    Entry{"Pickaxe Steel", PickaxeSteel},
    Entry{"PickaxeStone", PickaxeStone},
    Entry{"Plank", Plank},
    Entry{"Powder Keg", PowderKeg},
    Entry{"Railing", Railing},
    Entry{"Roof", Roof},
    Entry{"Rope", Rope},
    Entry{"Rune Fire", RuneFire},
    Entry{"Rune Frost", RuneFrost},
    Entry{"Rune Heal", RuneHeal},
    Entry{"Rune Stun", RuneStun},
    Entry{"Seeds Berry", SeedsBerry},
    Entry{"Seeds Corn", SeedsCorn},
    Entry{"Seeds Herb", SeedsHerb},
    Entry{"Ship Compass", ShipCompass},
    Entry{"Sleeping Bag", SleepingBag},
    Entry{"Sloped Wall Left", SlopedWallLeft},
    Entry{"Sloped Wall Right", SlopedWallRight},
    Entry{"Spear Wooden", SpearWooden},
    Entry{"Stairs", Stairs},
    Entry{"Steel Ingot", SteelIngot},
    Entry{"Stone", Stone},
    Entry{"Sword Iron", SwordIron},
    Entry{"Sword Steel", SwordSteel},
    Entry{"Tanning Rack", TanningRack},
    Entry{"Temple Idol", TempleIdol},
    Entry{"Torch", Torch},
    Entry{"Wall", Wall},
    Entry{"Wall Door", WallDoor},
    Entry{"Wall Window", WallWindow},
    Entry{"Water Bottle", WaterBottle},
    Entry{"Water Collector", WaterCollector},
    Entry{"Wood", Wood},
    Entry{"Workbench", Workbench},
};

// An entry out of place stops the build here instead of making some lookups miss. Two equal names
// side by side would still pass, and the search would then return the first.
static_assert(std::ranges::is_sorted(models, {}, &Entry::name));

} // namespace

// Matches the whole name, capitals included.
ItemRecipe ItemModel(std::string_view itemName) {
    // Finds the first entry that is not less than the name, which need not be the name itself:
    // "Axe" lands on "Axe Iron".
    const auto found = std::ranges::lower_bound(models, itemName, {}, &Entry::name);
    // The end is tested first because a name past "Workbench" lands there, where there is no entry
    // to read.
    return found != models.end() && found->name == itemName ? found->recipe : nullptr;
}

std::vector<std::string_view> ModelledItems() {
    // The views point at string literals, so they stay good after the vector is gone.
    std::vector<std::string_view> names;
    names.reserve(models.size());
    for (const Entry& entry : models) names.push_back(entry.name);
    return names;
}

Shape OnTheGround(Shape shape) {
    const Vec3 size = shape.Extent().Size();
    // Only what is clearly taller than wide is tipped over: at a width of 0.2 the limit is 0.3.
    if (size.y > 1.5f * std::max(size.x, size.z)) shape.Turn({90, 0, 0});
    // Measured afresh, since the turn may have swapped height and depth. A shape from -0.1 to 0.3
    // in x then moves by -0.1, and one whose lowest point is -0.05 rises by 0.05.
    const Bounds extent = shape.Extent();
    shape.Move({-(extent.min.x + extent.max.x) / 2, -extent.min.y, -(extent.min.z + extent.max.z) / 2});
    return shape;
}

} // namespace Tolvan::Model
