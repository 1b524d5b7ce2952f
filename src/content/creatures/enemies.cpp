/*
 * Registers a builder with the object pool for every kind in the creature table, and puts an enemy
 * together when that builder runs. BuildEnemy first adds what the rest refers to, such as the
 * animator, body, voice, behaviour tree, target and health, and gathers it in an Enemy. Helpers
 * then take that bundle and add the loot body, attack, movement and reactions. Death and revival
 * run through the health's events, which switch the loot box, the damage mediators and the
 * animator's "Dead".
 */
#include "content/creatures/enemies.h"

#include "content/creatures/creature_models.h"
#include "content/creatures/enemy_tasks.h"
#include "content/creatures/enemy_trees.h"
#include "content/guidance/guidance.h"
#include "content/player/projectiles.h"
#include "content/tables/tables.h"
#include "engine/animation/jointed_animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/enum_names.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "game/framework/layers.h"
#include "game/inventory/loot/loot_object_settings.h"
#include "game/player/aim/interaction_object.h"
#include "game/player/damage/damage_mediator.h"
#include "game/world/enemies/enemy_attacks.h"
#include "game/world/enemies/enemy_damageable.h"
#include "game/world/enemies/enemy_health_view.h"
#include "game/world/enemies/enemy_reactions.h"
#include "game/world/enemies/movement/enemy_run_speed_modificator.h"
#include "game/world/enemies/movement/enemy_swim_controller.h"
#include "game/world/enemies/movement/move_speed_animation.h"
#include "game/world/water/water_detector.h"
#include "kits/behaviour/nav_mesh_movement.h"
#include "kits/inventory/inventory.h"
#include "kits/pool/object_pool.h"

#include <fmt/format.h>

