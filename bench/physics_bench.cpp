// Physics through the engine against the same bodies in a raw Box2D world. Each iteration runs one
// engine frame (components, the physics step and what the engine does around it) and one step of
// the raw world, timed apart, so that both see the same machine load; the figure is the ratio of
// their times. The scenes are the street's: walkers on a long ground, bullets in flight, bodies
// resting on the ground, and all of them with parked pool copies beside them.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "bench/support/Goals.h"
#include "bench/support/LevelRun.h"
#include "game/GameSetup.h"
#include "game/pools/ReturnToPool.h"
#include "platform/content/Assets.h"
#include "platform/content/Loader.h"
#include "platform/engine/Engine.h"
#include "platform/modules/Modules.h"
#include "platform/physics/PhysicsWorld.h"

namespace {

constexpr float kDt = 1.f / 120.f;
constexpr int kWalkers = 200;
constexpr int kBullets = 120;
constexpr int kResting = 200;
constexpr int kParked = 130;  // parked pool copies of level 1
constexpr float kGroundLeft = -30, kGroundRight = 1250, kWallHeight = 12;
constexpr float kWalkSpeed = 1.5f;
constexpr int kTurnFrames = 240;  // walkers turn round every 2 s
constexpr float kBulletSpeed = 30, kBulletRadius = 0.08f;
constexpr float kWalkerWidth = 0.8f, kWalkerHeight = 1.8f;

float WalkerX(int i) { return -20.f + 3.f * static_cast<float>(i); }
float RestingX(int i) { return 640.f + 3.f * static_cast<float>(i); }  // beyond the walkers' reach
zs::Vec2 BulletStart(int i) { return {-20.f + 4.f * static_cast<float>(i), 3.f + static_cast<float>(i % 6)}; }
bool WalkRight(long long frame) { return (frame / kTurnFrames) % 2 == 0; }

struct Scene {
    bool walkers = false, bullets = false, resting = false, parked = false;
};

// ---- the engine's side ------------------------------------------------------------------------

/// Walks by velocity, as zombies do: the horizontal speed is set every frame, gravity does the rest.
class Walker : public zs::ComponentT<Walker> {
  public:
    void Update() override {
        auto* rb = GetComponent<zs::Rigidbody2D>();
        const float dir = WalkRight(engine().time().frameCount()) ? 1.f : -1.f;
        rb->SetVelocity({dir * kWalkSpeed, rb->velocity().y});
    }
};

/// Sends a bullet back to its start when it has flown past the street.
class BulletWrap : public zs::ComponentT<BulletWrap> {
  public:
    zs::Vec2 start;
    void Update() override {
        if (transform().position().x < kGroundRight) return;
        auto* rb = GetComponent<zs::Rigidbody2D>();
        rb->SetPosition(start);
        rb->SetVelocity({kBulletSpeed, 0});
    }
};

class EngineScene {
  public:
    explicit EngineScene(const Scene& s) {
        zs::RegisterModuleTypes();
        game::RegisterGameTypes();
        // The game's content, for its bullet template.
        zs::ContentLoader::LoadDirectory(engine_, zs::bench::ContentDir());
        auto& ground = engine_.CreateObject("Ground");
        auto& edge = ground.AddComponent<zs::EdgeCollider2D>();
        edge.points = {
            {kGroundLeft, kWallHeight}, {kGroundLeft, 0}, {kGroundRight, 0}, {kGroundRight, kWallHeight}};
        edge.Refresh();
        if (s.walkers)
            for (int i = 0; i < kWalkers; ++i) Walker(i);
        if (s.bullets)
            for (int i = 0; i < kBullets; ++i) Bullet(i);
        if (s.resting)
            for (int i = 0; i < kResting; ++i) Box("Resting", {RestingX(i), 0.5f}, {1, 1});
        if (s.parked)
            for (int i = 0; i < kParked; ++i) Parked(i);
        engine_.Step();
    }
    void Step() { engine_.Step(); }
    zs::Engine& engine() { return engine_; }

  private:
    zs::GameObject& Box(const char* name, zs::Vec2 pos, zs::Vec2 size) {
        auto& g = engine_.CreateObject(name);
        g.transform().SetPosition(pos);
        auto& rb = g.AddComponent<zs::Rigidbody2D>();
        rb.freezeRotation = true;
        g.AddComponent<zs::BoxCollider2D>().size = size;
        rb.SetMass(1);
        return g;
    }
    void Walker(int i) {
        Box("Walker", {WalkerX(i), kWalkerHeight / 2}, {kWalkerWidth, kWalkerHeight})
            .AddComponent<::Walker>();
    }
    void Bullet(int i) {
        // The game's bullet, flying for as long as the benchmark runs instead of its lifetime.
        auto& g = engine_.Instantiate(*engine_.assets().FindTemplate("Bullet2D"), BulletStart(i));
        engine_.Destroy(*g.GetComponent<game::DeactivateAfter>());
        engine_.Destroy(*g.GetComponent<game::ReturnBulletToPl>());
        g.AddComponent<BulletWrap>().start = BulletStart(i);
        g.GetComponent<zs::Rigidbody2D>()->SetVelocity({kBulletSpeed, 0});
    }
    void Parked(int i) {
        // As a pool's warm-up leaves its copies: made, then switched off before their first frame.
        auto& g = engine_.CreateObject("Parked");
        g.transform().SetPosition({static_cast<float>(i % 10), -50.f});
        g.AddComponent<zs::Rigidbody2D>();
        g.AddComponent<zs::CircleCollider2D>().radius = 0.1f;
        g.SetActive(false);
    }

