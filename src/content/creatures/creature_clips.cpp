#include "content/creatures/creature_models.h"
#include "content/creatures/creature_parts.h"
#include "engine/animation/jointed_animator.h"
#include "game/world/enemies/movement/random_idle_animation.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>

namespace Tolvan {
namespace {

using Keys = std::vector<std::pair<float, Vec3>>;

JointTrack Turns(std::string_view joint, const Keys& keys) {
    JointTrack track{.joint = std::string(joint)};
    for (const auto& [time, degrees] : keys) track.rotations.push_back({time, FromEuler(degrees)});
    return track;
}

JointTrack Places(std::string_view joint, const Keys& keys) {
    JointTrack track{.joint = std::string(joint)};
    for (const auto& [time, position] : keys) track.positions.push_back({time, position});
    return track;
}

// A loop through eight keys of `shape`, which is given the turn's share of a round from 0 to 1.
Keys Loop(float period, const std::function<Vec3(float)>& shape) {
    Keys keys;
    constexpr int steps = 8;
    for (int step = 0; step <= steps; ++step) {
        const float share = static_cast<float>(step) / steps;
        keys.emplace_back(period * share, shape(share));
    }
    return keys;
}

float Sine(float share, float phase) {
    return std::sin(2 * std::numbers::pi_v<float> * (share + phase));
}

JointTrack Swing(std::string_view joint, float period, Vec3 degrees, float phase, Vec3 offset = Vec3{0}) {
    return Turns(joint, Loop(period, [&](float share) { return offset + degrees * Sine(share, phase); }));
}

std::shared_ptr<const AnimationClip> Clip(std::string name, float length, bool looping, std::vector<JointTrack> tracks,
                                          std::vector<ClipMark> marks = {}) {
    return std::make_shared<const AnimationClip>(AnimationClip{.name = std::move(name),
                                                               .length = length,
                                                               .looping = looping,
                                                               .tracks = std::move(tracks),
                                                               .marks = std::move(marks)});
}

// One round of the legs: how long it takes at a speed, and how far each leg swings to either side.
struct Pace {
    float period;
    float swing;
};

// A foot on the ground moves back under the body as fast as the body moves on, for the share of a round that it
// stands; a quick small creature bounds, and its feet leave the ground for longer.
Pace PaceFor(float reach, float speed, float degrees, float standing) {
    const float period = 2 * reach * std::sin(glm::radians(degrees)) / (std::max(speed, 0.1f) * standing);
    return {std::clamp(period, 0.24f, 1.6f), degrees};
}

struct Clips {
    std::array<std::shared_ptr<const AnimationClip>, 4> idles;
    std::shared_ptr<const AnimationClip> walk, run, attack, hit, die, swim;
};

constexpr const char* attackMark = "AttackTarget";

// --- Four legs and shells --------------------------------------------------------------------------------------

std::vector<JointTrack> QuadStride(const CreatureLook& look, const Frame& frame, Pace pace, bool running) {
    const float t = pace.period;
    std::array<float, 4> phases = running ? std::array{0.0f, 0.08f, 0.5f, 0.58f} : std::array{0.0f, 0.5f, 0.5f, 0.0f};
    if (look.hops) phases = {0.5f, 0.5f, 0.0f, 0.0f};
    std::vector<JointTrack> tracks;
    tracks.reserve(8);
    for (int leg = 0; leg < 4; ++leg)
        tracks.push_back(Swing(Joints::fourLegs[leg], t, {pace.swing, 0, 0}, phases[leg]));
    const Vec3 rest{0, frame.bodyHeight, 0};
    const float lift =
        look.hops ? frame.legLength * (running ? 0.9f : 0.5f) : frame.legLength * (running ? 0.1f : 0.04f);
    tracks.push_back(Places(Joints::body, Loop(t, [&](float share) {
                                const float wave =
                                    look.hops ? std::max(0.0f, Sine(share, 0.1f)) : std::abs(Sine(share, 0));
                                return rest + Vec3{0, lift * wave, 0};
                            })));
    if (running || look.hops) tracks.push_back(Swing(Joints::body, t, {look.hops ? 10.0f : 5.0f, 0, 0}, 0.25f));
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
    clips.walk = Clip("Walk", walk.period, true, QuadStride(look, frame, walk, false));
    clips.run = Clip("Run", run.period, true, QuadStride(look, frame, run, true));

    const float breath = 0.012f * look.size;
    clips.idles[0] = Clip(
        "Idle0", 2.4f, false,
        {Places(Joints::body, Loop(2.4f, [&](float share) { return rest + Vec3{0, breath * Sine(share * 2, 0), 0}; })),
         Turns(Joints::head, {{0, {}}, {1.2f, {4, 0, 0}}, {2.4f, {}}})});
    clips.idles[1] = Clip(
        "Idle1", 3, false,
        {Turns(
            Joints::head,
            {{0, {}}, {0.5f, {-5, 35, 0}}, {1.3f, {-5, 35, 0}}, {1.9f, {-5, -35, 0}}, {2.5f, {-5, -35, 0}}, {3, {}}})});
    clips.idles[2] = Clip(
        "Idle2", 2.8f, false,
        {Turns(Joints::head,
               {{0, {}}, {0.6f, {35, 0, 0}}, {1.0f, {28, 6, 0}}, {1.4f, {35, -6, 0}}, {2.1f, {30, 0, 0}}, {2.8f, {}}}),
         Turns(Joints::fourLegs[0], {{0, {}}, {0.6f, {8, 0, 0}}, {2.1f, {8, 0, 0}}, {2.8f, {}}}),
         Turns(Joints::fourLegs[1], {{0, {}}, {0.6f, {8, 0, 0}}, {2.1f, {8, 0, 0}}, {2.8f, {}}})});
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
    const float windUp = shelled ? 0.55f : 0.42f;
    const float strike = windUp + 0.14f;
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
    for (int leg = 0; leg < 4; ++leg)
        swim.push_back(Swing(Joints::fourLegs[leg], 0.8f, {40, 0, 0}, phases[leg], {-10, 0, 0}));
    swim.push_back(Places(Joints::body, {{0, rest}}));
    swim.push_back(Turns(Joints::body, {{0, {}}}));
    swim.push_back(Swing(Joints::tail, 1.6f, {0, 18, 0}, 0));
    return Clip("Swim", 1.6f, true, std::move(swim));
}

// --- Two legs --------------------------------------------------------------------------------------------------

std::vector<JointTrack> BipedStride(const CreatureLook& look, const Frame& frame, Pace pace, bool running) {
    const float t = pace.period;
    const float a = pace.swing;
    const Vec3 rest{0, frame.legLength, 0};
    std::vector<JointTrack> tracks;
    tracks.reserve(9);
    for (int side = 0; side < 2; ++side) {
        const float phase = static_cast<float>(side) * 0.5f;
        tracks.push_back(Swing(Joints::thighs[side], t, {-a, 0, 0}, phase));
        // The knee bends as the leg swings through.
        tracks.push_back(Swing(Joints::shins[side], t, {a * 0.6f, 0, 0}, phase + 0.25f, {a * 0.7f, 0, 0}));
        const bool holdsBow = look.gear == Gear::Bow && side == 0;
        tracks.push_back(Swing(Joints::arms[side], t, {a * (holdsBow ? 0.3f : 0.7f), 0, 0}, phase,
                               {running ? -15.0f : 0, 0, side == 0 ? -4.0f : 4.0f}));
    }
    tracks.push_back(Places(
        Joints::body, Loop(t, [&](float share) {
            return rest + Vec3{0, frame.legLength * (running ? 0.06f : 0.03f) * (std::abs(Sine(share, 0)) - 0.7f), 0};
        })));
    tracks.push_back(Swing(Joints::body, t, {0, running ? 6.0f : 4.0f, 0}, 0, {running ? 10.0f : 2.0f, 0, 0}));
    return tracks;
}

struct Blow {
    std::vector<JointTrack> tracks;
    std::vector<ClipMark> marks;
    float length;
};

std::string_view Arm(int side) {
    return Joints::arms[side];
}

std::shared_ptr<const AnimationClip> BipedAttack(const CreatureLook& look);
void BipedFall(const CreatureLook& look, const Frame& frame, Clips& clips);

Clips BipedClips(const CreatureLook& look, const Frame& frame, const CreatureGait& gait) {
    Clips clips;
    const Vec3 rest{0, frame.legLength, 0};
    const Pace walk = PaceFor(frame.legLength, gait.walkSpeed, 25, 0.6f);
    const Pace run = PaceFor(frame.legLength, gait.runSpeed, 38, 0.38f);
    clips.walk = Clip("Walk", walk.period, true, BipedStride(look, frame, walk, false));
    clips.run = Clip("Run", run.period, true, BipedStride(look, frame, run, true));
    const bool troll = look.family == Family::Troll;
    const float breath = 0.01f * look.size;

    clips.idles[0] = Clip(
        "Idle0", 2.4f, false,
        {Places(Joints::body, Loop(2.4f, [&](float share) { return rest + Vec3{0, breath * Sine(share * 2, 0), 0}; })),
         Swing(Arm(0), 2.4f, {0, 0, -3}, 0), Swing(Arm(1), 2.4f, {0, 0, 3}, 0)});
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
    marks = {{release, attackMark}, {release, "PlayBowReleaseSound"}};
    return {std::move(attack), std::move(marks), length};
}

Blow Casting(const CreatureLook& look) {
    std::vector<JointTrack> attack;
    std::vector<ClipMark> marks;
    float length = 0;
    constexpr float release = 0.75f;
    length = 1.3f;
    const bool rattle = look.gear == Gear::MaskAndRattle;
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

std::shared_ptr<const AnimationClip> BipedAttack(const CreatureLook& look) {
    Blow blow = look.gear == Gear::Bow                                         ? BowShot()
                : look.gear == Gear::Staff || look.gear == Gear::MaskAndRattle ? Casting(look)
                : look.gear == Gear::Spear                                     ? Thrust()
                                                                               : Swipe(look);
    return Clip("Attack", blow.length, false, std::move(blow.tracks), std::move(blow.marks));
}

void BipedFall(const CreatureLook& look, const Frame& frame, Clips& clips) {
    const Vec3 rest{0, frame.legLength, 0};
    clips.hit = Clip("GetHit", 0.35f, false,
                     {Turns(Joints::body, {{0, {}}, {0.08f, {-12, 6, 0}}, {0.35f, {}}}),
                      Turns(Joints::head, {{0, {}}, {0.08f, {-22, -10, 0}}, {0.35f, {}}}),
                      Turns(Arm(0), {{0, {}}, {0.08f, {-20, 0, -25}}, {0.35f, {}}}),
                      Turns(Arm(1), {{0, {}}, {0.08f, {-20, 0, 25}}, {0.35f, {}}})});
    const float lying = look.limbRadius * look.size * 2.5f;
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
        swim.push_back(Swing(Joints::thighs[side], 0.9f, {30, 0, 0}, static_cast<float>(side) * 0.5f, {-20, 0, 0}));
        swim.push_back(
            Swing(Joints::shins[side], 0.9f, {20, 0, 0}, static_cast<float>(side) * 0.5f + 0.25f, {25, 0, 0}));
    }
    swim.push_back(Places(Joints::body, {{0, rest}}));
    swim.push_back(Swing(Joints::body, 1.8f, {0, 0, 4}, 0));
    clips.swim = Clip("Swim", 1.8f, true, std::move(swim));
}

// --- Many legs -------------------------------------------------------------------------------------------------

float SideOf(int leg) {
    return leg < 3 ? -1.0f : 1.0f;
}

// Three legs stand while the other three step: the first and last of one side with the middle of the other.
float TripodPhase(int leg) {
    return (leg == 0 || leg == 2 || leg == 4) ? 0.0f : 0.5f;
}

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
    const float reach = look.legLength * look.size * 1.3f;
    const auto stride = [&](Pace pace, bool running) {
        std::vector<JointTrack> tracks;
        tracks.reserve(9);
        for (int leg = 0; leg < 6; ++leg)
            tracks.push_back(Step(leg, pace.period, pace.swing, running ? 22.0f : 15.0f, TripodPhase(leg)));
        tracks.push_back(Places(Joints::body, Loop(pace.period / 2, [&](float share) {
                                    return rest + Vec3{0, frame.legLength * 0.03f * Sine(share, 0), 0};
                                })));
        tracks.push_back(Swing(Joints::claws[0], pace.period, {6, 0, 0}, 0, {-8, 0, 0}));
        tracks.push_back(Swing(Joints::claws[1], pace.period, {6, 0, 0}, 0.5f, {-8, 0, 0}));
        return tracks;
    };
    clips.walk = Clip("Walk", PaceFor(reach, gait.walkSpeed, 18, 0.5f).period, true,
                      stride(PaceFor(reach, gait.walkSpeed, 18, 0.5f), false));
    clips.run = Clip("Run", PaceFor(reach, gait.runSpeed, 26, 0.5f).period, true,
                     stride(PaceFor(reach, gait.runSpeed, 26, 0.5f), true));

