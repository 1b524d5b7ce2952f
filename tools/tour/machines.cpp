/*
 * Photographs the machines at work: the campfire's window and recipes in every shape and language,
 * then fires at night and garden beds by day. Each machine is made at an offset from one bare
 * site, filled directly through its collections and moved on by skipping craft time instead of
 * waiting. The window pictures remove their campfire at the end, while the fires stay on the stage
 * that the gardens use after them. The views go off for the outdoor pictures and come back on
 * after each set.
 */
#include "content/island/places.h"
#include "engine/render/terrain.h"
#include "game/framework/models_holder.h"
#include "game/framework/views/views_system.h"
#include "game/inventory/machines/craft_machine_model.h"
#include "game/inventory/machines/craft_machine_view.h"
#include "game/shell/menu/main_menu.h"
#include "game/world/objects/world_objects.h"
#include "kits/inventory/item_register.h"
#include "tour/tour.h"

namespace Tolvan {
namespace {

using Contents = std::vector<std::pair<const char*, int>>;

// Replaces whatever the collection held. Every name has to be one that the register knows.
void Fill(ItemCollection& collection, const Contents& contents) {
    collection.RemoveAll();
    for (const auto& [name, amount] : contents) collection.AddItem(Item(*ItemRegister::Instance().Find(name)), amount);
}

Vec3 GroundAt(Vec2 place) {
    return {place.x, Terrain::Active()->Data().Field().HeightAt(place), place.y};
}

// On the dry sand a little inland of the start, where nothing else stands.
Vec2 Site() {
    return OnMap(Places::start.position) + Vec2{-6, 14};
}

// The offset is in map units from the site, and the height is taken from the ground at that very
// spot. The default heading of 180 faces -z, where the viewer stands in the outdoor pictures. The
// object made must carry a CraftMachine.
CraftMachine& Make(WorldObjectID id, Vec2 offset, float heading = 180) {
    WorldObject* made =
        Models().worldObjectsModel->CreateWorldObject(id, GroundAt(Site() + offset), FromEuler({0, heading, 0}));
    if (!made) throw std::runtime_error("a machine could not be made");
    return *made->GetNode().Get<CraftMachine>();
}

void Close() {
    Models().mainMenuViewModel->Hide();
    Stage::Run(0.3);
}

void ShootWindow(const Tour& tour, Stage& stage, const std::string& suffix) {
    Fill(Models().playerGO->FindBelow<Inventory>()->MainItemCollection(),
         {{"Wood", 12}, {"Meat", 3}, {"Fish Raw", 2}, {"Herb", 4}, {"Axe Stone", 1}, {"Water Bottle", 1}});
    CraftMachine& campfire = Make(WorldObjectID::Campfire, {0, 0});
    Stage::Run(0.1);
    // Ingredients and a finished result are both put in, and some craft time is skipped, so that
    // one picture shows the input, the progress and the output together.
    Fill(campfire.IngredientsItemsCollection(), {{"Meat", 4}, {"Fish Raw", 1}});
    Fill(campfire.ResultItemsCollection(), {{"Meat Baked", 2}});
    Stage::Run(0.1);
    campfire.SkipCraftTime(17);
    // Long enough for an advert to load, so that the boost is offered.
    Stage::Run(3);
    Models().craftMachineViewModel->ShowCraftMachineView(campfire);
    Stage::Run(0.5);
    tour.Shoot(stage, "machines-window-" + suffix);

    // Taken after the window is shown, as it is the first active view of its kind that is wanted.
    auto& window = dynamic_cast<CraftMachineView&>(*Views().ActiveViews(ViewConfigID::CraftMachine).front());
    window.RecipesButton().button->OnClick.Raise();
    Stage::Run(0.3);
    tour.Shoot(stage, "machines-recipes-" + suffix);
    for (const Ref<IView>& popup : Views().ActiveViews(ViewConfigID::RecipesPopup)) Views().Hide(popup);

    // Idle and empty: nothing to count down, nothing to take.
    Close();
    // Emptied while the window is closed, so that it opens on the idle machine.
    campfire.IngredientsItemsCollection().RemoveAll();
    campfire.ResultItemsCollection().RemoveAll();
    Models().craftMachineViewModel->ShowCraftMachineView(campfire);
    Stage::Run(0.5);
    tour.Shoot(stage, "machines-window-idle-" + suffix);
    Close();
    // The next language is shot on the same stage and makes its own campfire at the same spot, so
    // this one has to go. The window is closed first, so that it isn't left open on a machine that
    // is gone.
    campfire.GetNode().Get<WorldObject>()->DelelteWorldObject(true);
    Stage::Run(0.1);
}

void ShootFiresAtNight(const Tour& tour, Stage& stage) {
    CraftMachine& fire = Make(WorldObjectID::Fire, {-2.2f, 0});
    CraftMachine& campfire = Make(WorldObjectID::Campfire, {0, 0.5f});
    CraftMachine& furnace = Make(WorldObjectID::Furnace, {2.4f, 0});
    // This one gets no ingredients, unlike the three before it.
    Make(WorldObjectID::Fire, {-4.5f, 1.5f});
    Stage::Run(0.1);
    Fill(fire.IngredientsItemsCollection(), {{"Meat", 3}});
    Fill(campfire.IngredientsItemsCollection(), {{"Fish Raw", 3}});
    Fill(furnace.IngredientsItemsCollection(), {{"Iron Ore", 4}, {"Coal", 2}});
    Views().GetNode().SetActive(false);
    Stage::SetTimeOfDay(0.92f);
    // The viewer stands 5.5 in front of the site and looks along +z, with the machines spread from
    // -4.5 to 2.4 across.
    Stage::StandAt(GroundAt(Site() + Vec2{0, -5.5f}), 0, 12);
    Stage::Run(1.5);
    tour.Shoot(stage, "machines-fires-night");
    Views().GetNode().SetActive(true);
}

// Three beds, one for each crop, each with two ripe and one growing; first as sprouts, then as young plants.
void ShootGardens(const Tour& tour, Stage& stage) {
    const std::array<const char*, 3> seeds{"Seeds Berry", "Seeds Corn", "Seeds Herb"};
    std::vector<Ref<CraftMachine>> beds;
    for (std::size_t i = 0; i < seeds.size(); ++i) {
        // The beds stand at -1.5, 0 and 1.5 across. The middle one is turned a quarter, to 270,
        // and the others keep 180.
        CraftMachine& bed = Make(WorldObjectID::GardenBed, {-1.5f + 1.5f * static_cast<float>(i), 8},
                                 90.0f * static_cast<float>(i % 2) + 180);
        Stage::Run(0.1);
        Fill(bed.IngredientsItemsCollection(), {{seeds[i], 3}});
        Stage::Run(0.1);
        // Each skip ripens one of the three seeds, and the short run after it lets the machine go
        // on to the next. Two rounds therefore leave the third still growing.
        for (int unit = 0; unit < 2; ++unit) {
            bed.SkipAllCraftTime();
            Stage::Run(0.1);
        }
        beds.emplace_back(bed);
    }
    Views().GetNode().SetActive(false);
    Stage::SetTimeOfDay(0.4f);
    // The beds lie 2.4 ahead of the viewer, and the fires of the night picture, at 1.5 or less,
    // are behind.
    Stage::StandAt(GroundAt(Site() + Vec2{0, 5.6f}), 0, 30);
    Stage::Run(1.2);
    tour.Shoot(stage, "machines-garden-sprouts");
    // Half the recipe's own time takes each last plant on from sprout to young without ripening
    // it. It needs a craft under way, which the third seed provides.
    for (const Ref<CraftMachine>& bed : beds) bed->SkipCraftTime(bed->CurrentCraftRecipe()->CraftTime() * 0.5f);
    Stage::Run(1.2);
    tour.Shoot(stage, "machines-garden-young");
    Views().GetNode().SetActive(true);
}

} // namespace

void TourMachines(const Tour& tour) {
    Tour::InEveryShapeAndLanguage([&](Stage& stage, const std::string& suffix) { ShootWindow(tour, stage, suffix); });
    // The outdoor pictures show no views, so they are taken once and not for each language.
    Stage stage;
    Stage::RunUntilControl();
    ShootFiresAtNight(tour, stage);
    ShootGardens(tour, stage);
}

} // namespace Tolvan
