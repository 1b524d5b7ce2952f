// A monkey plays the real game: fingers anywhere on the screen, on whatever can be touched, on the joystick, several at
// once; deaths, clock changes both ways, trips into the dungeons and out, restarts and crashes. After every step the
// game must still be whole: nothing stuck, nothing paused without a window, nothing of the player's lost.
//
// CI plays a few seeds for a while. TOLVAN_MONKEY_FRAMES=1000000 plays one seed (TOLVAN_MONKEY_SEED, else 1) for that
// long, and a failure names the seed and the frame that replay it.
#include "content/island/places.h"
#include "engine/core/files.h"
#include "engine/core/scenes.h"
#include "engine/physics/physics.h"
#include "engine/ui/ui.h"
#include "game/framework/layers.h"
#include "game/player/aim/interaction_object.h"
#include "game/player/bars/bar_models.h"
#include "game/store/coins_model.h"
#include "game/tutorial/tutorial_model.h"
#include "game/world/detect_player_zone.h"
#include "game/world/scenes/scene_passages.h"
#include "kits/character/first_person_view.h"
#include "kits/inventory/item_register.h"
#include "kits/saving/saver.h"
#include "play/torture/damage.h"
#include "play/torture/earned.h"
#include "play/torture/torture.h"
#include "support/hud.h"
#include "support/items.h"

namespace Tolvan {
namespace {

class Monkey : public TortureTest {
protected:
    // An odd seed plays with the tutorial, whose lessons and hints then lie over much of the screen; an even one as
    // a player who is done with it, for whom the story has begun.
    explicit Monkey(std::uint64_t seed)
        : TortureTest(seed, fmt::format("monkey seed {} (TOLVAN_MONKEY_SEED)", seed),
                      seed % 2 == 1 ? TutorialPlay::Runs : TutorialPlay::Held) {
        Begin();
    }

    // Until that many frames have passed, or until a check fails. Gives where the game stood after each step.
    Lines Play(std::int64_t frames) {
        struct Action {
            std::string_view name;
            int weight;
            void (Monkey::*play)();
        };
        static constexpr auto actions = std::to_array<Action>({
            {"tapping anywhere", 20, &Monkey::TapAnywhere},
            {"tapping something that can be touched", 30, &Monkey::TapSomething},
            {"tapping the upper right", 16, &Monkey::TapTheUpperRight},
            {"dragging", 12, &Monkey::Drag},
            {"pressing long", 5, &Monkey::PressLong},
            {"using several fingers", 8, &Monkey::UseSeveralFingers},
            {"walking", 8, &Monkey::Walk},
            {"waiting", 8, &Monkey::Wait},
            {"dying", 1, &Monkey::Die},
            {"turning the clock", 3, &Monkey::TurnTheClock},
            {"going into or out of a dungeon", 3, &Monkey::ChangeScene},
            {"going somewhere on the island", 2, &Monkey::GoSomewhere},
            {"looking at something to use", 5, &Monkey::LookAtSomething},
            {"turning the phone", 1, &Monkey::Resize},
            {"restarting the game", 2, &Monkey::Restart},
        });
        int total = 0;
        for (const Action& action : actions) total += action.weight;

        std::map<std::string_view, int> done;
        Lines trace;
        for (std::int64_t step = 0; frame < frames; ++step) {
            int pick = Below(total);
            const Action* action = actions.data();
            while (pick >= action->weight) pick -= (action++)->weight;
            where.SetDoing(fmt::format("step {}: {}", step, action->name));
            ++done[action->name];
            (this->*action->play)();
            if (!IsSound()) break;
            if (Time::Scale() == 0) ++done["(steps that end paused)"];
            if (Models().sceneTransitionModel->CurrentSceneIndex() != SceneIndex::Island)
                ++done["(steps that end in a dungeon)"];
            trace.push_back(Standing());
        }
        std::string summary = fmt::format("seed {}: {} frames", seed, frame);
        for (const auto& [name, times] : done) summary += fmt::format(", {} {}", name, times);
        std::cout << summary << "\n";
        return trace;
    }

