#include "content/creatures/enemy_trees.h"

#include "content/creatures/enemy_tasks.h"
#include "engine/core/time.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "game/framework/models_holder.h"
#include "game/player/death/player_death_model.h"
#include "game/world/enemies/tasks/area_movement.h"
#include "game/world/enemies/tasks/enemies_within_distance.h"
#include "game/world/enemies/tasks/find_run_away_point.h"
#include "game/world/enemies/tasks/play_sound.h"
#include "game/world/enemies/tasks/target_checks.h"
#include "game/world/enemies/tree_contract.h"
#include "game/world/targets/group_relations.h"
#include "kits/behaviour/composites.h"
#include "kits/behaviour/decorators.h"

namespace Tolvan {
namespace {

// The variables of one enemy's tree, which its tasks are bound to.
struct Mind {
    BehaviourTree& tree;
    const CreatureNumbers& numbers;
    CreatureGait gait;
    SharedVariable<Ref<Node>>& targetObject;
    SharedVariable<Ref<Target>>& target;
    SharedVariable<float>& attackRange;
    SharedVariable<float>& runSpeed;
    SharedVariable<float>& patrolRadius;
    SharedVariable<bool>& stuned;
    SharedVariable<Ref<Node>>& home;
    SharedVariable<Vec3>& runAwayPoint;
    // Until then it takes no new foe by sight: it has just given one up.
    SharedVariable<double>& calmUntil;

    Node& Self() const { return tree.GetNode(); }

    float DistanceToFoe() const {
        const Node* foe = targetObject.Value().Get();
        return foe ? glm::distance(Self().Position(), foe->Position()) : std::numeric_limits<float>::infinity();
    }

    // How far it follows a foe from home before it turns back.
    float Leash() const { return patrolRadius.Value() + (numbers.temper == Temper::Boss ? 14.0f : 45.0f); }

    bool NearHome() const {
        const Node* centre = home.Value().Get();
        return !centre || glm::distance(Self().Position(), centre->Position()) < Leash();
    }

    void StopWalking() const {
        if (auto* agent = Self().Get<NavMeshAgent>()) agent->Stop();
    }

    bool IsFriend(const Target& other) const {
        return Models().aiTargetGoupsModel->GetRelation(numbers.group, other.GroupID()) == Relation::Friendly;
    }

    // A friend that a stray blow named was never a foe to calm down from.
    void Forget() const {
        if (const Target* foe = target.Value().Get(); foe && !foe->Health().IsEmpty() && !IsFriend(*foe))
            calmUntil.SetValue(Time::Now() + 12);
        targetObject.SetValue({});
        target.SetValue({});
    }
};

// Keeps the mind as long as the node keeps the tree whose tasks point into it. A player who died and started again
// starts afresh: the game stands still while the player is dead, so the tree never sees that its foe fell, and without
// this it would go on striking the new life where the old one ended.
struct MindHolder final : Component {
    explicit MindHolder(const Mind& made) : mind(std::make_unique<Mind>(made)) {}
    std::unique_ptr<Mind> mind;

private:
    void Enabled() override {
        if (PlayerDeathModel* death = Models().playerDeathModel.Get())
            subscriptions.Add(death->OnRestart, this, &MindHolder::ForgetThePlayer);
    }
    void Disabled() override { subscriptions.Clear(); }

    void ForgetThePlayer() const {
        const Target* foe = mind->target.Value().Get();
        if (foe && foe->TargetID() == TargetID::Player) mind->Forget();
    }

