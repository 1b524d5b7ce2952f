/*
 * Plays synthesised tones through a loopback output and judges the engine by the loudest sample
 * heard on each side. The fixture hangs a listener and the sources in the same node tree. PeakOver
 * moves engine and output forward in equal steps, and SettledPeak first lets the effect of earlier
 * changes pass. A test therefore changes a position, a volume or a lifetime and then compares
 * peaks.
 */
#include "engine/audio/audio_output.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/synthesis.h"
#include "support/allocations.h"
#include "support/engine_test.h"

namespace Tolvan {
namespace {

constexpr float silence = 1e-3f;

AudioClip Tone(float seconds, float volume = 0.5f) {
    return Synthesise({{.length = seconds, .hold = seconds - 0.01f, .volume = volume}});
}

class AudioTest : public EngineTest {
protected:
    AudioTest() { ears.Add<AudioListener>(); }
    // Members are destroyed only after this body, so the engine shuts down while audio and output
    // still exist.
    ~AudioTest() override { engine.Shutdown(); }

    AudioSource& AddLoop(Vec3 position, AudioClip clip = Tone(0.2f)) {
        auto& source = root.AddChild("source").Add<AudioSource>();
        source.GetNode().SetPosition(position);
        source.clip = std::move(clip);
        source.loop = true;
        source.Play();
        return source;
    }

    // The loudest sample on the left and on the right.
    Vec2 PeakOver(double seconds) {
        // Rounded because the quotient may fall just short of a whole number: 0.14 s has to give 7
        // frames of 0.02 s, each followed by as much sound.
        Vec2 peak{0};
        for (long left = std::lround(seconds / Time::physicsStepSeconds); left > 0; --left) {
            RunFrames();
            for (const Vec2 sample : output.Listen(Time::physicsStepSeconds)) peak = glm::max(peak, glm::abs(sample));
        }
        return peak;
    }

    // Throws away 0.2 s, so that the previous gains no longer count, and measures the next 0.1 s.
    Vec2 SettledPeak() {
        PeakOver(0.2);
        return PeakOver(0.1);
    }

    Audio audio;
    AudioOutput output{AudioOutput::Kind::Loopback};
    Node& ears = root.AddChild("ears");
};

TEST_F(AudioTest, APlacedSoundComesFromItsSideAndFadesWithDistance) {
    AudioSource& source = AddLoop({5, 0, 0});
    const Vec2 east = SettledPeak();
    EXPECT_GT(east.y, 3 * east.x);

    ears.SetRotation(FromEuler({0, 90, 0}));
    const Vec2 ahead = SettledPeak();
    EXPECT_NEAR(ahead.x, ahead.y, 0.01);

    // The distance grows from 5 to 20, hence a peak below a third of the first one.
    source.GetNode().SetPosition({0, 0, 20});
    const Vec2 farNorth = SettledPeak();
    EXPECT_GT(farNorth.x, 3 * farNorth.y) << "north is to the left of one who faces east";
    EXPECT_THAT(farNorth.x, testing::AllOf(testing::Gt(silence), testing::Lt(east.y / 3)));

    source.range = 15;
    EXPECT_LT(SettledPeak().x, silence);

    // Once it is not placed, neither the distance of 20 nor the range of 15 matters, and both
    // sides get the same.
    source.isPlaced = false;
    const Vec2 everywhere = SettledPeak();
    EXPECT_GT(everywhere.x, ahead.x);
    EXPECT_NEAR(everywhere.x, everywhere.y, 0.01);
}

TEST_F(AudioTest, VolumesMultiplyAndTheBackgroundIsSilent) {
    AudioSource& source = AddLoop({0, 0, 0});
    const float full = SettledPeak().x;
    source.SetVolume(0.5f);
    audio.SetListenerVolume(0.5f);
    EXPECT_NEAR(SettledPeak().x, full / 4, 0.005);
    audio.SetListenerVolume(0);
    EXPECT_LT(SettledPeak().x, silence);
    audio.SetListenerVolume(1);
    EXPECT_NEAR(SettledPeak().x, full / 2, 0.005);

    engine.SetInBackground(true);
    // The first 0.05 s is left for the sound to fade; only the samples after it must be silent.
    output.Listen(0.05);
    for (const Vec2 sample : output.Listen(0.05)) ASSERT_LT(glm::length(sample), silence);
    engine.SetInBackground(false);
    EXPECT_NEAR(SettledPeak().x, full / 2, 0.005);
}

TEST_F(AudioTest, ALoopGoesOnThroughAPauseUntilItsSourceIsStoppedOrGone) {
    const std::vector<void (*)(AudioSource&)> endings{
        [](AudioSource& source) { source.Stop(); },
        [](AudioSource& source) { source.GetNode().SetActive(false); },
        [](AudioSource& source) { source.GetNode().Destroy(); },
        [](AudioSource& source) { source.Destroy(); },
    };
    Time::SetScale(0);
    for (const auto end : endings) {
        AudioSource& source = AddLoop({0, 0, 1});
        source.Play();
        // Five seconds outlast the whole iteration, so the silence at its end shows that one-shots
        // end with their source too.
        source.PlayOneShot(Tone(5, 0.1f));
        EXPECT_EQ(audio.Playing().size(), 2U) << "playing again starts the clip over";
        PeakOver(0.5);
        EXPECT_GT(PeakOver(0.1).x, 0.2f);
        EXPECT_TRUE(source.IsPlaying());

        end(source);
        // Asked before another frame runs, because two of the endings destroy the source.
        EXPECT_FALSE(source.IsPlaying());
        EXPECT_LT(SettledPeak().x, silence);
    }
}

TEST_F(AudioTest, AOneShotOutlivesItsNodeAndAHitchAndThenItsBufferIsFreed) {
    Node& barrel = root.AddChild("barrel");
    barrel.SetPosition({-4, 0, 0});
    audio.PlayOneShot(Tone(0.2f), barrel);
    barrel.Destroy();
    RunFrames();
    // This frame is longer than the clip and empties the list of playing sounds, yet the output
    // was not listened to and still has all 0.2 s to give.
    engine.RunFrame(0.25);
    EXPECT_TRUE(audio.Playing().empty());

    PeakOver(0.14);
    // Covers the clip from 0.14 s to 0.18 s, close to its end.
    const Vec2 tail = PeakOver(0.04);
    EXPECT_GT(tail.x, std::max(0.1f, 3 * tail.y));
    EXPECT_EQ(output.BufferCount(), 1U);
    EXPECT_LT(SettledPeak().x, silence);
    EXPECT_EQ(output.BufferCount(), 0U);
}

TEST_F(AudioTest, InACrowdTheNearestIsHeardNothingClipsAndNothingIsAllocated) {
    const AudioClip loud = Tone(0.2f, 0.9f);
    for (int i = 0; i < 100; ++i) AddLoop({-29, 0, 0}, loud);
    EXPECT_LT(SettledPeak().y, 0.05f);
    AddLoop({2, 0, 0}, loud);
    EXPECT_GT(SettledPeak().y, 0.5f);
    EXPECT_EQ(AllocationsDuring([] { RunFrames(5); }), 0);

    for (int i = 0; i < 40; ++i) audio.PlayOneShot(loud, ears);
    // Simply added up, 40 tones of 0.9 would reach 36.
    EXPECT_THAT(PeakOver(0.3).y, testing::AllOf(testing::Gt(0.5f), testing::Le(1.001f)));
}

} // namespace
} // namespace Tolvan
