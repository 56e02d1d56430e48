/*
 * Steps an engine through fixed spans of time and checks how many particles live, where they are
 * and when emission ends. The fixture's helper configures a component while its object is
 * inactive, then activates it, so the settings are in place before playback can begin. The
 * repeatability test builds separate engines instead, and the last test looks up component types
 * and their fields by name in the registry.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/base/Random.h"
#include "platform/core/Registry.h"
#include "platform/modules/Modules.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/ShapeRenderer.h"
#include "support/EngineFixture.h"

namespace zs {
namespace {

class ParticleSystemTest : public test::EngineTest {
  protected:
    // Activation is what acts on playOnAwake, so the flag has to be set before SetActive(true). At
    // 60 per second and a lifetime of 0.5 seconds about 30 particles would be alive, so the pool
    // of 20 fills up.
    ParticleSystem& Make(bool playOnAwake = false) {
        GameObject& g = eng().CreateObject("Fx");
        g.SetActive(false);
        auto& ps = g.AddComponent<ParticleSystem>();
        ps.playOnAwake = playOnAwake;
        ps.rate = 60;
        ps.lifetime = 0.5f;
        ps.maxParticles = 20;
        g.SetActive(true);
        return ps;
    }
};

TEST_F(ParticleSystemTest, EmitsAtItsRateInAFixedPool) {
    ParticleSystem& ps = Make();
    EXPECT_FALSE(ps.isPlaying());
    ps.Play();
    eng().StepSeconds(0.25);
    // 60 per second for 0.25 seconds gives 15; the tolerance of 1 allows for how the time divides
    // into frames.
    EXPECT_NEAR(ps.particleCount(), 15, 1);
    eng().StepSeconds(1);
    EXPECT_EQ(ps.particleCount(), 20);  // capped by the pool; the rest are dropped
    const Particle* pool = ps.particles().data();
    ps.Stop();
    EXPECT_FALSE(ps.isPlaying());
    EXPECT_TRUE(ps.IsAlive());  // living particles fly on
    // Longer than the 0.5 second lifetime, so the last particle emitted before Stop has expired.
    eng().StepSeconds(0.6);
    EXPECT_EQ(ps.particleCount(), 0);
    EXPECT_FALSE(ps.IsAlive());
    ps.Play();
    eng().StepSeconds(0.1);
    EXPECT_EQ(ps.particles().data(), pool);  // same storage: nothing allocated on replay
}

TEST_F(ParticleSystemTest, ParticlesMoveOutAtSpeedAndExpire) {
    ParticleSystem& ps = Make();
    ps.gameObject().transform().SetPosition({10, 0});
    // With no steady rate, the burst is the sole source, and its 8 particles exist as soon as Play
    // returns, before any step.
    ps.rate = 0;
    ps.burst = 8;
    ps.speed = 4;
    ps.Play();
    EXPECT_EQ(ps.particleCount(), 8);
    eng().StepSeconds(0.25);
    for (const Particle& p : ps.particles()) {
        // 4 units per second for 0.25 seconds is a distance of 1 from the emitter.
        EXPECT_NEAR(Vec2::Distance(p.position, {10, 0}), 1.0f, 0.05f);
        EXPECT_NEAR(p.velocity.Length(), 4, 1e-3f);
    }
    // The total is now 0.55 seconds, past the lifetime of 0.5.
    eng().StepSeconds(0.3);
    EXPECT_EQ(ps.particleCount(), 0);
}

TEST_F(ParticleSystemTest, NonLoopingSystemStopsAfterItsDuration) {
    ParticleSystem& ps = Make();
    ps.loop = false;
    ps.duration = 0.5f;
    ps.lifetime = 0.1f;
    ps.rate = 20;
    ps.Play();
    // Emission ends at 0.5 seconds and the last particle about 0.1 later, so one second covers
    // both.
    eng().StepSeconds(1);
    EXPECT_FALSE(ps.isPlaying());
    EXPECT_FALSE(ps.IsAlive());
}

TEST_F(ParticleSystemTest, PlayOnAwakeRestartsOnEveryEnable) {
    ParticleSystem& ps = Make(true);
    EXPECT_TRUE(ps.isPlaying());
    eng().StepSeconds(0.2);
    ps.gameObject().SetActive(false);
    // Disabling clears the particles at once, whereas Stop lets them live out their time.
    EXPECT_EQ(ps.particleCount(), 0);
    EXPECT_FALSE(ps.IsAlive());
    ps.gameObject().SetActive(true);
    EXPECT_TRUE(ps.isPlaying());
}

TEST_F(ParticleSystemTest, PatternIsRepeatableAndLeavesGameRandomnessAlone) {
    auto run = [](uint64_t& nextRandom) {
        Engine e;
        GameObject& g = e.CreateObject("Fx");
        auto& ps = g.AddComponent<ParticleSystem>();
        ps.rate = 30;
        e.StepSeconds(0.5);
        std::vector<Vec2> out;
        for (const Particle& p : ps.particles()) out.push_back(p.position);
        nextRandom = e.random().NextU64();
        return out;
    };
    uint64_t ra = 0, rb = 0;
    const auto a = run(ra), b = run(rb);
    EXPECT_FALSE(a.empty());
    EXPECT_EQ(a, b);
    Engine quiet;
    // An engine without particles gives the same next number, so emission has drawn nothing from
    // the engine's generator.
    EXPECT_EQ(ra, quiet.random().NextU64());
}

TEST(RenderTypesTest, ShapeRendererFieldsLoad) {
    // Registration has to come first, or the lookups by name would depend on another test having
    // done it.
    RegisterModuleTypes();
    const TypeInfo* t = Registry::Instance().Find("ShapeRenderer");
    ASSERT_NE(t, nullptr);
    for (const char* f : {"shape", "size", "points", "color", "sortingOrder", "visible"})
        EXPECT_NE(t->FindField(f), nullptr) << f;
    for (const char* type : {"ParticleSystem", "Parallax", "CameraView", "ImpulseSource", "Animator",
                             "PlayableDirector", "SkeletonAnimation", "TweenAnimation"})
        EXPECT_NE(Registry::Instance().Find(type), nullptr) << type;
    EXPECT_NE(Registry::Instance().Find("ImpulseSource")->FindOp("GenerateImpulse"), nullptr);
}

}  // namespace
}  // namespace zs
