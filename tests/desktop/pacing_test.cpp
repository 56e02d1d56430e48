// The desktop loop's pacing, driven by a fake clock (no sleeping): the simulation keeps its 120
// frames per second at any display rate, so a level played with the same inputs gives the same
// trace at 60, 120 and 144 Hz; stalls are caught up only so far; the frame-rate line reports the
// rate pictures were really presented at.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "apps/zstreet/DesktopLoop.h"
#include "apps/zstreet/Options.h"
#include "apps/zstreet/Sim.h"
#include "platform/base/Trace.h"
#include "platform/engine/Engine.h"

namespace app {
namespace {

constexpr long long kFrames = 9 * 120;

const char* kScript =
    "5.0 press R1\n"
    "5.6 tap J1\n"
    "6.1 press Jump\n"
    "6.6 release Jump\n"
    "7.0 tap J1\n"
    "7.3 tap J1\n"
    "8.0 release R1\n";

struct PacedRun {
    std::vector<std::string> trace;
    int pictures = 0;
    int emptyTicks = 0;
    int maxBatch = 0;
    double fps = 0;
};

/// Plays level 1 with the script at a display of `hz` pictures per second.
PacedRun PlayAt(double hz) {
    PacedRun run;
    zs::Engine engine;
    engine.trace().SetListener(
        [&](const std::string& ev, const std::string& fields) { run.trace.push_back(ev + " " + fields); });
    CommonOptions o;
    o.start.level = 1;
    o.start.hero = 0;
    std::string error;
    EXPECT_TRUE(LoadGameContent(engine, o, error)) << error;
    std::vector<ScriptEvent> events;
    EXPECT_EQ(ParseScript(kScript, "pacing", ScriptButtonNames(engine.input()), events), "");
    EXPECT_EQ(StartLoadedGame(engine, o, error), kExitOk) << error;
    ScriptPlayer script(std::move(events));
    script.Attach(engine);

    DesktopLoop loop(engine, kFrames);
    double now = 1000.0;  // any origin
    while (!loop.finished()) {
        const int ran = loop.Tick(now);
        if (ran == 0)
            ++run.emptyTicks;
        else {
            ++run.pictures;
            loop.Presented(now);
        }
        run.maxBatch = std::max(run.maxBatch, ran);
        now += 1.0 / hz;
    }
    run.fps = loop.presentedFps();
    engine.SetFrameHook({});
    return run;
}

TEST(DesktopPacing, SameTraceAtEveryDisplayRate) {
    const PacedRun at120 = PlayAt(120);
    const PacedRun at60 = PlayAt(60);
    const PacedRun at144 = PlayAt(144);
    ASSERT_GT(at120.trace.size(), 20u);
    EXPECT_EQ(at60.trace, at120.trace);
    EXPECT_EQ(at144.trace, at120.trace);
    // The inputs did something: the jump sound is in the trace.
    bool jumped = false;
    for (const std::string& line : at120.trace) jumped = jumped || line.find("HeroJump") != std::string::npos;
    EXPECT_TRUE(jumped);

    // 60 Hz: two frames a picture; 144 Hz: one frame, and now and then a turn with nothing new.
    EXPECT_EQ(at60.maxBatch, 2);
    EXPECT_NEAR(at60.pictures, kFrames / 2, 2);
    EXPECT_EQ(at144.maxBatch, 1);
    EXPECT_GT(at144.emptyTicks, 100);
    EXPECT_EQ(at120.emptyTicks, 0);
}

TEST(DesktopPacing, TheFrameRateLineShowsThePresentedRate) {
    EXPECT_NEAR(PlayAt(60).fps, 60, 1.5);
    EXPECT_NEAR(PlayAt(120).fps, 120, 1.5);
    // At 144 Hz only the turns with a new frame are presented: at most the simulation's 120.
    EXPECT_NEAR(PlayAt(144).fps, 120, 3);
}

TEST(DesktopPacing, AStallIsCaughtUpOnlyAQuarterSecond) {
    zs::Engine engine;
    DesktopLoop loop(engine);
    EXPECT_EQ(loop.Tick(0), 1);     // the first picture at once
    EXPECT_EQ(loop.Tick(2.0), 30);  // two seconds lost: a quarter second of frames, then on
    EXPECT_EQ(loop.Tick(2.0 + 1.0 / 120), 1);
    loop.Pause();  // settings open: the time away is not caught up at all
    EXPECT_EQ(loop.Tick(60.0), 1);
    EXPECT_EQ(engine.time().frameCount(), 33);
}

TEST(DesktopPacing, StopsAfterItsFrames) {
    zs::Engine engine;
    DesktopLoop loop(engine, 10);
    double now = 0;
    int total = 0;
    while (!loop.finished() && total < 100) {
        total += loop.Tick(now);
        now += 0.05;  // 6 frames due each turn
    }
    EXPECT_EQ(engine.time().frameCount(), 10);
    EXPECT_EQ(total, 10);
}

}  // namespace
}  // namespace app
