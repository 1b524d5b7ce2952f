/*
 * Makes the animation state machine for a kind of creature and keeps it, so that later calls for
 * the same kind share one controller. On a miss in its map, CreatureController calls
 * MakeController, which takes the kind's look, frame and gait, makes the clips for its body plan
 * and wires them into two layers. The ground layer is driven by all five parameters, while the
 * water layer starts at weight 0 and answers only to Dead. Transitions find their states by name,
 * so a renamed state or clip must be renamed in the transitions too.
 */
#include "content/creatures/creature_models.h"
#include "content/creatures/creature_moves.h"
#include "engine/animation/jointed_animator.h"
#include "game/world/enemies/movement/random_idle_animation.h"

#include <map>

namespace Tolvan {
namespace {

std::shared_ptr<const AnimatorController> MakeController(TargetID kind) {
    const CreatureLook& look = LookOf(kind);
    const Frame frame = FrameOf(look);
    const CreatureGait gait = Gait(kind);
    using namespace CreatureMoves;
    // Shelled has no branch of its own and ends at the four-legged clips, just as its body is
    // built by BuildFourLegged with the same joint names.
    const Clips clips = look.plan == BodyPlan::TwoLegged    ? TwoLeggedClips(look, frame, gait)
                        : look.plan == BodyPlan::ManyLegged ? ManyLeggedClips(look, frame, gait)
                                                            : FourLeggedClips(look, frame, gait);
    auto made = std::make_shared<AnimatorController>();
    made->parameters = {{.name = "Speed"},
                        {.name = "IdleIndex", .kind = ParameterKind::Int},
                        {.name = "Attack", .kind = ParameterKind::Trigger},
                        {.name = "GetHit", .kind = ParameterKind::Trigger},
                        {.name = "Dead", .kind = ParameterKind::Bool}};

    // Walking starts as soon as it moves; it runs from halfway between its two paces.
    constexpr float moving = 0.1f;
    // A boar walks at 1.3 and runs at 5.5, so its Run state takes over above 3.4.
    const float running = (gait.walkSpeed + gait.runSpeed) / 2;
    // Attack and GetHit both ask for this, so a trigger that is set after death cannot pull the
    // creature out of Die.
    const TransitionCondition alive{"Dead", Compare::IsNotSet};
    const TransitionCondition movesOn{"Speed", Compare::Greater, moving};

    AnimatorLayer ground{.name = "GroundLayer"};
    for (int idle = 0; idle < 4; ++idle)
        ground.states.push_back(
            {.name = clips.idles[idle]->name, .clip = clips.idles[idle], .onEnter = RandomIdleAnimation});
    ground.states.push_back({.name = "Walk", .clip = clips.walk});
    ground.states.push_back({.name = "Run", .clip = clips.run});
    ground.states.push_back({.name = "Attack", .clip = clips.attack});
    ground.states.push_back({.name = "GetHit", .clip = clips.hit});
    ground.states.push_back({.name = "Die", .clip = clips.die});

    auto& to = ground.transitions;
    to.push_back({.to = "Die", .conditions = {{"Dead", Compare::IsSet}}, .blend = 0.15f});
    to.push_back({.to = "Attack", .conditions = {{"Attack", Compare::IsSet}, alive}, .blend = 0.1f});
    // A flinch does not cut a blow short.
    for (const char* from : {"Idle0", "Idle1", "Idle2", "Idle3", "Walk", "Run", "GetHit"})
        to.push_back({.from = from, .to = "GetHit", .conditions = {{"GetHit", Compare::IsSet}, alive}, .blend = 0.05f});
    // Walking off has no exit time and may cut an idle short. The change to another idle waits for
    // the clip's end and then goes by IdleIndex, which may pick the same idle again.
    for (int idle = 0; idle < 4; ++idle) {
        const std::string from = clips.idles[idle]->name;
        to.push_back({.from = from, .to = "Walk", .conditions = {movesOn}, .blend = 0.2f});
        for (int next = 0; next < 4; ++next)
            to.push_back({.from = from,
                          .to = clips.idles[next]->name,
                          .conditions = {{"IdleIndex", Compare::Equals, static_cast<float>(next)}},
                          .blend = 0.3f,
                          .exitTime = 1});
    }
    to.push_back({.from = "Walk", .to = "Run", .conditions = {{"Speed", Compare::Greater, running}}, .blend = 0.2f});
    to.push_back({.from = "Walk", .to = "Idle0", .conditions = {{"Speed", Compare::Less, moving}}, .blend = 0.25f});
    to.push_back({.from = "Run", .to = "Walk", .conditions = {{"Speed", Compare::Less, running}}, .blend = 0.2f});
    // The way to Idle0 has no condition and would hold for a moving creature too, so the way to
    // Walk is listed ahead of it.
    for (const char* from : {"Attack", "GetHit"}) {
        to.push_back({.from = from, .to = "Walk", .conditions = {movesOn}, .blend = 0.2f, .exitTime = 1});
        to.push_back({.from = from, .to = "Idle0", .blend = 0.2f, .exitTime = 1});
    }
    // The name "to" refers to the transitions inside this layer, so nothing may be added through
    // it after the move.
    made->layers.push_back(std::move(ground));

    // Over the ground's pose: the legs paddle and the body keeps level, while the head and arms still fight. A body
    // that dies in the water lies as it fell.
    made->layers.push_back(
        {.name = "WaterLayer",
         .weight = 0,
         .states = {{.name = "Swim", .clip = clips.swim}, {.name = "Limp"}},
         .transitions = {{.from = "Swim", .to = "Limp", .conditions = {{"Dead", Compare::IsSet}}, .blend = 0.3f},
                         {.from = "Limp", .to = "Swim", .conditions = {alive}, .blend = 0.3f}}});
    return made;
}

} // namespace

std::shared_ptr<const AnimatorController> CreatureController(TargetID kind) {
    static std::map<TargetID, std::shared_ptr<const AnimatorController>> made;
    // A new kind gets an empty pointer here, which is what tells the next line to build.
    auto& controller = made[kind];
    if (!controller) controller = MakeController(kind);
    return controller;
}

} // namespace Tolvan
