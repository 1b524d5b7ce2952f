// A small enemy for the tests of the running game: a box of a body on the enemies' layer with two hit boxes, health,
// armour, a voice, loot, a tree that holds the shared variables and does nothing, and the reactions to hurts.
#pragma once

#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "game/framework/layers.h"
#include "game/world/enemies/enemy_damageable.h"
#include "game/world/enemies/enemy_reactions.h"
#include "game/world/enemies/tree_contract.h"
#include "game/world/targets/group_relations.h"
#include "kits/behaviour/behaviour_tree.h"

#include <functional>
#include <memory>

namespace Tolvan {

// The defaults make a wolf with 30 health and no armour, so a test needs to name just the values
// it depends on. BuildTestEnemy copies them into the components; changing the settings afterwards
// does not alter an enemy already built.
struct TestEnemySettings {
    TargetID id = TargetID::Wolf;
    GroupID group = GroupID::Wolves;
    float health = 30;
    float armor = 0;
    int experience = 7;
    float helpRadius = 10;
    RandomLootSettings loot;
};

// What a test reaches on its enemy.
struct TestEnemy {
    Ref<Node> node;
    Ref<TargetEnemy> target;
    Ref<EnemyHealth> health;
    Ref<EnemyDamageable> damageable;
    std::vector<Ref<DamageMediator>> hitBoxes;
    Ref<BehaviourTree> tree;
    Ref<Animator> animator;
    Ref<AudioSource> voice;
    Ref<Inventory> loot;
    // It sits on the "Loot" child, not on the enemy's own node, so Of takes it from EnemyLoot.
    Ref<Collider> lootCollider;
    Ref<EnemyActivator> activator;

    // Meant for a node that BuildTestEnemy has filled: EnemyLoot is dereferenced without a check.
    // The hit boxes are sought in the whole subtree because they sit on child nodes.
    static TestEnemy Of(Node& node) {
        return {node,
                node.Get<TargetEnemy>(),
                node.Get<EnemyHealth>(),
                node.Get<EnemyDamageable>(),
                node.FindAllBelow<DamageMediator>(Search::All),
                node.Get<BehaviourTree>(),
                node.Get<Animator>(),
                node.Get<AudioSource>(),
                node.Get<Inventory>(),
                node.Get<EnemyLoot>()->lootCollider,
                node.Get<EnemyActivator>()};
    }

    float Health() const { return health->Health(); }
};

// It declares the GetHit trigger but no transition that uses it, and Idle is its one state. The
// controller is made on the first call and shared by later ones, which is possible because it is
// const.
inline std::shared_ptr<const AnimatorController> FlinchingController() {
    static const auto controller = std::make_shared<const AnimatorController>(AnimatorController{
        .parameters = {{.name = "GetHit", .kind = ParameterKind::Trigger}},
        .layers = {{.name = "GroundLayer",
                    .states = {{.name = "Idle",
                                .clip = std::make_shared<const AnimationClip>(
                                    AnimationClip{.name = "Idle", .length = 1, .looping = true})}}}},
    });
    return controller;
}

// A constant signal of 48,000 equal samples, made once and shared between enemies.
inline std::shared_ptr<const Waveform> Yelp() {
    static const auto yelp =
        std::make_shared<const Waveform>(Waveform{48'000, std::vector<std::int16_t>(48'000, 1000)});
    return yelp;
}

