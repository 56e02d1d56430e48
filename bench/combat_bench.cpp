// A fixed heavy-combat frame of the real game: 200 zombies chasing, 120 bullets in flight, 60
// effects, 50 coins, the hero holding fire, all from the game's own content and pools. Reports the
// frame cost, its share of the 8.33 ms frame budget, its ratio to Box2D alone stepping the same
// bodies, and the heap allocations per steady-state frame (a counting allocator).
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <new>
#include <string>
#include <vector>

#include "game/GameSetup.h"
#include "game/player/VQCharacterController.h"
#include "game/pools/ObjectPools.h"
#include "game/zombies/ObjectPoolZombie.h"
#include "game/zombies/ZombieControl.h"
#include "platform/content/Loader.h"
#include "platform/engine/Engine.h"
#include "platform/modules/Modules.h"
#include "platform/physics/PhysicsInternal.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/ui/UIManager.h"
#include "platform/ui/VirtualButtons.h"

// ---- counting allocator ---------------------------------------------------------------------------

namespace {
std::atomic<bool> g_counting{false};
std::atomic<long long> g_allocations{0};
}  // namespace

// The replacement pairs malloc with free on purpose; g++ sees only the library's declarations.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t n) {
    if (g_counting.load(std::memory_order_relaxed)) g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t n) { return operator new(n); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

namespace {

constexpr int kZombies = 200;
constexpr int kBullets = 120;
constexpr int kHeroBullets = 16;  // the most the hero's own fire keeps in flight, with room to spare
constexpr int kEffects = 60;
constexpr int kCoins = 50;
constexpr double kFrameBudget = 1.0 / 120;

/// The engine's layer matrix for a raw world whose fixtures carry their layer + 1.
class LayerFilter : public b2ContactFilter {
  public:
    explicit LayerFilter(const zs::PhysicsWorld& world) : world_(world) {}
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
        const auto la = a->GetUserData().pointer, lb = b->GetUserData().pointer;
        if (!la || !lb) return true;
        return !world_.GetIgnoreLayerCollision(static_cast<int>(la - 1), static_cast<int>(lb - 1));
    }

  private:
    const zs::PhysicsWorld& world_;
};

/// The combat scene, built once per benchmark run.
class Combat {
  public:
    Combat() {
        zs::RegisterModuleTypes();
        game::RegisterGameTypes();
        zs::ContentLoader::LoadDirectory(engine, ZS_CONTENT_DIR);
        // An empty street on stage 1: the fight is placed below, not by spawners.
        const std::string level = std::string(ZS_CONTENT_DIR) + "/../bench/combat-street.json";
        const game::StartError e = game::StartGame(engine, {.level = 1, .levelFile = level});
        if (e.kind != game::StartError::Kind::None) std::abort();
        while (!engine.ui().IsShown("InGame", "VQG") || !game::ObjectPoolZombieExplosion::instance) {
            engine.Step();
            if (engine.time().time() > 20) std::abort();
        }
        // The fight keeps kBullets of its own in flight besides the hero's, twice what play needs:
        // the bullet pool is sized for both before the fight starts, so the frames take and return
        // copies and never make one.
        game::ObjectPoolBullet& bulletPool = *game::ObjectPoolBullet::Instance;
        std::vector<zs::Ref<zs::GameObject>> taken;
        for (int i = 0; i < kBullets + kHeroBullets; ++i) taken.push_back(bulletPool.GetBullet());
        for (const zs::Ref<zs::GameObject>& b : taken)
            if (b) bulletPool.ReturnBullet(*b);
        engine.input().SetHeld("Jump", true);  // the hero fires to the right, away from the horde

        // The horde chases a bait that sways on the left, so it keeps moving and never arrives.
        bait = &engine.CreateObject("Bait");
        game::ObjectPoolZombie& zombies = *game::ObjectPoolZombie::instance;
        for (int i = 0; i < kZombies; ++i) {
            zs::GameObject* z =
                zombies.GetZombie(zombies.zombieTemplates[i % zombies.zombieTemplates.size()].get());
            z->transform().SetPosition({-28.f + 0.12f * static_cast<float>(i), 1.5f});
            z->GetComponent<game::ZombieControl>()->target = bait;
        }
        for (int i = 0; i < kCoins; ++i) {
            zs::Ref<zs::GameObject> c = game::ObjectPoolCoin::instance->GetCoin();
            if (!c) continue;
            c->transform().SetPosition({40.f + static_cast<float>(i), 1.2f});
            c->SetActive(true);
        }
        bullets.resize(kBullets);
        effects.resize(kEffects);
        for (int f = 0; f < 240; ++f) Frame();  // into the steady state
    }

    /// One frame: the bait sways, spent bullets and effects are replaced from their pools, the
    /// engine steps.
    void Frame() {
        const float t = static_cast<float>(engine.time().time());
        bait->transform().SetPosition({-16.f + 9.f * std::sin(t * 0.7f), 1.f});
        for (size_t i = 0; i < bullets.size(); ++i) {
            if (bullets[i] && bullets[i]->activeSelf()) continue;
            bullets[i] = game::ObjectPoolBullet::Instance->GetBullet();
            if (!bullets[i]) continue;
            // High above the street, so they fly their whole course.
            bullets[i]->transform().SetPosition({2.f, 6.f + 0.05f * static_cast<float>(i)});
            bullets[i]->SetActive(true);
            if (auto* rb = bullets[i]->GetComponent<zs::Rigidbody2D>()) rb->SetVelocity({60, 0});
        }
        for (size_t i = 0; i < effects.size(); ++i) {
            if (effects[i] && effects[i]->activeSelf()) continue;
            effects[i] = i % 2 ? game::ObjectPoolImpact::instance->GetImpact()
                               : game::ObjectPoolExp::instance->GetExplosion();
            if (!effects[i]) continue;
            effects[i]->transform().SetPosition({10.f + static_cast<float>(i % 20), 3.f});
            effects[i]->SetActive(true);
        }
        engine.Step();
    }

    /// Box2D alone stepping a copy of every body of the scene's world, with the same layer
    /// rules (zombies pass through each other), `steps` times; seconds.
    double RawBox2D(int steps) {
        b2World& from = engine.physics().world();
        b2World raw(from.GetGravity());
        LayerFilter filter(engine.physics());
        raw.SetContactFilter(&filter);
        const int zombieLayer = engine.physics().NameToLayer("Zombie");
        std::vector<b2Body*> horde;
        for (b2Body* b = from.GetBodyList(); b; b = b->GetNext()) {
            b2BodyDef def;
            def.type = b->GetType();
            def.position = b->GetPosition();
            def.angle = b->GetAngle();
            def.linearVelocity = b->GetLinearVelocity();
            def.angularVelocity = b->GetAngularVelocity();
            def.fixedRotation = b->IsFixedRotation();
            def.gravityScale = b->GetGravityScale();
            def.linearDamping = b->GetLinearDamping();
            def.bullet = b->IsBullet();
            def.enabled = b->IsEnabled();
            def.awake = b->IsAwake();
            b2Body* copy = raw.CreateBody(&def);
            for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) {
                b2FixtureDef fd;
                fd.shape = f->GetShape();
                fd.density = f->GetDensity();
                fd.friction = f->GetFriction();
                fd.restitution = f->GetRestitution();
                fd.isSensor = f->IsSensor();
                fd.filter = f->GetFilterData();
                const auto* collider = zs::internal::ColliderOf(f);
                fd.userData.pointer =
                    collider ? static_cast<uintptr_t>(collider->gameObject().layer() + 1) : 0;
                copy->CreateFixture(&fd);
                if (collider && collider->gameObject().layer() == zombieLayer &&
                    (horde.empty() || horde.back() != copy))
                    horde.push_back(copy);
            }
            if (def.type == b2_dynamicBody) {
                b2MassData mass;
                b->GetMassData(&mass);
                copy->SetMassData(&mass);
            }
        }
        chasers = horde.size();
        // The same chase on bare Box2D: every zombie body moved towards the swaying bait by position.
        const auto start = std::chrono::steady_clock::now();
        const float dt = static_cast<float>(kFrameBudget);
        for (int i = 0; i < steps; ++i) {
            const float bait = -16.f + 9.f * std::sin(static_cast<float>(i) * dt * 0.7f);
            for (b2Body* z : horde) {
                b2Vec2 p = z->GetPosition();
                p.x += std::clamp(bait - p.x, -3 * dt, 3 * dt);
                z->SetTransform(p, 0);
            }
            raw.Step(dt, zs::PhysicsWorld::kVelocityIterations, zs::PhysicsWorld::kPositionIterations);
        }
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }

    int LiveZombies() { return static_cast<int>(engine.FindObjectsOfType<game::ZombieControl>().size()); }
    int Bodies() { return engine.physics().world().GetBodyCount(); }

    zs::Engine engine;
    size_t chasers = 0;
    zs::Ref<zs::GameObject> bait;
    std::vector<zs::Ref<zs::GameObject>> bullets, effects;
};

void BM_HeavyCombatFrame(benchmark::State& state) {
    Combat combat;
    long long frames = 0;
    double seconds = 0;
    g_allocations = 0;
    g_counting = true;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        combat.Frame();
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        ++frames;
    }
    g_counting = false;
    const long long allocations = g_allocations;
    const int steps = static_cast<int>(std::min<long long>(frames, 2000));
    const double raw = combat.RawBox2D(steps) / steps;
    const double frame = seconds / static_cast<double>(frames);
    state.counters["frame_ms"] = frame * 1e3;
    state.counters["budget_ratio"] = frame / kFrameBudget;
    state.counters["box2d_ms"] = raw * 1e3;
    state.counters["box2d_ratio"] = frame / raw;
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
    state.counters["zombies"] = combat.LiveZombies();
    state.counters["bodies"] = combat.Bodies();
    state.counters["box2d_chasers"] = static_cast<double>(combat.chasers);
}
BENCHMARK(BM_HeavyCombatFrame)->Unit(benchmark::kMillisecond);

}  // namespace