    // The same seed again, from a new game in an empty folder, as a new process would play it.
    void StartOver() {
        Drop();
        for (const auto& entry : std::filesystem::directory_iterator(folder)) std::filesystem::remove_all(entry);
        random.seed(seed);
        randomSeed = seed;
        frame = relaunches = 0;
        lastFinger = firstFinger;
        damagedSinceQuit = false;
        Start();
        LocalClock::Set(FirstMorning());
        RunUntilControl();
        Begin();
    }

private:
    // A finger that the monkey has down.
    struct Finger {
        FingerId id;
        Vec2 at;
        Vec2 to;
        int framesLeft;
    };

    int Below(int bound) { return std::uniform_int_distribution(0, bound - 1)(random); }
    float Between(float low, float high) { return std::uniform_real_distribution(low, high)(random); }
    bool OneIn(int chances) { return Below(chances) == 0; }

    // Mostly steady, now and then a hitch.
    double FrameSeconds() {
        const int kind = Below(20);
        if (kind < 15) return Time::physicsStepSeconds;
        if (kind < 19) return Between(0.005f, 0.1f);
        return Between(0.1f, 1.5f);
    }

    Vec2 AnyPixel() {
        const Vec2 size(Screen::Instance().Size());
        return {Between(0, size.x), Between(0, size.y)};
    }

    void Touch(Finger& finger, TouchPhase phase) { Input::Instance().Feed({finger.id, phase, finger.at}); }

    Finger PutDown(Vec2 at, Vec2 to, int frames) {
        Finger finger{++lastFinger, at, to, frames};
        Touch(finger, TouchPhase::Began);
        return finger;
    }

    // Each goes towards where it is headed, and is lifted there, or now and then taken off the glass some other way.
    void Run(std::vector<Finger> fingers) {
        while (!fingers.empty()) {
            Frame(FrameSeconds());
            for (auto finger = fingers.begin(); finger != fingers.end();) {
                if (finger->framesLeft-- <= 0) {
                    Touch(*finger, OneIn(8) ? TouchPhase::Cancelled : TouchPhase::Ended);
                    finger = fingers.erase(finger);
                    continue;
                }
                const float share = 1.0f / static_cast<float>(finger->framesLeft + 1);
                finger->at = glm::mix(finger->at, finger->to, share);
                Touch(*finger, TouchPhase::Moved);
                ++finger;
            }
        }
        Frame(FrameSeconds());
    }

    void TapAnywhere() {
        const Vec2 at = AnyPixel();
        Run({PutDown(at, at, Below(3))});
    }

    void TapSomething() {
        const std::vector<Vec2> reachable = Reachable();
        if (reachable.empty()) return TapAnywhere();
        const Vec2 at = reachable[Below(static_cast<int>(reachable.size()))];
        Run({PutDown(at, at, OneIn(5) ? Below(40) : Below(3))});
    }

    // A window's close button is at its upper right, as is the last button along the top when none is open.
    void TapTheUpperRight() {
        const std::vector<Vec2> reachable = Reachable();
        if (reachable.empty()) return TapAnywhere();
        const Vec2 at = *std::ranges::max_element(reachable, {}, [](Vec2 center) { return center.x + center.y; });
        Run({PutDown(at, at, Below(3))});
    }

    void Drag() {
        const Vec2 from = AnyPixel();
        Run({PutDown(from, OneIn(3) ? from + Vec2(Between(-60, 60), Between(-60, 60)) : AnyPixel(), 1 + Below(40))});
    }

    void PressLong() {
        const Vec2 at = AnyPixel();
        Run({PutDown(at, at + Vec2(Between(-4, 4), Between(-4, 4)), 30 + Below(120))});
    }

    // Down one after another, each on its own way, and up in any order.
    void UseSeveralFingers() {
        std::vector<Finger> fingers;
        for (int count = 2 + Below(4); count > 0; --count) {
            fingers.push_back(PutDown(AnyPixel(), AnyPixel(), 1 + Below(60)));
            if (OneIn(2)) Frame(FrameSeconds());
        }
        Run(std::move(fingers));
    }

    // A thumb on the joystick, and now and then another on the pad to look about.
    void Walk() {
        if (!IsShown(ViewConfigID::ControllButtons)) return Drag();
        const Vec2 stick = ScreenPoint(Hud::Joystick()).pixel;
        const float angle = Between(0, 6.2832f);
        std::vector<Finger> fingers{
            PutDown(stick, stick + Vec2(std::cos(angle), std::sin(angle)) * Between(20, 200), 20 + Below(200))};
        if (OneIn(2)) {
            const Vec2 pad = ScreenPoint(Hud::Pad()).pixel;
            fingers.push_back(PutDown(pad, pad + Vec2(Between(-300, 300), Between(-100, 100)), 10 + Below(100)));
        }
        Run(std::move(fingers));
    }

