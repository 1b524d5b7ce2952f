/*
 * Builds the whole set of animation clips for a four-legged creature out of its look, its measured
 * frame and its gait. FourLeggedClips hands over to QuadClips, which makes the walk, the run and
 * the idles, then lets QuadFight add the attack, the hit, the death and the swim to the same set.
 * Distances are mostly shares of the frame's leg length, body length or half width, so one set of
 * keys fits small and large bodies, while turns are given in degrees.
 */
#include "content/creatures/creature_moves.h"

namespace Tolvan::CreatureMoves {
namespace {

std::vector<JointTrack> QuadStride(const CreatureLook& look, const Frame& frame, Pace pace, bool running) {
    const float t = pace.period;
    // At a walk legs 0 and 3 swing together against 1 and 2. At a run 0 and 1 go almost together,
    // with 2 and 3 half a cycle behind. A hopper replaces both patterns with two exact pairs.
    std::array<float, 4> phases = running ? std::array{0.0f, 0.08f, 0.5f, 0.58f} : std::array{0.0f, 0.5f, 0.5f, 0.0f};
    if (look.hops) phases = {0.5f, 0.5f, 0.0f, 0.0f};
    std::vector<JointTrack> tracks;
    // Four legs, the body's place and turn, the head and the tail make eight; a plain walk has no
    // body turn and uses seven.
    tracks.reserve(8);
    for (int leg = 0; leg < 4; ++leg)
        tracks.push_back(Swing(Joints::fourLegs[leg], t, {pace.swing, 0, 0}, phases[leg]));
    const Vec3 rest{0, frame.bodyHeight, 0};
    // With legs 0.5 long, a hopper rises 0.45 at a run and 0.25 at a walk, any other creature 0.05
    // and 0.02.
    const float lift =
        look.hops ? frame.legLength * (running ? 0.9f : 0.5f) : frame.legLength * (running ? 0.1f : 0.04f);
    tracks.push_back(Places(Joints::body, Loop(t, [&](float share) {
                                // Neither wave goes below zero, so the body never sinks under its
                                // rest height. The hopper's wave is cut off at zero, which leaves
                                // it on the ground for part of each cycle, while the other is
                                // folded upwards.
                                const float wave =
                                    look.hops ? std::max(0.0f, Sine(share, 0.1f)) : std::abs(Sine(share, 0));
                                return rest + Vec3{0, lift * wave, 0};
                            })));
    if (running || look.hops) tracks.push_back(Swing(Joints::body, t, {look.hops ? 10.0f : 5.0f, 0, 0}, 0.25f));
    // The head nods at half the stride's period, two whole nods to a cycle, so it is back at its
    // start when the clip loops.
    tracks.push_back(Swing(Joints::head, t / 2, {running ? 5.0f : 3.0f, 0, 0}, 0.1f));
    tracks.push_back(Swing(Joints::tail, t, {0, look.family == Family::Crocodile ? 12.0f : 15.0f, 0}, 0,
                           {running ? -15.0f : 0, 0, 0}));
    return tracks;
}

void QuadFight(const CreatureLook& look, const Frame& frame, Clips& clips);
std::shared_ptr<const AnimationClip> QuadSwim(const Frame& frame);

Clips QuadClips(const CreatureLook& look, const Frame& frame, const CreatureGait& gait) {
    Clips clips;
    const Vec3 rest{0, frame.bodyHeight, 0};
    const float reach = frame.legLength;
    const bool shelled = look.plan == BodyPlan::Shelled;
    const Pace walk = PaceFor(reach, gait.walkSpeed, shelled ? 35.0f : 25.0f, 0.55f);
    const Pace run = PaceFor(reach, gait.runSpeed, shelled ? 45.0f : 38.0f, shelled ? 0.5f : 0.35f);
    // The period that times the tracks is also the clip's length; if the two differed, the legs
    // would jump at each loop.
    clips.walk = Clip("Walk", walk.period, true, QuadStride(look, frame, walk, false));
    clips.run = Clip("Run", run.period, true, QuadStride(look, frame, run, true));

    const float breath = 0.012f * look.size;
    // The idles play once rather than loop, and their keyed turns begin and end at zero, so the
    // creature leaves each one in its rest pose.
    clips.idles[0] = Clip(
        "Idle0", 2.4f, false,
        {Places(Joints::body, Loop(2.4f, [&](float share) { return rest + Vec3{0, breath * Sine(share * 2, 0), 0}; })),
         Turns(Joints::head, {{0, {}}, {1.2f, {4, 0, 0}}, {2.4f, {}}})});
    clips.idles[1] = Clip(
        "Idle1", 3, false,
        {Turns(
            Joints::head,
            {{0, {}}, {0.5f, {-5, 35, 0}}, {1.3f, {-5, 35, 0}}, {1.9f, {-5, -35, 0}}, {2.5f, {-5, -35, 0}}, {3, {}}})});
    // Legs 0 and 1 lean while the head is down, and start back at 2.1 seconds, just as the head
    // begins to rise.
    clips.idles[2] = Clip(
        "Idle2", 2.8f, false,
        {Turns(Joints::head,
               {{0, {}}, {0.6f, {35, 0, 0}}, {1.0f, {28, 6, 0}}, {1.4f, {35, -6, 0}}, {2.1f, {30, 0, 0}}, {2.8f, {}}}),
         Turns(Joints::fourLegs[0], {{0, {}}, {0.6f, {8, 0, 0}}, {2.1f, {8, 0, 0}}, {2.8f, {}}}),
         Turns(Joints::fourLegs[1], {{0, {}}, {0.6f, {8, 0, 0}}, {2.1f, {8, 0, 0}}, {2.8f, {}}})});
    // The tail's period of 0.4 seconds fits six times into the 2.4 of the clip, so it stops at the
    // end of a whole swing.
    clips.idles[3] = Clip("Idle3", 2.4f, false,
                          {Swing(Joints::tail, 0.4f, {0, 30, 0}, 0),
                           Turns(Joints::body, {{0, {}}, {0.6f, {0, 0, 4}}, {1.8f, {0, 0, -4}}, {2.4f, {}}}),
                           Turns(Joints::head, {{0, {}}, {0.8f, {0, 0, 12}}, {1.6f, {0, 0, 12}}, {2.4f, {}}})});

    QuadFight(look, frame, clips);
    return clips;
}

void QuadFight(const CreatureLook& look, const Frame& frame, Clips& clips) {
    const Vec3 rest{0, frame.bodyHeight, 0};
    const bool shelled = look.plan == BodyPlan::Shelled;
    // The wind-up draws it back and up, so that the player sees the lunge coming.
    const float lunge = frame.length * 0.25f;
    // The blow falls at 0.69 seconds for a shelled creature and at 0.56 for the rest, and the
    // clips last 1.19 and 1.06. Both are shorter than the 1.6 seconds of the tree's quickest
    // strike.
    const float windUp = shelled ? 0.55f : 0.42f;
    const float strike = windUp + 0.14f;
    // The mark shares its time with the key where the body is farthest forward; move one and the
    // other must follow. A body 1.2 long draws back 0.15, lunges 0.3 ahead of rest, and still
    // stands 0.24 ahead when it starts to recover.
    clips.attack = Clip(
        "Attack", strike + 0.5f, false,
        {Places(Joints::body, {{0, rest},
                               {windUp, rest + Vec3{0, -0.02f, -lunge * 0.5f}},
                               {strike, rest + Vec3{0, 0.02f, lunge}},
                               {strike + 0.15f, rest + Vec3{0, 0, lunge * 0.8f}},
                               {strike + 0.5f, rest}}),
         Turns(Joints::body, {{0, {}}, {windUp, {-12, 0, 0}}, {strike, {8, 0, 0}}, {strike + 0.5f, {}}}),
         Turns(
             Joints::head,
             {{0, {}}, {windUp, {-25, 0, 0}}, {strike, {30, 0, 0}}, {strike + 0.2f, {20, 0, 0}}, {strike + 0.5f, {}}}),
         Turns(Joints::fourLegs[0], {{0, {}}, {windUp, {15, 0, 0}}, {strike, {-35, 0, 0}}, {strike + 0.5f, {}}}),
         Turns(Joints::fourLegs[1], {{0, {}}, {windUp, {15, 0, 0}}, {strike, {-35, 0, 0}}, {strike + 0.5f, {}}}),
         Turns(Joints::fourLegs[2], {{0, {}}, {windUp, {-15, 0, 0}}, {strike, {25, 0, 0}}, {strike + 0.5f, {}}}),
         Turns(Joints::fourLegs[3], {{0, {}}, {windUp, {-15, 0, 0}}, {strike, {25, 0, 0}}, {strike + 0.5f, {}}})},
        {{strike, attackMark}});
    clips.hit =
        Clip("GetHit", 0.35f, false,
             {Places(Joints::body, {{0, rest}, {0.08f, rest + Vec3{0, 0.01f, -frame.length * 0.06f}}, {0.35f, rest}}),
              Turns(Joints::body, {{0, {}}, {0.08f, {-8, 0, 5}}, {0.35f, {}}}),
              Turns(Joints::head, {{0, {}}, {0.08f, {-18, 8, 0}}, {0.35f, {}}})});
    // Unlike the attack and the hit, a death does not return to rest: its last keys leave the body
    // down. A shelled creature stays upright and sinks by 0.8 of its leg length, 0.4 for legs of
    // 0.5, while its legs spread. The others roll past 80 degrees onto one side, so their body's
    // height becomes the half width, given as a place of its own and not as an offset from rest.
    if (shelled)
        clips.die = Clip("Die", 1.2f, false,
                         {Places(Joints::body, {{0, rest}, {0.6f, rest - Vec3{0, frame.legLength * 0.8f, 0}}}),
                          Turns(Joints::head, {{0, {}}, {0.9f, {30, 0, 8}}}),
                          Turns(Joints::fourLegs[0], {{0, {}}, {0.6f, {0, 0, -25}}}),
                          Turns(Joints::fourLegs[1], {{0, {}}, {0.6f, {0, 0, 25}}}),
                          Turns(Joints::fourLegs[2], {{0, {}}, {0.6f, {0, 0, -25}}}),
                          Turns(Joints::fourLegs[3], {{0, {}}, {0.6f, {0, 0, 25}}})});
    else
        clips.die =
            Clip("Die", 1.2f, false,
                 {Places(Joints::body, {{0, rest},
                                        {0.3f, rest + Vec3{0, 0.03f, 0}},
                                        {0.65f, {frame.halfWidth * 0.3f, frame.halfWidth, 0}}}),
                  Turns(Joints::body,
                        {{0, {}}, {0.3f, {-6, 0, 10}}, {0.65f, {0, 0, 88}}, {0.8f, {0, 0, 84}}, {1.2f, {0, 0, 86}}}),
                  Turns(Joints::head, {{0, {}}, {0.65f, {-10, 0, 0}}, {1.0f, {15, 0, -20}}}),
                  Turns(Joints::fourLegs[0], {{0, {}}, {0.65f, {-25, 0, 10}}}),
                  Turns(Joints::fourLegs[1], {{0, {}}, {0.65f, {-20, 0, 20}}}),
                  Turns(Joints::fourLegs[2], {{0, {}}, {0.65f, {25, 0, 10}}}),
                  Turns(Joints::fourLegs[3], {{0, {}}, {0.65f, {20, 0, 20}}}),
                  Turns(Joints::tail, {{0, {}}, {0.8f, {20, 0, 0}}})});
    clips.swim = QuadSwim(frame);
}

std::shared_ptr<const AnimationClip> QuadSwim(const Frame& frame) {
    const Vec3 rest{0, frame.bodyHeight, 0};
    std::vector<JointTrack> swim;
    swim.reserve(7);
    const std::array phases{0.0f, 0.5f, 0.5f, 0.0f};
    // Each leg strokes twice while the tail sways once in 1.6 seconds, so both finish whole cycles
    // when the clip loops.
    for (int leg = 0; leg < 4; ++leg)
        swim.push_back(Swing(Joints::fourLegs[leg], 0.8f, {40, 0, 0}, phases[leg], {-10, 0, 0}));
    // Single keys hold the body at its rest height and, below, without any turn for the whole
    // swim.
    swim.push_back(Places(Joints::body, {{0, rest}}));
    swim.push_back(Turns(Joints::body, {{0, {}}}));
    swim.push_back(Swing(Joints::tail, 1.6f, {0, 18, 0}, 0));
    return Clip("Swim", 1.6f, true, std::move(swim));
}

} // namespace

Clips FourLeggedClips(const CreatureLook& look, const Frame& frame, const CreatureGait& gait) {
    return QuadClips(look, frame, gait);
}

} // namespace Tolvan::CreatureMoves