    Subscriptions subscriptions;
};

Mind MakeMind(BehaviourTree& tree, const CreatureNumbers& numbers, const CreatureGait& gait) {
    SharedVariables& variables = tree.variables;
    return {.tree = tree,
            .numbers = numbers,
            .gait = gait,
            .targetObject = variables.Add<Ref<Node>>(std::string(EnemyTree::TargetObject)),
            .target = variables.Add<Ref<Target>>("Target"),
            .attackRange = variables.Add<float>(std::string(EnemyTree::AttackRange), numbers.attackRange),
            .runSpeed = variables.Add<float>(std::string(EnemyTree::RunSpeed), gait.runSpeed),
            .patrolRadius = variables.Add<float>(std::string(EnemyTree::PatrolRadius), 12.0f),
            .stuned = variables.Add<bool>(std::string(EnemyTree::Stuned), false),
            .home = variables.Add<Ref<Node>>(std::string(EnemyHome::variable)),
            .runAwayPoint = variables.Add<Vec3>("RunAwayPoint"),
            .calmUntil = variables.Add<double>("CalmUntil", 0.0)};
}

Branch Say(EnemySoundID id) {
    return With<PlaySound>([id](PlaySound& task) { task.enemySoundID = id; });
}

// Says it now and then, and never fails the branch that it stands in.
Branch SayNowAndThen(EnemySoundID id, float seconds) {
    return Selector({Cooldown(seconds, Say(id)), Check([] { return true; })});
}

Branch Dying(const Mind& mind, float bodySeconds) {
    return Sequence(Abort::LowerPriority,
                    {Received(EnemyTree::Death), Action([&mind] { mind.StopWalking(); }), Say(EnemySoundID::Death),
                     Wait(bodySeconds),
                     Action([&mind] { mind.tree.Send(EnemyTree::Disable, Ref<Node>(&mind.Self())); }), Idle()});
}

Branch Stunned(const Mind& mind) {
    return Sequence(Abort::Both,
                    {Check([&mind] { return mind.stuned.Value(); }), Action([&mind] { mind.StopWalking(); }), Idle()});
}

Branch RunFrom(const Mind& mind, float distance) {
    return Sequence({With<FindRunAwayPoint>([&mind, distance](FindRunAwayPoint& task) {
                         task.targetObject.Bind(mind.targetObject);
                         task.runAwayPoint.Bind(mind.runAwayPoint);
                         task.runAwayDistance = distance;
                     }),
                     With<MoveToPoint>([&mind](MoveToPoint& task) {
                         task.point.Bind(mind.runAwayPoint);
                         task.speed.Bind(mind.runSpeed);
                     })});
}

Branch Chase(const Mind& mind) {
    return With<ChaseTarget>([&mind](ChaseTarget& task) {
        task.targetObject.Bind(mind.targetObject);
        task.speed.Bind(mind.runSpeed);
        task.range = mind.numbers.attackRange * (mind.numbers.attack == AttackKind::Melee ? 0.95f : 0.7f);
    });
}

Branch Strike(const Mind& mind) {
    const bool heavy = mind.numbers.temper == Temper::Boss || mind.numbers.attack != AttackKind::Melee;
    return Sequence({Check([&mind] { return mind.DistanceToFoe() <= mind.numbers.attackRange; }),
                     With<StrikeTarget>([&mind, heavy](StrikeTarget& task) {
                         task.targetObject.Bind(mind.targetObject);
                         task.seconds = heavy ? 2.4f : 1.6f;
                     })});
}

// What it does with a foe: close in and strike, or, for those that shoot, keep their distance and shoot.
Branch Engage(const Mind& mind) {
    if (mind.numbers.attack == AttackKind::Melee) return Selector({Strike(mind), Chase(mind)});
    return Selector(
        {Sequence({Check([&mind] { return mind.DistanceToFoe() < 5; }), RunFrom(mind, 7)}), Strike(mind), Chase(mind)});
}

// A friend's stray arrow, or a call for help about a friend, names that friend as the attacker: it is no foe.
Branch NotAFriend(const Mind& mind) {
    return Inverter(With<CompareRelation>([&mind](CompareRelation& task) {
        task.target.Bind(mind.target);
        task.compareTo = Relation::Friendly;
    }));
}

// While it has a living foe that it can reach, not too far from home, it fights; each strike begins a new run, so that
// the tests are asked again between blows.
Branch Fight(const Mind& mind) {
    return Sequence(Abort::Both,
                    {With<TargetNotNull>([&mind](TargetNotNull& task) {
                         task.targetGO.Bind(mind.targetObject);
                         task.target.Bind(mind.target);
                     }),
                     With<TargetAlive>([&mind](TargetAlive& task) { task.Target.Bind(mind.target); }), NotAFriend(mind),
                     With<CanReachTarget>([&mind](CanReachTarget& task) {
                         task.targetObject.Bind(mind.targetObject);
                         task.reachDistance.Bind(mind.attackRange);
                     }),
                     Check([&mind] { return mind.NearHome(); }), SayNowAndThen(EnemySoundID::Threat, 8), Engage(mind)});
}

// Whoever hurts it, or hurts a friend that calls, becomes its foe.
Branch Hears(const Mind& mind, EventName<Ref<Node>, Ref<Target>> name) {
    return Sequence(Abort::LowerPriority, {Received(name, &mind.targetObject, &mind.target)});
}

Branch Looks(const Mind& mind) {
    return Sequence(Abort::LowerPriority, {Check([&mind] { return Time::Now() >= mind.calmUntil.Value(); }),
                                           With<EnemiesWithinDistance>([&mind](EnemiesWithinDistance& task) {
                                               task.magnitude = mind.numbers.sightRange;
                                               task.lineOfSight = true;
                                               // Trunks, rocks and walls hide a foe; the lie of the ground does not.
                                               task.sightObstaclesLayerMask = LayerMask{Layer::Default};
                                               task.offset = Vec3{0, mind.numbers.aimHeight, 0};
                                               task.targetOffset = Vec3{0, 1, 0};
                                               task.currentTargetObject.Bind(mind.targetObject);
                                               task.currentTarget.Bind(mind.target);
                                           })});
}

Branch Guards(const Mind& mind) {
    return Sequence(Abort::LowerPriority, {Check([&mind] { return Time::Now() >= mind.calmUntil.Value(); }),
                                           With<GuardGround>([&mind](GuardGround& task) {
                                               task.home.Bind(mind.home);
                                               task.radius = mind.numbers.sightRange;
                                               task.targetObject.Bind(mind.targetObject);
                                               task.target.Bind(mind.target);
                                           })});
}

Branch ForgetsFoe(const Mind& mind) {
    return Action([&mind] {
        if (mind.targetObject.Value() || mind.target.Value()) mind.Forget();
        return TaskStatus::Failure;
    });
}

Branch Wanders(const Mind& mind) {
    return Sequence({With<MoveToPointInArea>([&mind](MoveToPointInArea& task) {
                         task.areaCenter.Bind(mind.home);
                         task.areaRadius.Bind(mind.patrolRadius);
                         task.runSpeed.Bind(mind.runSpeed);
                         task.speed = mind.gait.walkSpeed;
                     }),
                     SayNowAndThen(EnemySoundID::Idle, 20), Wait(3 + static_cast<float>(mind.numbers.kind) * 0.1f)});
}

// A boss walks its ground from point to point, resting at each, for as long as nothing takes it away.
Branch Patrols(const Mind& mind) {
    return Sequence({SayNowAndThen(EnemySoundID::Idle, 20), With<PatrolArea>([&mind](PatrolArea& task) {
                         task.areaCenter.Bind(mind.home);
                         task.areaRadius.Bind(mind.patrolRadius);
                         task.speed = mind.gait.walkSpeed;
                         task.patrolForever = true;
                         task.waypointPauseDuration = 4.0f;
                     })});
}

// The timid run from what they fear, and from whoever hurts them.
Branch Timid(const Mind& mind) {
    return Selector({Sequence(Abort::LowerPriority, {With<EnemiesWithinDistance>([&mind](EnemiesWithinDistance& task) {
                                                         task.magnitude = mind.numbers.sightRange;
                                                         task.lineOfSight = false;
                                                         task.currentTargetObject.Bind(mind.targetObject);
                                                         task.currentTarget.Bind(mind.target);
                                                     }),
                                                     RunFrom(mind, 12)}),
                     Sequence(Abort::LowerPriority,
                              {Received(EnemyTree::TakeDamage, &mind.targetObject, &mind.target), RunFrom(mind, 14)}),
                     Wanders(mind)});
}

Branch Fighter(const Mind& mind) {
    const Temper temper = mind.numbers.temper;
    if (temper == Temper::Boss)
        return Selector({Fight(mind), Hears(mind, EnemyTree::TakeDamage), Hears(mind, EnemyTree::Help), Guards(mind),
                         Looks(mind), ForgetsFoe(mind), Patrols(mind)});
    if (temper == Temper::Neutral)
        return Selector({Fight(mind), Hears(mind, EnemyTree::TakeDamage), Hears(mind, EnemyTree::Help),
                         ForgetsFoe(mind), Wanders(mind)});
    return Selector({Fight(mind), Hears(mind, EnemyTree::TakeDamage), Hears(mind, EnemyTree::Help), Looks(mind),
                     ForgetsFoe(mind), Wanders(mind)});
}

} // namespace

void GrowEnemyTree(BehaviourTree& tree, const CreatureNumbers& numbers, const CreatureGait& gait, float bodySeconds) {
    const Mind& mind = *tree.GetNode().Add<MindHolder>(MakeMind(tree, numbers, gait)).mind;
    tree.tickSeconds = 0.2f;
    tree.SetRoot(Selector(
        {Dying(mind, bodySeconds), Stunned(mind), numbers.temper == Temper::Timid ? Timid(mind) : Fighter(mind)}));
}

} // namespace Tolvan