// Into a node that is not yet active, as a pool's template does.
inline void BuildTestEnemy(Node& node, const TestEnemySettings& settings = {}) {
    node.layer = Layer::Enemy;
    auto& tree = node.Add<BehaviourTree>();
    // The keys come from the EnemyTree contract, and each type is spelled out, so that code
    // reading a variable by the same name and type finds it.
    tree.variables.Add<EnemyTree::TargetObjectType>(std::string(EnemyTree::TargetObject));
    tree.variables.Add<float>(std::string(EnemyTree::AttackRange), 3.0f);
    tree.variables.Add<float>(std::string(EnemyTree::RunSpeed), 4.0f);
    tree.variables.Add<float>(std::string(EnemyTree::PatrolRadius), 0.0f);
    tree.variables.Add<bool>(std::string(EnemyTree::Stuned), false);

    auto& target = node.Add<TargetEnemy>();
    target.targetID = settings.id;
    target.groupID = settings.group;
    // The components are wired to each other by reference, so each must be added before the ones
    // that refer to it.
    target.behaviorTree = tree;
    auto& health = node.Add<EnemyHealth>();
    // Both values are set, so that the enemy starts at full health: 30 of 30 by default.
    health.fullHealth = health.health = settings.health;
    auto& damageable = node.Add<EnemyDamageable>();
    damageable.enemyHealth = health;
    damageable.enemyTarget = target;
    damageable.armor = settings.armor;

    auto& voice = node.Add<AudioSource>();
    node.Add<EnemySound>().enemySounds = {{EnemySoundID::TakeHit, Yelp()}};
    auto& animator = node.Add<Animator>();
    animator.controller = FlinchingController();

    // Loot first, so that the body is full before the tree hears of the death.
    auto& loot = node.Add<EnemyLoot>();
    // The inventory goes on the enemy's own node, where TestEnemy::Of looks for it.
    loot.lootInventory = node.Add<Inventory>();
    loot.enemyHealth = health;
    loot.lootSettings = settings.loot;
    Node& lootZone = node.AddChild("Loot");
    lootZone.layer = Layer::Zone;
    auto& lootCollider = lootZone.Add<BoxCollider>();
    // Off while the enemy lives; the death event wired below calls SetEnabled(true) on it.
    lootCollider.SetEnabled(false);
    loot.lootCollider = lootCollider;
    health.onDeathEvent.Wire(lootCollider, &Collider::SetEnabled, true);

    auto& events = node.Add<BehaviorTreeEvents>();
    events.enemyHealth = health;
    events.enemyDamageable = damageable;
    events.behaviourTree = tree;
    auto& help = node.Add<CallForHelp>();
    help.enemyDamageable = damageable;
    help.behaviourTree = tree;
    help.target = target;
    help.radius = settings.helpRadius;
    auto& flinch = node.Add<HitAnimation>();
    flinch.enemyDamageable = damageable;
    flinch.animator = animator;
    auto& experience = node.Add<EnemyExperience>();
    experience.enemyDamageable = damageable;
    experience.experience = settings.experience;
    auto& activator = node.Add<EnemyActivator>();
    activator.behaviorTree = tree;
    activator.enemyHealth = health;
    activator.animator = animator;

    // The first letter chooses the height. The boxes are 0.5 high, so Head spans 0.95 to 1.45 and
    // Body 0.25 to 0.75 above the node. They do not overlap, and a level ray at 0.85 passes
    // between them.
    for (const char* part : {"Head", "Body"}) {
        Node& hitBox = node.AddChild(part);
        hitBox.layer = Layer::Enemy;
        hitBox.SetLocalPosition({0, part[0] == 'H' ? 1.2f : 0.5f, 0});
        auto& collider = hitBox.Add<BoxCollider>();
        collider.size = {0.6f, 0.5f, 1};
        hitBox.Add<DamageMediator>().hitBoxCollider = collider;
    }
    // Nothing else here uses the source, and the cast keeps the compiler from warning about that.
    static_cast<void>(voice);
}

// The extra parts are added before it wakes, as a template's are.
inline TestEnemy AddTestEnemy(Node& parent, Vec3 position, const TestEnemySettings& settings = {},
                              const std::function<void(Node&)>& extraParts = {}) {
    // Inactive from the start, so that it can be placed, built and given its extra parts before
    // anything in it wakes.
    Node& node = parent.AddInactiveChild("Test enemy");
    node.SetPosition(position);
    BuildTestEnemy(node, settings);
    // Calling an empty std::function would throw, and empty is the default.
    if (extraParts) extraParts(node);
    node.SetActive(true);
    // Collected last, so damage mediators that extraParts added are among the hit boxes too.
    return TestEnemy::Of(node);
}

} // namespace Tolvan
