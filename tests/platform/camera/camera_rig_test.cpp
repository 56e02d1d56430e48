/*
 * Runs a real Engine and checks which CameraView the rig shows and what picture comes of it:
 * position, size, blends and shake. Views are game objects with a component; the rig chooses among
 * the active ones, and stepping the engine moves the picture on. The shake tests also check that
 * impulses add up, end, repeat exactly and follow game time.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/base/Random.h"
#include "platform/camera/CameraRig.h"
#include "platform/time/Clock.h"
#include "support/EngineFixture.h"

namespace zs {
namespace {

class CameraRigTest : public test::EngineTest {
  protected:
    CameraRig& rig() { return eng().camera(); }
    // The priority is written after AddComponent has enabled the view, and liveView() is asked
    // without a Step in between, so the rig must go by the current priority and not by the one at
    // enabling.
    CameraView& View(const char* name, int priority, Vec2 at = {}) {
        GameObject& g = eng().CreateObject(name);
        g.transform().SetPosition(at);
        auto& v = g.AddComponent<CameraView>();
        v.priority = priority;
        return v;
    }
};

TEST_F(CameraRigTest, LiveViewIsTheHighestPriorityThenTheLatestEnabled) {
    EXPECT_EQ(rig().liveView(), nullptr);
    CameraView& main = View("Main", 10, {0, 0});
    CameraView& wide = View("Wide", 20, {5, 0});
    CameraView& close = View("Close", 10, {9, 0});
    EXPECT_EQ(rig().liveView(), &wide);
    wide.gameObject().SetActive(false);
    EXPECT_EQ(rig().liveView(), &close);  // tie with Main: Close was enabled later
    // Off and on again makes Main the latest enabled, which turns the tie with Close around.
    main.gameObject().SetActive(false);
    main.gameObject().SetActive(true);
    EXPECT_EQ(rig().liveView(), &main);
    main.SetEnabled(false);
    EXPECT_EQ(rig().liveView(), &close);
    eng().Destroy(close.gameObject());
    eng().Step();
    EXPECT_EQ(rig().liveView(), nullptr);
    EXPECT_EQ(rig().position(), (Vec2{9, 0}));  // the picture stays where it was
}

TEST_F(CameraRigTest, PictureFollowsTheLiveViewWithOffsetAndConfiner) {
    GameObject& hero = eng().CreateObject("Hero");
    CameraView& v = View("Follow", 10);
    v.follow = Ref<GameObject>(hero);
    v.offset = {2, 1};
    v.orthoSize = 4;
    v.confine = true;
    v.confineMin = {0, 0};
    v.confineMax = {50, 3};
    // Picture = hero + offset, clamped per axis to the confiner. (10,0) gives (12,1), which is
    // inside; (-10,0) gives (-8,1), so x is raised to 0; (60,5) gives (62,6), cut to (50,3). The
    // last case leaves the hero there, which is why (50,3) comes back at the end.
    struct Case {
        Vec2 hero, picture;
    } cases[] = {{{10, 0}, {12, 1}}, {{-10, 0}, {0, 1}}, {{60, 5}, {50, 3}}};
    for (auto& c : cases) {
        hero.transform().SetPosition(c.hero);
        eng().Step();
        EXPECT_EQ(rig().position(), c.picture) << c.hero.x;
    }
    EXPECT_FLOAT_EQ(rig().orthoSize(), 4);

    // A view switched on takes over at once; off hands the picture back.
    CameraView& exitCam = View("Exit", 30, {100, 100});
    exitCam.orthoSize = 8;
    eng().Step();
    EXPECT_EQ(rig().position(), (Vec2{100, 100}));
    EXPECT_FLOAT_EQ(rig().orthoSize(), 8);
    exitCam.gameObject().SetActive(false);
    eng().Step();
    EXPECT_EQ(rig().position(), (Vec2{50, 3}));
}

TEST_F(CameraRigTest, BlendMovesOverSmoothlyWhenAsked) {
    View("A", 10, {0, 0});
    // Lets A's picture settle at x = 0 before B exists, so that the blend has a place to start
    // from. The blend time is set on the view that takes over.
    eng().Step();
    CameraView& b = View("B", 20, {10, 0});
    b.blendTime = 1;
    eng().StepSeconds(0.5);
    EXPECT_NEAR(rig().position().x, 5, 0.2f);
    EXPECT_TRUE(rig().blending());
    eng().StepSeconds(0.6);
    EXPECT_FLOAT_EQ(rig().position().x, 10);
    EXPECT_FALSE(rig().blending());
}

TEST_F(CameraRigTest, ImpulsesShakeAndFadeOut) {
    View("Main", 10, {3, 4});
    GameObject& g = eng().CreateObject("Shaker");
    auto& src = g.AddComponent<ImpulseSource>();
    src.amplitude = 0.5f;
    src.duration = 0.5f;
    eng().Step();
    EXPECT_EQ(rig().shakeOffset(), (Vec2{}));
    src.GenerateImpulse();
    src.GenerateImpulse(2);
    // The argument scales the source's amplitude: 0.5 + 0.5 * 2 = 1.5, the bound used in the loop.
    EXPECT_EQ(rig().impulseCount(), 2);
    float peak = 0;
    for (int i = 0; i < 30; ++i) {
        eng().Step();
        const Vec2 s = rig().shakeOffset();
        peak = std::max(peak, s.Length());
        EXPECT_LE(std::abs(s.x), 1.5f + 1e-4f);  // never more than the summed amplitudes
        EXPECT_LE(std::abs(s.y), 1.5f + 1e-4f);
    }
    // Without a lower bound on the peak, a rig that never shook would pass the loop too.
    EXPECT_GT(peak, 0.2f);
    EXPECT_NEAR(rig().position().x, 3 + rig().shakeOffset().x, 1e-5f);
    eng().StepSeconds(0.5);
    EXPECT_EQ(rig().shakeOffset(), (Vec2{}));
    EXPECT_EQ(rig().position(), (Vec2{3, 4}));
}

TEST_F(CameraRigTest, ShakeIsRepeatableAndLeavesGameRandomnessAlone) {
    auto run = [](std::vector<Vec2>& out, uint64_t& nextRandom) {
        Engine e;
        GameObject& g = e.CreateObject("Cam");
        g.AddComponent<CameraView>();
        e.Step();
        e.camera().AddImpulse(1, 1);
        for (int i = 0; i < 20; ++i) {
            e.Step();
            out.push_back(e.camera().shakeOffset());
        }
        nextRandom = e.random().NextU64();
    };
    std::vector<Vec2> a, b;
    uint64_t ra = 0, rb = 0;
    run(a, ra);
    run(b, rb);
    EXPECT_EQ(a, b);
    Engine quiet;
    // This engine never had an impulse. An equal next number shows that shaking drew nothing from
    // the game's random sequence.
    EXPECT_EQ(ra, quiet.random().NextU64());
    EXPECT_EQ(ra, rb);
}

TEST_F(CameraRigTest, ShakeFreezesWhileTimeIsStopped) {
    View("Main", 10);
    eng().Step();
    rig().AddImpulse(1, 0.5f);
    eng().StepFrames(5);
    eng().time().SetTimeScale(0);
    // The offset is sampled after one step at scale 0, so that it is the frozen value. The two
    // seconds that follow are far longer than the impulse's 0.5, yet must not use it up.
    eng().Step();
    const Vec2 frozen = rig().shakeOffset();
    eng().StepSeconds(2);
    EXPECT_EQ(rig().shakeOffset(), frozen);
    eng().time().SetTimeScale(1);
    eng().StepSeconds(1);
    EXPECT_EQ(rig().shakeOffset(), (Vec2{}));
}

}  // namespace
}  // namespace zs
