/*
 * Assembles the player node and registers the models and controllers that work on it. AddPlayer
 * has the world build the node through BuildPlayer, publishes it in the scene's models, then adds
 * the bars, armour, falls, swimming, aim and cursors. Inside BuildPlayer the parts find each other
 * by Get or by reference, so the order of calls matters: movement comes first, the water detector
 * before the footsteps, and the inventory before the held items. The constants are shared by parts
 * that must agree, such as the layers that count as water and the length of a stride.
 */
#include "content/player/player.h"

#include "content/island/places.h"
#include "content/player/aim.h"
#include "content/player/cursors.h"
#include "content/player/held_items.h"
#include "content/sounds/player_sounds.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "game/framework/layers.h"
#include "game/player/bars/bar_models.h"
#include "game/player/bars/hunger_and_thirst.h"
#include "game/player/bars/stamina_controller.h"
#include "game/player/damage/armor.h"
#include "game/player/damage/fall_damage.h"
#include "game/player/movement/footsteps.h"
#include "game/player/movement/player_abilities.h"
#include "game/player/movement/player_swim_controller.h"
#include "game/world/scenery.h"
#include "game/world/scenes/scene_transition_model.h"
#include "kits/character/character_saver.h"
#include "kits/inventory/equip_bridge.h"
#include "kits/inventory/inventory_saver.h"
#include "kits/inventory/item_actions.h"

