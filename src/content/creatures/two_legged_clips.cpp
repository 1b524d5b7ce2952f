/*
 * Builds the animation clips of two-legged creatures from timed turns and places of named joints.
 * TwoLeggedClips passes its arguments to BipedClips, which makes walk and run through BipedStride,
 * writes the idles itself, and then takes the attack from BipedAttack and has BipedFall fill in
 * hit, die and swim. The gear chooses the attack: each kind of blow returns its tracks, marks and
 * length together as a Blow, and BipedAttack turns that into a clip. Body places are absolute and
 * start from frame.legLength, so that rest height must be the same wherever it is worked out.
 */
#include "content/creatures/creature_moves.h"

namespace Tolvan::CreatureMoves {
namespace {

std::vector<JointTrack> BipedStride(const CreatureLook& look, const Frame& frame, Pace pace, bool running) {
    const float t = pace.period;
    const float a = pace.swing;
    const Vec3 rest{0, frame.legLength, 0};
    std::vector<JointTrack> tracks;
    tracks.reserve(9);
    for (int side = 0; side < 2; ++side) {
        // Half a cycle between the sides makes one leg go forward while the other goes back.
        const float phase = static_cast<float>(side) * 0.5f;
        tracks.push_back(Swing(Joints::thighs[side], t, {-a, 0, 0}, phase));
        // The knee bends as the leg swings through.
        tracks.push_back(Swing(Joints::shins[side], t, {a * 0.6f, 0, 0}, phase + 0.25f, {a * 0.7f, 0, 0}));
        const bool holdsBow = look.gear == Gear::Bow && side == 0;
        // The arm has the opposite sign to the thigh of its own side at the same phase, so the two
        // swing against each other. The arm with the bow moves less than half as far, and running
        // holds both arms 15 further forward.
        tracks.push_back(Swing(Joints::arms[side], t, {a * (holdsBow ? 0.3f : 0.7f), 0, 0}, phase,
                               {running ? -15.0f : 0, 0, side == 0 ? -4.0f : 4.0f}));
    }
    // The absolute value gives two rises in a stride, one for each step. Taking off 0.7 keeps the
    // bob around the rest height: when running it goes from 0.042 of the leg length below to 0.018
    // above.
    tracks.push_back(Places(
        Joints::body, Loop(t, [&](float share) {
            return rest + Vec3{0, frame.legLength * (running ? 0.06f : 0.03f) * (std::abs(Sine(share, 0)) - 0.7f), 0};
        })));
    tracks.push_back(Swing(Joints::body, t, {0, running ? 6.0f : 4.0f, 0}, 0, {running ? 10.0f : 2.0f, 0, 0}));
    return tracks;
}

// What one kind of attack hands to BipedAttack. The keys and marks are times within length, and
// the tracks that return to rest do so at exactly that time.
struct Blow {
    std::vector<JointTrack> tracks;
    std::vector<ClipMark> marks;
    float length;
};

// Side must be 0 or 1. Arm 0 is the one that holds the bow, and arm 1 carries out the cast, the
// thrust and the swipe.
std::string_view Arm(int side) {
    return Joints::arms[side];
}

std::shared_ptr<const AnimationClip> BipedAttack(const CreatureLook& look);
void BipedFall(const CreatureLook& look, const Frame& frame, Clips& clips);

Clips BipedClips(const CreatureLook& look, const Frame& frame, const CreatureGait& gait) {
    Clips clips;
    const Vec3 rest{0, frame.legLength, 0};
    // One Pace serves both the clip's length and its stride, so the loop closes on a whole stride.
    const Pace walk = PaceFor(frame.legLength, gait.walkSpeed, 25, 0.6f);
    const Pace run = PaceFor(frame.legLength, gait.runSpeed, 38, 0.38f);
    clips.walk = Clip("Walk", walk.period, true, BipedStride(look, frame, walk, false));
    clips.run = Clip("Run", run.period, true, BipedStride(look, frame, run, true));
    const bool troll = look.family == Family::Troll;
    const float breath = 0.01f * look.size;

    // Two breaths fit in the clip, so the body ends where it began. The arms have opposite signs
    // and therefore move outwards and inwards together.
    clips.idles[0] = Clip(
        "Idle0", 2.4f, false,
        {Places(Joints::body, Loop(2.4f, [&](float share) { return rest + Vec3{0, breath * Sine(share * 2, 0), 0}; })),
         Swing(Arm(0), 2.4f, {0, 0, -3}, 0), Swing(Arm(1), 2.4f, {0, 0, 3}, 0)});
    // The head looks to one side and then the other while the body follows by only 8 against 40.
    // Repeated values, as at 0.5 and 1.3, hold the look before it turns on.
    clips.idles[1] = Clip(
        "Idle1", 3, false,
        {Turns(Joints::head,
               {{0, {}}, {0.5f, {0, 40, 0}}, {1.3f, {0, 40, 0}}, {1.9f, {0, -40, 0}}, {2.5f, {0, -40, 0}}, {3, {}}}),
         Turns(Joints::body, {{0, {}}, {0.5f, {0, 8, 0}}, {1.9f, {0, -8, 0}}, {3, {}}})});
    clips.idles[2] = Clip("Idle2", 2.6f, false,
                          {Turns(Arm(1), {{0, {}}, {0.6f, {-60, 0, 10}}, {1.6f, {-55, 0, 10}}, {2.6f, {}}}),
                           Turns(Joints::head, {{0, {}}, {0.6f, {15, 15, 0}}, {1.6f, {15, 15, 0}}, {2.6f, {}}})});
    clips.idles[3] =
        Clip("Idle3", 2.6f, false,
             {Turns(Joints::body, {{0, {}}, {0.6f, {0, 0, 5}}, {1.4f, {0, 0, -5}}, {2.0f, {0, 0, 4}}, {2.6f, {}}}),
              Turns(Joints::head, {{0, {}}, {0.8f, {0, 0, -10}}, {1.8f, {0, 0, 10}}, {2.6f, {}}}),
              troll ? Turns(Arm(0), {{0, {}}, {1.0f, {-40, 0, -10}}, {1.4f, {-30, 0, -10}}, {2.6f, {}}})
                    : Turns(Arm(0), {{0, {}}, {1.3f, {-10, 0, -15}}, {2.6f, {}}})});

    clips.attack = BipedAttack(look);
    BipedFall(look, frame, clips);
    return clips;
}

// The bow arm and the body hold their aim until 0.2 after the release, while the other arm draws
// by 0.7, waits, and lets go within 0.06. The release has to stay later than 0.7 and earlier than
// 1.1, or the keys fall out of order with the draw or with the end at 1.3.
Blow BowShot() {
    std::vector<JointTrack> attack;
    std::vector<ClipMark> marks;
    float length = 0;
    constexpr float release = 0.85f;
    length = 1.3f;
    attack = {Turns(Arm(0), {{0, {}}, {0.35f, {-90, -10, 0}}, {release + 0.2f, {-90, -10, 0}}, {length, {}}}),
              Turns(Arm(1), {{0, {}},
                             {0.35f, {-95, 30, 0}},
                             {0.7f, {-85, 70, 0}},
                             {release, {-85, 70, 0}},
                             {release + 0.06f, {-70, 20, 20}},
                             {length, {}}}),
              Turns(Joints::body, {{0, {}}, {0.35f, {0, -25, 0}}, {release + 0.2f, {0, -25, 0}}, {length, {}}}),
              Turns(Joints::head, {{0, {}}, {0.35f, {0, 20, 0}}, {release + 0.2f, {0, 20, 0}}, {length, {}}})};
    // Both marks share the release time, so the shot and its sound come together, at the moment
    // the drawing arm starts to let go.
    marks = {{release, attackMark}, {release, "PlayBowReleaseSound"}};
    return {std::move(attack), std::move(marks), length};
}

// Both variants swing arm 1 down in time for the release at 0.75, so the other arm, the body, the
// head and the mark can be shared. The release must stay later than 0.6, the last shake of the
// rattle.
Blow Casting(const CreatureLook& look) {
    std::vector<JointTrack> attack;
    std::vector<ClipMark> marks;
    float length = 0;
    constexpr float release = 0.75f;
    length = 1.3f;
    const bool rattle = look.gear == Gear::MaskAndRattle;
    // The rattle is shaken by turning the arm back and forth every 0.1, between about -120 and
    // -150. A staff goes up once, comes down at the release and is held nearly still for 0.25.
    attack = {rattle ? Turns(Arm(1), {{0, {}},
                                      {0.2f, {-140, 0, 0}},
                                      {0.3f, {-120, 0, 10}},
                                      {0.4f, {-145, 0, -5}},
                                      {0.5f, {-120, 0, 10}},
                                      {0.6f, {-150, 0, 0}},
                                      {release, {-80, 0, 0}},
                                      {length, {}}})
                     : Turns(Arm(1), {{0, {}},
                                      {0.5f, {-165, 0, 10}},
                                      {release, {-85, 0, 0}},
                                      {release + 0.25f, {-80, 0, 0}},
                                      {length, {}}}),
              Turns(Arm(0), {{0, {}}, {0.5f, {-70, 0, -25}}, {release, {-95, 0, 0}}, {length, {}}}),
              Turns(Joints::body, {{0, {}}, {0.5f, {-12, 0, 0}}, {release, {12, 0, 0}}, {length, {}}}),
              Turns(Joints::head, {{0, {}}, {0.5f, {-20, 0, 0}}, {release, {10, 0, 0}}, {length, {}}})};
    marks = {{release, attackMark}};
    return {std::move(attack), std::move(marks), length};
}

Blow Thrust() {
    std::vector<JointTrack> attack;
    std::vector<ClipMark> marks;
    const float length = 1.1f;
    constexpr float strike = 0.6f;
    // The body twists back by 25 until 0.45 and then 15 the other way, which puts its turn behind
    // the arm. Arm 1 stays almost fully out for 0.2 after the strike, and thigh 0 with its shin
    // steps forward, reaching its furthest at the strike.
    attack = {
        Turns(Arm(1),
              {{0, {}}, {0.45f, {-60, 0, 15}}, {strike, {-100, 0, 0}}, {strike + 0.2f, {-95, 0, 0}}, {length, {}}}),
        Turns(Arm(0), {{0, {}}, {0.45f, {-40, 0, -20}}, {strike, {-20, 0, -10}}, {length, {}}}),
        Turns(Joints::body, {{0, {}}, {0.45f, {-6, -25, 0}}, {strike, {14, 15, 0}}, {length, {}}}),
        Turns(Joints::thighs[0], {{0, {}}, {strike, {-30, 0, 0}}, {length, {}}}),
        Turns(Joints::shins[0], {{0, {}}, {strike, {25, 0, 0}}, {length, {}}})};
    marks = {{strike, attackMark}};
    return {std::move(attack), std::move(marks), length};
}

// Over the head, then down across the front; the troll takes its time.
Blow Swipe(const CreatureLook& look) {
    const float slow = look.family == Family::Troll ? 1.5f : 1;
    std::vector<JointTrack> attack;
    std::vector<ClipMark> marks;
    const float length = 1.1f * slow;
    // Over the head, then down across the front.
    const float windUp = 0.45f * slow;
    // Each time is scaled by the same factor, so the poses keep their order and proportion.
    // Wind-up, strike and end fall at 0.45, 0.6 and 1.1, or at 0.675, 0.9 and 1.65 for a troll,
    // and the mark moves along with the strike.
    const float strike = windUp + 0.15f * slow;
    attack = {Turns(Arm(1), {{0, {}},
                             {windUp, {-160, 0, 15}},
                             {strike, {-25, 0, -5}},
                             {strike + 0.2f * slow, {-20, 0, 0}},
                             {length, {}}}),
              Turns(Arm(0), {{0, {}},
                             {windUp, {look.gear == Gear::SwordAndShield ? -70.0f : -30.0f, 0, -20}},
                             {strike, {-50, 0, -10}},
                             {length, {}}}),
              Turns(Joints::body, {{0, {}},
                                   {windUp, {-12, -20, 0}},
                                   {strike, {18, 15, 0}},
                                   {strike + 0.2f * slow, {14, 10, 0}},
                                   {length, {}}}),
              Turns(Joints::head, {{0, {}}, {windUp, {-15, 15, 0}}, {strike, {10, -10, 0}}, {length, {}}}),
              Turns(Joints::thighs[0], {{0, {}}, {windUp, {-10, 0, 0}}, {strike, {-35, 0, 0}}, {length, {}}}),
              Turns(Joints::shins[0], {{0, {}}, {strike, {30, 0, 0}}, {length, {}}})};
    marks = {{strike, attackMark}};
    return {std::move(attack), std::move(marks), length};
}

// Swipe is the fallback for whatever gear the earlier tests do not name, sword and shield
// included. New gear that needs its own motion has to be tested for before that last case.
std::shared_ptr<const AnimationClip> BipedAttack(const CreatureLook& look) {
    Blow blow = look.gear == Gear::Bow                                         ? BowShot()
                : look.gear == Gear::Staff || look.gear == Gear::MaskAndRattle ? Casting(look)
                : look.gear == Gear::Spear                                     ? Thrust()
                                                                               : Swipe(look);
    return Clip("Attack", blow.length, false, std::move(blow.tracks), std::move(blow.marks));
}

void BipedFall(const CreatureLook& look, const Frame& frame, Clips& clips) {
    const Vec3 rest{0, frame.legLength, 0};
    // The recoil peaks at 0.08 and takes the rest of the 0.35 to fade, so the jolt is sudden and
    // the recovery slower.
    clips.hit = Clip("GetHit", 0.35f, false,
                     {Turns(Joints::body, {{0, {}}, {0.08f, {-12, 6, 0}}, {0.35f, {}}}),
                      Turns(Joints::head, {{0, {}}, {0.08f, {-22, -10, 0}}, {0.35f, {}}}),
                      Turns(Arm(0), {{0, {}}, {0.08f, {-20, 0, -25}}, {0.35f, {}}}),
                      Turns(Arm(1), {{0, {}}, {0.08f, {-20, 0, 25}}, {0.35f, {}}})});
    // The limb radius is unscaled, unlike the leg length in the frame, so the size is multiplied
    // in here. A radius of 0.05 at size 2 lets the body come to lie at a height of 0.25.
    const float lying = look.limbRadius * look.size * 2.5f;
    // The knees buckle first, with the body down to 0.6 of its height at 0.35, and then it falls
    // on its back by 0.75. The turns of -86, -82 and -85 make a small bounce on landing. No track
    // returns to rest, so the creature stays down.
    clips.die = Clip(
        "Die", 1.3f, false,
        {Places(Joints::body,
                {{0, rest}, {0.35f, rest * 0.6f + Vec3{0, 0, -0.05f}}, {0.75f, {0, lying, -frame.legLength * 0.3f}}}),
         Turns(Joints::body,
               {{0, {}}, {0.35f, {-20, 0, 0}}, {0.75f, {-86, 0, 6}}, {0.9f, {-82, 0, 6}}, {1.3f, {-85, 0, 6}}}),
         Turns(Joints::head, {{0, {}}, {0.5f, {-25, 0, 0}}, {1.0f, {-10, 30, 0}}}),
         Turns(Joints::thighs[0], {{0, {}}, {0.35f, {-40, 0, 0}}, {0.75f, {-10, 0, -10}}}),
         Turns(Joints::thighs[1], {{0, {}}, {0.35f, {-30, 0, 0}}, {0.75f, {-15, 0, 12}}}),
         Turns(Joints::shins[0], {{0, {}}, {0.35f, {50, 0, 0}}, {0.75f, {15, 0, 0}}}),
         Turns(Joints::shins[1], {{0, {}}, {0.35f, {40, 0, 0}}, {0.75f, {30, 0, 0}}}),
         Turns(Arm(0), {{0, {}}, {0.75f, {-100, 0, -50}}}), Turns(Arm(1), {{0, {}}, {0.75f, {-100, 0, 50}}})});
    std::vector<JointTrack> swim;
    swim.reserve(5);
    for (int side = 0; side < 2; ++side) {
        // The thighs beat between -50 and 10 and the shins between 5 and 45, so the knees stay
        // bent the right way.
        swim.push_back(Swing(Joints::thighs[side], 0.9f, {30, 0, 0}, static_cast<float>(side) * 0.5f, {-20, 0, 0}));
        swim.push_back(
            Swing(Joints::shins[side], 0.9f, {20, 0, 0}, static_cast<float>(side) * 0.5f + 0.25f, {25, 0, 0}));
    }
    swim.push_back(Places(Joints::body, {{0, rest}}));
    // The body rolls once in 1.8 while the legs kick twice at 0.9 each. The clip's length must
    // remain a whole multiple of both periods, or the loop will jump.
    swim.push_back(Swing(Joints::body, 1.8f, {0, 0, 4}, 0));
    clips.swim = Clip("Swim", 1.8f, true, std::move(swim));
}

} // namespace

Clips TwoLeggedClips(const CreatureLook& look, const Frame& frame, const CreatureGait& gait) {
    return BipedClips(look, frame, gait);
}

} // namespace Tolvan::CreatureMoves