    const float breath = 0.012f * look.size;
    clips.idles[0] = Clip("Idle0", 2.4f, false, {Places(Joints::body, Loop(2.4f, [&](float share) {
                                                            return rest + Vec3{0, breath * Sine(share * 2, 0), 0};
                                                        }))});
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
    const float strike = windUp + 0.13f * slow;
    const float length = strike + 0.45f * slow;
    const float rear = crawler ? -22.0f : -8.0f;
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
    std::vector<JointTrack> die{
        Places(Joints::body, {{0, rest}, {0.6f, {0, look.torso.y * look.size * 0.9f, 0}}}),
        Turns(Joints::body, {{0, {}}, {0.6f, {4, 0, 10}}}), Turns(Joints::claws[0], {{0, {}}, {0.6f, {25, 15, 0}}}),
        Turns(Joints::claws[1], {{0, {}}, {0.6f, {25, -15, 0}}}), Turns(Joints::head, {{0, {}}, {0.8f, {20, 0, 0}}})};
    die.reserve(die.size() + 6);
    for (int leg = 0; leg < 6; ++leg)
        die.push_back(Turns(Joints::manyLegs[leg],
                            {{0, {}},
                             {0.3f, {0, 0, SideOf(leg) * 10}},
                             {0.7f, {0, SideOf(leg) * static_cast<float>(leg % 3 - 1) * 10.0f, SideOf(leg) * 45}}}));
    clips.die = Clip("Die", 1.2f, false, std::move(die));
    std::vector<JointTrack> swim;
    swim.reserve(8);
    for (int leg = 0; leg < 6; ++leg) swim.push_back(Step(leg, 0.7f, 30, 20, TripodPhase(leg)));
    swim.push_back(Places(Joints::body, {{0, rest}}));
    swim.push_back(Turns(Joints::body, {{0, {}}}));
    clips.swim = Clip("Swim", 0.7f, true, std::move(swim));
}

// --- The states ------------------------------------------------------------------------------------------------

std::shared_ptr<const AnimatorController> MakeController(TargetID kind) {
    const CreatureLook& look = LookOf(kind);
    const Frame frame = FrameOf(look);
    const CreatureGait gait = Gait(kind);
    const Clips clips = look.plan == BodyPlan::TwoLegged    ? BipedClips(look, frame, gait)
                        : look.plan == BodyPlan::ManyLegged ? ManyClips(look, frame, gait)
                                                            : QuadClips(look, frame, gait);
    auto made = std::make_shared<AnimatorController>();
    made->parameters = {{.name = "Speed"},
                        {.name = "IdleIndex", .kind = ParameterKind::Int},
                        {.name = "Attack", .kind = ParameterKind::Trigger},
                        {.name = "GetHit", .kind = ParameterKind::Trigger},
                        {.name = "Dead", .kind = ParameterKind::Bool}};

    // Walking starts as soon as it moves; it runs from halfway between its two paces.
    constexpr float moving = 0.1f;
    const float running = (gait.walkSpeed + gait.runSpeed) / 2;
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
    for (const char* from : {"Attack", "GetHit"}) {
        to.push_back({.from = from, .to = "Walk", .conditions = {movesOn}, .blend = 0.2f, .exitTime = 1});
        to.push_back({.from = from, .to = "Idle0", .blend = 0.2f, .exitTime = 1});
    }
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
    auto& controller = made[kind];
    if (!controller) controller = MakeController(kind);
    return controller;
}

} // namespace Tolvan
