/*
 * Checks three of the shared models: the pause, the events passed on from the engine, and the
 * interface sounds. The first two tests subscribe to a model's events, change its state several
 * times and read the order of notes from the trace. The sound test gathers the clips as they are
 * played and then looks at their samples.
 */
#include "game/framework/frame_events_model.h"
#include "game/framework/game_pause_model.h"
#include "game/framework/general_sounds.h"
#include "game/framework/models_holder.h"
#include "support/game_test.h"

namespace Tolvan {
namespace {

using ModelsTest = GameTest;

TEST_F(ModelsTest, ThePauseHoldsUntilItsLastSourceLetsGo) {
    GamePauseModel& pause = *Models().gamePauseModel;
    Models().frameEventsModel->OnUpdate.Add(this, Noting("frame"));
    Models().frameEventsModel->OnFixedUpdate.Add(this, Noting("step"));
    pause.Pause(GamePauseSource::MainMenu);
    // A source counts once however often it pauses, so a single release below frees MainMenu.
    // Releasing MapWindow, which holds nothing, must not lift the pause that Death still keeps.
    pause.Pause(GamePauseSource::MainMenu);
    pause.Pause(GamePauseSource::Death);
    pause.Unpause(GamePauseSource::MainMenu);
    pause.Unpause(GamePauseSource::MapWindow);
    RunFrames();
    // Frames go on during a pause, but the fixed steps stop; once it ends, the step comes before
    // the frame.
    EXPECT_EQ(TakeTrace(), Lines{"frame"});

    pause.Unpause(GamePauseSource::Death);
    RunFrames();
    EXPECT_EQ(TakeTrace(), (Lines{"step", "frame"}));
}

TEST_F(ModelsTest, TheHostsNewsIsPassedOnOncePerChange) {
    FrameEventsModel& events = *Models().frameEventsModel;
    events.OnFocusChanged.Add(this, [](bool focused) { Note(fmt::format("focus {}", focused)); });
    events.OnPausedBySystemChanged.Add(this, [](bool paused) { Note(fmt::format("paused {}", paused)); });
    events.OnQuitting.Add(this, Noting("quitting"));
    Engine& engine = Engine::Instance();
    // The first value repeats the starting state and the third repeats the second, so of four
    // rounds only two bring news.
    for (const bool away : {false, true, true, false}) {
        engine.SetFocused(!away);
        engine.SetInBackground(away);
    }
    engine.Quit();

    EXPECT_EQ(TakeTrace(), (Lines{"focus false", "paused true", "focus true", "paused false", "quitting"}));
}

TEST_F(ModelsTest, InterfaceSoundsPlayAtThePlayerAndAreAudibleShortAndClean) {
    std::vector<AudioClip> played;
    Audio::Instance().OnOneShot.Add(this, [&](const AudioClip& clip, const Node& source) {
        EXPECT_EQ(&source, Models().playerGO.Get());
        played.push_back(clip);
    });
    auto& single = Top().AddChild("button").Add<PlaySingleSound>();
    const auto& all = Models().generalSoundsModel->sounds;
    // The empty clip at the front must play nothing, so ten tries give nine sounds.
    for (const AudioClip& clip : {AudioClip{}, all.buttonClick, all.questComplete, all.questStarted, all.levelUp,
                                  all.itemBroken, all.consume, all.pickup, all.craft, all.lose}) {
        single.sound = clip;
        single.Play();
    }

    ASSERT_EQ(played.size(), 9U);
    for (const AudioClip& clip : played) {
        // The peak as a share of full scale: above 0.1 it can be heard, and below 1 it has not
        // reached the limit where it would be cut off.
        EXPECT_THAT(std::ranges::max(clip->samples) / Waveform::fullScale,
                    testing::AllOf(testing::Gt(0.1f), testing::Lt(1)));
        EXPECT_LT(clip->Duration(), 2);
        EXPECT_EQ(clip->samples.front(), 0) << "it would start with a pop";
        EXPECT_EQ(clip->samples.back(), 0) << "it would end with a pop";
    }
}

} // namespace
} // namespace Tolvan
