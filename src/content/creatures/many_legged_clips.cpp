/*
 * Builds the animation clips of six-legged creatures from timed turns and places of named joints.
 * ManyLeggedClips hands over to ManyClips, which makes the walk, run and idle clips and then lets
 * ManyFight fill attack, hit, die and swim in the same Clips. Step supplies the leg motion of
 * walking, running and swimming alike. Body places are absolute, not offsets, so both functions
 * must start from the same rest height, frame.bodyHeight.
 */
#include "content/creatures/creature_moves.h"

namespace Tolvan::CreatureMoves {
namespace {

// Legs 0 to 2 are on one side and 3 to 5 on the other. The sign mirrors a turn: a lift of 15
// becomes -15 for leg 1 and 15 for leg 4.
float SideOf(int leg) {
    return leg < 3 ? -1.0f : 1.0f;
}

// Three legs stand while the other three step: the first and last of one side with the middle of the other.
float TripodPhase(int leg) {
    return (leg == 0 || leg == 2 || leg == 4) ? 0.0f : 0.5f;
}

// The lift runs a quarter of a cycle off the swing, so the foot is highest midway between the two
// ends of its swing. Cutting off the negative half of the lift keeps the leg down for the other
// half of the cycle, instead of turning it below its rest.
JointTrack Step(int leg, float period, float swing, float lift, float phase) {
    const float side = SideOf(leg);
    return Turns(Joints::manyLegs[leg], Loop(period, [&](float share) {
                     const float forward = Sine(share, phase);
                     const float raised = std::max(0.0f, Sine(share, phase + 0.25f));
                     return Vec3{0, -side * swing * forward, side * lift * raised};
                 }));
}

void ManyFight(const CreatureLook& look, const Frame& frame, Clips& clips);

Clips ManyClips(const CreatureLook& look, const Frame& frame, const CreatureGait& gait) {
    Clips clips;
    const Vec3 rest{0, frame.bodyHeight, 0};
    // CrabLeg sets the foot 1.3 leg lengths out to the side, and the pace is worked out from that
    // same reach.
    const float reach = look.legLength * look.size * 1.3f;
    const auto stride = [&](Pace pace, bool running) {
        std::vector<JointTrack> tracks;
        tracks.reserve(9);
        for (int leg = 0; leg < 6; ++leg)
            tracks.push_back(Step(leg, pace.period, pace.swing, running ? 22.0f : 15.0f, TripodPhase(leg)));
        // The bob is made over half a period, the time in which one set of three legs takes its
        // step.
        tracks.push_back(Places(Joints::body, Loop(pace.period / 2, [&](float share) {
                                    return rest + Vec3{0, frame.legLength * 0.03f * Sine(share, 0), 0};
                                })));
        // The claws sway half a cycle apart around -8, between -14 and -2, so neither swings past
        // its rest.
        tracks.push_back(Swing(Joints::claws[0], pace.period, {6, 0, 0}, 0, {-8, 0, 0}));
        tracks.push_back(Swing(Joints::claws[1], pace.period, {6, 0, 0}, 0.5f, {-8, 0, 0}));
        return tracks;
    };
    // The clip's length and the stride inside it come from two calls with the same arguments.
    // Change both together, or the loop no longer closes on a whole stride.
    clips.walk = Clip("Walk", PaceFor(reach, gait.walkSpeed, 18, 0.5f).period, true,
                      stride(PaceFor(reach, gait.walkSpeed, 18, 0.5f), false));
    clips.run = Clip("Run", PaceFor(reach, gait.runSpeed, 26, 0.5f).period, true,
                     stride(PaceFor(reach, gait.runSpeed, 26, 0.5f), true));

    const float breath = 0.012f * look.size;
    // Doubling the share gives two breaths in 2.4, and the sine is back at zero at the end, so the
    // body finishes at rest.
    clips.idles[0] = Clip("Idle0", 2.4f, false, {Places(Joints::body, Loop(2.4f, [&](float share) {
                                                            return rest + Vec3{0, breath * Sine(share * 2, 0), 0};
                                                        }))});
    // One claw moves out twice, then the other. The empty key at 1.2 keeps the second claw still
    // until its turn; without it the claw would drift from the very start.
    clips.idles[1] = Clip(
        "Idle1", 2.4f, false,
        {Turns(Joints::claws[0],
               {{0, {}}, {0.3f, {-10, 25, 0}}, {0.5f, {-10, 0, 0}}, {0.7f, {-10, 25, 0}}, {0.9f, {}}, {2.4f, {}}}),
         Turns(Joints::claws[1],
               {{0, {}}, {1.2f, {}}, {1.5f, {-10, -25, 0}}, {1.7f, {-10, 0, 0}}, {1.9f, {-10, -25, 0}}, {2.4f, {}}})});
    clips.idles[2] =
        Clip("Idle2", 3, false,
             {Turns(Joints::body, {{0, {}}, {0.6f, {0, 12, 0}}, {1.6f, {0, -12, 0}}, {2.4f, {0, -12, 0}}, {3, {}}}),
              Turns(Joints::head, {{0, {}}, {0.6f, {-8, 10, 0}}, {1.6f, {-8, -10, 0}}, {3, {}}})});
    // Equal keys at 0.7 and 1.9 hold the raised pose, and the body shares those times with the
    // claws so that they rise and sink as one.
    clips.idles[3] = Clip("Idle3", 2.6f, false,
                          {Turns(Joints::claws[0], {{0, {}}, {0.7f, {-40, 10, 0}}, {1.9f, {-40, 10, 0}}, {2.6f, {}}}),
                           Turns(Joints::claws[1], {{0, {}}, {0.7f, {-40, -10, 0}}, {1.9f, {-40, -10, 0}}, {2.6f, {}}}),
                           Places(Joints::body, {{0, rest},
                                                 {0.7f, rest + Vec3{0, frame.legLength * 0.1f, 0}},
                                                 {1.9f, rest + Vec3{0, frame.legLength * 0.1f, 0}},
                                                 {2.6f, rest}})});

    ManyFight(look, frame, clips);
    return clips;
}

void ManyFight(const CreatureLook& look, const Frame& frame, Clips& clips) {
    const Vec3 rest{0, frame.bodyHeight, 0};
    const bool crawler = look.family == Family::Crawler;
    const float slow = look.size > 2 ? 1.3f : 1;
    const float windUp = 0.45f * slow;
    // The strike and the length build on the wind-up, so the keys stay in order at either speed.
    // They fall at 0.45, 0.58 and 1.03, or at 0.585, 0.754 and 1.339 for a size above 2.
    const float strike = windUp + 0.13f * slow;
    const float length = strike + 0.45f * slow;
    const float rear = crawler ? -22.0f : -8.0f;
    // The body has one track for its turn and another for its place: it rears up and back, then
    // lunges ahead. The mark uses the same strike time as the poses, so the blow lands when the
    // claws come down.
    clips.attack =
        Clip("Attack", length, false,
             {Turns(Joints::claws[0], {{0, {}}, {windUp, {-55, 20, 0}}, {strike, {20, -10, 0}}, {length, {}}}),
              Turns(Joints::claws[1], {{0, {}}, {windUp, {-55, -20, 0}}, {strike, {20, 10, 0}}, {length, {}}}),
              Turns(Joints::body, {{0, {}}, {windUp, {rear, 0, 0}}, {strike, {10, 0, 0}}, {length, {}}}),
              Places(Joints::body, {{0, rest},
                                    {windUp, rest + Vec3{0, frame.legLength * 0.15f, -frame.length * 0.08f}},
                                    {strike, rest + Vec3{0, 0, frame.length * 0.15f}},
                                    {length, rest}}),
              Turns(Joints::head, {{0, {}}, {windUp, {-20, 0, 0}}, {strike, {15, 0, 0}}, {length, {}}})},
             {{strike, attackMark}});
    clips.hit = Clip(
        "GetHit", 0.35f, false,
        {Places(Joints::body,
                {{0, rest}, {0.08f, rest - Vec3{0, frame.legLength * 0.08f, frame.length * 0.05f}}, {0.35f, rest}}),
         Turns(Joints::body, {{0, {}}, {0.08f, {6, 0, 5}}, {0.35f, {}}}),
         Turns(Joints::claws[0], {{0, {}}, {0.08f, {-20, 0, 0}}, {0.35f, {}}}),
         Turns(Joints::claws[1], {{0, {}}, {0.08f, {-20, 0, 0}}, {0.35f, {}}})});
    // The body sinks to a height taken from the torso's own thickness, and no track returns to
    // rest, so the creature ends lying down.
    std::vector<JointTrack> die{
        Places(Joints::body, {{0, rest}, {0.6f, {0, look.torso.y * look.size * 0.9f, 0}}}),
        Turns(Joints::body, {{0, {}}, {0.6f, {4, 0, 10}}}), Turns(Joints::claws[0], {{0, {}}, {0.6f, {25, 15, 0}}}),
        Turns(Joints::claws[1], {{0, {}}, {0.6f, {25, -15, 0}}}), Turns(Joints::head, {{0, {}}, {0.8f, {20, 0, 0}}})};
    die.reserve(die.size() + 6);
    // The legs first give way a little, then fold by 45 in the direction in which Step lifts them.
    // The remainder less one is -1, 0 or 1 along a side, so the outer legs turn 10 in opposite
    // directions and the middle one stays straight.
    for (int leg = 0; leg < 6; ++leg)
        die.push_back(Turns(Joints::manyLegs[leg],
                            {{0, {}},
                             {0.3f, {0, 0, SideOf(leg) * 10}},
                             {0.7f, {0, SideOf(leg) * static_cast<float>(leg % 3 - 1) * 10.0f, SideOf(leg) * 45}}}));
    clips.die = Clip("Die", 1.2f, false, std::move(die));
    std::vector<JointTrack> swim;
    swim.reserve(8);
    for (int leg = 0; leg < 6; ++leg) swim.push_back(Step(leg, 0.7f, 30, 20, TripodPhase(leg)));
    // Single keys pin the body's place and turn, leaving the motion to the legs, whose period of
    // 0.7 equals the clip's length.
    swim.push_back(Places(Joints::body, {{0, rest}}));
    swim.push_back(Turns(Joints::body, {{0, {}}}));
    clips.swim = Clip("Swim", 0.7f, true, std::move(swim));
}

} // namespace

Clips ManyLeggedClips(const CreatureLook& look, const Frame& frame, const CreatureGait& gait) {
    return ManyClips(look, frame, gait);
}

} // namespace Tolvan::CreatureMoves
