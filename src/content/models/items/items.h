// The things that the player carries, each as big as it really is. One model draws the item's icon, lies in the world
// as a pickup and is held in the hand: it stands on or is centred over the origin, with its handle along +y.
#pragma once

#include "content/shapes/shape.h"

#include <string_view>
#include <vector>

namespace Tolvan::Model {

using ItemRecipe = Shape (*)(Form form);

// By the item's name in the catalogue, or none for a name that has no model.
ItemRecipe ItemModel(std::string_view itemName);
// Every name that has a model, in the order of the alphabet.
std::vector<std::string_view> ModelledItems();

// Gathered and worked.
Shape Wood(Form form);
Shape Stone(Form form);
Shape Rope(Form form);
Shape Fiber(Form form);
Shape Bamboo(Form form);
Shape Clay(Form form);
Shape IronOre(Form form);
Shape IronIngot(Form form);
Shape CopperOre(Form form);
Shape Leather(Form form);
Shape Bone(Form form);
Shape Plank(Form form);
Shape Cloth(Form form);
Shape Flint(Form form);

// Eaten and drunk.
Shape Berries(Form form);
Shape Meat(Form form);
Shape MeatBaked(Form form);
Shape Coconut(Form form);
Shape FishRaw(Form form);
Shape FishBaked(Form form);
Shape Mushroom(Form form);
Shape Banana(Form form);
Shape WaterBottle(Form form);
Shape HealthPotion(Form form);
Shape ManaPotion(Form form);
Shape SeedsBerry(Form form);
Shape SeedsCorn(Form form);

// Held to work or to fight.
Shape AxeStone(Form form);
Shape AxeIron(Form form);
Shape AxeSteel(Form form);
Shape PickaxeStone(Form form);
Shape PickaxeIron(Form form);
Shape PickaxeSteel(Form form);
Shape Torch(Form form);
Shape SpearWooden(Form form);
Shape ClubWooden(Form form);
Shape SwordIron(Form form);
Shape SwordSteel(Form form);
Shape BowWooden(Form form);
Shape BowRecurve(Form form);
Shape BowLong(Form form);

// Worn, each piece in three tiers.
enum class Tier { Leather, Iron, Steel };
Shape Cap(Tier tier, Form form);
Shape Jacket(Tier tier, Form form);
Shape Pants(Tier tier, Form form);
Shape Boots(Tier tier, Form form);

// Cast, opened and found.
Shape RuneFire(Form form);
Shape RuneFrost(Form form);
Shape RuneStun(Form form);
Shape RuneHeal(Form form);
Shape BagSmall(Form form);
Shape ChestSmall(Form form);
Shape JournalPage(Form form);
Shape OldKey(Form form);

// Set down in the world.
Shape Fire(Form form);
Shape PowderKeg(Form form);

} // namespace Tolvan::Model