namespace Tolvan {
namespace {

// A bundle for the helpers while one node is being built, not a component. What its references
// name must exist before it is filled, and it is gone when BuildEnemy returns, so nothing may keep
// a reference to the bundle itself.
struct Enemy {
    Node& node;
    const CreatureNumbers& numbers;
    CreatureBody body;
    Animator& animator;
    BehaviourTree& tree;
    TargetEnemy& target;
    EnemyHealth& health;
    EnemyDamageable& damageable;
    EnemySound& voice;
};

// What the loot cursor finds on a body once it lies dead, and the window that it opens.
Collider& AddBody(const Enemy& enemy) {
    // A child of its own lets the loot box have another layer than the enemy's node and be
    // switched without touching the hit boxes.
    Node& node = enemy.node.AddChild("Body");
    node.layer = Layer::Zone;
    auto& inventory = node.Add<Inventory>();
    node.Add<LootObjectSettings>().lootObjectName = fmt::format("Key_Creature_{}", EnumName(enemy.numbers.kind));
    auto& interaction = node.Add<InteractionObject>();
    interaction.interactionObjectID = InteractionObjectID::Loot;
    interaction.renderers = enemy.body.renderers;
    auto& collider = node.Add<BoxCollider>();
    // The box stands on the node's origin, since its centre is at half its height: an aim height
    // of 1 gives a box 1.5 wide, 1.2 high and 2 long. The floor of 0.3 keeps a tiny creature's box
    // at 0.45 by 0.36 by 0.6, so that it can still be found.
    const float size = std::max(enemy.numbers.aimHeight, 0.3f);
    collider.center = {0, size * 0.6f, 0};
    collider.size = Vec3{1.5f, 1.2f, 2} * size;
    collider.isTrigger = true;
    // Off while the enemy lives; WireDeath has the death event turn it on.
    collider.SetEnabled(false);

    auto& loot = enemy.node.Add<EnemyLoot>();
    loot.lootInventory = inventory;
    loot.enemyHealth = enemy.health;
    loot.lootCollider = collider;
    // Every kind in the table must have its loot set, as it is dereferenced here.
    loot.lootSettings = *enemy.numbers.loot;
    return collider;
}

// The dead are looted at their loot box, not struck; the living again.
void WireDeath(const Enemy& enemy, Collider& lootCollider) {
    EnemyHealth& health = enemy.health;
    health.onDeathEvent.Wire(lootCollider, &Component::SetEnabled, true);
    health.onDeathEvent.Wire(enemy.damageable, &EnemyDamageable::SetMediatorsActive, false);
    health.onDeathEvent.Wire(enemy.animator, &Animator::SetBool, std::string_view("Dead"), true);
    // These three undo the three above, one for one. Anything more that death switches needs its
    // opposite here, or a revived enemy keeps that mark of its death.
    health.onResurectEvent.Wire(lootCollider, &Component::SetEnabled, false);
    health.onResurectEvent.Wire(enemy.damageable, &EnemyDamageable::SetMediatorsActive, true);
    health.onResurectEvent.Wire(enemy.animator, &Animator::SetBool, std::string_view("Dead"), false);
}

// Their shots fly past their own kind and their friends, so that a band does not fall out among itself.
LayerMask ShotImpactLayers() {
    return {Layer::Default, Layer::Ground, Layer::Player};
}

std::string_view BoltOf(TargetID kind) {
    switch (kind) {
    case TargetID::GoblinMage: return ProjectilePools::fireBolt;
    case TargetID::GoblinShaman: return ProjectilePools::stunBolt;
    // Any other kind that attacks with magic gets frost, so a new mage needs a case only for a
    // different bolt.
    default: return ProjectilePools::frostBolt;
    }
}

// Adds one of three attacks and fills in what they share through the base pointer, which each
// branch sets. An attack kind that is neither Melee nor Archer counts as magic. Arrows are quicker
// than bolts: a distance of 12 takes an arrow 0.5 seconds at 24, a bolt about 0.86 at 14.
void AddAttack(const Enemy& enemy) {
    const CreatureNumbers& numbers = enemy.numbers;
    EnemyAttackBase* attack = nullptr;
    if (numbers.attack == AttackKind::Melee) {
        attack = &enemy.node.Add<EnemyMeleeAttack>();
    } else if (numbers.attack == AttackKind::Archer) {
        auto& archer = enemy.node.Add<EnemyArcherAttack>();
        archer.shot = {.projectileTemplate = std::string(ProjectilePools::arrow),
                       .shootPoint = enemy.body.shootPoint,
                       .projectileVelocity = 24,
                       .impactLayers = ShotImpactLayers()};
        // The arrow falls as everything does, and the aim must reckon with that fall.
        archer.projectileGravity = Physics::gravity;
        archer.enemySound = enemy.voice;
        attack = &archer;
    } else {
        auto& mage = enemy.node.Add<EnemyMagicAttack>();
        mage.shot = {.projectileTemplate = std::string(BoltOf(numbers.kind)),
                     .shootPoint = enemy.body.shootPoint,
                     .projectileVelocity = 14,
                     .impactLayers = ShotImpactLayers()};
        attack = &mage;
    }
    attack->attack = numbers.damage;
    attack->behaviorTree = enemy.tree;
    attack->ownTarget = enemy.target;
}

void AddMovement(const Enemy& enemy, const CreatureGait& gait) {
    Node& node = enemy.node;
    auto& agent = node.Add<NavMeshAgent>();
    // The agent's size follows the aim height within limits: 1 gives a radius of 0.6 and a height
    // of 1.6, while 0.3 would give 0.18 and 0.48 and is raised to 0.25 and 0.5. From an aim height
    // of 2 the radius stays at 1.2.
    agent.radius = std::clamp(enemy.numbers.aimHeight * 0.6f, 0.25f, 1.2f);
    agent.height = std::max(enemy.numbers.aimHeight * 1.6f, 0.5f);
    agent.SetSpeed(gait.walkSpeed);
    node.Add<NavMeshMovement>().agent = agent;

    auto& speeds = node.Add<EnemyRunSpeedModificator>();
    speeds.behaviorTree = enemy.tree;
    auto& water = node.Add<WaterDetector>();
    water.waterLayerMask = {Layer::Water};
    water.groundLayerMask = {Layer::Ground};
    water.swimDepth = gait.swimDepth;
    auto& swimming = node.Add<EnemySwimController>();
    swimming.waterDetector = water;
    swimming.animator = enemy.animator;
    // The model's root, not the enemy's node, so that lowering the body in water leaves the
    // agent's node where it is.
    swimming.viewTransform = enemy.body.view;
    swimming.enemyHealth = enemy.health;
    swimming.enemyRunSpeedModificator = speeds;
    auto& pace = node.Add<MoveSpeedAnimation>();
    pace.navMeshAgent = agent;
    pace.animator = enemy.animator;

    auto& activator = node.Add<EnemyActivator>();
    activator.navMeshAgent = agent;
    activator.behaviorTree = enemy.tree;
    activator.enemyHealth = enemy.health;
    activator.animator = enemy.animator;
}

void AddReactions(const Enemy& enemy) {
    auto& experience = enemy.node.Add<EnemyExperience>();
    experience.enemyDamageable = enemy.damageable;
    experience.experience = enemy.numbers.experience;
    auto& notices = enemy.node.Add<BehaviorTreeEvents>();
    notices.enemyHealth = enemy.health;
    notices.enemyDamageable = enemy.damageable;
    notices.behaviourTree = enemy.tree;
    // A radius of zero or less leaves the component out, so such a kind does not call for help.
    if (enemy.numbers.helpRadius > 0) {
        auto& cry = enemy.node.Add<CallForHelp>();
        cry.enemyDamageable = enemy.damageable;
        cry.behaviourTree = enemy.tree;
        cry.target = enemy.target;
        cry.radius = enemy.numbers.helpRadius;
    }
    auto& flinch = enemy.node.Add<HitAnimation>();
    flinch.enemyDamageable = enemy.damageable;
    flinch.animator = enemy.animator;
    auto& bar = enemy.node.Add<EnemyHealthViewController>();
    bar.enemyHealth = enemy.health;
    bar.pivot = enemy.body.headPivot;
}

void BuildEnemy(Node& node, const CreatureNumbers& numbers, float bodySeconds, CreatureMeshes& meshes) {
    const TargetID kind = numbers.kind;
    const CreatureGait gait = Gait(kind);
    auto& animator = node.Add<Animator>();
    animator.controller = CreatureController(kind);
    CreatureBody body = BuildCreatureBody(kind, node, meshes);
    auto& audio = node.Add<AudioSource>();
    auto& voice = node.Add<EnemySound>();
    voice.enemySounds = CreatureVoice(kind);
    voice.audioSource = audio;

    auto& tree = node.Add<BehaviourTree>();
    GrowEnemyTree(tree, numbers, gait, bodySeconds);
    node.Add<EnemyHome>();

    auto& target = node.Add<TargetEnemy>();
    target.targetID = kind;
    target.groupID = numbers.group;
    target.behaviorTree = tree;
    target.targetOffsetY = numbers.aimHeight;
    auto& health = node.Add<EnemyHealth>();
    health.fullHealth = health.health = numbers.health;
    auto& damageable = node.Add<EnemyDamageable>();
    damageable.enemyHealth = health;
    damageable.enemyTarget = target;
    damageable.armor = numbers.armor;
    damageable.renderers = body.renderers;
    // Each hit box must already have its collider from BuildCreatureBody, as the mediator takes it
    // here.
    for (const Ref<Node>& box : body.hitBoxes) box->Add<DamageMediator>().hitBoxCollider = box->Get<Collider>();

    // The small game that a beginner is sent to hunt.
    if (kind == TargetID::Rabbit || kind == TargetID::Crab || kind == TargetID::Turtle)
        AddWorldTarget(node, WorldTargetType::EasyAnimal, body.renderers, numbers.aimHeight + 0.9f);

    // Filled by position, so the order must follow the fields of Enemy. The body is copied in, the
    // rest are references.
    const Enemy enemy{node, numbers, body, animator, tree, target, health, damageable, voice};
    WireDeath(enemy, AddBody(enemy));
    AddAttack(enemy);
    AddMovement(enemy, gait);
    AddReactions(enemy);
}

} // namespace

// The tables must be loaded before this runs. The builders hold references to the table's entries,
// so the table must outlive them and keep its entries in place; the body time is copied. They
// share ownership of one set of meshes, which lasts as long as any builder does and is made in
// full here, before the first creature is built.
void DefineEnemies() {
    const CreatureTable& table = Tables::Instance().creatures;
    auto meshes = std::make_shared<CreatureMeshes>();
    meshes->MakeAll();
    for (const auto& [kind, numbers] : table.kinds)
        ObjectPool::Instance().Define(EnumName(kind), [&numbers, seconds = table.bodySeconds, meshes](Node& node) {
            BuildEnemy(node, numbers, seconds, *meshes);
        });
}

} // namespace Tolvan