    void Wait() {
        for (int frames = 1 + Below(150); frames > 0; --frames) Frame(FrameSeconds());
    }

    void Die() {
        Models().playerHealthModel->SetHealth(0);
        Frame();
    }

    // Hours or days, forward or back; once in a while years.
    void TurnTheClock() {
        const int kind = Below(10);
        const double hours = kind < 5 ? Between(0.2f, 72) : kind < 9 ? Between(1, 40) * 24 : Between(1, 30) * 24 * 365;
        LocalClock::Set(LocalClock::Now().PlusHours(OneIn(2) ? hours : -hours));
        Frames(2);
    }

    // Through the zone of one of the scene's ways out, as a walker would come in, and on until the load is done. Now
    // and then something happens while it loads: a tap, a death, a turned clock, or the end of the game.
    void ChangeScene() {
        const auto entrances = Top().FindAllBelow<SceneEntrance>();
        if (entrances.empty() || Models().sceneTransitionModel->IsSceneTransition()) return Wait();
        const SceneEntrance& entrance = *entrances[Below(static_cast<int>(entrances.size()))];
        PutPlayerAt(entrance.detectPlayerZone->GetNode().Position());
        for (int frames = 0; frames < 10 || Models().sceneTransitionModel->IsSceneTransition(); ++frames) {
            Frame(FrameSeconds());
            if (!IsSound()) return;
            if (!Models().sceneTransitionModel->IsSceneTransition() || !OneIn(25)) continue;
            static constexpr std::array interruptions{&Monkey::TapAnywhere, &Monkey::Die, &Monkey::TurnTheClock,
                                                      &Monkey::Restart};
            (this->*interruptions[Below(interruptions.size())])();
        }
    }

    void GoSomewhere() {
        if (Models().sceneTransitionModel->CurrentSceneIndex() != SceneIndex::Island) return ChangeScene();
        const Place& place = Places::all[Below(Places::all.size())];
        PutPlayerAt(place.position + Vec3(Between(-20, 20), 2, Between(-20, 20)), Between(0, 360));
        Frames(3);
    }

    // Beside one of the things near the player that a cursor offers to use, as the aim finds it, and then a tap on
    // the pad or on whatever the cursor shows.
    void LookAtSomething() {
        const Vec3 feet = Models().playerGO->Position();
        std::vector<Vec3> near;
        for (const Ref<InteractionObject>& thing : Top().FindAllBelow<InteractionObject>())
            if (glm::distance(thing->GetNode().Position(), feet) < 30) near.push_back(thing->GetNode().Position());
        if (near.empty()) return Walk();
        const Vec3 point = near[Below(static_cast<int>(near.size()))] + Axis::up * Between(0.2f, 1.2f);
        const float angle = Between(0, 6.2832f);
        const Vec3 spot = point + Vec3{std::cos(angle), 0, std::sin(angle)} * Between(1.2f, 2.5f);
        const std::optional<Hit> floor =
            Physics::Raycast(spot + Axis::up * 3.0f, -Axis::up, 10, LayerMask{Layer::Ground, Layer::Water});
        if (!floor) return Wait();
        const Vec3 to = point - floor->point - Axis::up * 1.6f;
        PutPlayerAt(floor->point, glm::degrees(std::atan2(to.x, to.z)));
        Top().FindBelow<FirstPersonView>()->SetPitch(glm::degrees(std::atan2(-to.y, glm::length(Vec2{to.x, to.z}))));
        Frames(4);
        if (OneIn(2)) {
            const Vec2 pad = ScreenPoint(Hud::Pad()).pixel;
            Run({PutDown(pad, pad, Below(3))});
        } else {
            TapSomething();
        }
    }

    // From a phone held sideways to a tablet's 4:3 and a long 21:9, and back.
    void Resize() {
        static constexpr std::array sizes{glm::ivec2{1280, 720}, glm::ivec2{1024, 768}, glm::ivec2{2520, 1080},
                                          glm::ivec2{800, 600}, glm::ivec2{1920, 1080}};
        Screen::Instance().SetSize(sizes[Below(sizes.size())]);
        Frames(2);
    }

