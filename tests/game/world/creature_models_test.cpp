/*
 * Builds creatures kind by kind and checks that the separate pieces made for a kind agree: its
 * body, animator controller, gait speeds, named attack event and sounds. Most tests hang a body on
 * an inactive node, add an animator with the kind's controller, switch the node on and then run
 * frames, so the checks see a live, animated creature. The static limits (triangles, hit boxes,
 * layers) are checked for the whole range of kinds, while the longer play-through of states uses
 * three of them. The height test reads bodies that are never switched on.
 */
#include "content/creatures/creature_models.h"
#include "engine/animation/jointed_animator.h"
#include "engine/physics/collider.h"
#include "engine/render/graphics.h"
#include "game/framework/layers.h"
#include "support/physics_test.h"

#include <fmt/format.h>

namespace Tolvan {
namespace {

// The string has to equal the event name on the attack clip's mark, which the first test looks up
// as plain text.
constexpr EventName<> attackTarget{"AttackTarget"};

// Walks the enum by number, so the range rests on declaration order: a kind declared before Boar
// or after SkeletonMiner is not visited, and a gap in the numbering would still yield a value.
std::vector<TargetID> Creatures() {
    std::vector<TargetID> kinds;
    for (int kind = static_cast<int>(TargetID::Boar); kind <= static_cast<int>(TargetID::SkeletonMiner); ++kind)
        kinds.push_back(static_cast<TargetID>(kind));
    return kinds;
}

// Adds up the body's triangles after taking `form` steps down each mesh's chain of simpler meshes;
// 0 counts the mesh shown now. A renderer whose chain ends early adds nothing: with one simpler
// mesh it counts at form 1 but gives 0 at form 2.
std::size_t Triangles(const CreatureBody& body, int form) {
    std::size_t triangles = 0;
    for (const Ref<MeshRenderer>& renderer : body.renderers) {
        const Mesh* mesh = &renderer->Shown();
        for (int level = 0; level < form && mesh; ++level) mesh = mesh->Simpler();
        if (mesh) triangles += mesh->TriangleCount();
    }
    return triangles;
}

class CreatureModelTest : public PhysicsTest {
protected:
    // The destructor body runs before the members below are destroyed, so the engine shuts down
    // while graphics and meshes still exist.
    ~CreatureModelTest() override { engine.Shutdown(); }

    Graphics graphics;
    CreatureMeshes meshes;

    // The node and animator are references into the scene tree, not owned here, so they must not
    // be used once the node has been destroyed.
    struct Built {
        Node& node;
        CreatureBody body;
        Animator& animator;
    };

    Built Build(TargetID kind) {
        // The node stays inactive until the body, animator and controller are all in place;
        // switched on earlier, the animator would go live without its controller.
        Node& node = root.AddInactiveChild(fmt::format("Creature{}", static_cast<int>(kind)));
        CreatureBody body = BuildCreatureBody(kind, node, meshes);
        auto& animator = node.Add<Animator>();
        animator.controller = CreatureController(kind);
        node.SetActive(true);
        return {node, std::move(body), animator};
    }

