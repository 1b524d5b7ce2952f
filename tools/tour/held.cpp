/*
 * Photographs the player with bare hands and then with each item of the list, once at rest and
 * once in mid-swing, and ends with the tool hints. Every item goes through the same steps: it is
 * added to the bag, equipped from there, shot, triggered and shot again. The bag is never emptied,
 * so it grows by one item each round. The views are off for all but the last picture.
 */
#include "content/island/places.h"
#include "engine/render/terrain.h"
#include "game/framework/models_holder.h"
#include "game/framework/views/views_system.h"
#include "game/player/hints/tool_hints.h"
#include "kits/character/held_items.h"
#include "kits/inventory/equip_bridge.h"
#include "kits/inventory/item_register.h"
#include "tour/tour.h"

#include <fmt/format.h>

namespace Tolvan {
namespace {

// Every kind of thing that the hand holds, each with its own look and swing.
constexpr std::array heldItems{"Axe Stone",     "Axe Iron",   "Axe Steel",    "PickaxeStone", "Pickaxe Iron",
                               "Pickaxe Steel", "Torch",      "Spear Wooden", "Club Wooden",  "Sword Iron",
                               "Sword Steel",   "Bow Wooden", "Bow Recurve",  "Bow Long",     "Rune Fire",
                               "Rune Frost",    "Rune Stun",  "Rune Heal"};

// Puts one of the named item in the bag and equips the last stack. This relies on the new item
// opening a stack of its own at the end, which is why each name stands only once in the list. The
// name must be known to the item register.
void Equip(std::string_view name) {
    Inventory& inventory = *Models().playerGO->FindBelow<Inventory>();
    ItemCollection& bag = inventory.MainItemCollection();
    bag.AddItem(Item(*ItemRegister::Instance().Find(name)), 1);
    Models().playerGO->Get<CharacterInventoryBridge>()->Equip(ItemInfo::Of(bag, bag.Stacks().size() - 1), true);
}

// Turns an item's name into part of a file name: "Axe Stone" becomes "axe-stone". The lambda takes
// an unsigned char because tolower is undefined for negative values.
std::string FileName(std::string_view item) {
    std::string name(item);
    std::ranges::replace(name, ' ', '-');
    std::ranges::transform(name, name.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return name;
}

} // namespace

void TourHeld(const Tour& tour) {
    Stage stage;
    Stage::RunUntilControl();
    Stage::SetTimeOfDay(0.45f);
    const Vec2 place = OnMap(Places::all.front().position);
    const float ground = Terrain::Active()->Data().Field().HeightAt(place);
    Stage::StandAt({place.x, std::max(ground, seaLevel), place.y}, Places::all.front().heading, 5);
    Stage::Run(0.2);

    Views().GetNode().SetActive(false);
    tour.Shoot(stage, "held-bare-hands");
    for (const char* item : heldItems) {
        Equip(item);
        Stage::Run(0.3);
        tour.Shoot(stage, "held-" + FileName(item));
        // Caught at the strike of its swing.
        Models().playerGO->FindBelow<HeldItems>()->HandAnimator()->SetTrigger("Use");
        // A longer wait here would miss the strike. The full second after the picture lets the
        // swing run out before the next item is equipped.
        Stage::Run(0.2);
        tour.Shoot(stage, "held-" + FileName(item) + "-swing");
        Stage::Run(1);
    }

    // The hints lie below the views' node, so it has to be active again before they can be seen.
    Views().GetNode().SetActive(true);
    for (const Ref<ToolHintView>& view : Views().GetNode().FindAllBelow<ToolHintView>(Search::All))
        for (const Ref<Node>& hint : {view->axeHint, view->pickaxeHint, view->spearHint}) hint->SetActive(true);
    Stage::Run(0.1);
    tour.Shoot(stage, "held-tool-hints");
}

} // namespace Tolvan