    // Mostly a quit and a start, after which everything earned must be as it was; sometimes a crash, after which it
    // must be as it was last saved; and now and then a start from the saved game damaged, after which the game must
    // simply go on, whatever it says of the damage as it loads. Only the records of savers that are there are harmed,
    // so that the next quit writes them all anew; until then a crash finds the damage again.
    void Restart() {
        if (OneIn(10)) {
            std::set<std::string> live;
            for (const Ref<Saver>& saver : Top().FindAllBelow<Saver>()) live.insert(saver->Key());
            // Or the game would start elsewhere, and the damage to this scene's records would outlast the quit.
            live.erase("SceneTransitionModel");
            const DamagedSlot damaged = Damage(ReadFile(folder / "slot-1.json").value_or("{}"), random, live);
            where.SetDoing("restarting from a damaged saved game: " + damaged.harm);
            Put("slot-1.json", damaged.text);
            Relaunch(false);
            TakeErrors();
            damagedSinceQuit = true;
            return;
        }
        const bool crash = OneIn(4);
        const Earned before = crash ? EarnedIn(Contents("slot-1.json")) : EarnedNow();
        Relaunch(!crash);
        if (crash && damagedSinceQuit) {
            TakeErrors();
            return;
        }
        damagedSinceQuit = false;
        if (const std::string lost = WhatWasLost(before, EarnedNow()); !lost.empty())
            Failed(fmt::format("the {} lost what the player had earned:{}", crash ? "crash" : "restart", lost));
    }

    bool damagedSinceQuit = false;

    static std::string Standing() {
        const Vec3 feet = Models().playerGO->Position();
        return fmt::format("scene {} at {} {} {}, {} health, {} coins, {} s, {} windows",
                           Models().sceneTransitionModel->CurrentSceneIndex(), feet.x, feet.y, feet.z,
                           Models().playerHealthModel->Health(), Models().coinsModel->Coins(), Time::Now(),
                           Ui::Instance().Stacked().size());
    }

    // With a bag of this and that, so that there is something to equip, eat, place and craft with.
    void Begin() {
        if (seed % 2 == 0) Models().TutorialModel->SetIsTutorialComplete(true);
        const auto& definitions = ItemRegister::Instance().Definitions();
        for (int count = 8 + Below(8); count > 0; --count)
            PlayerInventory().MainItemCollection().AddItem(
                Item(definitions[Below(static_cast<int>(definitions.size()))]), 1 + Below(12));
        Frames(2);
    }
};

class MonkeyPlays : public Monkey, public testing::WithParamInterface<std::uint64_t> {
protected:
    MonkeyPlays() : Monkey(GetParam()) {}
};

TEST_P(MonkeyPlays, ForAWhileAndTheGameHoldsTogether) {
    Play(2500);
}

INSTANTIATE_TEST_SUITE_P(Seeds, MonkeyPlays, testing::Values(1, 2, 3, 4, 5, 6));

class MonkeyReplay : public Monkey {
protected:
    MonkeyReplay() : Monkey(7) {}
};

TEST_F(MonkeyReplay, TheSameSeedPlaysTheSameGameAgain) {
    const Lines first = Play(2000);
    StartOver();
    const Lines again = Play(2000);
    const auto [differs, _] = std::ranges::mismatch(first, again);
    EXPECT_EQ(differs, first.end()) << "after step " << differs - first.begin() << ": " << *differs;
    EXPECT_EQ(again.size(), first.size());
}

class LongMonkey : public Monkey {
protected:
    LongMonkey() : Monkey(FromEnvironment("TOLVAN_MONKEY_SEED", 1)) {}
};

TEST_F(LongMonkey, PlaysAsLongAsItIsAsked) {
    const std::int64_t frames = FromEnvironment("TOLVAN_MONKEY_FRAMES", 0);
    if (frames == 0) GTEST_SKIP() << "set TOLVAN_MONKEY_FRAMES for a long run";
    const auto began = std::chrono::steady_clock::now();
    Play(frames);
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - began;
    std::cout << fmt::format("{} frames and {} restarts in {:.0f} s\n", frame, relaunches, took.count());
}

} // namespace
} // namespace Tolvan