    // Searches the first layer only, so the controller needs at least one. The result points into
    // the controller and is null when no state has the name.
    static const AnimatorState* StateOf(const AnimatorController& controller, std::string_view name) {
        for (const AnimatorState& state : controller.layers.front().states)
            if (state.name == name) return &state;
        return nullptr;
    }
};

TEST_F(CreatureModelTest, EveryKindBuildsWithItsJointsHitBoxesAndFewTriangles) {
    for (const TargetID kind : Creatures()) {
        SCOPED_TRACE(static_cast<int>(kind));
        // Binding fails on a joint or parameter that the model or controller lacks.
        Built built = Build(kind);
        ASSERT_NO_THROW(RunFrames(2));
        const CreatureBody& body = built.body;
        EXPECT_TRUE(body.view && body.headPivot && body.shootPoint);
        EXPECT_GT(body.headPivot->Position().y, 0.3f);
        EXPECT_GE(body.renderers.size(), 5u);

        ASSERT_GE(body.hitBoxes.size(), 1u);
        EXPECT_LE(body.hitBoxes.size(), 3u);
        for (const Ref<Node>& box : body.hitBoxes) {
            EXPECT_EQ(box->layer, Layer::Enemy);
            ASSERT_NE(box->Get<BoxCollider>(), nullptr);
            EXPECT_FALSE(box->Get<BoxCollider>()->isTrigger);
        }

        EXPECT_LE(Triangles(body, 0), 1500u);
        EXPECT_LE(Triangles(body, 1), 600u);
        EXPECT_LE(Triangles(body, 2), 220u);
        // The limits alone would let a body of 200 triangles pass with no simpler form at all;
        // this asks for a real reduction.
        EXPECT_LT(Triangles(body, 2), Triangles(body, 0));

        const AnimatorController& controller = *built.animator.controller;
        // An assertion that stops the test, because the next lines index both layers.
        ASSERT_EQ(controller.layers.size(), 2u);
        EXPECT_EQ(controller.layers[0].name, "GroundLayer");
        EXPECT_EQ(controller.layers[1].name, "WaterLayer");
        EXPECT_EQ(controller.layers[1].weight, 0);
        const AnimatorState* attack = StateOf(controller, "Attack");
        ASSERT_NE(attack, nullptr);
        EXPECT_TRUE(std::ranges::any_of(attack->clip->marks,
                                        [](const ClipMark& mark) { return mark.event == "AttackTarget"; }));
        for (const char* idle : {"Idle0", "Idle1", "Idle2", "Idle3"}) {
            ASSERT_NE(StateOf(controller, idle), nullptr) << idle;
            EXPECT_TRUE(StateOf(controller, idle)->onEnter) << idle;
        }
        const CreatureGait gait = Gait(kind);
        EXPECT_LT(gait.walkSpeed, gait.runSpeed);
        EXPECT_GT(gait.swimDepth, 0);
        built.node.Destroy();
    }
}

TEST_F(CreatureModelTest, GiantsAndTheTrollStandTallerThanTheirKin) {
    // Measures the head pivot relative to its parent on a body without an animator, so no
    // animation can shift the figure. If the Boar's pivot is at 1.0, the giant's must be above
    // 1.4.
    const auto height = [this](TargetID kind) {
        return BuildCreatureBody(kind, root.AddInactiveChild("Measured"), meshes).headPivot->LocalPosition().y;
    };
    EXPECT_GT(height(TargetID::BoarGiant), height(TargetID::Boar) * 1.4f);
    EXPECT_GT(height(TargetID::WolfGiant), height(TargetID::Wolf) * 1.4f);
    EXPECT_GT(height(TargetID::TurtleGiant), height(TargetID::Turtle) * 1.6f);
    EXPECT_GT(height(TargetID::CrabBoss), height(TargetID::CrabGiant) * 1.5f);
    EXPECT_GT(height(TargetID::Troll), height(TargetID::SkeletonWarrior) * 1.8f);
}

TEST_F(CreatureModelTest, RunsAtRunSpeedStrikesOnceAndFallsDeadForGood) {
    for (const TargetID kind : {TargetID::Wolf, TargetID::SkeletonArcher, TargetID::CrabBoss}) {
        SCOPED_TRACE(static_cast<int>(kind));
        Built built = Build(kind);
        Animator& animator = built.animator;
        int strikes = 0;
        // The listener holds a reference to a counter local to this pass of the loop, which is why
        // the node is destroyed before the pass ends.
        built.node.NamedEvent(attackTarget).Add(this, [&] { ++strikes; });
        RunFrames(2);
        EXPECT_TRUE(animator.StateName().starts_with("Idle"));

        animator.SetFloat("Speed", Gait(kind).runSpeed);
        RunSeconds(0.5);
        EXPECT_EQ(animator.StateName(), "Run");
        // Slowing from a run has to lead to the walk directly from the speed value, with no
        // trigger set.
        animator.SetFloat("Speed", Gait(kind).walkSpeed);
        RunSeconds(0.3);
        EXPECT_EQ(animator.StateName(), "Walk");

        animator.SetFloat("Speed", 0);
        animator.SetTrigger("Attack");
        RunFrames(1);
        EXPECT_EQ(animator.StateName(), "Attack");
        // A flinch does not cut the blow short.
        animator.SetTrigger("GetHit");
        RunFrames(1);
        // Clears the flinch request the attack did not take up, so it cannot start a flinch once
        // the blow is over.
        animator.ResetTrigger("GetHit");
        EXPECT_EQ(strikes, 0) << "the wind-up comes first";
        // Long enough for the blow to land and the creature to settle back into an idle state, so
        // a second strike from the same trigger would show in the count.
        RunSeconds(2.5);
        EXPECT_EQ(strikes, 1);
        EXPECT_TRUE(animator.StateName().starts_with("Idle"));

        animator.SetTrigger("GetHit");
        RunFrames(1);
        EXPECT_EQ(animator.StateName(), "GetHit");
        RunSeconds(0.6);
        EXPECT_TRUE(animator.StateName().starts_with("Idle")) << "a flinch is short and returns";

        Node& body = *built.body.view->Children().front();
        // The rotation checks below rely on the view's first child being the node that tips over;
        // a reordered model stops here instead of measuring another part.
        ASSERT_EQ(body.name, "Body");
        const Quat standing = body.LocalRotation();
        animator.SetBool("Dead", true);
        // Death and an attack are requested together: the state must become Die, and the strike
        // count, checked at the end, must stay at 1.
        animator.SetTrigger("Attack");
        RunSeconds(2);
        EXPECT_EQ(animator.StateName(), "Die");
        const Quat fallen = body.LocalRotation();
        // Multiplying by the inverse leaves just the turn from standing to fallen, whose angle
        // must exceed 5 degrees.
        EXPECT_GT(glm::angle(fallen * glm::inverse(standing)), glm::radians(5.0f));
        RunSeconds(3);
        EXPECT_EQ(animator.StateName(), "Die") << "the dead stay down";
        // The same measure three seconds later must be almost 0, so the fallen pose is held and
        // does not drift or replay.
        EXPECT_NEAR(glm::angle(body.LocalRotation() * glm::inverse(fallen)), 0, 1e-3f);
        EXPECT_EQ(strikes, 1) << "nor do they strike";
        built.node.Destroy();
    }
}

TEST_F(CreatureModelTest, EveryKindHasASoftVoiceAndArchersATwang) {
    for (const TargetID kind : Creatures()) {
        SCOPED_TRACE(static_cast<int>(kind));
        const EnemySoundsDictionary voice = CreatureVoice(kind);
        for (const EnemySoundID id : {EnemySoundID::Idle, EnemySoundID::Threat, EnemySoundID::Attack,
                                      EnemySoundID::Death, EnemySoundID::TakeHit}) {
            // Stops before the lookup below, since `at` throws on a missing key.
            ASSERT_TRUE(voice.contains(id));
            const AudioClip& clip = voice.at(id);
            ASSERT_TRUE(clip);
            EXPECT_GT(clip->Duration(), 0.02);
            EXPECT_LT(clip->Duration(), 2.5);
        }
        const bool archer = kind == TargetID::SkeletonArcher || kind == TargetID::GoblinArcher;
        // Comparing the two booleans checks both directions: archers must have the sound and every
        // other kind must lack it.
        EXPECT_EQ(voice.contains(EnemySoundID::BowRelease), archer);
    }
}

} // namespace
} // namespace Tolvan
