/*
 * Runs the tasks of the enemies' behaviour trees on the stage and checks what they answer, what
 * they write into the tree's variables and where they send the agent. The order is the same in
 * most tests: add the blocks, build the mesh, make the creatures, give the tree its root, and
 * activate the creature last, which sets its tree going. A root that has answered starts again, so
 * several sequences end in Idle. That holds them at Running, keeps the tasks before it from being
 * repeated, and makes Running mean that those tasks succeeded.
 */
#include "engine/audio/audio.h"
#include "engine/core/time.h"
#include "game/world/enemies/enemy_sound.h"
#include "game/world/enemies/enemy_stage.h"
#include "game/world/enemies/tasks/area_movement.h"
#include "game/world/enemies/tasks/enemies_within_distance.h"
#include "game/world/enemies/tasks/find_run_away_point.h"
#include "game/world/enemies/tasks/play_sound.h"
#include "game/world/enemies/tasks/target_checks.h"
#include "kits/behaviour/composites.h"
#include "kits/behaviour/stock_tasks.h"

namespace Tolvan {
namespace {

class TasksTest : public EnemyStageTest {
protected:
    // Ticks it for a while, and gives the root's answer. A root that answers begins again on the next tick.
    static TaskStatus Run(Node& node, int frames) {
        // Creature hands out an inactive node, so the root and the variables are in place before
        // the first tick.
        node.SetActive(true);
        RunFrames(frames);
        return Tree(node).Status();
    }
};

TEST_F(TasksTest, AFoeIsSeenWithinTheDistanceAndNotAtIt) {
    BuildMesh();
    // The task's distance is left at its default, and the two cases close in on it: 4.9 is inside,
    // and exactly 5 is already outside.
    for (const auto& [distance, seen] : {std::pair{4.9f, true}, {5.0f, false}}) {
        SCOPED_TRACE(fmt::format("{} m", distance));
        Node& wolf = Creature({0, 0, 0});
        Node& rabbit = Creature({distance, 0, 0}, GroupID::PassiveAnimals);
        rabbit.SetActive(true);
        auto& chosen = Tree(wolf).variables.Add<Ref<Target>>("Chosen");
        Tree(wolf).SetRoot(
            With<EnemiesWithinDistance>([&](EnemiesWithinDistance& task) { task.currentTarget = chosen; }));

        EXPECT_EQ(Run(wolf, 60), seen ? TaskStatus::Success : TaskStatus::Failure);
        // A failed search must leave the variable empty, not filled with the foe that was too far
        // away.
        EXPECT_EQ(chosen.Value().Get(), seen ? rabbit.Get<Target>() : nullptr);
        wolf.Destroy();
        rabbit.Destroy();
        // A frame passes before the next pair is set on the same ground, so that this pair is gone
        // by then.
        RunFrames();
    }
}

TEST_F(TasksTest, AFoeBehindAnObstacleIsPassedOverForOneInSight) {
    // The wall spans x from 1.75 to 2.25 and z from -0.5 to 0.5, so it cuts the line to the foe at
    // x = 4 and leaves the one at z = 4 open. Both foes are 4 away, so sight decides and not
    // distance.
    AddBlock(*stage, centre + Vec3{2, 1, 0}, {0.5f, 3, 1}, Layer::Default);
    BuildMesh();
    Node& wolf = Creature({0, 0, 0});
    Node& hidden = Creature({4, 0, 0}, GroupID::PassiveAnimals);
    Node& seen = Creature({0, 0, 4}, GroupID::PassiveAnimals);
    hidden.SetActive(true);
    seen.SetActive(true);
    auto& chosen = Tree(wolf).variables.Add<Ref<Node>>("Chosen");
    Tree(wolf).SetRoot(With<EnemiesWithinDistance>([&](EnemiesWithinDistance& task) {
        task.sightObstaclesLayerMask = {Layer::Default};
        // Both ends of the line of sight are lifted by 1, well within the wall's height of -0.5 to
        // 2.5, so that it does not run along the ground.
        task.offset = Vec3{0, 1, 0};
        task.targetOffset = Vec3{0, 1, 0};
        task.currentTargetObject = chosen;
    }));

    EXPECT_EQ(Run(wolf, 60), TaskStatus::Success);
    EXPECT_EQ(chosen.Value().Get(), &seen);
}

TEST_F(TasksTest, AFoeIsReachableAcrossAGapOnlyWithinReachOfWherePathEnds) {
    // An islet across a gap of two metres.
    AddBlock(*stage, centre + Vec3{21, -0.5f, 0}, {8, 1, 8}, Layer::Ground);
    BuildMesh();
    Node& foe = stage->AddChild("Foe");
    foe.SetPosition(centre + Vec3{19, 0, 0});
    std::vector<Vec3> corners;
    // The path must be partial: a complete one would mean that the mesh bridges the gap, and the
    // reach would no longer decide.
    ASSERT_EQ(Navigation::Instance().FindPath(centre, foe.Position(), corners), PathStatus::Partial);
    // Going by the blocks, the stage ends at 15 and the foe stands at 19, but the path ends at the
    // mesh's own edge. The distance is therefore measured, and the two cases lie 0.1 on either
    // side of it.
    const float gap = glm::distance(corners.back(), foe.Position());

    for (const auto& [reach, reached] : {std::pair{gap + 0.1f, true}, {gap - 0.1f, false}}) {
        Node& wolf = Creature({0, 0, 0});
        Tree(wolf).SetRoot(With<CanReachTarget>([&](CanReachTarget& task) {
            task.targetObject = Ref<Node>(&foe);
            task.reachDistance = reach;
        }));
        EXPECT_EQ(Run(wolf, 2), reached ? TaskStatus::Success : TaskStatus::Failure) << reach;
        wolf.Destroy();
    }
    Node& wolf = Creature({0, 0, 0});
    // The task gets no target at all, and must answer with a failure.
    Tree(wolf).SetRoot(With<CanReachTarget>());
    EXPECT_EQ(Run(wolf, 2), TaskStatus::Failure) << "without a foe";
}

TEST_F(TasksTest, AFleeingEnemyTriesTheSidesAndThenGoesHome) {
    BuildMesh();
    // Near the east edge, with its foe to the west: straight away lies off the stage.
    struct Flight {
        Vec3 start;
        float distance;
        Vec3 expected;
    };
    // All points are relative to the centre, and the stage ends at 15. From 3, fleeing 5 straight
    // away gives 8. From 13, fleeing 8 would give 21, off the stage, so the point lies to the side
    // at z = -8. A flight of 40 leaves the stage on all sides, so the answer is the place where
    // the rabbit started.
    for (const Flight& flight :
         {Flight{{3, 0, 0}, 5, {8, 0, 0}}, Flight{{13, 0, 0}, 8, {13, 0, -8}}, Flight{{13, 0, 0}, 40, {13, 0, 0}}}) {
        SCOPED_TRACE(flight.distance);
        Node& foe = stage->AddChild("Foe");
        foe.SetPosition(centre + flight.start - Vec3{3, 0, 0});
        Node& rabbit = Creature(flight.start, GroupID::PassiveAnimals);
        auto& point = Tree(rabbit).variables.Add<Vec3>("Point");
        Tree(rabbit).SetRoot(Sequence({With<FindRunAwayPoint>([&](FindRunAwayPoint& task) {
                                           task.targetObject = Ref<Node>(&foe);
                                           task.runAwayDistance = flight.distance;
                                           task.runAwayPoint = point;
                                       }),
                                       Idle()}));
        // One frame is enough, since the point is written on the first tick; nothing in this tree
        // walks to it.
        Run(rabbit, 1);
        const Vec3 found = point.Value() - centre;
        EXPECT_NEAR(found.x, flight.expected.x, 1.0f);
        EXPECT_NEAR(found.z, flight.expected.z, 1.0f);
        rabbit.Destroy();
        foe.Destroy();
    }
}

// Whether its tree ticks every frame or five times a second.
TEST_F(TasksTest, AWalkThatDoesNotArriveGivesUpAfterItsTime) {
    BuildMesh();
    Node& far = stage->AddChild("Far");
    far.SetPosition(centre + Vec3{8, 0, 0});
    for (const float tickSeconds : {0.0f, 0.2f}) {
        SCOPED_TRACE(fmt::format("a tick every {} s", tickSeconds));
        Node& wolf = Creature({0, 0, 0});
        Tree(wolf).tickSeconds = tickSeconds;
        Tree(wolf).SetRoot(With<MoveToPointInArea>([&](MoveToPointInArea& task) {
            task.areaCenter = Ref<Node>(&far);
            task.areaRadius = 1.0f;
            // It stands where it is, in its area, and so walks at its walking speed.
            task.speed = 0.0f;
            // With both speeds at 0 the wolf cannot reach the area 8 away, whichever of them the
            // task picks, so its time limit is what ends it.
            task.runSpeed = 0.0f;
        }));
        wolf.SetActive(true);
        const double started = Time::Now();
        while (Tree(wolf).Status() != TaskStatus::Failure && Time::Now() - started < 12) RunFrames();
        // The allowance is 0.1 s for a tick each frame, and 2 * 0.2 + 0.1 = 0.5 s for a tick every
        // 0.2 s. A walk that never gives up leaves the loop at 12 s, outside both.
        EXPECT_NEAR(Time::Now() - started, 10, 2 * tickSeconds + 0.1) << "it looks only at its ticks";
        wolf.Destroy();
    }
}

TEST_F(TasksTest, APatrolCountsTheTicksSpentAtWaypointsRestsIncluded) {
    BuildMesh();
    // Without a rest each waypoint takes one tick, so a count of 3 gives three destinations. With
    // a rest of 5 s the ticks spent at the first waypoint use up the count, and the patrol
    // succeeds after one.
    for (const auto& [pause, waypoints] : {std::pair{0.0f, 3}, {5.0f, 1}}) {
        SCOPED_TRACE(fmt::format("resting {} s", pause));
        Node& wolf = Creature({0, 0, 0});
        Tree(wolf).SetRoot(With<PatrolArea>([&](PatrolArea& task) {
            task.waypointPauseDuration = pause;
            task.patrolWaypointsCount = 3;
            task.areaRadius = 4.0f;
            task.speed = 4.0f;
        }));
        wolf.SetActive(true);
        const NavMeshAgent& agent = *wolf.Get<NavMeshAgent>();
        std::vector<Vec3> destinations;
        // The status is looked at after each round, because a root that succeeded would begin a
        // new patrol on a later tick and add destinations to the list.
        for (int frame = 0; frame < 1500 && Tree(wolf).Status() != TaskStatus::Success; ++frame) {
            RunFrames();
            // A destination is noted when it differs from the last one, so the many frames of one
            // walk count once.
            if (const auto destination = agent.Destination();
                destination && (destinations.empty() || destinations.back() != *destination))
                destinations.push_back(*destination);
        }
        EXPECT_EQ(Tree(wolf).Status(), TaskStatus::Success);
        EXPECT_EQ(destinations.size(), waypoints);
        wolf.Destroy();
    }
}

// Its waypoint may lie where no way can be planned yet, and a stun may stop it on the way: it walks on all the same.
TEST_F(TasksTest, APatrolWalksOnOnceAWayCanBePlannedAndAfterItWasStopped) {
    BuildMesh();
    Node& centreNode = stage->AddChild("Centre");
    // So far from the stage there is no mesh, and no way to a waypoint around this centre can be
    // planned.
    centreNode.SetPosition(centre + Vec3{0, 0, 3000});
    Node& wolf = Creature({0, 0, 0});
    bool stunned = false;
    // The stun comes first in the selector and may abort the patrol when its flag changes. Stop
    // takes away the agent's walk and Idle holds the branch until the flag falls; the patrol then
    // has to set the agent going again by itself.
    Tree(wolf).SetRoot(Selector({Sequence(Abort::Both, {Check([&stunned] { return stunned; }),
                                                        Action([&wolf] { wolf.Get<NavMeshAgent>()->Stop(); }), Idle()}),
                                 With<PatrolArea>([&](PatrolArea& task) {
                                     task.areaCenter = Ref<Node>(&centreNode);
                                     task.areaRadius = 4.0f;
                                     task.speed = 4.0f;
                                     task.patrolForever = true;
                                 })}));
    // Asking takes a second of game time. At a speed of 4, half a metre tells walking from
    // standing with room to spare.
    const auto walks = [&wolf] {
        const Vec3 from = wolf.Position();
        RunSeconds(1);
        return glm::distance(wolf.Position(), from) > 0.5f;
    };
    // A waypoint that cannot be planned must leave the patrol running, not failed, or it could not
    // carry on later.
    EXPECT_EQ(Run(wolf, 30), TaskStatus::Running);
    EXPECT_FALSE(walks()) << "there is no mesh about its centre";

    // The tree is not restarted; the centre just moves back over the mesh, and the running task
    // has to take that up.
    centreNode.SetPosition(centre + Vec3{8, 0, 0});
    EXPECT_TRUE(walks());
    stunned = true;
    // Leaves time for the stun to act and the wolf to halt, so that the next second measures it at
    // rest.
    RunSeconds(0.5);
    EXPECT_FALSE(walks());
    stunned = false;
    EXPECT_TRUE(walks());
}

TEST_F(TasksTest, ASoundWithADelayComesAfterTheTaskHasSucceeded) {
    BuildMesh();
    std::vector<double> heard;
    Audio::Instance().OnOneShot.Add(this, [&](const AudioClip&, const Node&) { heard.push_back(Time::Now()); });
    Node& wolf = Creature({0, 0, 0});
    wolf.Add<AudioSource>();
    // The waveform is empty: the test listens for the one-shot being announced and does not need
    // any sound in it.
    wolf.Add<EnemySound>().enemySounds[EnemySoundID::Threat] = std::make_shared<const Waveform>();
    bool after = false;
    // The check after the sound sets its flag and returns the assigned value, true, so it succeeds
    // as it records that it was reached. The flag is set after the first round, long before the
    // delay of 0.5 s is over.
    Tree(wolf).SetRoot(Sequence({With<PlaySound>([](PlaySound& task) {
                                     task.enemySoundID = EnemySoundID::Threat;
                                     task.delayTime = 0.5f;
                                 }),
                                 Check([&] { return after = true; }), Idle()}));
    wolf.SetActive(true);
    const double started = Time::Now();
    RunFrames();
    EXPECT_TRUE(after);
    RunSeconds(1);
    // The list must hold an entry before heard[0] is read, and exactly one shows that the sound
    // was not repeated.
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_NEAR(heard[0] - started, 0.5, 0.05);
}

TEST_F(TasksTest, TargetChecksAskTheRelationAndTheHealth) {
    Node& wolf = Creature({0, 0, 0});
    Node& rabbit = Creature({3, 0, 0}, GroupID::PassiveAnimals);
    Node& boar = Creature({0, 0, 3}, GroupID::Boars);
    rabbit.SetActive(true);
    boar.SetActive(true);
    auto& target = Tree(wolf).variables.Add<Ref<Target>>("Target");
    auto& node = Tree(wolf).variables.Add<Ref<Node>>("Node");
    // The sequence stops at the first check that fails, so Running means that relation, health and
    // node all passed.
    Tree(wolf).SetRoot(Sequence({
        With<CompareRelation>([&](CompareRelation& task) {
            task.target = target;
            task.compareTo = Relation::Aggressive;
        }),
        With<TargetAlive>([&](TargetAlive& task) { task.Target = target; }),
        With<TargetNotNull>([&](TargetNotNull& task) {
            task.target = target;
            task.targetGO = node;
        }),
        Idle(),
    }));
    wolf.SetActive(true);
    // A tree resting in Idle does not ask its earlier checks again. Switching the wolf off and on
    // restarts it, so the new values are looked at from the first check.
    const auto answer = [&](Node& other, bool withNode) {
        target.SetValue(Ref<Target>(other.Get<Target>()));
        node.SetValue(withNode ? Ref<Node>(&other) : Ref<Node>());
        wolf.SetActive(false);
        wolf.SetActive(true);
        RunFrames();
        return Tree(wolf).Status();
    };
    EXPECT_EQ(answer(rabbit, true), TaskStatus::Running) << "a living foe";
    EXPECT_EQ(answer(boar, true), TaskStatus::Failure) << "a neighbour";
    // The rabbit passed the relation and the health a moment ago, so the missing node alone makes
    // this fail.
    EXPECT_EQ(answer(rabbit, false), TaskStatus::Failure) << "no node";
    // The node is given again below, so of the three checks the health is the one that has
    // changed.
    rabbit.Get<EnemyHealth>()->SetHealth(0);
    EXPECT_EQ(answer(rabbit, true), TaskStatus::Failure) << "a dead foe";
}

} // namespace
} // namespace Tolvan
