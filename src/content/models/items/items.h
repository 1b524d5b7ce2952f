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

// Lying on the ground, centred over the origin: what is held by a handle along its height falls on its side.
Shape OnTheGround(Shape shape);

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
Shape Coal(Form form);
Shape CopperIngot(Form form);
Shape SteelIngot(Form form);
Shape Hide(Form form);
Shape Crystal(Form form);
Shape Herb(Form form);
Shape Brick(Form form);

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
Shape SeedsHerb(Form form);
Shape MushroomBaked(Form form);
Shape Corn(Form form);
Shape CornBaked(Form form);
Shape MeatDried(Form form);
Shape HerbalTea(Form form);
Shape HealthPotionGreat(Form form);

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
Shape BagLarge(Form form);
Shape GiftBox(Form form);
Shape ShipCompass(Form form);
Shape TempleIdol(Form form);
Shape CrabClaw(Form form);

// Set down in the world.
Shape Fire(Form form);
Shape PowderKeg(Form form);
Shape Campfire(Form form);
Shape Furnace(Form form);
Shape TanningRack(Form form);
Shape DryingRack(Form form);
Shape Workbench(Form form);
Shape WaterCollector(Form form);
Shape Chest(Form form);
Shape Loom(Form form);
Shape AlchemyTable(Form form);
Shape SleepingBag(Form form);
Shape Bed(Form form);
Shape GardenBed(Form form);

// Building pieces, as kits to carry.
Shape Foundation(Form form);
Shape Floor(Form form);
Shape Ceiling(Form form);
Shape Wall(Form form);
// The door kit's wall without its door, which a placed wall hangs apart, on its hinge.
Shape Doorway(Form form);
Shape WallDoor(Form form);
Shape WallWindow(Form form);
Shape SlopedWallLeft(Form form);
Shape SlopedWallRight(Form form);
Shape Stairs(Form form);
Shape Railing(Form form);
Shape Roof(Form form);

} // namespace Tolvan::Model
