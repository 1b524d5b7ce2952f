/*
 * Drives the running game's clock and the player's position, then checks what follows in the sky,
 * the ambient sound and the zone that detects the player. Clock changes are made through the
 * shared model and need frames to run before the scene reflects them. Events are noted in a trace,
 * so their order is tested as well as their number.
 */
#include "content/island/places.h"
#include "content/scenes/zones.h"
#include "engine/audio/audio_source.h"
#include "engine/render/graphics.h"
#include "engine/render/light.h"
#include "game/framework/game_pause_model.h"
#include "game/world/ambient_sound_zone.h"
#include "game/world/detect_player_zone.h"
#include "game/world/sky/day_night_cycle.h"
#include "game/world/sky/day_night_cycle_model.h"
#include "support/game_test.h"

namespace Tolvan {
namespace {

using testing::ElementsAre;

class DayAndNightTest : public GameTest {
protected:
    DayNightCycleModel& clock = *Models().dayNightCycleModel;
};

TEST_F(DayAndNightTest, TheClockTurnsTheSkyAndCountsTheDays) {
    const DayNightCycle& sky = *Top().FindBelow<DayNightCycle>();
    clock.SetTime(0.26f);
    // A light's forward points away from its source, so the negated vector points towards the sun;
    // east is +x.
    EXPECT_GT(-sky.fakeSun->GetNode().Forward().x, 0.9f) << "the sun rises in the east";
    EXPECT_FALSE(sky.stars->IsActive());

    clock.OnIsDayNowChanged.Add(this, [this] { Note(clock.IsDayNow() ? "day" : "night"); });
    clock.OnDayChanged.Add(this, [this] { Note(fmt::format("day {} at {}", clock.Day(), clock.Time())); });
    // Starts just short of nightfall at 0.75. It is still day after 0.9 seconds and night by 1.1,
    // which fits a clock moving 1/1800 a second.
    clock.SetTime(0.75f - 1.0f / 1800);
    RunSeconds(0.9);
    EXPECT_TRUE(clock.IsDayNow());
    RunSeconds(0.2);
    // A time far past the end of the day counts as one new day starting at 0, not as seven.
    clock.SetTime(7);
    RunFrames();
    EXPECT_THAT(TakeTrace(), ElementsAre("night", "day 2 at 0"));
    EXPECT_TRUE(sky.stars->IsActive());
    EXPECT_TRUE(sky.moon->IsActive());
    EXPECT_GT(sky.moon->Forward().y, 0.7f);

    Models().gamePauseModel->Pause(GamePauseSource::MainMenu);
    RunSeconds(1);
    EXPECT_EQ(clock.Time(), 0);
}

TEST_F(DayAndNightTest, APlacesSoundFadesWithThePlayerAndChangesAtNightfallEvenInAPause) {
    const auto zones = Top().FindAllBelow<AmbientSoundZone>();
    PutPlayerAt(Places::swamp.position);
    const auto holdsPlayer = [](const Ref<AmbientSoundZone>& zone) { return zone->detectPlayerZone->IsPlayerInZone(); };
    RunSeconds(0.5);
    const auto found = std::ranges::find_if(zones, holdsPlayer);
    ASSERT_NE(found, zones.end());
    const AmbientSoundZone& swamp = **found;
    const AudioSource& source = *swamp.audioSource;
    const float fading = source.Volume();
    RunSeconds(swamp.fadeSoundDuration);
    const float full = source.Volume();
    // Half a second into a linear fade the volume should be 0.5 / duration of the full one: a
    // quarter of it if the fade takes 2 seconds.
    EXPECT_NEAR(fading, full * 0.5f / swamp.fadeSoundDuration, 0.05f);
    EXPECT_EQ(source.clip, swamp.daySound);

    clock.SetTime(0.8f);
    // Lets the clock's change reach the scene before the pause begins.
    RunFrames();
    Models().gamePauseModel->Pause(GamePauseSource::MainMenu);
    // Twice the fade time leaves room for one fade down and one up.
    RunSeconds(swamp.fadeSoundDuration * 2 + 0.1);
    EXPECT_EQ(source.clip, swamp.nightSound);
    EXPECT_EQ(source.Volume(), full);
    EXPECT_TRUE(source.IsPlaying());

    Models().gamePauseModel->Unpause(GamePauseSource::MainMenu);
    PutPlayerAt(Places::start.position);
    RunSeconds(swamp.fadeSoundDuration + 0.2);
    EXPECT_FALSE(source.IsPlaying());
}

using PlayerZoneTest = GameTest;

TEST_F(PlayerZoneTest, ItFollowsItsBoxsTurnAndLetsGoWhenSwitchedOff) {
    Node& home = Top().AddInactiveChild("Home");
    // Taken as full sides about a centre 3 away along x, the box spans 2.5 to 3.5 and misses the
    // player. Turned by 90 degrees, its side of 8 lies along x, spanning -1 to 7, and takes the
    // player in.
    DetectPlayerZone& zone = AddZone(home, "Zone", Models().playerGO->Position() + Vec3{3, 0, 0}, {1, 4, 8});
    zone.OnIsPlayerInZoneChanged.Add(this, [&zone] { Note(zone.IsPlayerInZone() ? "in" : "out"); });
    home.SetActive(true);
    RunFrames(4);
    EXPECT_FALSE(zone.IsPlayerInZone());

    zone.GetNode().SetRotation(FromEuler({0, 90, 0}));
    RunFrames(4);
    // No frame runs after this, so "out" must be raised during the switch-off itself.
    home.SetActive(false);
    EXPECT_THAT(TakeTrace(), ElementsAre("in", "out"));
}

} // namespace
} // namespace Tolvan
