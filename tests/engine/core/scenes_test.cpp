/*
 * Plays scene loads and an engine shutdown through a running engine and compares the trace that
 * probes leave with the expected order of events. The three scenes, at indices 0 to 2, share one
 * building routine that pauses halfway, so that a load takes several frames. TakeTrace also
 * empties the trace, so each comparison covers only what came after the call before it.
 */
#include "support/engine_test.h"
#include "support/probe.h"

namespace Tolvan {
namespace {

Routine BuildInHalves(SceneLoad& load) {
    load.Root().Add<Probe>();
    // Half built counts as 0.45 in the progress, since building fills the range up to 0.9.
    co_await load.Built(0.5f);
    load.Root().AddChild("late");
}

class ScenesTest : public EngineTest {
protected:
    ScenesTest() {
        for (int index = 0; const char* name : {"start", "main", "island"})
            scenes.Define(index++, {name, BuildInHalves});
    }

    Scenes& scenes = Scenes::Instance();
};

TEST_F(ScenesTest, ALoadShowsProgressAndNothingRunsUntilItIsWhole) {
    const auto load = scenes.Load(0, LoadMode::Additive);
    std::vector<float> progress;
    while (!load->IsDone()) {
        EXPECT_EQ(TakeTrace(), Lines{});
        progress.push_back(load->Progress());
        RunFrames();
    }
    EXPECT_EQ(progress, (std::vector{0.0f, 0.45f, 0.9f}));
    EXPECT_EQ(TakeTrace(), (Lines{"start.Created", "start.Enabled"}));
    EXPECT_EQ(scenes.IndexOf(*load->Root().Children().at(0)), 0);
}

TEST_F(ScenesTest, InPlaceReplacesAdditiveJoinsAndLoadsKeepTheirOrder) {
    const auto start = scenes.Load(0, LoadMode::InPlace);
    RunFrames(10);
    const Ref<Node> kept = start->Root().AddChild("kept");
    Scenes::KeepAcrossLoads(*kept);
    TakeTrace();

    // This load is not awaited, so the next one is asked for while it is pending; the trace shows
    // main complete before island begins.
    scenes.Load(1, LoadMode::InPlace);
    LoadScene(2, LoadMode::Additive);

    EXPECT_EQ(TakeTrace(), (Lines{"start.Disabled", "main.Created", "main.Enabled", "start.Destroyed", "main.Started",
                                  "island.Created", "island.Enabled"}));
    // A node kept across loads belongs to no scene, so it has no index.
    EXPECT_EQ(scenes.IndexOf(*kept), std::nullopt);
    EXPECT_EQ(scenes.CurrentIndex(), 2);
    scenes.Unload(2);
    EXPECT_EQ(TakeTrace(), Lines{"island.Disabled"});
    EXPECT_EQ(scenes.CurrentIndex(), 1);
}

TEST_F(ScenesTest, TheGameMayEndMidLoadAndDestroyedHooksStillFindEverything) {
    const Ref<Node> model = SceneTree::Instance().Lasting().AddChild("model");
    Node& mover = root.AddChild("a");
    mover.Add<Probe>().during["Destroyed"] = [&] { mover.SetParent(*model, Keep::Local); };
    root.AddChild("b").Add<Probe>().during["Destroyed"] = [&] { Note(model ? "found" : "lost"); };
    scenes.Load(0, LoadMode::Additive);
    // One frame leaves the load at 0.45, so the shutdown meets a half-built scene, whose probe
    // must leave no trace.
    RunFrames();
    TakeTrace();

    engine.Shutdown();

    EXPECT_EQ(TakeTrace(), (Lines{"a.Disabled", "b.Disabled", "a.Destroyed", "b.Destroyed", "found"}));
}

} // namespace
} // namespace Tolvan