namespace Tolvan {
namespace {

// Creatures stand in the way too, so that the player cannot walk through a wolf.
constexpr LayerMask solidToFeet{Layer::Default, Layer::Ground, Layer::Water, Layer::Barrier, Layer::Enemy};
// With the rocks and logs, so that on one that barely clears the water the player is not taken to be swimming.
constexpr LayerMask underfoot{Layer::Default, Layer::Ground};
constexpr LayerMask water{Layer::Water};

// The island, and the dungeons far below it.
constexpr Bounds world{{0, -5000, 0}, {1000, 200, 1000}};

constexpr float walkSpeed = 4.2f;
constexpr float runSpeed = 7.5f;
constexpr float swimSpeed = 2.5f;
// They clear 1.1 m and 1.6 m.
constexpr float normalJumpForce = 6.65f;
constexpr float increasedJumpForce = 8;
// A swimmer's eyes are the difference between these above the water.
constexpr float eyeHeight = 1.65f;
// With the eyes at 1.65 m, a depth of 1.25 m leaves them 0.4 m above the surface. Changing either
// number alone moves a swimmer's view relative to the water.
constexpr float swimDepth = 1.25f;
// Goes to both the view and the footsteps, so that the two keep the same pace.
constexpr float strideLength = 2;

void AddBars(MainSceneBuilder& scene) {
    scene.AddModel(&ModelsHolder::playerHealthModel, "PlayerHealthModel").fullHealth = 100;
    scene.AddModel(&ModelsHolder::playerFoodModel, "PlayerFoodModel");
    scene.AddModel(&ModelsHolder::playerWaterModel, "PlayerWaterModel");
    scene.AddModel(&ModelsHolder::playerManaModel, "PlayerManaModel");
    auto& stamina = scene.AddModel(&ModelsHolder::playerStaminaModel, "PlayerStaminaModel");
    // In like units, stamina returns a quarter faster than running spends it: 12.5 against 10.
    stamina.runConsumptionSpeed = 10;
    stamina.restoreSpeed = 12.5f;
    scene.AddModel(&ModelsHolder::hungerThirstDamageModel, "HungerThirstDamageModel");

    scene.AddController<PlayerHungerController>(ControllerID::PlayerHunger);
    scene.AddController<PlayerThirstController>(ControllerID::PlayerThirst);
    scene.AddController<HungerThirstDamageController>(ControllerID::HungerThirstDamage);
    scene.AddController<StaminaController>(ControllerID::StaminaController);
}

void AddArmorAndFalls(MainSceneBuilder& scene) {
    scene.AddModel(&ModelsHolder::armorModel, "ArmorModel");
    scene.AddModel(&ModelsHolder::playerArmorModel, "PlayerArmorModel");

    auto& jump = scene.AddModel(&ModelsHolder::playerJumpModel, "PlayerJumpModel");
    // AddLocomotion gives the jump ability this same normal force, so a change belongs in the
    // constant, not here.
    jump.normalJumpForce = normalJumpForce;
    jump.increasedJumpForce = increasedJumpForce;

    // Both ranges start well above the 1.1 m and 1.6 m that the jumps clear. The range for the
    // increased jump starts and ends higher than the normal one.
    auto& falls = scene.AddModel(&ModelsHolder::playerFallDamageModel, "PlayerFallDamageModel");
    falls.minNormalDamageHeight = 5;
    falls.maxNormalDamageHeight = 18;
    falls.minIncreasedDamageHeight = 8;
    falls.maxIncreasedDamageHeight = 26;
    // The same two masks go to the water detector in BuildPlayer, so that falling and swimming
    // agree on what is water and what is ground.
    falls.waterLayerMask = water;
    falls.groundLayerMask = underfoot;
    scene.AddController<FallDamageController>(ControllerID::FallDamageController);
}

CharacterLocomotion& AddLocomotion(Node& player) {
    auto& input = player.Add<PlayerInput>();
    input.controls = player.Add<VirtualControlsManager>();

    auto& locomotion = player.Add<CharacterLocomotion>();
    locomotion.input = input;
    locomotion.body.solidLayers = solidToFeet;
    locomotion.walkSpeed = walkSpeed;
    locomotion.AddAbility<JumpAbility>(AbilityIndex::Jump).force = normalJumpForce;
    // Multipliers are relative to the walking speed, so running is 7.5 / 4.2, about 1.79, and
    // swimming about 0.6. Changing walkSpeed keeps those two speeds as they are, but shifts the
    // fixed factors below: taken alone, Overload gives 4.2 * 0.45, about 1.9.
    locomotion.AddAbility<SpeedChange>(AbilityIndex::Run).multiplier = runSpeed / walkSpeed;
    locomotion.AddAbility<SpeedChange>(AbilityIndex::Swim).multiplier = swimSpeed / walkSpeed;
    locomotion.AddAbility<SpeedChange>(AbilityIndex::Fast).multiplier = 1.15f;
    locomotion.AddAbility<SpeedChange>(AbilityIndex::Overload).multiplier = 0.45f;

    locomotion.SetPositionAndRotation(Places::start.position, FromEuler({0, Places::start.heading, 0}));
    // The scene is looked up when the event fires, not when the player is built, so the character
    // returns to the exit of the scene it is in by then. A scene without a default exit leaves it
    // where it is.
    locomotion.OnLost.Add(&locomotion, [&locomotion] {
        const SceneTransitionModel& scenes = *Models().sceneTransitionModel;
        if (const Node* exit = scenes.GetSceneDefaultExitPoint(scenes.CurrentSceneIndex()))
            locomotion.SetPositionAndRotation(exit->Position(), exit->Rotation());
    });

    auto& saver = player.Add<CharacterSaver>();
    saver.character = locomotion;
    saver.world = world;
    return locomotion;
}

// The capsule stands on the node's origin, with its centre at half the body's height. Padding
// widens it and lengthens both ends about that same centre: 0.05 adds 5 cm all round, so the
// height grows by 10 cm and the bottom reaches 5 cm below the origin.
void AddCapsule(Node& node, const CapsuleMover& body, float padding) {
    node.layer = Layer::Player;
    node.tag = Tag::Player;
    auto& capsule = node.Add<CapsuleCollider>();
    capsule.center = Axis::up * body.height / 2.0f;
    capsule.radius = body.radius + padding;
    capsule.height = body.height + 2 * padding;
}

void AddEyes(Node& eyes, CharacterLocomotion& locomotion) {
    auto& view = eyes.Add<FirstPersonView>();
    view.character = locomotion;
    view.lookOffset = Axis::up * eyeHeight;
    view.strideLength = strideLength;
    // The two cameras split the layers between them: this one leaves out the held item and the
    // overlay draws nothing else, so the item is not drawn twice.
    eyes.Add<Camera>().layers = ~LayerMask{Layer::HeldItem};
    eyes.Add<AudioListener>();

    auto& overlay = eyes.AddChild("HeldItemCamera").Add<Camera>();
    overlay.isOverlay = true;
    overlay.layers = {Layer::HeldItem};
    // What the hand holds is very close to the eyes, and a larger near distance would cut into it.
    overlay.nearDistance = 0.02f;
    overlay.GetNode().Add<NoFogOnCamera>();
}

void AddFootsteps(Node& player, const PlayerClips& clips) {
    auto& source = player.Add<AudioSource>();
    source.isPlaced = false;

    auto& steps = player.Add<PlayerFoostepsEffect>();
    // Read from the player here, so the locomotion and the water detector must already be on it.
    steps.characterLocomotion = player.Get<CharacterLocomotion>();
    steps.waterDetector = player.Get<WaterDetector>();
    steps.audioSource = source;
    // Steps per metre: a stride of 2 gives 0.5.
    steps.stepsSpeed = 1 / strideLength;
    steps.groundStep1 = clips.groundStep1;
    steps.groundStep2 = clips.groundStep2;
    steps.waterStep1 = clips.waterStep1;
    steps.waterStep2 = clips.waterStep2;
    steps.waterSwim1 = clips.waterSwim1;
    steps.waterSwim2 = clips.waterSwim2;
    steps.fallGround = clips.fallGround;
    steps.fallWater = clips.fallWater;
}

// The bag has no slot limit: weight is its limit. The hand holds one tool or weapon, and each piece of armour has its
// place.
void AddInventory(Node& player) {
    // The bag and its saver sit on a child node, while the item user and the bridge go on the
    // player itself, where AddHeldItems looks for the bridge.
    Node& bag = player.AddChild("Inventory");
    auto& inventory = bag.Add<Inventory>();
    inventory.AddSlotCollection("EquippedWeapon", {{"Hand", "Weapons"}}, CollectionPurpose::Equipped);
    inventory.AddSlotCollection("EquippedArmor",
                                {{"Head", "Helmet"}, {"Body", "Jacket"}, {"Legs", "Pants"}, {"Feet", "Boots"}},
                                CollectionPurpose::Equipped);
    inventory.AddItemCollection("Equippable", CollectionPurpose::Loadout);

    auto& saver = bag.Add<MyInventorySaver>();
    saver.key = "PlayerInventory";
    saver.inventory = inventory;

    player.Add<ItemUser>().inventory = inventory;
    auto& bridge = player.Add<CharacterInventoryBridge>();
    bridge.inventory = inventory;
    // These names must match the slot collections added above. The Equippable collection is not
    // among them.
    bridge.equippableCollections = {"EquippedWeapon", "EquippedArmor"};
}

void BuildPlayer(Node& player) {
    const PlayerClips clips = PlayerSounds();
    CharacterLocomotion& locomotion = AddLocomotion(player);
    AddCapsule(player, locomotion.body, 0);
    // Kinematic, so that forces do not push the body and its movement is left to the locomotion.
    player.Add<RigidBody>().isKinematic = true;
    Node& eyes = player.AddChild("Camera");
    AddEyes(eyes, locomotion);

    // A little larger than the body, so that it is what a shot meets.
    Node& hitBox = player.AddChild("HitBox");
    AddCapsule(hitBox, locomotion.body, 0.05f);
    hitBox.Add<PlayerDamageable>().hitSound = clips.hit;

    auto& target = player.Add<TargetPlayer>();
    target.targetID = TargetID::Player;
    target.groupID = GroupID::Player;

    auto& detector = player.Add<WaterDetector>();
    detector.waterLayerMask = water;
    detector.groundLayerMask = underfoot;
    detector.swimDepth = swimDepth;
    AddFootsteps(player, clips);

    AddInventory(player);
    // Takes the bridge, the input and the locomotion from the player, so it must follow
    // AddInventory and AddLocomotion.
    AddHeldItems(eyes, player);
}

} // namespace

void AddPlayer(MainSceneBuilder& scene) {
    Node& player = scene.world.Build(BuildPlayer, "Player");
    player.SetActive(true);
    // Held items look the player up here when they come into the hand, for the sound of a swing
    // and as the one who shoots.
    scene.models.playerGO = player;
    scene.models.playerWaterDetector = player.Get<WaterDetector>();

    AddBars(scene);
    AddArmorAndFalls(scene);
    scene.AddController<PlayerSwimController>(ControllerID::PlayerSwim);
    // The aim probe belongs on the eyes, which are found by the view that AddEyes puts on them.
    // Without that view there is nothing to dereference.
    AddAim(scene, player.FindBelow<FirstPersonView>()->GetNode());
    AddInteractionCursors(scene);
}

} // namespace Tolvan
