/*
 * Checks easing curves, tween timing, loops, kills, target lifetime, rich-text reveal and the
 * tween component. The engine cases start a tween on a fresh object, advance time with Run or
 * Step, then read back the transform or label together with the handle state and activeCount.
 * Values move while the engine steps, or at once through Kill(true) and Rewind, so the order of
 * setup, run and check matters. The easing and rich-text helpers are plain functions and are
 * tested without an engine.
 */
#include "platform/anim/Tweens.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/anim/TweenAnimation.h"
#include "platform/time/Clock.h"
#include "platform/ui/UIManager.h"
#include "support/EngineFixture.h"

namespace zs {
namespace {

// Shortcuts over the engine fixture. Both helpers return references to things the engine holds, so
// nothing here is freed by a test.
class TweensTest : public test::EngineTest {
  protected:
    Tweens& tweens() { return eng().tweens(); }
    GameObject& Obj(const char* name = "T") { return eng().CreateObject(name); }
};

// Hand-computed points on the curves. OutQuad at 0.25 is 1 - 0.75 * 0.75 = 0.4375, InOutQuad at
// 0.75 is 1 - 2 * 0.25 * 0.25 = 0.875, and InOutCubic at 0.25 is 4 * 0.25^3 = 0.0625.
TEST(EaseTest, KnownValues) {
    struct Case {
        Ease ease;
        float t, expected;
    } cases[] = {
        {Ease::Linear, 0.5f, 0.5f},      {Ease::InQuad, 0.5f, 0.25f},      {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::OutQuad, 0.25f, 0.4375f}, {Ease::InOutQuad, 0.25f, 0.125f}, {Ease::InOutQuad, 0.75f, 0.875f},
        {Ease::InCubic, 0.5f, 0.125f},   {Ease::OutCubic, 0.5f, 0.875f},   {Ease::InOutCubic, 0.25f, 0.0625f},
    };
    for (auto& c : cases) EXPECT_NEAR(Evaluate(c.ease, c.t), c.expected, 1e-6f) << static_cast<int>(c.ease);
    // A curve that missed 0 or 1 at its ends would make a tween jump at the start or stop short of
    // its target, so OutBack is held to this too despite its overshoot.
    for (Ease e : {Ease::Linear, Ease::InQuad, Ease::OutQuad, Ease::InOutQuad, Ease::InCubic, Ease::OutCubic,
                   Ease::InOutCubic, Ease::OutBack}) {
        EXPECT_NEAR(Evaluate(e, 0), 0, 1e-6f);
        EXPECT_NEAR(Evaluate(e, 1), 1, 1e-6f);
    }
    EXPECT_GT(Evaluate(Ease::OutBack, 0.7f), 1.f);  // overshoots before settling
}

TEST_F(TweensTest, OutQuadIsThreeQuartersOfTheWayAtHalfTime) {
    GameObject& g = Obj();
    g.transform().SetLocalPosition({0, 5});
    // OutQuad at half time gives 0.75, so x is 0 + 100 * 0.75 = 75 after one of the two seconds.
    tweens().LocalMoveX(g.transform(), 100, 2).SetEase(Ease::OutQuad);
    Run(1);
    EXPECT_NEAR(g.transform().localPosition().x, 75, 0.01f);
    EXPECT_FLOAT_EQ(g.transform().localPosition().y, 5);  // x only
    // Now 2.5 s in, past the 2 s duration: x must land on the target itself rather than near it,
    // and the finished tween must leave the active count.
    Run(1.5);
    EXPECT_FLOAT_EQ(g.transform().localPosition().x, 100);
    EXPECT_EQ(tweens().activeCount(), 0);
}

TEST_F(TweensTest, StartValueIsReadOnTheFirstUpdate) {
    GameObject& g = Obj();
    // With the start read late the path runs from -10 to 10 and is at 0 halfway. A start captured
    // here, at creation, would give 5 instead.
    auto h = tweens().LocalMove(g.transform(), 10, 10, 1).SetEase(Ease::Linear);
    g.transform().SetLocalPosition({-10, -10});  // placed after the tween was made, same frame
    Run(0.5);
    EXPECT_NEAR(g.transform().localPosition().x, 0, 0.01f);
    EXPECT_NEAR(g.transform().localPosition().y, 0, 0.01f);
    EXPECT_TRUE(h.active());
}

// The change is 120 per 4 s loop, or 30 per second, and each loop starts where the last one ended:
// 120 at 4 s, 180 at 6 s, 240 at 8 s. A loop count of -1 never completes, so the handle stays
// active.
TEST_F(TweensTest, IncrementalLoopsKeepAddingTheChange) {
    GameObject& g = Obj();
    auto h =
        tweens().LocalMoveX(g.transform(), 120, 4).SetEase(Ease::Linear).SetLoops(-1, LoopType::Incremental);
    Run(4);
    EXPECT_NEAR(g.transform().localPosition().x, 120, 0.05f);
    Run(2);
    EXPECT_NEAR(g.transform().localPosition().x, 180, 0.05f);
    Run(2);
    EXPECT_NEAR(g.transform().localPosition().x, 240, 0.05f);
    EXPECT_TRUE(h.active());
}

// One loop moves x by 10. Restart ends at 10 whatever the count, Yoyo ends at the start after an
// even count and at the target after an odd one, and Incremental ends at 3 * 10 = 30.
TEST_F(TweensTest, FiniteLoopsEndWhereTheirTypeSays) {
    struct Case {
        LoopType type;
        int loops;
        float end;
    } cases[] = {{LoopType::Restart, 3, 10},
                 {LoopType::Yoyo, 2, 0},
                 {LoopType::Yoyo, 3, 10},
                 {LoopType::Incremental, 3, 30}};
    for (auto& c : cases) {
        // A new object for each case, so every one starts from x = 0 and no earlier tween touches
        // it.
        GameObject& g = Obj();
        int completed = 0;
        tweens()
            .LocalMoveX(g.transform(), 10, 1)
            .SetEase(Ease::Linear)
            .SetLoops(c.loops, c.type)
            .OnComplete([&] { ++completed; });
        // Stops half a loop before the end, then runs half a loop past it: for three loops that is
        // 2.5 s and 3.5 s. OnComplete must fire once for the whole tween, not once per loop.
        Run(c.loops - 0.5);
        EXPECT_EQ(completed, 0);
        Run(1);
        EXPECT_FLOAT_EQ(g.transform().localPosition().x, c.end)
            << static_cast<int>(c.type) << " x" << c.loops;
        EXPECT_EQ(completed, 1);
    }
}

TEST_F(TweensTest, YoyoPlaysTheSecondLoopBackwards) {
    GameObject& g = Obj();
    tweens().LocalMoveX(g.transform(), 10, 1).SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo);
    // A quarter into the second loop, which runs from 10 back to 0: 10 - 2.5 = 7.5.
    Run(1.25);
    EXPECT_NEAR(g.transform().localPosition().x, 7.5f, 0.01f);
}

TEST_F(TweensTest, KillAllStopsEveryTweenWithoutCompleting) {
    GameObject& a = Obj("A");
    GameObject& b = Obj("B");
    int completed = 0;
    // One endless and one finite tween, since an endless one can stop in no other way here than by
    // being killed.
    auto ha = tweens().LocalMoveX(a.transform(), 100, 1).SetLoops(-1, LoopType::Incremental).OnComplete([&] {
        ++completed;
    });
    auto hb = tweens().LocalMove(b.transform(), 50, 50, 1).OnComplete([&] { ++completed; });
    Run(0.25);
    // Taken after some movement but before the kill. The later 2 s run is longer than either
    // duration, so a surviving tween would show up as a changed position.
    const Vec2 pa = a.transform().localPosition(), pb = b.transform().localPosition();
    tweens().KillAll();
    Run(2);
    EXPECT_EQ(a.transform().localPosition(), pa);
    EXPECT_EQ(b.transform().localPosition(), pb);
    EXPECT_EQ(completed, 0);
    EXPECT_FALSE(ha.active());
    EXPECT_FALSE(hb.active());
    EXPECT_EQ(tweens().activeCount(), 0);
}

TEST_F(TweensTest, KillWithCompleteJumpsToTheEnd) {
    GameObject& g = Obj();
    int completed = 0;
    auto h = tweens().LocalMoveX(g.transform(), 10, 1).OnComplete([&] { ++completed; });
    Run(0.1);
    // Kill(true) writes the end value and calls OnComplete inside the call itself; no engine step
    // follows before the checks.
    h.Kill(true);
    EXPECT_FLOAT_EQ(g.transform().localPosition().x, 10);
    EXPECT_EQ(completed, 1);
    h.Kill(true);  // a dead handle does nothing
    EXPECT_EQ(completed, 1);
}

TEST_F(TweensTest, KillByTargetLeavesOthersRunning) {
    GameObject& a = Obj("A");
    GameObject& b = Obj("B");
    auto& label = b.AddComponent<Text>();
    tweens().LocalMoveX(a.transform(), 10, 1);
    tweens().LocalMoveX(b.transform(), 10, 1);
    tweens().TextReveal(label, "hello", 1);
    // A component as target matches its own tweens and not the transform tween on the same object,
    // hence 1 and not 2.
    EXPECT_EQ(tweens().Kill(label), 1);
    EXPECT_EQ(tweens().Kill(b), 1);  // the object's own tweens (the label's is gone already)
    EXPECT_EQ(tweens().activeCount(), 1);
    Run(1.1);
    EXPECT_FLOAT_EQ(a.transform().localPosition().x, 10);
    EXPECT_FLOAT_EQ(b.transform().localPosition().x, 0);
}

// Matching goes downwards from object to component: both the reveal and the Float aimed at the
// label count when the object is given.
TEST_F(TweensTest, ObjectKillMatchesItsComponentsTweens) {
    GameObject& g = Obj();
    auto& label = g.AddComponent<Text>();
    tweens().TextReveal(label, "abc", 1);
    tweens().Float(label, 0, 1, 1, [](float) {});
    EXPECT_EQ(tweens().Kill(g), 2);
}

TEST_F(TweensTest, DestroyedTargetStopsTheTween) {
    GameObject& g = Obj();
    bool called = false;
    auto h = tweens().LocalMoveX(g.transform(), 10, 1).OnComplete([&] { called = true; });
    auto& holder = Obj("Holder");
    float last = -1;
    // Float writes nothing to the holder; the target just ties the tween's life to that object. If
    // it outlived the holder, last would reach 1.
    auto f = tweens().Float(holder, 0, 1, 1, [&](float v) { last = v; });
    Run(0.2);
    eng().Destroy(g);
    eng().Destroy(holder);
    Run(2);
    EXPECT_FALSE(h.active());
    EXPECT_FALSE(f.active());
    EXPECT_FALSE(called);
    EXPECT_LT(last, 0.5f);
    EXPECT_EQ(tweens().activeCount(), 0);
}

TEST_F(TweensTest, ScaledTimeFreezesAtZero) {
    GameObject& g = Obj();
    tweens().LocalMoveX(g.transform(), 10, 1).SetEase(Ease::Linear);
    Run(0.5);
    eng().time().SetTimeScale(0);
    const float x = g.transform().localPosition().x;
    Run(3);
    EXPECT_FLOAT_EQ(g.transform().localPosition().x, x);
    eng().time().SetTimeScale(0.5);
    Run(1);
    EXPECT_NEAR(g.transform().localPosition().x, 10, 0.01f);
}

// OnComplete runs while tweens are being advanced, so adding one or clearing them all from inside
// it must not upset that pass. The two moves take 0.5 s each and are done by 1.5 s.
TEST_F(TweensTest, CallbacksMayStartAndKillTweens) {
    GameObject& g = Obj();
    int chained = 0;
    tweens().LocalMoveX(g.transform(), 10, 0.5f).OnComplete([&] {
        tweens().LocalMoveX(g.transform(), 20, 0.5f).OnComplete([&] {
            ++chained;
            tweens().KillAll();
        });
    });
    // Lasts 10 s, so it would still be counted at 1.5 s had the inner KillAll not removed it.
    tweens().LocalScale(g.transform(), {3, 3}, 10);
    Run(1.5);
    EXPECT_EQ(chained, 1);
    EXPECT_FLOAT_EQ(g.transform().localPosition().x, 20);
    EXPECT_EQ(tweens().activeCount(), 0);
}

TEST(RichTextTest, TagsAreCopiedWholeAndShowNothing) {
    const std::string s = "<color=#ff0000>Hi</color> <b>yo</b>";
    EXPECT_EQ(RichTextVisibleLength(s), 5);
    // The entry at index k is the prefix with k visible characters. Tags directly after the last
    // shown character come along, so 2 already includes the closing color tag and 3 the opening b
    // tag.
    const char* expected[] = {"",
                              "<color=#ff0000>H",
                              "<color=#ff0000>Hi</color>",
                              "<color=#ff0000>Hi</color> <b>",
                              "<color=#ff0000>Hi</color> <b>y",
                              s.c_str()};
    for (int k = 0; k <= 5; ++k) EXPECT_EQ(RichTextPrefix(s, k), expected[k]) << k;
    // A count beyond the visible length returns the whole string.
    EXPECT_EQ(RichTextPrefix(s, 99), s);
    // A '<' that starts no tag is a character; so is each UTF-8 code point.
    EXPECT_EQ(RichTextVisibleLength("a < b"), 5);
    EXPECT_EQ(RichTextPrefix("a<3", 2), "a<");
    // The accented letter is two bytes but one code point, so the length is 5, and a prefix of 4
    // must keep both bytes together.
    EXPECT_EQ(RichTextVisibleLength("caf\xC3\xA9!"), 5);
    EXPECT_EQ(RichTextPrefix("caf\xC3\xA9!", 4), "caf\xC3\xA9");
}

TEST_F(TweensTest, TextRevealWritesTheLabelProgressively) {
    GameObject& g = Obj();
    auto& label = g.AddComponent<Text>();
    label.text = "old";
    const std::string line = "<b>Level</b> 1";  // 7 visible characters
    tweens().TextReveal(label, line, 0.7f).SetEase(Ease::Linear);
    std::vector<std::string> seen;
    // Steps one at a time and records the text when it changes, so a skipped or repeated state
    // would show. Seven characters in 0.7 s means a new one every 0.1 s.
    for (int i = 0; i < 90; ++i) {
        eng().Step();
        if (seen.empty() || seen.back() != label.text) seen.push_back(label.text);
    }
    const std::vector<std::string> expected = {"",        "<b>L",         "<b>Le",         "<b>Lev",
                                               "<b>Leve", "<b>Level</b>", "<b>Level</b> ", line};
    EXPECT_EQ(seen, expected);
}

TEST_F(TweensTest, TextRevealWithOutQuadShowsMostCharactersEarly) {
    GameObject& g = Obj();
    auto& label = g.AddComponent<Text>();
    tweens().TextReveal(label, "abcdefghij", 2.f).SetEase(Ease::OutQuad);
    Run(1);
    EXPECT_EQ(label.text, "abcdefg");  // 0.75 of 10, rounded down
}

TEST_F(TweensTest, TweenAnimationPlaysAndRewinds) {
    GameObject& g = Obj();
    g.transform().SetLocalPosition({1, 1});
    auto& ta = g.AddComponent<TweenAnimation>();
    ta.kind = TweenAnimation::Kind::LocalMove;
    ta.to = {4, 0};
    // Relative makes the target an offset from where Play finds the object: (1,1) + (4,0) = (5,1),
    // so x is 3 at half time.
    ta.relative = true;
    ta.duration = 1;
    ta.ease = Ease::Linear;
    ta.Play();
    Run(0.5);
    EXPECT_NEAR(g.transform().localPosition().x, 3, 0.01f);
    EXPECT_TRUE(ta.isPlaying());
    // Rewind puts the start position back at once and also stops playback, which the following
    // second without movement confirms. Playing again then starts from (1,1) and ends at x = 5,
    // not further on.
    ta.Rewind();
    EXPECT_EQ(g.transform().localPosition(), (Vec2{1, 1}));
    Run(1);
    EXPECT_EQ(g.transform().localPosition(), (Vec2{1, 1}));
    ta.Play();
    Run(1.1);
    EXPECT_FLOAT_EQ(g.transform().localPosition().x, 5);
    EXPECT_FALSE(ta.isPlaying());
}

}  // namespace
}  // namespace zs
