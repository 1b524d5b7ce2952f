/*
 * Turns a placed piece into a working craft machine, and makes ahead of time the sound and plant
 * meshes that machines share. AddCraftMachine finds the recipes by the piece's name and, if there
 * are some, adds the trigger for the aim, the machine, its inventories and its fires. From then on
 * the machine's start and stop events switch the fires on and off. A garden bed also maps its
 * recipes to pool keys, one for each stage of growth. PrepareMachineLooks defines the plants under
 * those same keys, so it has to run before a bed borrows one.
 */
#include "content/building/machines.h"

#include "content/guidance/guidance.h"
#include "content/models/crops.h"
#include "content/models/items/items.h"
#include "content/shapes/palette.h"
#include "content/sounds/ambient_sounds.h"
#include "content/tables/tables.h"
#include "engine/audio/audio_source.h"
#include "engine/core/enum_names.h"
#include "engine/physics/collider.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particles.h"
#include "game/framework/layers.h"
#include "game/inventory/machines/placed_machine.h"
#include "game/inventory/machines/vegetables_view.h"
#include "game/player/aim/interaction_object.h"
#include "game/world/objects/world_objects.h"
#include "kits/inventory/item_register.h"
#include "kits/pool/object_pool.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

namespace Tolvan {
namespace {

using Model::Crop;

struct CropLook {
    Crop crop;
    // The item that it bears.
    std::string_view item;
    // Goes into the pool keys, whereas the item is compared with what a recipe makes. The two are
    // equal in every row below, but they are used apart.
    std::string_view name;
};

// A recipe whose main output matches no row here gets no plants in the garden.
constexpr std::array cropLooks{CropLook{Crop::Berries, "Berries", "Berries"}, CropLook{Crop::Corn, "Corn", "Corn"},
                               CropLook{Crop::Herb, "Herb", "Herb"}};

// Up to which progress each stage shows: a sprout for the first third, a young plant until it is nearly grown.
constexpr std::array<float, Model::cropStages> stageEnds{0.3f, 0.85f, 1};
// Runs parallel to stageEnds, index by index. With a larger cropStages both would still compile,
// and the added stages would have an empty name and an end of zero.
constexpr std::array<std::string_view, Model::cropStages> stageNames{"Sprout", "Young", "Ripe"};

// Corn at stage 1 gives "Crop Corn Young". The stage must lie from 0 to cropStages - 1, as it is
// not checked here.
std::string CropPoolKey(const CropLook& look, int stage) {
    return fmt::format("Crop {} {}", look.name, stageNames[static_cast<std::size_t>(stage)]);
}

// The first call does the synthesis, which is why PrepareMachineLooks makes one while the game
// loads. The reference stays good for as long as the program runs.
const AudioClip& Crackle() {
    // Synthesised once, and shared by every fire.
    static const AudioClip clip = AmbientSounds::Fire();
    return clip;
}

// The string key of a machine's name: "Tanning Rack" is "Key_Machine_Tanning_Rack".
std::string NameKey(std::string_view pieceName) {
    std::string key = fmt::format("Key_Machine_{}", pieceName);
    // Only spaces are replaced; any other character of the name reaches the key as it is.
    std::ranges::replace(key, ' ', '_');
    return key;
}

// Flames, a light that wavers and a crackle, which burn only while the machine works.
void AddFlames(Node& node, CraftMachine& machine, const Shape& look, Node* tongues) {
    if (tongues) {
        machine.craftStarted.Wire(*tongues, &Node::SetActive, true);
        machine.craftProcessStoped.Wire(*tongues, &Node::SetActive, false);
    }
    for (const Flame& flame : look.flames) {
        // Made inactive, so that the light, the particles and the sound wait for the machine to
        // start.
        Node& fire = node.AddInactiveChild("Flame");
        fire.SetLocalPosition(flame.position + Axis::up * (0.4f * flame.size));
        auto& light = fire.Add<Light>();
        light.color = glm::mix(flame.color, Palette::yellow, 0.3f);
        // The fixed parts let even a tiny flame light its surroundings: a size of 0.5 gives an
        // intensity of 0.9 and a range of 9.
        light.intensity = 0.6f + 0.6f * flame.size;
        light.range = 6 + 6 * flame.size;
        light.flicker = 0.35f;
        // Keeps the sparks of a small flame visible: at size 0.1 they start 0.125 large instead of
        // 0.05, which is hardly more than the size they end at.
        const float size = std::max(flame.size, 0.25f);
        fire.Add<ParticleEmitter>(ParticleStyle{.shape = ParticleShape::Spark,
                                                .count = 12,
                                                .lifetime = 0.8f,
                                                .area = Vec3{0.2f * size},
                                                .velocity = {0, 1.2f * size, 0},
                                                .scatter = 0.3f * size,
                                                .startSize = 0.5f * size,
                                                .endSize = 0.04f,
                                                .startColor = WithAlpha(Palette::yellow, 0.8f),
                                                .endColor = flame.color});
        // Smoke, which unlike the sparks has the same measures however large the flame is.
        fire.Add<ParticleEmitter>(ParticleStyle{.count = 6,
                                                .lifetime = 3,
                                                .velocity = {0.1f, 1.1f, 0.05f},
                                                .scatter = 0.15f,
                                                .acceleration = {0.1f, 0, 0},
                                                .startSize = 0.25f,
                                                .endSize = 1.2f,
                                                .startColor = WithAlpha(Palette::darkRock, 0.3f),
                                                .endColor = WithAlpha(Palette::paleRock, 0.15f)});
        auto& crackle = fire.Add<AudioSource>();
        crackle.clip = Crackle();
        // Switching the node on is thus enough to start the sound, and it needs no call of its
        // own.
        crackle.loop = crackle.playsWhenEnabled = true;
        crackle.range = 10;
        crackle.SetVolume(0.6f);
        // It goes on burning from one unit to the next, and goes out only when the machine stops.
        machine.craftStarted.Wire(fire, &Node::SetActive, true);
        machine.craftProcessStoped.Wire(fire, &Node::SetActive, false);
    }
}

// Pairs the progress at which each stage ends with its plant, in rising order. Corn gives 0.3 with
// "Crop Corn Sprout", 0.85 with "Crop Corn Young" and 1 with "Crop Corn Ripe".
VegetableViewData StagesOf(const CropLook& look) {
    VegetableViewData stages;
    for (int stage = 0; stage < Model::cropStages; ++stage)
        stages.datas.push_back({stageEnds[static_cast<std::size_t>(stage)], CropPoolKey(look, stage)});
    return stages;
}

// Must equal the number of spots that AddGarden makes, two rows of four. Its loops do not read
// this, so change them together.
constexpr int gardenSpots = 8;

// Two rows of four spots, over the sprouts that the bed is made with.
void AddGarden(Node& node, CraftMachine& machine) {
    auto& garden = node.Add<VegetablesView>();
    garden.craftMachine = machine;
    for (const CraftMachineRecipe& recipe : machine.recipes)
        for (const CropLook& look : cropLooks)
            if (recipe.Recipe().MainOutput().definition->name == look.item)
                garden.recipeVegetableViewDataDictionary.emplace(recipe.recipe, StagesOf(look));
    for (const float z : {-0.15f, 0.15f})
        for (int index = 0; index < 4; ++index) {
            Node& spot = node.AddChild("Spot");
            spot.SetLocalPosition({-0.39f + 0.26f * static_cast<float>(index), 0.22f, z});
            // The first row turns by 0, 70, 140 and 210 degrees and the second by 35 more each, so
            // no two plants face the same way.
            spot.SetLocalRotation(FromEuler({0, 70.0f * static_cast<float>(index) + (z > 0 ? 35.0f : 0.0f), 0}));
            garden.vegetableSlots.emplace_back(spot.Add<VegetableSlot>());
        }
}

} // namespace

void AddCraftMachine(Node& node, std::string_view pieceName, Node* flames) {
    const std::vector<CraftMachineRecipe>& recipes = Tables::Instance().machines.Of(pieceName);
    auto* worldObject = node.Get<WorldObject>();
    // Checked before anything is added, so a piece without recipes stays as it came. The world
    // object must already be on the node, since its kind and its savers are used below.
    if (recipes.empty() || !worldObject) return;
    // The save keys begin with the enumerator's name, not the piece's, so renaming an enumerator
    // would part older saves from their machines.
    const std::string kind(EnumName(worldObject->worldObjectID));
    // Built only for its measures and its list of flames; it is not what gets drawn.
    const Shape look = Model::ItemModel(pieceName)(Form(0));

    node.layer = Layer::Zone;
    auto& interaction = node.Add<InteractionObject>();
    interaction.interactionObjectID = InteractionObjectID::CraftMachine;
    interaction.autoUpdateRenderers = true;
    const Bounds extent = look.Extent();
    auto& reach = node.Add<BoxCollider>();
    reach.center = extent.Center();
    // The minimum keeps a low or thin piece easy to aim at: one 0.3 high and 1 wide gets a box 0.7
    // high and 1.1 wide.
    reach.size = glm::max(extent.Size(), Vec3{0.6f}) + Vec3{0.1f};
    reach.isTrigger = true;

    auto& machine = node.Add<CraftMachine>();
    machine.recipes = recipes;
    machine.machineName = NameKey(pieceName);
    // An unknown item, or one without an icon, leaves the machine's icon at its default.
    if (const ItemDefinition* item = ItemRegister::Instance().Find(pieceName))
        if (const auto* icon = item->Find<Sprite>("Icon")) machine.machineIcon = *icon;
    // Keyed and loaded by the world object once it has its number; a preview is never saved.
    machine.key = kind + "Machine";
    machine.restoreStateOnStart = false;
    machine.SetEnabled(false);
    // Added to the list and not assigned, because BuildPlaceable has already put the health and
    // the position there.
    worldObject->savers.emplace_back(machine);

    auto& placed = node.Add<PlacedCraftMachine>();
    placed.ingredientsSaverKey = kind + "Ingredients";
    placed.resultSaverKey = kind + "Result";
    // Rain fills only so many bottles, and a bed has a spot for each crop.
    if (worldObject->worldObjectID == WorldObjectID::WaterCollector) placed.resultCapacity = 6;
    if (worldObject->worldObjectID == WorldObjectID::GardenBed) placed.resultCapacity = gardenSpots;

    AddFlames(node, machine, look, flames);
    // Needs machine.recipes filled in, as the garden goes through them at once.
    if (worldObject->worldObjectID == WorldObjectID::GardenBed) AddGarden(node, machine);
    // A camp fire of the player's own is where the tutorial sends the player to bake.
    if (worldObject->worldObjectID == WorldObjectID::Fire)
        AddWorldTarget(node, WorldTargetType::Fire, node.FindAllBelow<MeshRenderer>(Search::All),
                       extent.Size().y + 0.9f);
}

void PrepareMachineLooks() {
    Crackle();
    for (const CropLook& look : cropLooks)
        for (int stage = 0; stage < Model::cropStages; ++stage) {
            // One mesh for each crop and stage. The recipe below holds on to it, so all plants
            // made under that key share it.
            MeshPtr mesh = MakeMesh(Model::CropPlant(look.crop, stage).faces);
            ObjectPool::Instance().Define(CropPoolKey(look, stage), [mesh](Node& node) {
                auto& renderer = node.Add<MeshRenderer>(mesh);
                renderer.blobRadius = 0;
            });
        }
}

} // namespace Tolvan