    zs::Engine engine_;
};

// ---- the raw Box2D side -------------------------------------------------------------------------

class RawScene {
  public:
    explicit RawScene(const Scene& s) : world_(b2Vec2(0, -9.81f)) {
        b2BodyDef gd;
        b2Body* ground = world_.CreateBody(&gd);
        // One chain facing into the street: what a program written for Box2D alone would build.
        const b2Vec2 v[4] = {
            {kGroundRight, kWallHeight}, {kGroundRight, 0}, {kGroundLeft, 0}, {kGroundLeft, kWallHeight}};
        b2ChainShape chain;
        chain.CreateChain(v, 4, 2.f * v[0] - v[1], 2.f * v[3] - v[2]);
        b2FixtureDef fd;
        fd.shape = &chain;
        fd.friction = 0.4f;
        ground->CreateFixture(&fd);
        if (s.walkers)
            for (int i = 0; i < kWalkers; ++i)
                walkers_.push_back(Box({WalkerX(i), kWalkerHeight / 2}, kWalkerWidth, kWalkerHeight));
        if (s.bullets)
            for (int i = 0; i < kBullets; ++i) bullets_.push_back(Bullet(i));
        if (s.resting)
            for (int i = 0; i < kResting; ++i) Box({RestingX(i), 0.5f}, 1, 1);
        Step();
    }
    void Step() {
        ++frame_;
        const float dir = WalkRight(frame_) ? 1.f : -1.f;
        for (b2Body* b : walkers_) b->SetLinearVelocity({dir * kWalkSpeed, b->GetLinearVelocity().y});
        for (size_t i = 0; i < bullets_.size(); ++i) {
            b2Body* b = bullets_[i];
            if (b->GetPosition().x < kGroundRight) continue;
            const zs::Vec2 p = BulletStart(static_cast<int>(i));
            b->SetTransform({p.x, p.y}, 0);
            b->SetLinearVelocity({kBulletSpeed, 0});
        }
        world_.Step(kDt, zs::PhysicsWorld::kVelocityIterations, zs::PhysicsWorld::kPositionIterations);
    }

  private:
    b2Body* Box(zs::Vec2 pos, float w, float h) {
        b2BodyDef bd;
        bd.type = b2_dynamicBody;
        bd.position = {pos.x, pos.y};
        bd.fixedRotation = true;
        b2Body* b = world_.CreateBody(&bd);
        b2PolygonShape box;
        box.SetAsBox(w / 2, h / 2);
        b2FixtureDef fd;
        fd.shape = &box;
        fd.density = 1.f / (w * h);  // a mass of 1
        fd.friction = 0.4f;
        b->CreateFixture(&fd);
        return b;
    }
    b2Body* Bullet(int i) {
        b2BodyDef bd;
        bd.type = b2_dynamicBody;
        const zs::Vec2 p = BulletStart(i);
        bd.position = {p.x, p.y};
        bd.gravityScale = 0;
        bd.bullet = true;
        bd.linearVelocity = {kBulletSpeed, 0};
        b2Body* b = world_.CreateBody(&bd);
        b2CircleShape c;
        c.m_radius = kBulletRadius;
        b2FixtureDef fd;
        fd.shape = &c;
        fd.friction = 0.4f;
        b->CreateFixture(&fd);
        return b;
    }

    b2World world_;
    std::vector<b2Body*> walkers_, bullets_;
    long long frame_ = 1;
};

// ---- the comparison -----------------------------------------------------------------------------

using Clock = std::chrono::steady_clock;

void Compare(benchmark::State& state, const Scene& s, const std::string& goalName, double goal) {
    EngineScene engine(s);
    RawScene raw(s);
    if (s.resting) {
        // Let the resting bodies settle and fall asleep in both worlds.
        for (int i = 0; i < 240; ++i) {
            engine.Step();
            raw.Step();
        }
    }
    Clock::duration engineTime{}, rawTime{};
    for (auto _ : state) {
        const auto t0 = Clock::now();
        engine.Step();
        const auto t1 = Clock::now();
        raw.Step();
        const auto t2 = Clock::now();
        engineTime += t1 - t0;
        rawTime += t2 - t1;
    }
    const double n = static_cast<double>(state.iterations());
    const double engineUs = std::chrono::duration<double, std::micro>(engineTime).count() / n;
    const double rawUs = std::chrono::duration<double, std::micro>(rawTime).count() / n;
    const double ratio = rawUs > 0 ? engineUs / rawUs : 0;
    state.counters["engine_us"] = engineUs;
    state.counters["raw_us"] = rawUs;
    state.counters["ratio"] = ratio;
    state.counters["goal"] = goal;
    zs::bench::ReportGoal(goalName, ratio, goal, zs::bench::Better::Lower, "engine / raw Box2D");
}

void BM_PhysicsWalkers(benchmark::State& state) {
    Compare(state, {.walkers = true}, "physics: 200 walkers", 1.15);
}
void BM_PhysicsBullets(benchmark::State& state) {
    Compare(state, {.bullets = true}, "physics: 120 bullets", 1.15);
}
void BM_PhysicsResting(benchmark::State& state) {
    Compare(state, {.resting = true}, "physics: 200 resting bodies", 1.3);
}
void BM_PhysicsStreet(benchmark::State& state) {
    // Everything at once, beside the parked pool copies that a raw world would not hold.
    Compare(state, {.walkers = true, .bullets = true, .resting = true, .parked = true},
            "physics: all of them + 130 parked copies", 1.15);
}
BENCHMARK(BM_PhysicsWalkers)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PhysicsBullets)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PhysicsResting)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PhysicsStreet)->Unit(benchmark::kMicrosecond);

}  // namespace
