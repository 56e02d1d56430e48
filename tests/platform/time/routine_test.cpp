/*
 * Runs coroutines and delayed calls on a component and checks on which frame each step happens. A
 * Runner notes every mark with the current frame number, and the tests compare these with frames
 * worked out by hand. The clock makes 120 frames a second and frame 1 is t = 0, so a wait of one
 * second begun on frame 1 ends on frame 121. Many tests therefore step once before they start
 * anything. The last two tests cover the clock and the random generator alone.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/base/FatalError.h"
#include "platform/time/Scheduler.h"
#include "support/EngineFixture.h"

namespace zs {
namespace {

class Runner : public ComponentT<Runner> {
  public:
    std::vector<std::string> log;
    // Gives the frame of the first matching entry, or -1 if there is none. It uses an index of log
    // in frames, so the two must stay the same length: after clearing log alone, its answers no
    // longer match.
    long long frameOf(const std::string& what) const {
        for (size_t i = 0; i < log.size(); ++i)
            if (log[i] == what) return frames[i];
        return -1;
    }
    void Mark(std::string s) {
        log.push_back(std::move(s));
        frames.push_back(engine().time().frameCount());
    }
    std::vector<long long> frames;
};

class RoutineTest : public test::EngineTest {
  protected:
    Runner& MakeRunner() { return eng().CreateObject("R").AddComponent<Runner>(); }
    double FrameTime(long long frame) const { return static_cast<double>(frame - 1) / 120.0; }
};

// The mark before the first co_await runs inside StartRoutine, the later ones inside engine steps.
// The routine holds a reference, so the Runner must outlive it.
Routine Steps(Runner& r) {
    r.Mark("first");
    co_await Wait(1.0);
    r.Mark("after1s");
    co_await NextFrame();
    r.Mark("next");
}

TEST_F(RoutineTest, FirstStepRunsInsideStart) {
    Runner& r = MakeRunner();
    eng().Step();  // frame 1
    r.StartRoutine(Steps(r));
    ASSERT_EQ(r.log, (std::vector<std::string>{"first"}));
    eng().StepFrames(119);  // up to frame 120, t = 0.9917
    EXPECT_EQ(r.log.size(), 1u);
    eng().Step();
    ASSERT_EQ(r.log.size(), 2u);
    // Started at frame 1 (t = 0): the one-second wait ends on the frame at t = 1.
    EXPECT_EQ(r.frameOf("after1s"), 121);
    eng().Step();
    EXPECT_EQ(r.frameOf("next"), 122);
}

Routine ThrowsAfterAFrame(bool fatal) {
    // Waiting first moves the throw out of StartRoutine and into the next Step, where the tests
    // expect it to be handled.
    co_await NextFrame();
    if (fatal) throw FatalError("content.json: (root): broken");
    throw std::runtime_error("a bug");
}

// A routine's own failure is logged and ends only that routine; a fatal one ends the frame's run.
TEST_F(RoutineTest, AThrowingRoutineIsLoggedUnlessTheErrorIsFatal) {
    Runner& r = MakeRunner();
    eng().Step();
    r.StartRoutine(ThrowsAfterAFrame(false), "Plain");
    eng().Step();
    ASSERT_FALSE(eng().log().lines().empty());
    EXPECT_EQ(eng().log().lines().back().text, "routine 'Plain' threw: a bug");
    r.StartRoutine(ThrowsAfterAFrame(true), "Fatal");
    EXPECT_THROW(eng().Step(), FatalError);
}

TEST_F(RoutineTest, RoutineOnDeactivatedObjectNeverResumes) {
    Runner& r = MakeRunner();
    eng().Step();
    // "first" is logged at once, then deactivation ends the routine without waiting for a step.
    // Activating the object again does not revive it, though three seconds are well past the
    // one-second wait.
    RoutineHandle h = r.StartRoutine(Steps(r));
    r.gameObject().SetActive(false);
    EXPECT_FALSE(h.running());
    r.gameObject().SetActive(true);
    Run(3);
    EXPECT_EQ(r.log, (std::vector<std::string>{"first"}));
}

TEST_F(RoutineTest, StartOnInactiveObjectIsRefused) {
    Runner& r = MakeRunner();
    r.gameObject().SetActive(false);
    // Calling Steps only creates the routine. As the start is refused, not even the part before
    // its first co_await runs, and the log stays empty.
    RoutineHandle h = r.StartRoutine(Steps(r));
    EXPECT_FALSE(h.running());
    EXPECT_TRUE(r.log.empty());
    EXPECT_TRUE(eng().log().Contains("inactive"));
}

TEST_F(RoutineTest, DestroyEndsRoutines) {
    Runner& r = MakeRunner();
    bool resumed = false;
    // The flag is a parameter because a coroutine keeps its parameters in its own frame, while
    // captures stay in the lambda object and die with it.
    auto body = [](bool& flag) -> Routine {
        co_await Wait(0.5);
        flag = true;
    };
    RoutineHandle h = r.StartRoutine(body(resumed));
    eng().Destroy(r.gameObject());
    Run(1);
    EXPECT_FALSE(resumed);
    EXPECT_FALSE(h.running());
}

Routine TimedPair(Runner& r) {
    co_await Wait(1.0);
    r.Mark("scaled");
}
Routine RealPair(Runner& r) {
    co_await WaitRealtime(1.0);
    r.Mark("real");
}

TEST_F(RoutineTest, ScaledWaitsStretchAndFreezeRealWaitsDoNot) {
    struct Case {
        double scale;
        long long scaledFrame;
    };  // -1: never within the run
    // At scale 0.5 one scaled second takes two real ones, 240 frames, so the wait begun on frame 1
    // ends on 241. At scale 0 scaled time stands still. The real wait ends on 121 in all three
    // cases.
    for (Case c : {Case{1.0, 121}, Case{0.5, 241}, Case{0.0, -1}}) {
        // A new engine for each case starts again at frame 0 with its own time scale.
        Engine e;
        Runner& r = e.CreateObject("R").AddComponent<Runner>();
        e.Step();
        e.time().SetTimeScale(c.scale);
        r.StartRoutine(TimedPair(r));
        r.StartRoutine(RealPair(r));
        e.StepSeconds(3);
        EXPECT_EQ(r.frameOf("scaled"), c.scaledFrame) << "scale " << c.scale;
        EXPECT_EQ(r.frameOf("real"), 121) << "scale " << c.scale;
    }
}

TEST_F(RoutineTest, ZeroWaitResumesNextFrameAndUntilWaitsForCondition) {
    Runner& r = MakeRunner();
    bool go = false;
    auto body = [](Runner& rr, bool& flag) -> Routine {
        co_await Wait(0);
        rr.Mark("zero");
        co_await Until([&flag] { return flag; });
        rr.Mark("until");
    };
    eng().Step();
    r.StartRoutine(body(r, go));
    // Even a zero wait gives up the current frame: started on frame 1, it resumes on 2.
    eng().Step();
    EXPECT_EQ(r.frameOf("zero"), 2);
    eng().StepFrames(5);
    EXPECT_EQ(r.frameOf("until"), -1);
    // Frames 3 to 7 found the condition false. The change is noticed only when the next step,
    // frame 8, tests it again.
    go = true;
    eng().Step();
    EXPECT_EQ(r.frameOf("until"), 8);
}

TEST_F(RoutineTest, AwaitAnotherRoutineAndEndOfFrame) {
    Runner& r = MakeRunner();
    auto inner = [](Runner& rr) -> Routine {
        co_await Wait(0.5);
        rr.Mark("inner");
    };
    // This lambda does capture, so the object outer has to live until the routine has read inner;
    // as a local of the test it does.
    auto outer = [inner](Runner& rr) -> Routine {
        co_await rr.StartRoutine(inner(rr));
        rr.Mark("outer");
        co_await EndOfFrame();
        rr.Mark("eof");
    };
    eng().Step();
    r.StartRoutine(outer(r));
    Run(1);
    ASSERT_EQ(r.log, (std::vector<std::string>{"inner", "outer", "eof"}));
    EXPECT_EQ(r.frameOf("inner"), 61);
    // The outer routine may resume on the frame its inner one ends or on the one after; both are
    // accepted. The end-of-frame step must then fall on that same frame.
    EXPECT_LE(r.frameOf("outer") - r.frameOf("inner"), 1);
    EXPECT_EQ(r.frameOf("eof"), r.frameOf("outer"));
}

TEST_F(RoutineTest, StopByNameLeavesOthersRunning) {
    Runner& r = MakeRunner();
    // Each routine owns its copy of tag and never finishes by itself, so only a stop or the end of
    // its owner ends it.
    auto loop = [](Runner& rr, std::string tag) -> Routine {
        for (;;) {
            co_await NextFrame();
            rr.Mark(tag);
        }
    };
    r.StartRoutine(loop(r, "a"), "A");
    r.StartRoutine(loop(r, "b"), "B");
    eng().Step();
    r.StopRoutine("A");
    // Drops the marks of the step before the stop, so three steps leave exactly three entries.
    r.log.clear();
    eng().StepFrames(3);
    EXPECT_EQ(r.log, (std::vector<std::string>{"b", "b", "b"}));
}

TEST_F(RoutineTest, DelayedAndRepeatingCallsCancelAll) {
    Runner& r = MakeRunner();
    int once = 0, rep = 0;
    eng().Step();
    r.Invoke(
        "once", [&] { ++once; }, 0.25);
    r.InvokeRepeating(
        "rep", [&] { ++rep; }, 0.0, 0.5);
    EXPECT_TRUE(r.IsInvoking("rep"));
    // Slightly more than a second, so that the repeat due at 1.0 falls inside the run.
    Run(1.01);
    EXPECT_EQ(once, 1);
    EXPECT_EQ(rep, 3);  // at 0, 0.5 and 1.0
    r.CancelInvoke();
    Run(2);
    EXPECT_EQ(rep, 3);
    EXPECT_FALSE(r.IsInvoking("rep"));
}

TEST_F(RoutineTest, RoutineDestroyingItsOwnerOrItsComponentEndsEverythingOfIt) {
    // One routine destroys its own object, the other only its own component; both have more
    // steps and pending calls that must never run once the owner is freed.
    int after = 0, calls = 0;
    // self may be used up to the end of the frame, since destruction is put off until then. After
    // that only count, a local of the test, is still valid.
    auto body = [](Component& self, bool wholeObject, int& count) -> Routine {
        co_await NextFrame();
        if (wholeObject)
            Destroy(self.gameObject());
        else
            Destroy(self);
        Destroy(self);  // twice: still freed once
        co_await EndOfFrame();
        ++count;  // the end of the frame comes before destruction
        co_await NextFrame();
        ++count;
    };
    Runner& a = MakeRunner();
    Runner& b = MakeRunner();
    // The Refs can be asked after the run whether their objects still exist; a plain reference to
    // the destroyed one would dangle.
    Ref<GameObject> objA(a.gameObject()), objB(b.gameObject());
    RoutineHandle ha = a.StartRoutine(body(a, true, after));
    RoutineHandle hb = b.StartRoutine(body(b, false, after));
    a.InvokeRepeating(
        "tick", [&] { ++calls; }, 0.1, 0.1);
    b.InvokeRepeating(
        "tick", [&] { ++calls; }, 0.1, 0.1);
    Run(1);
    // One count from each routine's end-of-frame step; had either gone on to the next frame, it
    // would be more. The ticks, first due at 0.1 s, come too late to run.
    EXPECT_EQ(after, 2);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(ha.running());
    EXPECT_FALSE(hb.running());
    EXPECT_FALSE(objA);
    ASSERT_TRUE(objB);
    EXPECT_EQ(objB->GetComponent<Runner>(), nullptr);
}

TEST_F(RoutineTest, DelayedCallsFreezeAtTimeScaleZero) {
    Runner& r = MakeRunner();
    int n = 0;
    eng().Step();
    r.Invoke(
        "x", [&] { ++n; }, 0.5);
    eng().time().SetTimeScale(0);
    // Two seconds pass without using up any of the 0.5 s delay. Back at scale 1, 0.6 s is enough.
    Run(2);
    EXPECT_EQ(n, 0);
    eng().time().SetTimeScale(1);
    Run(0.6);
    EXPECT_EQ(n, 1);
}

TEST(ClockTest, FrameTimesAreExact) {
    Engine e;
    e.StepFrames(361);
    EXPECT_EQ(e.time().frameCount(), 361);
    // Frame 361 is at 360 / 120 = 3 s. The unscaled time must match to a few units in the last
    // place, the scaled time to 1e-9.
    EXPECT_DOUBLE_EQ(e.time().unscaledTime(), 3.0);
    EXPECT_NEAR(e.time().time(), 3.0, 1e-9);
}

TEST(RandomTest, SameSeedSameSequenceAndRangesInclusive) {
    Random a(7), b(7);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(a.NextU64(), b.NextU64());
    Random c(1);
    bool sawLow = false, sawHigh = false;
    for (int i = 0; i < 20000; ++i) {
        // For integers the upper bound is excluded, so 2 is the highest value; for floats it is
        // allowed.
        int v = c.Range(0, 3);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 3);
        float f = c.Range(-1.f, 1.f);
        ASSERT_GE(f, -1.f);
        ASSERT_LE(f, 1.f);
        sawLow |= v == 0;
        sawHigh |= v == 2;
    }
    EXPECT_TRUE(sawLow && sawHigh);
    // An empty integer range gives back its bound.
    EXPECT_EQ(c.Range(5, 5), 5);
}

}  // namespace
}  // namespace zs
